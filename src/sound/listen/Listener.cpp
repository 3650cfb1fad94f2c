/*
 * Turns captured buffers into notes and a meter reading. hear() takes out the played sound if
 * there is a canceller, feeds the detector, then passes its frames to the room measurement and the
 * tracker, whose sample positions become clock ticks. Results and requests cross between threads
 * under the mutex or through atomics; the detector, tracker and canceller are used without a lock
 * and belong to the capture thread.
 */
#include "sound/listen/Listener.h"

#include <algorithm>
#include <cmath>

namespace tonalis {

Listener::Listener(const Clock& clock, int sensitivity)
    : clock_(clock), sensitivity_(sensitivity), tracker_(sensitivity) {}

void Listener::setNotify(std::function<void()> notify) {
    std::lock_guard lock(mutex_);
    notify_ = std::move(notify);
}

// Takes no lock, so it must not run alongside hear(). A canceller already there is kept with what
// it has learnt.
void Listener::setPlayed(PlayedSound* played) {
    played_ = played;
    if (played_) {
        played_->clear();
        if (!canceller_) canceller_ = std::make_unique<EchoCanceller>();
    } else {
        canceller_.reset();
    }
}

void Listener::hear(std::span<const std::int16_t> samples) {
    const std::uint32_t now = clock_.tickCount();
    const int sensitivity = sensitivity_.load();
    if (sensitivity != tracker_.sensitivity()) tracker_.setSensitivity(sensitivity);
    frames_.clear();
    if (canceller_) {
        reference_.resize(samples.size());
        played_->read(reference_);
        cleaned_.clear();
        canceller_->process(samples, reference_, cleaned_);
        detector_.feed(cleaned_, frames_);
    } else {
        detector_.feed(samples, frames_);
    }
    // The newest sample the capture gave, counted as the detector counts:
    // the canceller still holds the last few.
    const std::int64_t fed = detector_.samplesFed() + static_cast<std::int64_t>(canceller_ ? canceller_->pending() : 0);
    // The tick at which a sample arrived, counted back from the last one.
    auto tickOf = [&](std::int64_t sample) {
        // A sample kRate / 2 behind the newest gives now - 500; the unsigned subtraction wraps
        // with the tick counter.
        return now - static_cast<std::uint32_t>((fed - sample) * 1000 / PitchDetector::kRate);
    };
    measureFrames();
    std::optional<double> measured;
    if (measuring_ && detector_.samplesFed() >= measuring_->until) {
        // If no block was completed, the tracker's floor stands in.
        measured = std::max(measuring_->quietestDb.value_or(tracker_.floorDb()), NoteTracker::kQuietestFloorDb);
        measuring_.reset();
    }
    std::vector<HeardEvent> heard;
    for (const PitchFrame& f : frames_)
        if (const auto h = tracker_.push(f))
            heard.push_back({h->noteNumber, h->pitch, tickOf(h->onsetSample), tickOf(h->heardSample)});
    // Copied under the lock but called after its release, so that the callback may itself call
    // takeNotes() without a deadlock.
    std::function<void()> notify;
    {
        std::lock_guard lock(mutex_);
        if (!frames_.empty()) {
            meter_.levelDb = frames_.back().levelDb;
            meter_.floorDb = tracker_.floorDb();
            meter_.pitch = tracker_.lastPitch();
        }
        if (measured) meter_.roomFloorDb = measured;
        notes_.insert(notes_.end(), heard.begin(), heard.end());
        if (!heard.empty()) notify = notify_;
    }
    if (notify) notify();
}

void Listener::measureRoom() { measureAsked_.store(true); }

void Listener::measureFrames() {
    // The request is cleared as it is read, so it starts one measurement; a new request during a
    // measurement starts it over.
    if (measureAsked_.exchange(false)) {
        measuring_ = RoomMeasure{};
        measuring_->until = detector_.samplesFed() + kRoomSamples;
    }
    if (!measuring_) return;
    // As the tracker's floor: the quietest block's mean level, so that a
    // cough or a passing car in the three seconds does not count.
    constexpr int kBlockFrames = 16;
    RoomMeasure& m = *measuring_;
    for (const PitchFrame& f : frames_) {
        // Powers are averaged, not decibels: one frame at -40 dB among fifteen at -60 gives about
        // -51.4, not -58.75.
        m.blockPower += std::pow(10.0, f.levelDb / 10.0);
        if (++m.blockFrames < kBlockFrames) continue;
        const double db = 10.0 * std::log10(m.blockPower / kBlockFrames + 1e-30);
        m.quietestDb = m.quietestDb ? std::min(*m.quietestDb, db) : db;
        m.blockPower = 0;
        m.blockFrames = 0;
    }
}

std::vector<HeardEvent> Listener::takeNotes() {
    std::lock_guard lock(mutex_);
    return std::exchange(notes_, {});
}

MeterReading Listener::meter() {
    std::lock_guard lock(mutex_);
    // A measurement is told once.
    MeterReading r = meter_;
    meter_.roomFloorDb.reset();
    return r;
}

}  // namespace tonalis
