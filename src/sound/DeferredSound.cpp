#include "sound/DeferredSound.h"

namespace tonalis {

DeferredSoundBackend::DeferredSoundBackend(std::function<std::unique_ptr<SoundBackend>()> make)
    : make_(std::move(make)) {}

DeferredSoundBackend::~DeferredSoundBackend() = default;

SoundBackend& DeferredSoundBackend::real() {
    if (!made_) {
        made_ = true;
        // Calling an empty std::function would throw, so a missing factory is treated like one
        // that returns null.
        if (make_) real_ = make_();
        if (!real_) real_ = std::make_unique<SilentSoundBackend>();
    }
    return *real_;
}

// Every operation builds the backend if need be, even a close; only made() can be asked without
// that effect.
bool DeferredSoundBackend::openMidiOut() { return real().openMidiOut(); }
void DeferredSoundBackend::closeMidiOut() { real().closeMidiOut(); }
void DeferredSoundBackend::loadBonkClips() { real().loadBonkClips(); }
void DeferredSoundBackend::sendMidiShort(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    real().sendMidiShort(status, data1, data2);
}
void DeferredSoundBackend::playBonkClip(Bonk which) { real().playBonkClip(which); }
void DeferredSoundBackend::playFanfare(const std::string& fileName) { real().playFanfare(fileName); }
std::unique_ptr<WavePlayer> DeferredSoundBackend::newWavePlayer() { return real().newWavePlayer(); }
bool DeferredSoundBackend::tapPlayed(PlayedSound* played) { return real().tapPlayed(played); }

DeferredMidiInput::DeferredMidiInput(std::function<std::unique_ptr<MidiInput>()> make) : make_(std::move(make)) {}

DeferredMidiInput::~DeferredMidiInput() = default;

MidiInput& DeferredMidiInput::real() {
    if (!made_) {
        made_ = true;
        if (make_) real_ = make_();
        if (!real_) real_ = std::make_unique<NoMidiInput>();
    }
    return *real_;
}

// The listener is not kept here but moved straight on, so setting one already creates the real
// input.
void DeferredMidiInput::setListener(Listener listener) { real().setListener(std::move(listener)); }
void DeferredMidiInput::choose(const MidiInputChoice& choice) { real().choose(choice); }
std::vector<std::string> DeferredMidiInput::sources() { return real().sources(); }

}  // namespace tonalis
