#pragma once

// The listening pipeline between a capture thread and the interface thread:
// samples go in on the capture thread, where the detector and the tracker
// run; the notes heard, stamped with clock ticks, and the latest meter
// reading are taken on the interface thread.

#include <atomic>
#include <utility>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "drill/Ports.h"
#include "sound/listen/NoteTracker.h"
#include "sound/listen/PitchDetector.h"

namespace tonalis {

struct HeardEvent {
    int noteNumber = 0;
    double pitch = 0;
    std::uint32_t onsetTick = 0;
    std::uint32_t heardTick = 0;
};

struct MeterReading {
    double levelDb = -120;
    std::optional<double> pitch;  // fractional note number of what is heard now
};

class Listener {
public:
    // clock must be readable from any thread.
    Listener(const Clock& clock, int sensitivity);

    // Capture thread: samples whose last one arrived now.
    void hear(std::span<const std::int16_t> samples);
    // Called on the capture thread after a note was queued.
    void setNotify(std::function<void()> notify);

    // Interface thread.
    std::vector<HeardEvent> takeNotes();
    MeterReading meter() const;
    void setSensitivity(int sensitivity) { sensitivity_.store(sensitivity); }

private:
    const Clock& clock_;
    std::atomic<int> sensitivity_;
    PitchDetector detector_;
    NoteTracker tracker_;
    std::vector<PitchFrame> frames_;
    mutable std::mutex mutex_;
    std::vector<HeardEvent> notes_;
    MeterReading meter_;
    std::function<void()> notify_;
};

}  // namespace tonalis
