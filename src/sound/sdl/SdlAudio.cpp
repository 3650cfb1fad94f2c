#include "sound/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cstring>

#include "sound/Capture.h"
#include "sound/QuietLibraries.h"
#include "sound/listen/PlayedSound.h"

namespace tonalis {

namespace {

constexpr int kReservedChannels = 2;
constexpr int kInitialChannels = 4;

SDL_AudioFormat SdlFormat(SampleFormat f) {
    switch (f) {
        case SampleFormat::S16: return AUDIO_S16SYS;
        case SampleFormat::S32: return AUDIO_S32SYS;
        case SampleFormat::F32: return AUDIO_F32SYS;
    }
    return AUDIO_S16LSB;
}

void RenderHook(void* renderer, Uint8* stream, int len) {
    static_cast<SynthRenderer*>(renderer)->render(reinterpret_cast<std::int16_t*>(stream), len / kAudioFrameBytes);
}

void PlayedHook(void* played, Uint8* stream, int len) {
    static_cast<PlayedSound*>(played)->writeStereo(
        std::span(reinterpret_cast<const std::int16_t*>(stream), static_cast<std::size_t>(len) / 2));
}

// SDL keeps its hints until SDL_Quit; once nothing else of SDL is in use,
// quitting it whole hands them back.
void QuitAudio() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

std::string SdlError() {
    const char* e = SDL_GetError();
    return e && *e ? std::string(e) : std::string(kUnknownSoundError);
}

}  // namespace

SdlAudio::SdlAudio(AudioFormat wanted) : format_(wanted) { QuietSoundLibraries(); }

SdlAudio::~SdlAudio() {
    if (thread_) SDL_WaitThread(thread_, nullptr);
    if (!ready()) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (Voice& v : voices_) freeVoice(v);
    Mix_CloseAudio();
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
    if (Mix_OpenAudioDevice(format_.rate, AUDIO_S16SYS, kAudioChannels, format_.bufferFrames, nullptr, 0) != 0) {
        QuitAudio();
        return false;
    }
    Mix_AllocateChannels(kInitialChannels);
    voices_.resize(kInitialChannels);
    for (int i = 0; i < kReservedChannels; ++i) voices_[static_cast<std::size_t>(i)].taken = true;
    return true;
}

void SdlAudio::freeVoice(Voice& v) {
    if (v.chunk) Mix_FreeChunk(v.chunk);  // halts the channel that plays it
    v.chunk = nullptr;
    v.samples.clear();
    v.samples.shrink_to_fit();
}

int SdlAudio::acquireChannel() {
    if (!ready()) return -1;
    for (std::size_t i = kReservedChannels; i < voices_.size(); ++i)
        if (!voices_[i].taken) {
            voices_[i].taken = true;
            return static_cast<int>(i);
        }
    voices_.emplace_back().taken = true;
    Mix_AllocateChannels(static_cast<int>(voices_.size()));
    return static_cast<int>(voices_.size() - 1);
}

void SdlAudio::releaseChannel(int channel) {
    if (channel < kReservedChannels || channel >= static_cast<int>(voices_.size())) return;
    Voice& v = voices_[static_cast<std::size_t>(channel)];
    Mix_HaltChannel(channel);
    freeVoice(v);
    v.taken = false;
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
        error = kUnknownSoundError;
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
    Voice& v = voices_[static_cast<std::size_t>(channel)];
    Mix_HaltChannel(channel);
    freeVoice(v);
    if (samples.empty()) return true;
    SDL_ClearError();
    v.samples = std::move(samples);
    v.chunk = Mix_QuickLoad_RAW(v.samples.data(), static_cast<Uint32>(v.samples.size()));
    if (!v.chunk) {
        error = SdlError();
        return false;
    }
    if (observer_) observer_(channel, v.samples);
    if (Mix_PlayChannel(channel, v.chunk, 0) < 0) {
        error = SdlError();
        return false;
    }
    return true;
}

void SdlAudio::halt(int channel) {
    if (ready() && channel >= 0 && channel < static_cast<int>(voices_.size())) Mix_HaltChannel(channel);
}

bool SdlAudio::playing(int channel) {
    return ready() && channel >= 0 && channel < static_cast<int>(voices_.size()) && Mix_Playing(channel) != 0;
}

bool SdlAudio::setRenderer(SynthRenderer* renderer) {
    if (!ready()) return false;
    // The mixer swaps its hook under the device lock.
    Mix_HookMusic(renderer ? RenderHook : nullptr, renderer);
    return true;
}

bool SdlAudio::setPlayedTap(PlayedSound* played) {
    if (!ready()) return false;
    if (played && format_.rate != CaptureDevice::kRate) {
        Mix_SetPostMix(nullptr, nullptr);
        return false;
    }
    // Like the music hook, swapped under the device lock.
    Mix_SetPostMix(played ? PlayedHook : nullptr, played);
    return true;
}

}  // namespace tonalis
