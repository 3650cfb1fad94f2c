#pragma once

// A microphone through SDL's capture devices, asked for as signed 16-bit mono
// at 44.1 kHz with SDL converting from whatever the device gives. The samples
// arrive on SDL's own capture thread. SDL reports a lost device as an event
// on a queue that a Qt program does not read, so the status is polled.
//
// A device may take its time to open, or never answer at all (a driver
// that reads a pipe nobody writes), so it is opened on a thread of its own:
// open() waits for it a little, and past that returns with the status
// Opening. A device that answers after close() is closed by that thread,
// and one still opening is taken up again by the next open() rather than
// asked twice.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/Capture.h"

namespace tonalis {

class SdlCapture final : public CaptureDevice {
public:
    // Samples per callback: 11.6 ms.
    static constexpr int kBufferSamples = 512;
    // How long open() waits for the device before it returns Opening.
    static constexpr int kOpenWaitMs = 300;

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
    const std::string& error() const override;

    struct Opening;

private:
    static int RunOpen(void* opening);
    static void Callback(void* opening, std::uint8_t* stream, int len);

    // Shared with the thread that opens the device, which may outlive this.
    std::shared_ptr<Opening> opening_;
    mutable std::string error_;
};

}  // namespace tonalis
