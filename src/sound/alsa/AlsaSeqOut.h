#pragma once

// An external MIDI output: a port of the ALSA sequencer, such as a hardware
// synthesiser's or a software one started by the user.

#include <string>

#include "sound/MidiOut.h"

typedef struct _snd_seq snd_seq_t;

namespace tonalis {

class AlsaSeqOut final : public MidiOut {
public:
    // port: "CLIENT:PORT", numbers or names, as the sequencer tools take it.
    explicit AlsaSeqOut(std::string port);
    ~AlsaSeqOut() override;

    // False when there is no sequencer or the port cannot be reached.
    bool open() override;
    void close() override;
    bool isOpen() const override { return seq_ != nullptr; }
    void send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override;

private:
    std::string port_;
    snd_seq_t* seq_ = nullptr;
    int ownPort_ = -1;
    int destClient_ = 0;
    int destPort_ = 0;
};

}  // namespace tonalis
