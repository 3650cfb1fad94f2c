/*
 * Joins a MIDI output, an SDL audio device and the bonk clips into one backend. The audio object
 * is shared with the synthesiser and with each wave player, so it can outlive the backend.
 * loadBonkClips has to come before playBonkClip: it parses the clips and starts the audio, and
 * until both are ready a bonk is silently skipped.
 */
#include "sound/SystemSound.h"

#include <SDL.h>

#include "sound/BonkClips.h"
#include "sound/alsa/AlsaSeqOut.h"
#include "sound/fluid/FluidSynthOut.h"
#include "sound/sdl/SdlAudio.h"
#include "sound/sdl/SdlWavePlayer.h"

namespace tonalis {

namespace {
std::size_t IndexOf(Bonk b) { return b == Bonk::High ? 1 : 0; }

// A bonk plays to its end before the call returns; this bounds the wait
// should the device stop taking samples.
constexpr Uint32 kBonkWaitMarginMs = 250;
}  // namespace

SystemSoundBackend::SystemSoundBackend(std::unique_ptr<MidiOut> midi, std::shared_ptr<SdlAudio> audio,
                                       Messages& prompts, std::vector<std::string> dataDirs)
    : midi_(std::move(midi)), audio_(std::move(audio)), prompts_(prompts), dataDirs_(std::move(dataDirs)) {}

SystemSoundBackend::~SystemSoundBackend() {
    // Wave players may keep the audio alive after this, so the tap must not stay behind in it.
    audio_->setPlayedTap(nullptr);
    midi_->close();
}

bool SystemSoundBackend::tapPlayed(PlayedSound* played) {
    // Only the synthesiser is given this audio object; notes sent to an external port never pass
    // through it.
    if (played && !dynamic_cast<FluidSynthOut*>(midi_.get())) return false;
    // Removing the tap with null returns false as well, so false is not a sign of failure there.
    return audio_->setPlayedTap(played) && played;
}

bool SystemSoundBackend::openMidiOut() {
    // True means that this call opened the output; one already open gives false.
    if (midi_->isOpen()) return false;
    return midi_->open();
}

void SystemSoundBackend::closeMidiOut() { midi_->close(); }

void SystemSoundBackend::sendMidiShort(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    midi_->send(status, data1, data2);
}

void SystemSoundBackend::loadBonkClips() {
    if (!bonksLoaded_) {
        bool ok = true;
        // After one failure the other clip is not parsed, and the next call tries again.
        for (Bonk b : {Bonk::Low, Bonk::High})
            ok = ok && ParseWave(BonkClipWave(b), WaveLimits{}, bonks_[IndexOf(b)]) == WaveError::None;
        bonksLoaded_ = ok;
    }
    audio_->startAsync();
}

void SystemSoundBackend::playBonkClip(Bonk which) {
    if (!bonksLoaded_ || !audio_->ready()) return;
    const std::size_t i = IndexOf(which);
    std::string error;
    // Converted at the first play, when the audio is ready, and kept for later ones.
    if (bonkSamples_[i].empty()) {
        const WaveData& w = bonks_[i];
        if (!audio_->convert(w, FrameRange{0, w.frames()}, bonkSamples_[i], error)) return;
    }
    // Multiplied before dividing, to keep parts of a second: 11025 frames at 44100 give 250 ms, so
    // the wait below ends after 500 ms at the latest.
    const auto clipMs = static_cast<Uint32>(bonkSamples_[i].size() / kAudioFrameBytes * 1000 /
                                            static_cast<std::size_t>(audio_->format().rate));
    if (!audio_->play(SdlAudio::kBonkChannel, bonkSamples_[i], error)) return;
    const Uint32 start = SDL_GetTicks();
    while (audio_->playing(SdlAudio::kBonkChannel) && SDL_GetTicks() - start < clipMs + kBonkWaitMarginMs) SDL_Delay(1);
}

// Returns without waiting for the end, unlike a bonk; a file that cannot be read or converted is
// passed over in silence.
void SystemSoundBackend::playFanfare(const std::string& fileName) {
    if (fileName.empty() || !audio_->ready()) return;
    WaveData wave;
    if (ReadWaveFile(fileName, WaveLimits{}, wave) != WaveError::None) return;
    std::vector<std::uint8_t> samples;
    std::string error;
    if (audio_->convert(wave, FrameRange{0, wave.frames()}, samples, error))
        audio_->play(SdlAudio::kFanfareChannel, std::move(samples), error);
}

std::unique_ptr<WavePlayer> SystemSoundBackend::newWavePlayer() {
    return std::make_unique<SdlWavePlayer>(audio_, prompts_, dataDirs_);
}

std::unique_ptr<SoundBackend> CreateSystemSoundBackend(const SoundConfig& config, Messages& prompts) {
    auto audio = std::make_shared<SdlAudio>();
    std::unique_ptr<MidiOut> midi;
    if (config.midiPort.empty())
        midi = std::make_unique<FluidSynthOut>(audio, config.soundFonts, LiveSynthOptions());
    else
        midi = std::make_unique<AlsaSeqOut>(config.midiPort);
    return std::make_unique<SystemSoundBackend>(std::move(midi), std::move(audio), prompts, config.dataDirs);
}

}  // namespace tonalis
