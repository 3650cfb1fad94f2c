/*
 * Loads a wave file whole into memory; each play converts the asked-for stretch to the device's
 * format and hands that copy to a mixer channel.
 */
#include "sound/sdl/SdlWavePlayer.h"

#include "settings/Messages.h"
#include "settings/Translate.h"
#include "sound/SoundConfig.h"
#include "sound/sdl/SdlAudio.h"

namespace tonalis {

SdlWavePlayer::SdlWavePlayer(std::shared_ptr<SdlAudio> audio, Messages& prompts, std::vector<std::string> dataDirs)
    : audio_(std::move(audio)), prompts_(prompts), dataDirs_(std::move(dataDirs)) {}

SdlWavePlayer::~SdlWavePlayer() {
    close();
    if (channel_ >= 0) audio_->releaseChannel(channel_);
}

void SdlWavePlayer::report(const std::string& text) {
    prompts_.message(text.empty() ? TrLatin1("Messages", kUnknownSoundError) : text, MessageIcon::None,
                     MessageButtons::Ok);
}

bool SdlWavePlayer::open(const std::string& fileName) {
    // Closed before the read, so a file that fails to load leaves the player empty, not on the
    // previous file.
    close();
    WaveData wave;
    const WaveError error = ReadWaveFile(FindSoundFile(fileName, dataDirs_), WaveLimits{}, wave);
    if (error != WaveError::None) {
        report(WaveErrorText(error, fileName));
        return false;
    }
    wave_ = std::move(wave);
    open_ = true;
    return true;
}

void SdlWavePlayer::play(int fromMs, int toMs) {
    // ready() waits for the device's start to finish; without a device nothing plays and nothing
    // is reported.
    if (!open_ || !audio_->ready()) return;
    // Taken at the first play and kept across files until the destructor.
    if (channel_ < 0) channel_ = audio_->acquireChannel();
    std::vector<std::uint8_t> samples;
    std::string error;
    // A range of no frames converts to empty samples, which still cut off what the channel was
    // playing.
    if (!audio_->convert(wave_, FramesOfMs(wave_.rate, wave_.frames(), fromMs, toMs), samples, error) ||
        !audio_->play(channel_, std::move(samples), error))
        report(error);
}

void SdlWavePlayer::stop() {
    // Before the first play channel_ is negative, which halt() ignores.
    if (open_) audio_->halt(channel_);
}

void SdlWavePlayer::close() {
    if (!open_) return;
    stop();
    wave_ = WaveData{};
    open_ = false;
}

}  // namespace tonalis
