#pragma once

// Helpers of the sound tests: a MIDI port that records what reaches it,
// scoped environment variables and working directories, a capture of
// standard error, and wave files of known samples.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sound/MidiOut.h"
#include "sound/sdl/SdlAudio.h"

namespace tonalis::testing {

// Records each message as "b0 7b 00", only while open, as a port would.
class RecordingMidiOut final : public MidiOut {
public:
    explicit RecordingMidiOut(std::vector<std::string>& log, bool available = true)
        : log_(log), available_(available) {}
    bool open() override;
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    void send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override;

private:
    std::vector<std::string>& log_;
    bool available_;
    bool open_ = false;
};

class ScopedEnv {
public:
    // value null unsets the variable for the scope.
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// A fresh directory, removed at the end of the scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

class ScopedWorkingDir {
public:
    explicit ScopedWorkingDir(const std::filesystem::path& dir);
    ~ScopedWorkingDir();

private:
    std::filesystem::path old_;
};

// Everything written to file descriptor 2 during the scope.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    std::string text();  // ends the capture

private:
    int saved_ = -1;
    std::filesystem::path file_;
};

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// A sound file image as libsndfile writes it in `format` (SF_FORMAT_...):
// a 440 Hz tone, or silence.
std::vector<std::uint8_t> EncodedSound(int format, int rate, int channels, std::int64_t frames, bool tone = true);

// A 16-bit stereo file of slots slots of slotMs each, every sample of slot k
// holding value(k).
void WriteSlotWave(const std::filesystem::path& path, int rate, int slots, int slotMs,
                   const std::function<std::int16_t(int)>& value);

// The buffers handed to the mixer, by channel.
struct MixerLog {
    struct Entry {
        int channel;
        std::vector<std::int16_t> samples;
    };
    std::vector<Entry> entries;
    void attach(SdlAudio& audio);
    std::vector<Entry> on(int channel) const;
};

// An audio device on SDL's dummy driver: the real code, no sound card.
struct DummyAudio {
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    std::shared_ptr<SdlAudio> audio = std::make_shared<SdlAudio>();
    DummyAudio() { audio->startAsync(); }
};

}  // namespace tonalis::testing
