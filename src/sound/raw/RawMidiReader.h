#pragma once

// Reads raw MIDI bytes from a device file (/dev/midi1, /dev/snd/midiC1D0)
// or a named pipe on a thread of its own, and hands the note-ons and
// note-offs they make to `post`, on that thread, for the owner to pass to
// the interface thread; each read goes as soon as it is parsed.
// The file is opened without blocking; while it cannot be opened (a bad
// path, a keyboard not plugged in) it is tried again every second, and a
// source that goes away (a pipe's writer closing, a keyboard unplugged) is
// reopened, so a keyboard plugged in later is picked up. A path that comes
// to name another file (a pipe deleted and made again) is reopened too, by
// the once-a-second look at it. Anything but a character device or a pipe
// counts as not there.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "sound/MidiOut.h"

namespace tonalis {

class RawMidiReader {
public:
    using Post = std::function<void(std::vector<MidiMessage>)>;

    // Starts reading at once.
    RawMidiReader(std::string path, Post post);
    // Stops the thread and closes the file.
    ~RawMidiReader();
    RawMidiReader(const RawMidiReader&) = delete;
    RawMidiReader& operator=(const RawMidiReader&) = delete;

    const std::string& path() const { return path_; }
    // Whether the file is open now.
    bool isOpen() const { return open_.load(); }
    // How many times the file has been tried so far.
    int attempts() const { return attempts_.load(); }

    // Bytes read so far, whether or not they made messages.
    std::uint64_t bytesRead() const { return bytesRead_.load(); }

    static constexpr int kRetryMs = 1000;
    // How often the path is looked at for another file under it.
    static constexpr int kLookMs = 1000;
    // What one wake-up reads at most: a keyboard sends a few bytes a key.
    static constexpr int kReadBytes = 4096;
    static constexpr int kReadsPerWake = 16;
    // A pipe's buffer, made as small as it goes.
    static constexpr int kPipeBytes = 4096;

private:
    void run();
    // Sleeps up to ms, or until the destructor wakes the thread.
    void waitForWake(int ms);

    std::string path_;
    Post post_;
    int wake_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<bool> open_{false};
    std::atomic<int> attempts_{0};
    std::atomic<std::uint64_t> bytesRead_{0};
    std::thread thread_;
};

}  // namespace tonalis
