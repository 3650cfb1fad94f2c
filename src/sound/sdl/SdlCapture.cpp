#include "sound/sdl/SdlCapture.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "sound/QuietLibraries.h"

namespace tonalis {

namespace {
std::string SdlError(const char* fallback) {
    const char* e = SDL_GetError();
    return e && *e ? std::string(e) : std::string(fallback);
}
}  // namespace

// One request to open a device, from open() until the device is closed.
struct SdlCapture::Opening {
    // Dropped: answered after close(), and closed by the thread.
    enum class Phase { Asked, Open, Failed, Dropped };

    std::mutex mutex;
    std::condition_variable answered;
    std::string device;
    Phase phase = Phase::Asked;
    // close() was called while the device had not answered: whoever holds
    // it when it answers closes it.
    bool abandoned = false;
    SDL_AudioDeviceID id = 0;
    std::string error;
    // Called on SDL's thread, only once the device plays; set before then.
    Sink sink;
};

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

int SdlCapture::RunOpen(void* p) {
    // The thread's own share, for as long as it may touch the device.
    const std::unique_ptr<std::shared_ptr<Opening>> hold(static_cast<std::shared_ptr<Opening>*>(p));
    Opening& o = **hold;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.callback = Callback;
    want.userdata = &o;
    SDL_AudioSpec have{};
    SDL_ClearError();
    // No changes allowed: SDL converts from the device's own format. The
    // device opens paused, so nothing is heard before it is taken up.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(o.device.empty() ? nullptr : o.device.c_str(), 1, &want, &have, 0);
    const std::string why = id == 0 ? SdlError("No capture device") : std::string();
    {
        std::lock_guard lock(o.mutex);
        if (!o.abandoned) {
            o.id = id;
            o.error = why;
            o.phase = id != 0 ? Opening::Phase::Open : Opening::Phase::Failed;
            if (id != 0) SDL_PauseAudioDevice(id, 0);
            o.answered.notify_all();
            return 0;
        }
        o.phase = Opening::Phase::Dropped;
    }
    // Nobody wants it any more.
    if (id != 0) SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
}

bool SdlCapture::open(const std::string& device, Sink sink) {
    if (opening_) {
        std::lock_guard lock(opening_->mutex);
        if (opening_->phase == Opening::Phase::Asked) {
            // The last request has not been answered. SDL must not be asked
            // for a second device meanwhile: two opens at once can be given
            // the same device id.
            if (opening_->device != device) {
                error_ = "The device asked for before has not answered yet";
                return false;
            }
            opening_->abandoned = false;
            opening_->sink = std::move(sink);
            error_.clear();
            return true;
        }
    }
    close();
    error_.clear();
    QuietSoundLibraries();
    SDL_ClearError();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SdlError("No sound system");
        return false;
    }
    auto opening = std::make_shared<Opening>();
    opening->device = device;
    opening->sink = std::move(sink);
    // An SDL thread rather than a standard one: SDL frees what it keeps per
    // thread (its error text) only for threads of its own.
    auto* share = new std::shared_ptr<Opening>(opening);
    SDL_Thread* thread = SDL_CreateThread(RunOpen, "capture open", share);
    if (!thread) {
        delete share;
        error_ = SdlError("No thread to open the capture device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_DetachThread(thread);
    opening_ = opening;
    std::unique_lock lock(opening->mutex);
    opening->answered.wait_for(lock, std::chrono::milliseconds(kOpenWaitMs),
                               [&] { return opening->phase != Opening::Phase::Asked; });
    if (opening->phase != Opening::Phase::Failed) return true;
    error_ = opening->error;
    lock.unlock();
    opening_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void SdlCapture::close() {
    if (!opening_) return;
    SDL_AudioDeviceID id = 0;
    {
        std::lock_guard lock(opening_->mutex);
        switch (opening_->phase) {
            case Opening::Phase::Asked:
                // Kept, so that the next open takes it up; the thread closes
                // it if nobody has by the time it answers.
                opening_->abandoned = true;
                opening_->sink = nullptr;
                return;
            case Opening::Phase::Open: id = opening_->id; break;
            case Opening::Phase::Failed: break;
            case Opening::Phase::Dropped:
                // The thread closed it, and gave up SDL's audio.
                opening_.reset();
                return;
        }
    }
    // Returns once the callback has run for the last time.
    if (id != 0) SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    opening_.reset();
}

SdlCapture::Status SdlCapture::status() const {
    if (!opening_) return Status::Closed;
    std::lock_guard lock(opening_->mutex);
    if (opening_->abandoned) return Status::Closed;
    switch (opening_->phase) {
        case Opening::Phase::Asked: return Status::Opening;
        case Opening::Phase::Failed:
        case Opening::Phase::Dropped: return Status::Closed;
        case Opening::Phase::Open: break;
    }
    return SDL_GetAudioDeviceStatus(opening_->id) == SDL_AUDIO_PLAYING ? Status::Capturing : Status::Lost;
}

const std::string& SdlCapture::error() const {
    // A device that failed after open() returned says why here.
    if (opening_) {
        std::lock_guard lock(opening_->mutex);
        if (opening_->phase == Opening::Phase::Failed) error_ = opening_->error;
    }
    return error_;
}

void SdlCapture::Callback(void* p, std::uint8_t* stream, int len) {
    auto* o = static_cast<Opening*>(p);
    if (o->sink) o->sink(std::span(reinterpret_cast<const std::int16_t*>(stream), static_cast<std::size_t>(len) / 2));
}

}  // namespace tonalis
