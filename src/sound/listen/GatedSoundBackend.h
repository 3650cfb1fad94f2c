#pragma once

// Passes every sound call on to the real backend and tells the listening
// gate what the program is about to play, so that the microphone never takes
// the program's own sound for an answer.

#include <memory>

#include "drill/Sound.h"
#include "sound/listen/ListenGate.h"

namespace tonalis {

class GatedSoundBackend final : public SoundBackend {
public:
    // A MIDI note sounds until its channel's all-notes-off, but a piano or
    // guitar note has died away well before the student answers; after this
    // long its tail, which has no new onset, cannot answer anyway.
    static constexpr std::uint32_t kMidiNoteMs = 1000;
    // A bonk clip is about 63 ms; a percussion note rings a little longer.
    static constexpr std::uint32_t kBonkMs = 150;
    // Fanfare files are short tunes; their length is not read.
    static constexpr std::uint32_t kFanfareMs = 5000;

    GatedSoundBackend(SoundBackend& inner, ListenGate& gate) : inner_(inner), gate_(gate) {}

    bool openMidiOut() override { return inner_.openMidiOut(); }
    void closeMidiOut() override { inner_.closeMidiOut(); }
    void loadBonkClips() override { inner_.loadBonkClips(); }
    void sendMidiShort(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override;
    void playBonkClip(Bonk which) override;
    void playFanfare(const std::string& fileName) override;
    std::unique_ptr<WavePlayer> newWavePlayer() override;
    bool tapPlayed(PlayedSound* played) override { return inner_.tapPlayed(played); }

private:
    SoundBackend& inner_;
    ListenGate& gate_;
};

}  // namespace tonalis
