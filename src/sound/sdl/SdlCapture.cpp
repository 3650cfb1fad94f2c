#include "sound/sdl/SdlCapture.h"

#include <SDL.h>

#include "sound/QuietLibraries.h"

namespace tonalis {

namespace {
std::string SdlError(const char* fallback) {
    const char* e = SDL_GetError();
    return e && *e ? std::string(e) : std::string(fallback);
}
}  // namespace

SdlCapture::~SdlCapture() { close(); }

std::vector<std::string> SdlCapture::DeviceNames() {
    QuietSoundLibraries();
    std::vector<std::string> names;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return names;
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i)
        if (const char* n = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(n);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return names;
}

bool SdlCapture::open(const std::string& device, Sink sink) {
    close();
    error_.clear();
    QuietSoundLibraries();
    SDL_ClearError();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SdlError("No sound system");
        return false;
    }
    audioInit_ = true;
    sink_ = std::move(sink);
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.callback = Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts from the device's own format.
    device_ = SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 1, &want, &have, 0);
    if (device_ == 0) {
        error_ = SdlError("No capture device");
        close();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlCapture::close() {
    if (device_ != 0) {
        // Returns once the callback has run for the last time.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (audioInit_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioInit_ = false;
    }
    sink_ = nullptr;
}

SdlCapture::Status SdlCapture::status() const {
    if (device_ == 0) return Status::Closed;
    return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING ? Status::Capturing : Status::Lost;
}

void SdlCapture::Callback(void* self, std::uint8_t* stream, int len) {
    auto* c = static_cast<SdlCapture*>(self);
    if (c->sink_)
        c->sink_(std::span(reinterpret_cast<const std::int16_t*>(stream), static_cast<std::size_t>(len) / 2));
}

}  // namespace tonalis
