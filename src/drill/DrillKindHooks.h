#pragma once

// What one drill family adds to the shared run cycle.

#include <optional>
#include <string>
#include <vector>

#include "drill/DrillTypes.h"
#include "drill/Ports.h"
#include "drill/Random.h"

namespace tonalis {

struct Settings;

struct ItemRange {
    int first = 0;       // first NaturalIndex
    int candidates = 0;  // how many in a row
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct Pitch {
    int noteNumber = 0;    // MIDI note
    int segmentStart = 0;  // excerpt of the pitch recording, ms
    int segmentEnd = 0;
};

// One entry of a run's item list. Most kinds hold a NaturalIndex; a kind
// whose item carries more (a staff, a string and fret, a key signature)
// packs it into the code and reads it back in its own hooks.
using ItemCode = int;
inline constexpr ItemCode kNoItemCode = -1;

// What a press on a pointing kind's picture answers: a key position, a
// fretboard cell, as the kind defines. kNoPointedAnswer is what the
// flash-card time-out judges: it matches no item.
using PointedAnswer = int;
inline constexpr PointedAnswer kNoPointedAnswer = 2048;

enum class Verdict { Right, Wrong, WrongOctave };

// When a kind's result line (control 1048) is cleared. The end of a run
// never clears it.
struct ResultLineRules {
    bool present = false;
    bool clearAtStop = true;
    // At Start: always, or only when Start shows "Press STOP to end drill.".
    bool clearAtStartAlways = false;
    // False: Start leaves it alone whatever the status line shows.
    bool clearAtStart = true;
};

// A place on a pointing kind's picture that can be answered without the
// mouse: what it answers, its row and column for the arrow keys, its box in
// the pointing control's client coordinates (right and bottom excluded) and
// what assistive technology says of it.
struct PointedPlace {
    PointedAnswer answer = kNoPointedAnswer;
    int row = 0;
    int column = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string description;
};

enum class PlaceStep { Up, Down, Left, Right };

// The place an arrow key moves to from places[from]: Left and Right to the
// nearest place of the same row that way; Up and Down to the nearest row that
// way, at its place nearest in column (the lower column on a tie). Stays at
// `from` when there is none that way; 0 when `from` is out of range.
int StepPlace(const std::vector<PointedPlace>& places, int from, PlaceStep step);

class DrillKindHooks {
public:
    virtual ~DrillKindHooks() = default;

    virtual DrillKind kind() const = 0;
    // The picture control the dialog scaling sizes, and its pixel size.
    virtual int pictureId() const = 0;
    virtual PixelSize pictureSize() const = 0;
    // Every picture control of the dialog, the scaling target first.
    virtual std::vector<int> pictureIds() const { return {pictureId()}; }
    // The picture control that shows the item, whose description follows it.
    virtual int itemPictureId() const { return pictureId(); }
    // The accessible name of a picture control.
    virtual std::string pictureName(int /*controlId*/) const { return "Staff"; }
    // MIDI program of the drill's instrument.
    virtual int midiProgram() const { return 0; }
    // Resource number of the name of the pitch recording; 0 for none.
    virtual int pitchWaveStringId() const;

    // Range 0 is the full range; every other value is the in-staff range.
    virtual ItemRange range(int rangeSetting) const = 0;
    virtual std::vector<ItemCode> generateItems(DrillRandom& random, const Settings& s) const;

    // The static pictures under every item; by default paintPicture on the
    // scaling target.
    virtual void paintBackground(PictureSet& pictures) const;
    // Shows item, first erasing previous (kNoItemCode: nothing was shown).
    // By default: with ShowNote on, drawItem on the scaling target.
    virtual void showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const;
    // Draws the note at p on picture, first restoring the background under
    // previous when erasePrevious is set and previous is not kNoItem.
    virtual void drawItem(Picture&, StaffPosition /*p*/, StaffPosition /*previous*/, bool /*erasePrevious*/) const {}
    // The background of the scaling target, for a kind with one picture.
    virtual void paintPicture(Picture&) const {}
    // What a sighted student sees of the item, for assistive technology.
    virtual std::string describeItem(ItemCode item) const;
    virtual std::string describePosition(StaffPosition) const { return {}; }
    virtual StaffPosition positionOf(ItemCode item) const { return ToStaffPosition(static_cast<NaturalIndex>(item)); }
    virtual AnswerCode expectedAnswer(ItemCode item, const Settings& s) const;
    virtual Pitch pitchOf(ItemCode item) const;

    // Answer buttons 1002 on; 0 for a kind answered only by pointing.
    virtual int answerButtonCount() const { return kAnswerButtonCount; }
    // The code answer button `slot` gives.
    virtual AnswerCode buttonAnswer(int slot) const { return 'A' + slot; }

    virtual ResultLineRules resultLine() const { return {}; }

    // Pointing kinds: the control whose presses answer (0: none), what a
    // press at (x, y) of its client area answers (nothing: the press has no
    // effect at all), whether the pointer there is over the target (the
    // kind's cursor shows), and the cursor's resource number.
    virtual int pointingControl() const { return 0; }
    virtual std::optional<PointedAnswer> answerAt(int /*x*/, int /*y*/) const { return std::nullopt; }
    virtual bool overTarget(int /*x*/, int /*y*/) const { return false; }
    virtual int pointingCursor() const { return 0; }
    virtual Verdict judgePointed(PointedAnswer, ItemCode) const { return Verdict::Wrong; }
    // Marks the right answer of item during an error pause, or takes the
    // mark away again.
    virtual void markAnswer(PictureSet&, ItemCode, bool /*mark*/) const {}
    // The focus with DisableStop on, until an answer button is pressed.
    virtual int disableStopFocus() const { return kFirstAnswerButton; }
    // The places the keyboard can answer at, in the order the first one is
    // the arrow keys' start; none: the pointing control takes no focus.
    virtual std::vector<PointedPlace> pointedPlaces() const { return {}; }
};

}  // namespace tonalis
