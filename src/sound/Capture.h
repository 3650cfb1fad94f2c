#pragma once

// A capture device the listening reads from: samples as signed 16-bit mono
// at 44.1 kHz, delivered on a thread of the device's own. SDL's is the real
// one; tests put in devices that are missing, refused or lost.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tonalis {

class CaptureDevice {
public:
    using Sink = std::function<void(std::span<const std::int16_t>)>;
    static constexpr int kRate = 44100;

    enum class Status {
        Closed,     // never opened, closed, or the open failed
        Opening,    // asked for, and the device has not answered yet
        Capturing,  // samples are arriving
        Lost,       // the device failed or was unplugged
    };

    virtual ~CaptureDevice() = default;
    // The devices to be found now, by name.
    virtual std::vector<std::string> deviceNames() = 0;
    // Opens device (empty: the system's default) and starts capturing into
    // sink. False, with the reason in error(), when there is no such device,
    // no device at all, or the system refuses it. A device that is slow to
    // answer may leave it Opening, to turn Capturing later, or Closed with
    // the reason in error(); open() never waits long.
    virtual bool open(const std::string& device, Sink sink) = 0;
    // Returns once the sink has been called for the last time.
    virtual void close() = 0;
    virtual Status status() const = 0;
    virtual const std::string& error() const = 0;
};

}  // namespace tonalis
