#pragma once

// The ALSA sequencer as the input's SeqDriver: a non-blocking client with
// one writable port, subscribed to the system announce port.

#include "sound/SeqInput.h"

typedef struct _snd_seq snd_seq_t;

namespace tonalis {

class AlsaSeqIn final : public SeqDriver {
public:
    AlsaSeqIn();
    ~AlsaSeqIn() override;

    bool open(const std::string& clientName) override;
    void close() override;
    bool isOpen() const override { return seq_ != nullptr; }
    int ownClient() const override { return ownClient_; }
    std::vector<SeqPort> ports() const override;
    bool connectFrom(SeqAddress source) override;
    void disconnectFrom(SeqAddress source) override;
    std::optional<SeqAddress> parseAddress(const std::string& text) const override;
    std::vector<SeqEvent> read() override;
    std::vector<int> pollDescriptors() const override;

private:
    snd_seq_t* seq_ = nullptr;
    int ownClient_ = -1;
    int ownPort_ = -1;
};

}  // namespace tonalis
