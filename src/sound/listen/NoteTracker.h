#pragma once

// From pitch frames to notes: an onset arms one answer, and the note answers
// once its pitch has held within 40 cents for a short while, periodic enough
// for the detector to be sure and loud enough above the room's noise floor.
// Until the next onset nothing more is heard, however long the note is held.
//
// The floor is tracked all the time, as the mean level of the quietest tenth
// of a second in the last one and a half, so that a steady noise (a fan, a classroom) neither
// hides a note's attack nor counts as one. The sensitivity is the user's
// own bound on top: the loudest level of a note since its onset must reach it.

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "sound/listen/PitchDetector.h"

#include "settings/Sensitivity.h"

namespace tonalis {

struct HeardNote {
    int noteNumber = 0;            // the nearest semitone, as a MIDI note number
    double pitch = 0;              // the held pitch in fractional note numbers
    std::int64_t onsetSample = 0;  // where the note's attack began, at the earliest
    std::int64_t heardSample = 0;  // where the stability rule was met
};

// The nearest semitone of a frequency; A4 = 440 Hz is note 69.
int NearestNoteNumber(double hz);
double NoteNumberOf(double hz);

class NoteTracker {
public:
    static constexpr int kMinSensitivity = tonalis::kMinSensitivity;
    static constexpr int kMaxSensitivity = tonalis::kMaxSensitivity;
    static constexpr int kDefaultSensitivity = tonalis::kDefaultSensitivity;
    // How long the pitch must hold: from A2 up the detector is sure within
    // a few frames, and so below it while no higher note could be what
    // sounds. A low reading whose half or third period is also periodic
    // enough (a bass's body under a higher note, a piano's strong second
    // partial) waits longer, until the higher note would have shown.
    static constexpr double kHoldMs = 23;
    static constexpr double kLowHoldMs = 52;
    static constexpr int kLowNoteBelow = 45;  // A2
    static constexpr double kClearShorterDip = 0.6;
    static constexpr double kHoldCents = 40;
    // An onset rises this far above the noise floor; a note is heard while
    // it stays kHeardAboveFloorDb above it.
    static constexpr double kAboveFloorDb = 6;
    static constexpr double kHeardAboveFloorDb = 3;
    // The floor never counts as quieter than this, so that digital silence
    // does not make the faintest hiss an onset.
    static constexpr double kQuietestFloorDb = -90;
    // The normalised difference at the period must be under this.
    static constexpr double kMaxAperiodicity = 0.2;
    static constexpr double kMaxNoisyAperiodicity = 0.3;
    // A rough frame, from A2 up, may start the hold under this, raised by
    // the noise's share as the answering limit is.
    static constexpr double kMaxRoughAperiodicity = 0.5;
    static constexpr double kMaxNoisyRoughAperiodicity = 0.6;
    // The longest run of frames an octave or a twelfth under a note held
    // by rough frames alone that still counts as that note read too low:
    // a plucked bass's attack has up to four.
    static constexpr std::size_t kMostFramesUnder = 4;
    // A frame under the held note whose partials missing from that note
    // are this far below those it has (PitchFrame::octaveUpDb,
    // twelfthUpDb, twelfthUpperUpDb) is that note. A bass's body read low
    // lies under -18 dB (octave), and under -8 and -19 dB (twelfth); a
    // guitar's or a bass's low string truly played over -11 and -5. A
    // piano's lowest strings in noise may look like a body under their third
    // partial, which kHeardLowSpan and kBodyAboveFloorDb keep apart.
    static constexpr double kMostOctaveUpDb = -15;
    static constexpr double kMostTwelfthUpDb = -7;
    static constexpr double kMostTwelfthUpperUpDb = -17;
    // A low note already held as itself since the onset is no body under
    // a higher reading that came after it: a piano's low string read at its
    // third partial for a while is still that string.
    static constexpr double kHeardLowSpan = 1;
    // Nor is a frame within this of the room's noise: there the noise
    // shakes the attack's rough frames into a higher reading.
    static constexpr double kBodyAboveFloorDb = 10;
    static constexpr double kOctave = 12;
    static constexpr double kTwelfth = 19.02;

    explicit NoteTracker(int sensitivity = kDefaultSensitivity) { setSensitivity(sensitivity); }

    // Out-of-range values are taken to the nearest end of 1 to 10.
    void setSensitivity(int sensitivity);
    int sensitivity() const { return sensitivity_; }
    // The level a note's loudest frame must reach: -20 dB below full scale
    // at 1, 5 dB lower for each step up to -65 dB at 10.
    static double ThresholdDb(int sensitivity);
    // The highest sensitivity whose level stays margin above a measured floor.
    static int SensitivityForFloor(double floorDb);

    std::optional<HeardNote> push(const PitchFrame& f);
    void reset();

    // For the level meter: the pitch of the last frame that counted as a
    // note, or none.
    std::optional<double> lastPitch() const { return lastPitch_; }
    // The room's noise floor as tracked now.
    double floorDb() const { return floor_; }

private:
    struct Held {
        std::int64_t sample;
        double pitch;
        bool higherClear;  // no higher note in its shorter periods
        bool sure;         // periodic enough to answer by
    };
    bool onsetAt(const PitchFrame& f);
    void trackFloor(double levelDb);
    std::int64_t attackStart(const PitchFrame& f) const;

    int sensitivity_ = kDefaultSensitivity;
    double threshold_ = ThresholdDb(kDefaultSensitivity);
    bool sounding_ = false;
    bool armed_ = false;
    std::int64_t onset_ = 0;
    std::int64_t lastOnsetFrame_ = 0;
    std::deque<Held> held_;
    std::deque<Held> under_;  // frames read as the held note an octave or a twelfth low
    static constexpr double kNoneHeld = 1000;
    double lowestHeld_ = kNoneHeld;  // the lowest pitch held since the onset
    double peakBefore_ = -120;
    std::deque<std::pair<std::int64_t, double>> recent_;
    std::optional<double> lastPitch_;
    double peak_ = -120;  // the loudest frame since the onset
    // The floor: the quietest level of each of the last blocks of frames.
    std::deque<double> floorBlocks_;
    double blockPower_ = 0;
    int blockFrames_ = 0;
    double floor_ = kQuietestFloorDb;
    // The newest hops' own levels, to date an attack by.
    std::deque<std::pair<std::int64_t, double>> hops_;
    std::deque<double> levels_;  // the newest three frames'
};

}  // namespace tonalis
