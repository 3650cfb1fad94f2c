#pragma once

// The one audio device of the program. Bonk clips, pitch excerpts and
// fanfares each play on a channel of its own small mixer, on top of what the
// synthesiser renders, so that a machine without a sound server needs to
// give out only one device.

#include <cstdint>
#include <functional>
#include <future>
#include <span>
#include <string>
#include <vector>

#include "sound/WaveFile.h"

struct SDL_Thread;

namespace tonalis {
class PlayedSound;
}

namespace tonalis {

// 16-bit signed stereo, interleaved.
struct AudioFormat {
    int rate = 44100;
    // Frames per device buffer; two buffers are in flight, so this sets the
    // latency from a note-on to its sound.
    int bufferFrames = 256;
};
inline constexpr int kAudioChannels = 2;
inline constexpr int kAudioFrameBytes = 4;

// Fills 16-bit stereo frames; called on the device's own thread.
class SynthRenderer {
public:
    virtual ~SynthRenderer() = default;
    virtual void render(std::int16_t* frames, int count) = 0;
};

class SdlAudio {
public:
    explicit SdlAudio(AudioFormat wanted = {});
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device on a worker thread, so that start-up goes on
    // meanwhile. Later calls do nothing.
    void startAsync();
    // Waits for the start; true when a device is open. False before any start.
    bool ready();
    const AudioFormat& format() const { return format_; }

    // Channels 0 and 1 are the bonks' and the fanfares'; a player gets one
    // of its own.
    static constexpr int kBonkChannel = 0;
    static constexpr int kFanfareChannel = 1;
    int acquireChannel();
    void releaseChannel(int channel);

    // Frames range of wave in the device's format. False, with the sound
    // layer's text, when it cannot be converted.
    bool convert(const WaveData& wave, FrameRange range, std::vector<std::uint8_t>& out, std::string& error);
    // Plays samples in the device's format on channel, cutting off what the
    // channel played before; returns at once. Nothing happens without a device.
    bool play(int channel, std::vector<std::uint8_t> samples, std::string& error);
    void halt(int channel);
    bool playing(int channel);

    // Attaches the synthesiser's renderer, or detaches it with null; when it
    // returns, the device thread no longer runs the one before.
    bool setRenderer(SynthRenderer* renderer);

    // Every buffer the device plays, mixed, to played (null: none). False
    // without a device, or when it plays at another rate than captures.
    bool setPlayedTap(PlayedSound* played);

    // Sees every buffer handed to the mixer, with its channel.
    using Observer = std::function<void(int channel, std::span<const std::uint8_t> samples)>;
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    // A channel's samples and how far the device has played them.
    struct Voice {
        std::vector<std::uint8_t> samples;
        std::size_t at = 0;
        bool taken = false;
    };
    static int RunStart(void* start);
    // The device's callback: the synthesiser, then every voice mixed in.
    static void Fill(void* self, std::uint8_t* stream, int len);
    bool open();
    std::vector<std::uint8_t> swapVoice(std::size_t channel, std::vector<std::uint8_t> samples);

    AudioFormat format_;
    SDL_Thread* thread_ = nullptr;
    std::shared_future<bool> started_;
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID
    // Voices and renderer are read by the device thread, changed under its lock.
    std::vector<Voice> voices_;
    SynthRenderer* renderer_ = nullptr;
    PlayedSound* played_ = nullptr;  // what the device played, for the echo canceller
    Observer observer_;
};

}  // namespace tonalis
