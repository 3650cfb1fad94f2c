#pragma once

// The chosen notes of a note drill, picked on a picture of its instrument:
// the staff or staves, the keyboard or the fretboard, with every note of
// the drill's range in its place. A click ticks a note in or out; quick
// sets tick the lines, the spaces, the leger-line notes or the student's
// weak notes alone. Plain rules: the dialog only shows the picture and
// passes the clicks on.
//
// On a staff a note is its place, whatever accidental the drill adds to it,
// so the names are naturals. On the keyboard and the fretboard a note is
// its pitch, and with sharps and flats the black keys and the sharp frets
// are notes too, named as the drill spells them.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drill/DrillKindHooks.h"
#include "settings/DrillContent.h"

namespace tonalis {

struct Settings;

enum class QuickSet { All, None, Lines, Spaces, LegerLines, WeakNotes };

struct PickerBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // right and bottom excluded
    constexpr bool contains(int x, int y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
};

struct PickerNote {
    SpelledNote note;
    std::string name;  // "F#4", as DrillContent::Notes keeps it
    // Where a click ticks it: a note on a fretboard has a place on each
    // string that plays it.
    std::vector<PickerBox> boxes;
    // As the note is written on its staff (the keyboard's: the grand
    // staff's): on a line, in a space, or beyond the staff on leger lines.
    bool onLine = false;
    bool inSpace = false;
    bool onLegerLines = false;
    bool ticked = true;
    // On a staff picture: which staff from the top, and the step from its
    // bottom line.
    int staff = 0;
    int step = 0;
};

class NotePicker {
public:
    // The notes a run of the kind may ask under s and content (its range,
    // its accidentals, the fretboards as set up), ticked as its Notes say
    // (all of them when the list is empty). weakNotes: the names of the
    // student's weak notes, in the same terms.
    NotePicker(DrillKind kind, const Settings& s, const DrillContent& content, std::vector<std::string> weakNotes = {});

    // Whether the kind asks notes at all (the key-signature drill does not).
    bool available() const { return !notes_.empty(); }
    DrillKind kind() const { return kind_; }
    PixelSize size() const { return size_; }
    const std::vector<PickerNote>& notes() const { return notes_; }
    bool hasWeakNotes() const;

    // The note a press at (x, y) ticks; nothing between the notes.
    std::optional<std::size_t> noteAt(int x, int y) const;
    // Ticks the note there in or out; false when no note is there.
    bool click(int x, int y);
    void toggle(std::size_t note);
    // Ticks the set's notes alone.
    void apply(QuickSet set);
    int tickedCount() const;
    // At least one note must stay ticked.
    bool acceptable() const { return tickedCount() > 0; }
    // The Notes text: empty when every note of the range is ticked.
    std::string notesText() const;

    // The picture, on a grey canvas of size().
    void paint(Picture& picture) const;

private:
    enum class Look { Staff, Keyboard, Fretboard };
    struct StaffLines {
        int bottomLineRow = 0;  // the picture row of the bottom line
    };

    void addStaff(NaturalIndex bottomLine, const std::vector<NaturalIndex>& range);
    // Whether a name given from outside (a chosen note, a weak note) names n.
    bool names(const PickerNote& n, const SpelledNote& other) const;
    bool isWeak(const PickerNote& n) const;
    void paintStaff(Picture& picture) const;
    void paintKeyboard(Picture& picture) const;
    void paintFretboard(Picture& picture) const;

    DrillKind kind_;
    Look look_ = Look::Staff;
    PixelSize size_;
    std::vector<PickerNote> notes_;
    std::vector<std::string> weak_;
    std::vector<StaffLines> staves_;
    // The to-note drill whose fretboard the picture is, as set up.
    std::shared_ptr<const DrillKindHooks> board_;
    bool byPitch_ = false;
    AccidentalChoice accidentals_ = AccidentalChoice::None;
};

}  // namespace tonalis
