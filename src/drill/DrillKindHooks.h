#pragma once

// What one drill family adds to the shared run cycle.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drill/DrillTypes.h"
#include "drill/Ports.h"
#include "drill/Random.h"
#include "resources/DialogLayouts.h"
#include "settings/Translate.h"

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
    int segmentEnd = 0;    // no later than the start: none, sound it over MIDI
};

// One entry of a run's item list. Most kinds hold a NaturalIndex; a kind
// whose item carries more (a staff, a string and fret, a key signature)
// packs it into the code and reads it back in its own hooks.
using ItemCode = int;
inline constexpr ItemCode kNoItemCode = -1;

// A note item may carry a sharp or a flat above the kind's own code; without
// one the code is the kind's as it always was. kItemFromKey: the accidental
// is the key signature's, and the note is written plain.
inline constexpr ItemCode kItemSharp = 1 << 16;
inline constexpr ItemCode kItemFlat = 1 << 17;
inline constexpr ItemCode kItemFromKey = 1 << 18;
inline constexpr ItemCode kItemAccidentals = kItemSharp | kItemFlat | kItemFromKey;

// +1 for a sharp, -1 for a flat, 0 for none.
constexpr int ItemAlter(ItemCode item) {
    if (item < 0) return 0;
    return (item & kItemSharp) ? 1 : (item & kItemFlat) ? -1 : 0;
}
// The accidental is written before the note head.
constexpr bool ItemWritesAccidental(ItemCode item) { return ItemAlter(item) != 0 && !(item & kItemFromKey); }
// The kind's code without the accidental.
constexpr ItemCode ItemBase(ItemCode item) { return item < 0 ? item : item & ~kItemAccidentals; }
constexpr ItemCode WithAlter(ItemCode base, int alter, bool fromKey = false) {
    if (alter == 0) return base;
    return base | (alter > 0 ? kItemSharp : kItemFlat) | (fromKey ? kItemFromKey : 0);
}
// The natural note of a note item's low byte, C2 = 0, read as a signed byte
// so that a custom range may reach below C2.
constexpr int ItemNatural(ItemCode item) { return static_cast<std::int8_t>(item & 0xFF); }
constexpr ItemCode NaturalItem(int natural) { return natural & 0xFF; }

// A naming kind with sharps and flats has 21 answer slots: 0 to 6 the
// letters, 7 to 13 the sharps above them and 14 to 20 the flats below, as
// the key-signature drill has them.
inline constexpr int kFirstSharpAnswerButton = 1134;  // to 1140
inline constexpr int kFirstFlatAnswerButton = 1025;   // to 1031
inline constexpr int kAccidentalSlotCount = 3 * 7;
int AccidentalAnswerButtonId(int slot);
// The code of a slot: a sharp or flat slot gives its letter slot with the
// accidental, as WithAccidental makes it.
AnswerCode AccidentalButtonAnswer(int slot);
// What a screen reader says for a slot: the label, "C sharp", "C flat".
std::string AccidentalButtonName(int slot, const Settings& s);
// Whether a naming kind's answers take sharps and flats: its accidentals are
// on, or it reads in a key that has some.
bool AccidentalsAsked(const Settings& s, DrillKind kind);
// +1 for a sharp slot, -1 for a flat slot, 0 for a letter.
constexpr int SlotAlter(int slot) { return slot < 7 ? 0 : slot < 14 ? 1 : -1; }
// The slot of a letter's sharp (+1), flat (-1) or natural (0).
constexpr int AccidentalSlot(int letterSlot, int alter) { return letterSlot + (alter > 0 ? 7 : alter < 0 ? 14 : 0); }

// The answer code of a letter slot with the item's accidental: the slot's
// label then shows with it in the Note box.
constexpr AnswerCode WithAccidental(AnswerCode slotCode, int alter) {
    if (alter == 0) return slotCode;
    return slotCode | kLabelSlotBit | (alter > 0 ? kSharpBit : kFlatBit);
}

// What a press on a pointing kind's picture answers: a key position, a
// fretboard cell, as the kind defines. kNoPointedAnswer is what the
// flash-card time-out judges: it matches no item.
using PointedAnswer = int;
inline constexpr PointedAnswer kNoPointedAnswer = 2048;

// WrongName: the other spelling of the right key, F# for a written Gb;
// counted wrong.
enum class Verdict { Right, Wrong, WrongOctave, WrongName };

// One answer that a student without a mouse can pick on a pointing kind's
// picture: the rectangle a focus outline frames (left and top inclusive,
// right and bottom exclusive, in the pointing control's client coordinates)
// and its place in words, never its name, in the user's language.
struct PointingTarget {
    PointedAnswer answer = kNoPointedAnswer;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string place;
    // Its row for Up and Down, 0 at the top: a chart's string. Targets that
    // all share one row leave Up and Down alone.
    int row = 0;
    friend bool operator==(const PointingTarget&, const PointingTarget&) = default;
};

// "Red dot on " the place, in the user's language: what a picture that marks
// a place says of it to a screen reader.
std::string DescribeMarkOn(const std::string& place);

enum class TargetMove { Left, Right, Home, End, Up, Down };

// Where a key moves the outline from targets[from]. Left and Right go to the
// previous and next target of the same row in the list's order, Home and End
// to the row's first and last, staying at the row's ends. Up and Down go to
// the nearest row that way, at its target nearest across (the left one on a
// tie), staying at the top and bottom rows. nullopt: the key moves nothing
// on this picture (Up and Down with a single row, `from` out of range).
std::optional<std::size_t> MoveTarget(const std::vector<PointingTarget>& targets, std::size_t from, TargetMove move);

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

// The instrument a kind sounds with: the MIDI program sent around its
// dialog, or none at all for a kind without pitches, which never plays an
// item, never resets the MIDI channel, opens no recording and ends an error
// pause without silencing the bonks.
struct Instrument {
    int program = 0;
    bool sounds = true;
};

// How a note given from outside the dialog (a key of a MIDI keyboard, a note
// heard by the microphone) answers in a kind.
enum class KeyAnswering {
    None,      // the drill takes no answer from a key
    ByLetter,  // a white key answers as the letter button of its note
    ByPitch,   // the key answers as a press on the place of its pitch
};

// A kind's items and how they are answered: what the engine judges by.
class ItemRules {
public:
    virtual ~ItemRules() = default;

    virtual DrillKind kind() const = 0;
    virtual Instrument instrument() const { return {}; }
    // Resource number of the name of the pitch recording; 0 for none.
    virtual int pitchWaveStringId() const;

    // Range 0 is the full range; every other value is the in-staff range.
    virtual ItemRange range(int rangeSetting) const = 0;
    // By default: with the kind's content at its defaults, GenerateItems
    // over range(); with other content, GeneratePoolItems over itemPool().
    virtual std::vector<ItemCode> generateItems(DrillRandom& random, const Settings& s) const;
    // The items a run draws from under the kind's content (range, custom
    // range, accidentals, chosen notes, key), each with the number the
    // no-repeat rules compare: at the defaults the naturals of range() by
    // their NaturalIndex, else by their sounding MIDI note, so that an
    // enharmonic pair counts as one note. Never empty for a note kind.
    virtual std::vector<DrawnItem> itemPool(const Settings& s) const;
    // The lowest and highest natural a custom range may reach on a staff (0:
    // the only or upper one, 1: the lower); by default the full range.
    virtual ItemRange customLimits(int /*staff*/) const { return range(0); }
    // How many staves have a range of their own: 2 on the grand staff.
    virtual int contentStaves() const { return 1; }
    // The Range choice's notes on one of them.
    virtual ItemRange staffRange(int /*staff*/, int rangeSetting) const { return range(rangeSetting); }
    // The kind's code of a natural note (a staff's bit, a fret), before its
    // accidental; by default the natural itself.
    virtual ItemCode naturalItem(int natural) const { return NaturalItem(natural); }
    // Whether the kind reads its Key setting.
    virtual bool readsInKey() const { return false; }
    // Whether an item is drawn when it is presented; by default ShowNote
    // decides, and with it off the item is only heard.
    virtual bool itemShown(const Settings& s) const;
    // currentPosition after the dialog's opening steps.
    virtual StaffPosition initialPosition() const { return kNoItem; }
    virtual StaffPosition positionOf(ItemCode item) const { return ItemNatural(item) - kMiddleC; }
    virtual AnswerCode expectedAnswer(ItemCode item, const Settings& s) const;
    virtual Pitch pitchOf(ItemCode item) const;

    // Answer buttons 1002 on; 0 for a kind answered only by pointing. Slots
    // from 0 to 6 are the letter buttons whose captions follow the labels; a
    // kind may add more.
    virtual int answerButtonCount() const { return kAnswerButtonCount; }
    // The code answer button `slot` gives.
    virtual AnswerCode buttonAnswer(int slot) const { return 'A' + slot; }
    // Whether code answers item, whose expected answer is expected: by
    // default the two codes are equal.
    virtual bool answerMatches(AnswerCode code, AnswerCode expected, ItemCode /*item*/, const Settings&) const {
        return code == expected;
    }
    // Pointing kinds: how a place answers an item.
    virtual Verdict judgePointed(PointedAnswer, ItemCode) const { return Verdict::Wrong; }
    // What a key of a MIDI keyboard, or a heard note, answers.
    virtual KeyAnswering keyAnswering() const { return KeyAnswering::ByLetter; }
    // ByPitch: the place a note plays, judged as a press there; none for a
    // note no place plays. By default the written place of a natural note
    // that sounds as written.
    virtual std::optional<PointedAnswer> placeOfPitch(int noteNumber) const;

    virtual ResultLineRules resultLine() const { return {}; }
};

// What a kind shows: its pictures, its pointing control, its own choices
// and what assistive technology hears of them.
class KindPicture {
public:
    virtual ~KindPicture() = default;

    // The settings the dialog opens with, and again after Options: a kind
    // whose picture follows its content (a custom range that needs more
    // room, a key signature) places it here, before pictureSize() and any
    // drawing.
    virtual void useSettings(const Settings&) const {}
    // The picture control the dialog scaling sizes, and its pixel size.
    virtual int pictureId() const = 0;
    virtual PixelSize pictureSize() const = 0;
    // Every picture control of the dialog, the scaling target first.
    virtual std::vector<int> pictureIds() const { return {pictureId()}; }
    // The row's dialog layout, fitted to the pictures as the kind is set up
    // (a taller picture moves the controls under it); by default as it is.
    virtual DialogTemplate fitLayout(DialogTemplate layout) const { return layout; }

    // The static pictures under every item; by default paintPicture on the
    // scaling target.
    virtual void paintBackground(PictureSet& pictures) const;
    // Shows item, first erasing previous (kNoItemCode: nothing was shown).
    virtual void showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const = 0;
    // Draws the note at p on picture, first restoring the background under
    // previous when erasePrevious is set and previous is not kNoItem.
    virtual void drawItem(Picture&, StaffPosition /*p*/, StaffPosition /*previous*/, bool /*erasePrevious*/) const {}
    // The background of the scaling target, for a kind with one picture.
    virtual void paintPicture(Picture&) const {}
    // What a sighted student sees of the item, for assistive technology, and
    // the picture control that shows it.
    virtual std::string describeItem(ItemCode item) const = 0;
    virtual int describedPicture() const { return pictureId(); }
    // The accessible name of a picture control, in English: the dialog shows
    // it in the user's language ("Descriptions").
    virtual std::string pictureName(int /*controlId*/) const { return TONALIS_TEXT("Descriptions", "Staff"); }
    virtual std::string describePosition(StaffPosition) const { return {}; }

    // Whether answer slot `slot` shows under these settings: the sharp and
    // flat slots of a naming kind only while its accidentals are on.
    virtual bool answerSlotShown(int /*slot*/, const Settings&) const { return true; }
    // The control id of answer slot `slot`.
    virtual int answerButtonId(int slot) const { return kFirstAnswerButton + slot; }
    // What a screen reader says for answer button `slot`: by default its label.
    virtual std::string answerButtonName(int slot, const Settings& s) const;
    // Whether the labels' first characters answer from the keyboard.
    virtual bool answerAccessKeys(const Settings& s) const;

    // Radio buttons of the kind's own dialog (the key-signature drill's clef
    // and mode), enabled only while Idle. A click makes that choice at once;
    // the dialog then redraws its background, title and labels.
    virtual std::vector<int> choiceControls() const { return {}; }
    virtual bool chosen(int /*controlId*/) const { return false; }
    virtual void choose(int /*controlId*/) const {}
    // The dialog title; empty: the layout's caption.
    virtual std::string caption() const { return {}; }
    // Texts of the kind's own labels, set at the opening and after a choice.
    virtual std::vector<std::pair<int, std::string>> labelTexts() const { return {}; }

    // Pointing kinds: the control whose presses answer (0: none), what a
    // press at (x, y) of its client area answers (nothing: the press has no
    // effect at all), whether the pointer there is over the target (the
    // kind's cursor shows), and the cursor's resource number.
    virtual int pointingControl() const { return 0; }
    virtual std::optional<PointedAnswer> answerAt(int /*x*/, int /*y*/) const { return std::nullopt; }
    virtual bool overTarget(int /*x*/, int /*y*/) const { return false; }
    // The same under the content in force: places that answer only while
    // a drill asks sharps and flats (a black key, a chart's sharp cell).
    virtual std::optional<PointedAnswer> answerAt(int x, int y, const Settings&) const { return answerAt(x, y); }
    virtual bool overTarget(int x, int y, const Settings&) const { return overTarget(x, y); }
    virtual int pointingCursor() const { return 0; }
    // Marks the right answer of item during an error pause, or takes the
    // mark away again.
    virtual void markAnswer(PictureSet&, ItemCode, bool /*mark*/) const {}
    // The answers the keyboard can step through on the pointing control, in
    // order from the first to the last (row by row, left to right, on a
    // picture of several rows); none: the control takes no focus.
    virtual std::vector<PointingTarget> pointingTargets() const { return {}; }
    virtual std::vector<PointingTarget> pointingTargets(const Settings&) const { return pointingTargets(); }
    // The focus with DisableStop on, until an answer button is pressed.
    virtual int disableStopFocus() const { return kFirstAnswerButton; }
};

// One drill family's whole contribution to the run cycle: its rules and its
// picture. The defaults that need both halves live here.
class DrillKindHooks : public ItemRules, public KindPicture {
public:
    // By default: with ShowNote on, drawItem on the scaling target.
    void showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const override;
    std::string describeItem(ItemCode item) const override;
};

}  // namespace tonalis
