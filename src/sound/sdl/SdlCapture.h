#pragma once

// A microphone through SDL's capture devices, asked for as signed 16-bit mono
// at 44.1 kHz with SDL converting from whatever the device gives. The samples
// arrive on SDL's own capture thread. SDL reports a lost device as an event
// on a queue that a Qt program does not read, so the status is polled.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tonalis {

class SdlCapture {
public:
    using Sink = std::function<void(std::span<const std::int16_t>)>;
    static constexpr int kRate = 44100;
    // Samples per callback: 11.6 ms.
    static constexpr int kBufferSamples = 512;

    enum class Status {
        Closed,     // never opened, closed, or the open failed
        Capturing,  // samples are arriving
        Lost,       // the device failed or was unplugged
    };

    SdlCapture() = default;
    ~SdlCapture();
    SdlCapture(const SdlCapture&) = delete;
    SdlCapture& operator=(const SdlCapture&) = delete;

    // The capture devices SDL finds, by name.
    static std::vector<std::string> DeviceNames();

    // Opens device (empty: the system's default) and starts capturing into
    // sink. False, with the reason in error(), when there is no such device,
    // no device at all, or the system refuses it.
    bool open(const std::string& device, Sink sink);
    void close();
    Status status() const;
    const std::string& error() const { return error_; }

private:
    static void Callback(void* self, std::uint8_t* stream, int len);

    std::uint32_t device_ = 0;
    bool audioInit_ = false;
    Sink sink_;
    std::string error_;
};

}  // namespace tonalis
