#pragma once

// The Treble, Bass, Alto and Tenor Clef drills: one whole note on a five-line
// staff, named with the letter buttons.

#include "drill/DrillKindHooks.h"
#include "drills/Enharmonics.h"
#include "resources/DialogLayouts.h"

namespace tonalis {

struct ClefTraits {
    DrillKind kind;
    int dialogId;
    const char* caption;
    int pictureId;
    int clefBitmap;
    int clefX, clefY;        // clef bitmap's top-left in the picture
    int bottomLinePosition;  // StaffPosition of the bottom staff line
    ItemRange fullRange;
    ItemRange inStaffRange;
    // The status line's left edge and width in the dialog.
    int statusLineX = 52;
    int statusLineWidth = 139;
};

const ClefTraits& TrebleClefTraits();
const ClefTraits& BassClefTraits();
const ClefTraits& AltoClefTraits();
const ClefTraits& TenorClefTraits();
// The C clef on the first, second and fifth line, beyond the twelve kinds.
inline constexpr DrillKind kSopranoClef = static_cast<DrillKind>(kDrillKindCount);
inline constexpr DrillKind kMezzoSopranoClef = static_cast<DrillKind>(kDrillKindCount + 1);
inline constexpr DrillKind kBaritoneClef = static_cast<DrillKind>(kDrillKindCount + 2);
// Their commands, kept with the kinds so that a kind is its row and its folder.
inline constexpr int kCmdSopranoClef = 32860;
inline constexpr int kCmdMezzoSopranoClef = 32861;
inline constexpr int kCmdBaritoneClef = 32862;
const ClefTraits& SopranoClefTraits();
const ClefTraits& MezzoSopranoClefTraits();
const ClefTraits& BaritoneClefTraits();
// The traits of a clef drill kind, or nullptr for any other kind.
const ClefTraits* ClefTraitsOf(DrillKind kind);

// The shared layout of the clef dialogs (131, 132, 175, 176); a kind
// that is no clef drill gets the treble one.
DialogTemplate ClefDialogTemplate(const ClefTraits& traits);
DialogTemplate ClefDialogTemplate(DrillKind kind);

class ClefDrill final : public AccidentalNamingHooks {
public:
    explicit ClefDrill(const ClefTraits& traits) : t_(traits) {}

    const ClefTraits& traits() const { return t_; }

    DrillKind kind() const override { return t_.kind; }
    int pictureId() const override { return t_.pictureId; }
    // 320 x 330, grown by the placement of the content in force.
    PixelSize pictureSize() const override { return {320 + place_.width, 330 + place_.top + place_.bottom}; }
    void useSettings(const Settings& s) const override;
    ItemRange range(int rangeSetting) const override { return rangeSetting == 0 ? t_.fullRange : t_.inStaffRange; }
    // Five leger lines below and above the staff.
    ItemRange customLimits(int) const override { return {t_.bottomLinePosition + kMiddleC - 10, 29}; }
    // The four clefs whose signatures the key-signature drill writes.
    bool readsInKey() const override;
    void paintPicture(Picture& picture) const override;
    std::string describePosition(StaffPosition p) const override;
    void drawItem(Picture& picture, StaffPosition p, StaffPosition previous, bool erasePrevious) const override;
    // The note with its leger lines, and its sharp or flat before it.
    void showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const override;
    // Staff step of a position: 0, 2 ... 8 are the lines from the bottom.
    int stepOf(StaffPosition p) const { return p - t_.bottomLinePosition; }

private:
    // Where the content in force puts the staff in the picture: rows added
    // above and below for a custom range's leger lines and accidentals, and
    // columns for a key signature, which moves the notes right.
    struct Placement {
        int top = 0, bottom = 0, width = 0;
        int key = kContentNoKey;
    };
    const ClefTraits& t_;
    mutable Placement place_;
};

// The note cell of staff step s in the 320 x 330 picture.
struct CellRect {
    int x1, y1, x2, y2;
};
constexpr CellRect NoteCell(int step) {
    const int top = (14 - step) * 15;
    return {160, top, 224, top + 30};
}
// The middle row of step s's line or space: the rows 14 and 15 of its cell.
constexpr int StepRow(int step) { return NoteCell(step).y1 + 15; }
// The sharp (alter > 0) or flat the drill writes before a note on step s.
void DrawClefAccidental(Picture& picture, int step, int alter);

}  // namespace tonalis
