#pragma once

// The grand staff, a treble staff above a bass staff: the Grand Staff drill,
// and the staff on which Note-to-Keyboard shows its notes. An item is a staff
// and a note, both chosen from one random value.

#include <string>
#include <string_view>
#include <vector>

#include "drill/DrillKindHooks.h"
#include "drills/Enharmonics.h"
#include "resources/DialogLayouts.h"

namespace tonalis {

enum class Staff : int { Treble = 0, Bass = 1 };

inline constexpr int kGrandStaffPicture = 1011;
inline constexpr PixelSize kGrandStaffPictureSize{296, 304};

// An item packs its staff above its NaturalIndex.
constexpr ItemCode GrandStaffItem(Staff staff, NaturalIndex v) { return static_cast<int>(staff) << 8 | v; }
constexpr NaturalIndex IndexOf(ItemCode item) { return static_cast<NaturalIndex>(item & 0xFF); }
// The staff of the note on display: treble while none is (kNoItemCode), as
// the dialog starts.
constexpr Staff StaffOf(ItemCode item) {
    return item != kNoItemCode && ((item >> 8) & 0xFF) == 1 ? Staff::Bass : Staff::Treble;
}
// The naturals a custom range may reach on a staff: five leger lines away
// from the other staff, two towards it, as the space between them allows.
ItemRange GrandStaffLimits(Staff staff);
// The candidates of both staves under the kind's content: each staff's own
// range (Lowest and Highest the treble's, BassLowest and BassHighest the
// bass's), the accidentals and the chosen notes.
std::vector<DrawnItem> GrandStaffPool(const Settings& s, std::string_view kindName);

// The candidates of one staff: Range 0 is the full range, every other value
// the in-staff one.
ItemRange GrandStaffRange(Staff staff, int rangeSetting);
// The run's items: each NextRandom() value r gives the bass staff when
// r >= 16383, else the treble, and the note first + r mod count of that
// staff's range; the no-repeat rules compare the notes only.
std::vector<ItemCode> GenerateGrandStaffItems(DrillRandom& random, int rangeSetting, int count);

// Step of a position on a staff, counted up from its bottom line.
constexpr int GrandStaffStep(Staff staff, StaffPosition p) { return staff == Staff::Treble ? p - 2 : p + 10; }

struct GrandStaffCell {
    int x1, y1, x2, y2;
};
// The 32 x 16 note cell of step s on a staff: row 8 is the line of an even
// step, row 0 the line above a space.
constexpr GrandStaffCell GrandStaffCellOf(Staff staff, int step) {
    const int top = ((staff == Staff::Treble ? 14 : 30) - step) * 8;
    return {148, top, 180, top + 16};
}

// Both staves with their clefs, at (8, 8) of the picture.
void PaintGrandStaff(Picture& picture);
// Erases previous on its own staff, leger lines included, whether or not the
// new note is shown; then, with showNote, draws item on its staff.
void ShowOnGrandStaff(Picture& picture, ItemCode item, ItemCode previous, bool showNote);
// The lines of both staves alone, from x1 to x2 of the picture: a map wider
// than the drill's picture continues the staves with them.
void DrawGrandStaffLines(Picture& picture, int x1, int x2);
// "Whole note on the first leger line below the treble staff".
std::string DescribeGrandStaffItem(ItemCode item);

// The sharp and flat buttons come with the naming hooks, as in the clef drills.
class GrandStaffDrill final : public AccidentalNamingHooks {
public:
    DrillKind kind() const override { return DrillKind::GrandStaff; }
    int pictureId() const override { return kGrandStaffPicture; }
    // 296 x 304, grown by the placement of the content in force.
    PixelSize pictureSize() const override {
        return {kGrandStaffPictureSize.width + place_.width,
                kGrandStaffPictureSize.height + place_.top + place_.bottom};
    }
    void useSettings(const Settings& s) const override;
    ItemRange range(int rangeSetting) const override { return GrandStaffRange(Staff::Treble, rangeSetting); }
    std::vector<ItemCode> generateItems(DrillRandom& random, const Settings& s) const override;
    std::vector<DrawnItem> itemPool(const Settings& s) const override;
    bool readsInKey() const override { return true; }
    ItemRange customLimits(int staff) const override {
        return GrandStaffLimits(staff == 1 ? Staff::Bass : Staff::Treble);
    }
    int contentStaves() const override { return 2; }
    ItemRange staffRange(int staff, int rangeSetting) const override {
        return GrandStaffRange(staff == 1 ? Staff::Bass : Staff::Treble, rangeSetting);
    }
    void paintPicture(Picture& picture) const override;
    void showItem(PictureSet& pictures, ItemCode item, ItemCode previous, const Settings& s) const override;
    std::string describeItem(ItemCode item) const override { return DescribeGrandStaffItem(item); }
    // The staff's bits left out; the note and its accidental kept.
    Pitch pitchOf(ItemCode item) const override { return DrillKindHooks::pitchOf(item & ~0xFF00); }
    std::string pictureName(int) const override { return TONALIS_TEXT("Descriptions", "Grand staff"); }

private:
    // Rows added above and below for a custom range, columns for a key
    // signature, which moves the notes right.
    struct Placement {
        int top = 0, bottom = 0, width = 0;
        int key = kContentNoKey;
    };
    mutable Placement place_;
};

// Dialog 133.
DialogTemplate GrandStaffDialogTemplate();

}  // namespace tonalis
