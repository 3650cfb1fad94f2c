#pragma once

// The listening pipeline between a capture thread and the interface thread:
// samples go in on the capture thread, where the detector and the tracker
// run; the notes heard, stamped with clock ticks, and the latest meter
// reading are taken on the interface thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "drill/Ports.h"
#include "sound/listen/EchoCanceller.h"
#include "sound/listen/NoteTracker.h"
#include "sound/listen/PitchDetector.h"
#include "sound/listen/PlayedSound.h"

namespace tonalis {

struct HeardEvent {
    int noteNumber = 0;
    double pitch = 0;
    std::uint32_t onsetTick = 0;
    std::uint32_t heardTick = 0;
};

struct MeterReading {
    double levelDb = -120;
    double floorDb = -120;  // the room's noise floor as tracked now
    // Once a measurement asked for has ended: the room's floor over it.
    std::optional<double> roomFloorDb;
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
    // Before the capture starts: what the program plays, to be taken out of
    // what is heard; none, or null, hears the capture as it is.
    void setPlayed(PlayedSound* played);

    // Interface thread.
    std::vector<HeardEvent> takeNotes();
    MeterReading meter();
    void setSensitivity(int sensitivity) { sensitivity_.store(sensitivity); }
    // Listens to the room for kRoomSamples; its floor then comes with the
    // meter, once.
    void measureRoom();
    static constexpr std::int64_t kRoomSamples = 3 * PitchDetector::kRate;

private:
    void measureFrames();

    const Clock& clock_;
    std::atomic<int> sensitivity_;
    PitchDetector detector_;
    NoteTracker tracker_;
    PlayedSound* played_ = nullptr;
    std::unique_ptr<EchoCanceller> canceller_;
    std::vector<std::int16_t> reference_, cleaned_;
    std::vector<PitchFrame> frames_;
    mutable std::mutex mutex_;
    std::vector<HeardEvent> notes_;
    MeterReading meter_;
    std::atomic<bool> measureAsked_{false};
    // Capture thread: the measurement under way, in blocks of frames.
    struct RoomMeasure {
        std::int64_t until = 0;
        double blockPower = 0;
        int blockFrames = 0;
        std::optional<double> quietestDb;
    };
    std::optional<RoomMeasure> measuring_;
    std::function<void()> notify_;
};

}  // namespace tonalis
