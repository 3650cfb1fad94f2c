#include "drill/Sound.h"

#include "drill/Result.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {
std::uint8_t Low8(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

class SilentWavePlayer final : public WavePlayer {
public:
    bool open(const std::string&) override { return false; }
    void play(int, int) override {}
    void stop() override {}
    void close() override {}
    bool isOpen() const override { return false; }
};
}  // namespace

void SoundOps::resetMidiChannel(int program) {
    backend_.sendMidiShort(0xB0, 123, 0);
    programChange(program);
}

void SoundOps::programChange(int program) { backend_.sendMidiShort(0xC0, Low8(program), 0); }

void SoundOps::playPitchMidi(int noteNumber) {
    backend_.sendMidiShort(0x90, Low8(noteNumber), Low8(settings_.MidiVelocity));
}

void SoundOps::playBonk(Bonk which) {
    if (settings_.SoundType == 0) {
        backend_.playBonkClip(which);
        return;
    }
    const int note = which == Bonk::High ? settings_.BonkNoteHigh : settings_.BonkNoteLow;
    backend_.sendMidiShort(0x99, Low8(note), Low8(settings_.MidiVelocity));
}

void SoundOps::silenceBonks() { backend_.sendMidiShort(0xB9, 123, 0); }

void SoundOps::playFanfare(int correct, int items) {
    if (items < 1) return;
    const auto tier = TierOfPercent(PercentCorrect(correct, items));
    if (!tier) return;
    backend_.playFanfare(settings_.Sound[static_cast<std::size_t>(*tier)]);
}

void SoundOps::startupProgramChange() { backend_.sendMidiShort(0xC9, 0, 0); }

void SoundOps::closeMidiOut() {
    resetMidiChannel(24);
    resetMidiChannel(0);
    backend_.closeMidiOut();
}

std::unique_ptr<WavePlayer> SilentSoundBackend::newWavePlayer() {
    return std::make_unique<SilentWavePlayer>();
}

}  // namespace tonalis
