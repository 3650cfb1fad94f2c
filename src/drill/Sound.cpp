/*
 * Turns drill events into three-byte MIDI messages or clip and fanfare calls on the backend,
 * reading the sound type, velocity and notes from the shared settings at each call. Pitches go to
 * channel 1 and bonks to channel 10, so each can be silenced without cutting off the other. The
 * silent backend's wave player lives here too.
 */
#include "drill/Sound.h"

#include "drill/Result.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {
std::uint8_t Low8(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

// Status bytes on channel 1, where the pitches sound, and channel 10, the
// percussion channel of the bonks.
constexpr std::uint8_t kNoteOn1 = 0x90;
constexpr std::uint8_t kController1 = 0xB0;
constexpr std::uint8_t kProgramChange1 = 0xC0;
constexpr std::uint8_t kNoteOn10 = 0x99;
constexpr std::uint8_t kController10 = 0xB9;
constexpr std::uint8_t kProgramChange10 = 0xC9;
constexpr std::uint8_t kAllNotesOff = 123;  // the controller
// General MIDI programs channel 1 is left on at the end.
constexpr int kNylonGuitar = 24;
constexpr int kAcousticGrandPiano = 0;

// Gives callers of the silent backend a real object instead of null; open reports failure and the
// rest does nothing.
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
    backend_.sendMidiShort(kController1, kAllNotesOff, 0);
    programChange(program);
}

void SoundOps::programChange(int program) { backend_.sendMidiShort(kProgramChange1, Low8(program), 0); }

void SoundOps::playPitchMidi(int noteNumber) {
    backend_.sendMidiShort(kNoteOn1, Low8(noteNumber), Low8(settings_.MidiVelocity));
}

void SoundOps::playBonk(Bonk which) {
    if (settings_.SoundType == kSoundTypeWave) {
        backend_.playBonkClip(which);
        return;
    }
    // A note-on returns at once, unlike the clip, and no note-off follows here; silenceBonks is
    // what ends it.
    const int note = which == Bonk::High ? settings_.BonkNoteHigh : settings_.BonkNoteLow;
    backend_.sendMidiShort(kNoteOn10, Low8(note), Low8(settings_.MidiVelocity));
}

void SoundOps::silenceBonks() { backend_.sendMidiShort(kController10, kAllNotesOff, 0); }

void SoundOps::playFanfare(int correct, int items) {
    // Keeps PercentCorrect from dividing by zero.
    if (items < 1) return;
    const auto tier = TierOfPercent(PercentCorrect(correct, items));
    // More correct than items, such as 11 of 10, is 110 percent and has no band, so nothing plays.
    // 17 of 20 is 85 percent, kTier80, and plays Sound[3].
    if (!tier) return;
    backend_.playFanfare(settings_.Sound[static_cast<std::size_t>(*tier)]);
}

void SoundOps::startupProgramChange() { backend_.sendMidiShort(kProgramChange10, 0, 0); }

void SoundOps::closeMidiOut() {
    // Both resets must come before the close, as the backend skips messages once the output is
    // closed.
    resetMidiChannel(kNylonGuitar);
    resetMidiChannel(kAcousticGrandPiano);
    backend_.closeMidiOut();
}

std::unique_ptr<WavePlayer> SilentSoundBackend::newWavePlayer() { return std::make_unique<SilentWavePlayer>(); }

}  // namespace tonalis
