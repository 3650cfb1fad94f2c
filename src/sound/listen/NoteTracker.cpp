#include "sound/listen/NoteTracker.h"

#include <algorithm>
#include <cmath>

namespace tonalis {

namespace {
constexpr std::int64_t Samples(double ms) { return static_cast<std::int64_t>(ms * PitchDetector::kRate / 1000.0); }

// A sound fades out of hearing only well under the threshold, so that a note
// decaying around it does not come and go.
constexpr double kReleaseDb = 6;
// A new attack on a sounding note: after the level fell this far below its
// earlier peak, a rise this far out of it within kAttackSpan, and some time
// after the last onset.
constexpr double kAttackDropDb = 4;
constexpr double kAttackRiseDb = 8;
constexpr std::int64_t kAttackSpan = Samples(25);
constexpr std::int64_t kRefractory = Samples(80);
}  // namespace

double NoteNumberOf(double hz) { return 69.0 + 12.0 * std::log2(hz / 440.0); }

int NearestNoteNumber(double hz) { return static_cast<int>(std::lround(NoteNumberOf(hz))); }

double NoteTracker::ThresholdDb(int sensitivity) {
    return -20.0 - 5.0 * (std::clamp(sensitivity, kMinSensitivity, kMaxSensitivity) - 1);
}

void NoteTracker::setSensitivity(int sensitivity) {
    sensitivity_ = std::clamp(sensitivity, kMinSensitivity, kMaxSensitivity);
    threshold_ = ThresholdDb(sensitivity_);
}

void NoteTracker::reset() {
    sounding_ = armed_ = false;
    lastOnsetFrame_ = 0;
    peakBefore_ = -120;
    recent_.clear();
    held_.clear();
    lastPitch_.reset();
}

bool NoteTracker::onsetAt(const PitchFrame& f) {
    const bool wasSounding = sounding_;
    if (f.levelDb >= threshold_)
        sounding_ = true;
    else if (f.levelDb < threshold_ - kReleaseDb)
        sounding_ = false;
    if (!sounding_) {
        recent_.clear();
        return false;
    }
    // The level of the frames before the attack window, at their loudest.
    while (!recent_.empty() && recent_.front().first < f.endSample - kAttackSpan) {
        peakBefore_ = std::max(peakBefore_, recent_.front().second);
        recent_.pop_front();
    }
    double quietest = f.levelDb;
    for (const auto& r : recent_) quietest = std::min(quietest, r.second);
    recent_.emplace_back(f.endSample, f.levelDb);

    // A new attack on a sounding note is a fast rise out of a dip below the
    // note's earlier peak: a note that swells, as a sung or blown one does,
    // rises slowly or from no dip.
    const bool attack = wasSounding && f.endSample - lastOnsetFrame_ >= kRefractory &&
                        quietest <= peakBefore_ - kAttackDropDb && f.levelDb - quietest >= kAttackRiseDb;
    if (wasSounding && !attack) return false;
    lastOnsetFrame_ = f.endSample;
    peakBefore_ = -120;
    recent_.clear();
    recent_.emplace_back(f.endSample, f.levelDb);
    return true;
}

std::optional<HeardNote> NoteTracker::push(const PitchFrame& f) {
    if (onsetAt(f)) {
        armed_ = true;
        // The attack began inside the level window at the latest; taking its
        // start errs on the early side, which only ever refuses an answer.
        onset_ = std::max<std::int64_t>(0, f.endSample - PitchDetector::kLevelSamples);
        held_.clear();
    }
    if (!sounding_) armed_ = false;

    const bool voiced = sounding_ && f.levelDb >= threshold_ && f.hz > 0 && f.aperiodicity <= kMaxAperiodicity;
    if (!voiced) {
        held_.clear();
        lastPitch_.reset();
        return std::nullopt;
    }
    const double pitch = NoteNumberOf(f.hz);
    lastPitch_ = pitch;
    held_.push_back({f.endSample, pitch});
    // Keep the frames that agree with the newest one, back to the hold time.
    while (held_.size() > 1 && held_[1].sample <= f.endSample - Samples(kHoldMs)) held_.pop_front();
    const double limit = kHoldCents / 100.0;
    while (held_.size() > 1) {
        double lo = held_.front().pitch, hi = lo, sum = 0;
        for (const Held& h : held_) {
            lo = std::min(lo, h.pitch);
            hi = std::max(hi, h.pitch);
            sum += h.pitch;
        }
        const double mean = sum / static_cast<double>(held_.size());
        if (hi - mean <= limit && mean - lo <= limit) break;
        held_.pop_front();
    }
    if (!armed_ || f.endSample - held_.front().sample < Samples(kHoldMs)) return std::nullopt;

    double sum = 0;
    for (const Held& h : held_) sum += h.pitch;
    const double mean = sum / static_cast<double>(held_.size());
    armed_ = false;
    return HeardNote{static_cast<int>(std::lround(mean)), mean, onset_, f.endSample};
}

}  // namespace tonalis
