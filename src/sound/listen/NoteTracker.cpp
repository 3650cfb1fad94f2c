#include "sound/listen/NoteTracker.h"

#include <algorithm>
#include <cmath>

namespace tonalis {

namespace {
constexpr std::int64_t Samples(double ms) { return static_cast<std::int64_t>(ms * PitchDetector::kRate / 1000.0); }

// A new attack on a sounding note: after the level fell this far below its
// earlier peak, a rise this far out of it within kAttackSpan, and some time
// after the last onset.
constexpr double kAttackDropDb = 4;
constexpr double kAttackRiseDb = 8;
constexpr double kSteepRiseDb = 12;
constexpr std::int64_t kAttackSpan = Samples(25);
constexpr std::int64_t kRefractory = Samples(80);
// The floor's memory: 16 blocks of 16 frames, 1.5 s; the quietest block's
// mean is the floor.
constexpr int kFloorBlockFrames = 16;
constexpr std::size_t kFloorBlocks = 16;
// An attack is dated from the first of the newest hops that rose this far
// above the floor; a few hops back at most.
constexpr double kAttackHopDb = 3;
constexpr double kAttackHopRiseDb = 1;
constexpr std::size_t kHopMemory = 6;
// The rise over two frames under which an attack has settled.
constexpr double kSettledRiseDb = 3;
}  // namespace

double NoteNumberOf(double hz) { return 69.0 + 12.0 * std::log2(hz / 440.0); }

int NearestNoteNumber(double hz) { return static_cast<int>(std::lround(NoteNumberOf(hz))); }

double NoteTracker::ThresholdDb(int sensitivity) { return SensitivityThresholdDb(sensitivity); }

int NoteTracker::SensitivityForFloor(double floorDb) { return tonalis::SensitivityForFloor(floorDb); }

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
    under_.clear();
    lowestHeld_ = kNoneHeld;
    lastPitch_.reset();
    peak_ = -120;
    floorBlocks_.clear();
    blockFrames_ = 0;
    blockPower_ = 0;
    floor_ = kQuietestFloorDb;
    hops_.clear();
    levels_.clear();
}

void NoteTracker::trackFloor(double levelDb) {
    // Each block's mean power: the level of a noise over one frame varies by
    // several dB, its mean over a block by about one.
    blockPower_ += std::pow(10.0, levelDb / 10.0);
    if (++blockFrames_ == kFloorBlockFrames) {
        floorBlocks_.push_back(10.0 * std::log10(blockPower_ / kFloorBlockFrames + 1e-30));
        if (floorBlocks_.size() > kFloorBlocks) floorBlocks_.pop_front();
        blockFrames_ = 0;
        blockPower_ = 0;
    }
    if (floorBlocks_.empty()) {
        floor_ = std::max(10.0 * std::log10(blockPower_ / blockFrames_ + 1e-30), kQuietestFloorDb);
        return;
    }
    floor_ = std::max(*std::min_element(floorBlocks_.begin(), floorBlocks_.end()), kQuietestFloorDb);
}

std::int64_t NoteTracker::attackStart(const PitchFrame& f) const {
    // Back through the hops that stand out of the floor and still rise
    // towards the newest: the foot of the attack, over silence, noise or
    // another sound. Two hops more, since an attack's first milliseconds
    // may be under the noise, so that the date errs on the early side, which
    // only ever refuses.
    std::int64_t start = f.endSample - PitchDetector::kHopSamples;
    for (std::size_t k = hops_.size(); k-- > 1;) {
        const auto& [end, level] = hops_[k - 1];
        if (level < floor_ + kAttackHopDb || level > hops_[k].second - kAttackHopRiseDb) break;
        start = end - PitchDetector::kHopSamples;
    }
    return std::max<std::int64_t>(0, start - 2 * PitchDetector::kHopSamples);
}

bool NoteTracker::onsetAt(const PitchFrame& f) {
    const bool wasSounding = sounding_;
    const double needed = floor_ + kAboveFloorDb;
    if (f.levelDb >= needed)
        sounding_ = true;
    else if (f.levelDb < floor_ + kHeardAboveFloorDb)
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
    // A rise far steeper still is an attack out of any sound, such as what
    // the echo canceller leaves of the program's own note.
    const double rise = f.levelDb - quietest;
    const bool attack = wasSounding && f.endSample - lastOnsetFrame_ >= kRefractory &&
                        ((quietest <= peakBefore_ - kAttackDropDb && rise >= kAttackRiseDb) || rise >= kSteepRiseDb);
    if (wasSounding && !attack) return false;
    lastOnsetFrame_ = f.endSample;
    peakBefore_ = -120;
    recent_.clear();
    recent_.emplace_back(f.endSample, f.levelDb);
    return true;
}

std::optional<HeardNote> NoteTracker::push(const PitchFrame& f) {
    // The floor is read before this frame counts in it, so that an attack
    // is measured against the room as it was.
    hops_.emplace_back(f.endSample, f.hopLevelDb);
    if (hops_.size() > kHopMemory) hops_.pop_front();
    const bool onset = onsetAt(f);
    trackFloor(f.levelDb);
    levels_.push_back(f.levelDb);
    if (levels_.size() > 3) levels_.pop_front();
    if (onset) {
        armed_ = true;
        onset_ = attackStart(f);
        peak_ = -120;
        held_.clear();
        under_.clear();
        lowestHeld_ = kNoneHeld;
    }
    if (!sounding_) armed_ = false;
    peak_ = std::max(peak_, f.levelDb);

    // Noise under a note adds its share of the power to the difference at
    // the period: a note in a noisy room is as sure at a higher reading.
    const double noiseShare = std::pow(10.0, (floor_ - f.levelDb) / 10.0);
    const double aperiodicityLimit = std::min(kMaxAperiodicity + noiseShare, kMaxNoisyAperiodicity);
    const bool heard = sounding_ && f.levelDb >= floor_ + kHeardAboveFloorDb && f.hz > 0;
    const bool sure = heard && f.aperiodicity <= aperiodicityLimit;
    double pitch = heard ? NoteNumberOf(f.hz) : 0;
    // A frame an octave or a twelfth under the note held, whose own half or
    // third period is nearly as periodic, is that note read too low: it
    // neither counts nor breaks the hold. Under a note held only by rough
    // frames, a longer run of such frames is the note and the rough ones
    // were read too high. Where its partials are the held note's alone, it
    // is that note's body sounding under it and counts as the note, unless
    // the low note was itself held since the onset. Noise raises the
    // shorter period's dip as it does the period's.
    bool under = false;
    bool higherClear = f.shorterDip >= kClearShorterDip;
    if (heard && !held_.empty()) {
        // Under the held note as its newest frame reads it or as its mean
        // does: a rough attack may still glide.
        double sum = 0;
        for (const Held& h : held_) sum += h.pitch;
        const double mean = sum / static_cast<double>(held_.size());
        auto liesUnder = [&](double interval) {
            const double cents = kHoldCents / 100.0;
            return std::abs(held_.back().pitch - pitch - interval) < cents || std::abs(mean - pitch - interval) < cents;
        };
        const bool octave = liesUnder(kOctave);
        const bool twelfth = liesUnder(kTwelfth);
        const bool heardLow = lowestHeld_ <= pitch + kHeardLowSpan;
        const bool clearOfNoise = f.levelDb >= floor_ + kBodyAboveFloorDb;
        const bool octaveBody = octave && f.octaveUpDb <= kMostOctaveUpDb;
        const bool twelfthBody =
            twelfth && f.twelfthUpDb <= kMostTwelfthUpDb && f.twelfthUpperUpDb <= kMostTwelfthUpperUpDb;
        if (!heardLow && clearOfNoise && (octaveBody || twelfthBody)) {
            pitch += octaveBody ? kOctave : kTwelfth;
            higherClear = true;
        } else {
            under = (octave || twelfth) && f.shorterDip < kClearShorterDip + noiseShare;
        }
    }
    // An attack's first periods, still rough, already show the pitch from
    // A2 up: they may start the hold, but only a sure frame answers.
    const bool rough = heard &&
                       f.aperiodicity <= std::min(kMaxRoughAperiodicity + noiseShare, kMaxNoisyRoughAperiodicity) &&
                       pitch >= kLowNoteBelow - 0.5;
    if (!sure && !rough) {
        held_.clear();
        under_.clear();
        lastPitch_.reset();
        return std::nullopt;
    }
    const Held frame{f.endSample, pitch, higherClear, sure};
    if (under && std::any_of(held_.begin(), held_.end(), [](const Held& h) { return h.sure; })) return std::nullopt;
    if (under) {
        under_.push_back(frame);
        if (under_.size() <= kMostFramesUnder) return std::nullopt;
        held_.swap(under_);
        under_.clear();
    } else {
        // The run under goes on past its clearest frames: it is the note.
        if (!under_.empty() && std::abs(pitch - under_.back().pitch) < kHoldCents / 100.0) held_.swap(under_);
        under_.clear();
        held_.push_back(frame);
    }
    for (const Held& h : held_) lowestHeld_ = std::min(lowestHeld_, h.pitch);
    if (sure)
        lastPitch_ = pitch;
    else
        lastPitch_.reset();
    const bool low = pitch < kLowNoteBelow - 0.5;
    std::int64_t hold = Samples(low ? kLowHoldMs : kHoldMs);
    // Keep the frames that agree with the newest one, back to the hold time.
    while (held_.size() > 1 && held_[1].sample <= f.endSample - hold) held_.pop_front();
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
    if (low && std::all_of(held_.begin(), held_.end(), [](const Held& h) { return h.higherClear; }))
        hold = Samples(kHoldMs);
    // Not while the attack still swells: a flute's or a voice's first
    // periods are often an octave off the note it settles on.
    const bool settled = levels_.size() < 3 || f.levelDb - levels_.front() < kSettledRiseDb;
    if (!sure || !armed_ || !settled || peak_ < threshold_ || f.endSample - held_.front().sample < hold)
        return std::nullopt;

    double sum = 0;
    for (const Held& h : held_) sum += h.pitch;
    const double mean = sum / static_cast<double>(held_.size());
    // A pitch that glides into the note (a plucked string's attack) may hold
    // within the limit and still average a semitone off where it settles.
    if (std::lround(mean) != std::lround(pitch)) return std::nullopt;
    armed_ = false;
    return HeardNote{static_cast<int>(std::lround(mean)), mean, onset_, f.endSample};
}

}  // namespace tonalis
