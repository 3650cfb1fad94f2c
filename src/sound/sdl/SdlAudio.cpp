#include "sound/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "settings/Translate.h"
#include "sound/Capture.h"
#include "sound/QuietLibraries.h"
#include "sound/listen/PlayedSound.h"

namespace tonalis {

namespace {

constexpr int kReservedChannels = 2;
constexpr int kInitialChannels = 4;

// Adds a voice's frames onto the stream, clipping at full scale.
void MixInto(std::int16_t* stream, const std::int16_t* voice, std::size_t samples) {
    for (std::size_t i = 0; i < samples; ++i)
        stream[i] = static_cast<std::int16_t>(std::clamp(stream[i] + voice[i], INT16_MIN, INT16_MAX));
}

SDL_AudioFormat SdlFormat(SampleFormat f) {
    switch (f) {
        case SampleFormat::S16: return AUDIO_S16SYS;
        case SampleFormat::S32: return AUDIO_S32SYS;
        case SampleFormat::F32: return AUDIO_F32SYS;
    }
    return AUDIO_S16LSB;
}

// SDL keeps its hints until SDL_Quit; once nothing else of SDL is in use,
// quitting it whole hands them back.
void QuitAudio() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

std::string SdlError() {
    const char* e = SDL_GetError();
    return e && *e ? std::string(e) : TrLatin1("Messages", kUnknownSoundError);
}

}  // namespace

SdlAudio::SdlAudio(AudioFormat wanted) : format_(wanted) { QuietSoundLibraries(); }

SdlAudio::~SdlAudio() {
    if (thread_) SDL_WaitThread(thread_, nullptr);
    if (!ready()) return;
    // Waits for the callback under way; none runs after it.
    SDL_CloseAudioDevice(device_);
    QuitAudio();
}

namespace {
struct Start {
    SdlAudio* audio;
    std::promise<bool> opened;
};
}  // namespace

int SdlAudio::RunStart(void* p) {
    auto* s = static_cast<Start*>(p);
    s->opened.set_value(s->audio->open());
    delete s;
    return 0;
}

void SdlAudio::startAsync() {
    if (started_.valid()) return;
    // An SDL thread rather than a standard one: SDL frees what it keeps per
    // thread (its error text) only for threads of its own.
    auto* start = new Start{this, {}};
    started_ = start->opened.get_future().share();
    thread_ = SDL_CreateThread(RunStart, "audio start", start);
    if (!thread_) RunStart(start);
}

bool SdlAudio::ready() { return started_.valid() && started_.get(); }

bool SdlAudio::open() {
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tonalis Music Drills");
    // SDL would turn SIGINT and SIGTERM into quit events on a queue this
    // program never reads, so a session's logout or `kill` could not end it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        QuitAudio();
        return false;
    }
    // No format changes allowed: SDL converts for the hardware, and every
    // buffer this class hands over is in the format asked for.
    voices_.resize(kInitialChannels);
    for (int i = 0; i < kReservedChannels; ++i) voices_[static_cast<std::size_t>(i)].taken = true;
    SDL_AudioSpec want{};
    want.freq = format_.rate;
    want.format = AUDIO_S16SYS;
    want.channels = kAudioChannels;
    want.samples = static_cast<Uint16>(format_.bufferFrames);
    want.callback = Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        voices_.clear();
        QuitAudio();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::Fill(void* self, Uint8* bytes, int len) {
    auto* audio = static_cast<SdlAudio*>(self);
    auto* stream = reinterpret_cast<std::int16_t*>(bytes);
    const int frames = len / kAudioFrameBytes;
    const auto samples = static_cast<std::size_t>(frames) * kAudioChannels;
    if (audio->renderer_)
        audio->renderer_->render(stream, frames);
    else
        std::memset(bytes, 0, static_cast<std::size_t>(len));
    for (Voice& v : audio->voices_) {
        const std::size_t left = (v.samples.size() - v.at) / sizeof(std::int16_t);
        if (left == 0) continue;
        const std::size_t n = std::min(left, samples);
        MixInto(stream, reinterpret_cast<const std::int16_t*>(v.samples.data() + v.at), n);
        v.at += n * sizeof(std::int16_t);
    }
    if (audio->played_) audio->played_->writeStereo(std::span<const std::int16_t>(stream, samples));
}

std::vector<std::uint8_t> SdlAudio::swapVoice(std::size_t channel, std::vector<std::uint8_t> samples) {
    SDL_LockAudioDevice(device_);
    Voice& v = voices_[channel];
    std::swap(v.samples, samples);
    v.at = 0;
    SDL_UnlockAudioDevice(device_);
    return samples;  // what the voice played before, freed outside the lock
}

int SdlAudio::acquireChannel() {
    if (!ready()) return -1;
    for (std::size_t i = kReservedChannels; i < voices_.size(); ++i)
        if (!voices_[i].taken) {
            voices_[i].taken = true;
            return static_cast<int>(i);
        }
    // The device thread walks the voices: they grow under its lock.
    SDL_LockAudioDevice(device_);
    voices_.emplace_back().taken = true;
    SDL_UnlockAudioDevice(device_);
    return static_cast<int>(voices_.size() - 1);
}

void SdlAudio::releaseChannel(int channel) {
    if (channel < kReservedChannels || channel >= static_cast<int>(voices_.size())) return;
    swapVoice(static_cast<std::size_t>(channel), {});
    voices_[static_cast<std::size_t>(channel)].taken = false;
}

bool SdlAudio::convert(const WaveData& wave, FrameRange range, std::vector<std::uint8_t>& out, std::string& error) {
    out.clear();
    SDL_ClearError();
    if (range.count <= 0) return true;
    const std::size_t from = static_cast<std::size_t>(range.first) * static_cast<std::size_t>(wave.frameBytes());
    const std::size_t bytes = static_cast<std::size_t>(range.count) * static_cast<std::size_t>(wave.frameBytes());
    if (from + bytes > wave.samples.size()) return true;
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, SdlFormat(wave.format), static_cast<Uint8>(wave.channels), wave.rate,
                                        AUDIO_S16SYS, kAudioChannels, format_.rate);
    if (built < 0) {
        error = SdlError();
        return false;
    }
    if (built == 0) {
        out.assign(wave.samples.begin() + static_cast<std::ptrdiff_t>(from),
                   wave.samples.begin() + static_cast<std::ptrdiff_t>(from + bytes));
        return true;
    }
    if (bytes > static_cast<std::size_t>(INT_MAX / cvt.len_mult)) {
        error = TrLatin1("Messages", kUnknownSoundError);
        return false;
    }
    out.resize(bytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(out.data(), wave.samples.data() + from, bytes);
    cvt.buf = out.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
        error = SdlError();
        out.clear();
        return false;
    }
    // Whole frames only: a resampler may leave a partial one at the end.
    out.resize(static_cast<std::size_t>(cvt.len_cvt / kAudioFrameBytes * kAudioFrameBytes));
    return true;
}

bool SdlAudio::play(int channel, std::vector<std::uint8_t> samples, std::string& error) {
    if (!ready() || channel < 0 || channel >= static_cast<int>(voices_.size())) return true;
    (void)error;  // mixing in memory cannot fail
    // Whole frames only, so that the mix never reads past a voice's end.
    samples.resize(samples.size() / kAudioFrameBytes * kAudioFrameBytes);
    if (samples.empty()) {
        swapVoice(static_cast<std::size_t>(channel), {});
        return true;
    }
    if (observer_) observer_(channel, samples);
    swapVoice(static_cast<std::size_t>(channel), std::move(samples));
    return true;
}

void SdlAudio::halt(int channel) {
    if (ready() && channel >= 0 && channel < static_cast<int>(voices_.size()))
        swapVoice(static_cast<std::size_t>(channel), {});
}

bool SdlAudio::playing(int channel) {
    if (!ready() || channel < 0 || channel >= static_cast<int>(voices_.size())) return false;
    SDL_LockAudioDevice(device_);
    const Voice& v = voices_[static_cast<std::size_t>(channel)];
    const bool sounding = v.at < v.samples.size();
    SDL_UnlockAudioDevice(device_);
    return sounding;
}

bool SdlAudio::setRenderer(SynthRenderer* renderer) {
    if (!ready()) return false;
    SDL_LockAudioDevice(device_);
    renderer_ = renderer;
    SDL_UnlockAudioDevice(device_);
    return true;
}

bool SdlAudio::setPlayedTap(PlayedSound* played) {
    if (!ready()) return false;
    const bool fits = !played || format_.rate == CaptureDevice::kRate;
    SDL_LockAudioDevice(device_);
    played_ = fits ? played : nullptr;
    SDL_UnlockAudioDevice(device_);
    return fits;
}

}  // namespace tonalis
