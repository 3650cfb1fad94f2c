#pragma once

// From pitch frames to notes: an onset arms one answer, and the note answers
// once its pitch has held within 40 cents for 60 ms, loud enough for the
// sensitivity and periodic enough for the detector to be sure. Until the next
// onset nothing more is heard, however long the note is held.

#include <cstdint>
#include <deque>
#include <optional>

#include "sound/listen/PitchDetector.h"

namespace tonalis {

struct HeardNote {
    int noteNumber = 0;             // the nearest semitone, as a MIDI note number
    double pitch = 0;               // the held pitch in fractional note numbers
    std::int64_t onsetSample = 0;   // where the note's attack began, at the earliest
    std::int64_t heardSample = 0;   // where the stability rule was met
};

// The nearest semitone of a frequency; A4 = 440 Hz is note 69.
int NearestNoteNumber(double hz);
double NoteNumberOf(double hz);

class NoteTracker {
public:
    static constexpr int kMinSensitivity = 1;
    static constexpr int kMaxSensitivity = 10;
    static constexpr int kDefaultSensitivity = 5;
    static constexpr double kHoldMs = 60;
    static constexpr double kHoldCents = 40;
    // The normalised difference at the period must be under this.
    static constexpr double kMaxAperiodicity = 0.2;

    explicit NoteTracker(int sensitivity = kDefaultSensitivity) { setSensitivity(sensitivity); }

    // Out-of-range values are taken to the nearest end of 1 to 10.
    void setSensitivity(int sensitivity);
    int sensitivity() const { return sensitivity_; }
    // The level a sound must reach: -20 dB below full scale at 1, 5 dB lower
    // for each step up to -65 dB at 10.
    static double ThresholdDb(int sensitivity);

    std::optional<HeardNote> push(const PitchFrame& f);
    void reset();

    // For the level meter: the pitch of the last frame that counted as a
    // note, or none.
    std::optional<double> lastPitch() const { return lastPitch_; }

private:
    struct Held {
        std::int64_t sample;
        double pitch;
    };
    bool onsetAt(const PitchFrame& f);

    int sensitivity_ = kDefaultSensitivity;
    double threshold_ = ThresholdDb(kDefaultSensitivity);
    bool sounding_ = false;
    bool armed_ = false;
    std::int64_t onset_ = 0;
    std::int64_t lastOnsetFrame_ = 0;
    std::deque<Held> held_;
    double peakBefore_ = -120;
    std::deque<std::pair<std::int64_t, double>> recent_;
    std::optional<double> lastPitch_;
};

}  // namespace tonalis
