#pragma once

// Reads raw MIDI bytes from a device file (/dev/midi1, /dev/snd/midiC1D0)
// or a named pipe on a thread of its own, and hands the messages they make
// to `post`, on that thread, for the owner to pass to the interface thread.
// The file is opened without blocking; while it cannot be opened (a bad
// path, a keyboard not plugged in) it is tried again every second, and a
// source that goes away (a pipe's writer closing, a keyboard unplugged) is
// reopened, so a keyboard plugged in later is picked up. Anything but a
// character device or a pipe counts as not there.

#include <atomic>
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

    static constexpr int kRetryMs = 1000;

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
    std::thread thread_;
};

}  // namespace tonalis
