#include "sound/listen/Listener.h"

namespace tonalis {

Listener::Listener(const Clock& clock, int sensitivity)
    : clock_(clock), sensitivity_(sensitivity), tracker_(sensitivity) {}

void Listener::setNotify(std::function<void()> notify) {
    std::lock_guard lock(mutex_);
    notify_ = std::move(notify);
}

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
    const std::int64_t fed =
        detector_.samplesFed() + static_cast<std::int64_t>(canceller_ ? canceller_->pending() : 0);
    // The tick at which a sample arrived, counted back from the last one.
    auto tickOf = [&](std::int64_t sample) {
        return now - static_cast<std::uint32_t>((fed - sample) * 1000 / PitchDetector::kRate);
    };
    std::vector<HeardEvent> heard;
    for (const PitchFrame& f : frames_)
        if (const auto h = tracker_.push(f))
            heard.push_back({h->noteNumber, h->pitch, tickOf(h->onsetSample), tickOf(h->heardSample)});
    std::function<void()> notify;
    {
        std::lock_guard lock(mutex_);
        if (!frames_.empty()) meter_ = {frames_.back().levelDb, tracker_.floorDb(), tracker_.lastPitch()};
        notes_.insert(notes_.end(), heard.begin(), heard.end());
        if (!heard.empty()) notify = notify_;
    }
    if (notify) notify();
}

std::vector<HeardEvent> Listener::takeNotes() {
    std::lock_guard lock(mutex_);
    return std::exchange(notes_, {});
}

MeterReading Listener::meter() const {
    std::lock_guard lock(mutex_);
    return meter_;
}

}  // namespace tonalis
