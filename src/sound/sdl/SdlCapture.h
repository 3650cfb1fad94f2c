#pragma once

// A microphone through SDL's capture devices, asked for as signed 16-bit mono
// at 44.1 kHz with SDL converting from whatever the device gives. The samples
// arrive on SDL's own capture thread. SDL reports a lost device as an event
// on a queue that a Qt program does not read, so the status is polled.

#include <cstdint>
#include <string>
#include <vector>

#include "sound/Capture.h"

namespace tonalis {

class SdlCapture final : public CaptureDevice {
public:
    // Samples per callback: 11.6 ms.
    static constexpr int kBufferSamples = 512;

    SdlCapture() = default;
    ~SdlCapture() override;
    SdlCapture(const SdlCapture&) = delete;
    SdlCapture& operator=(const SdlCapture&) = delete;

    // The capture devices SDL finds, by name.
    static std::vector<std::string> DeviceNames();

    std::vector<std::string> deviceNames() override { return DeviceNames(); }
    bool open(const std::string& device, Sink sink) override;
    void close() override;
    Status status() const override;
    const std::string& error() const override { return error_; }

private:
    static void Callback(void* self, std::uint8_t* stream, int len);

    std::uint32_t device_ = 0;
    bool audioInit_ = false;
    Sink sink_;
    std::string error_;
};

}  // namespace tonalis
