// The clef drills' toolbar pictures: a clef on a staff and a note.

#include "drill/DrillTypes.h"
#include "resources/artwork/ToolbarIcons.h"

namespace tonalis::art {

namespace {

using namespace vga;

// Staff rows count from 0 at the top, so the G clef sits on row 3, the second line from the
// bottom.
void TrebleClef(ToolbarIcon& icon) {
    StaffLines(icon, 2, 30, kIconStaffTop, kIconStaffSpace);
    icon.clef(BitmapId::GClef, 4, IconStaffRow(3), 3.7);
    QuarterNote(icon, 20, IconStaffRow(1) + 1, 11, kNavy);
}

// The F clef sits on row 1, the second line from the top, which is the F it names.
void BassClef(ToolbarIcon& icon) {
    StaffLines(icon, 2, 30, kIconStaffTop, kIconStaffSpace);
    icon.clef(BitmapId::FClef, 3, IconStaffRow(1), kIconStaffSpace);
    QuarterNote(icon, 21, IconStaffRow(2) + 1, 11, kNavy);
}

// Middle C lies on the middle line, row 2.
void AltoClef(ToolbarIcon& icon) {
    StaffLines(icon, 2, 30, kIconStaffTop, kIconStaffSpace);
    icon.clef(BitmapId::CClef, 4, IconStaffRow(2), kIconStaffSpace);
    QuarterNote(icon, 20, IconStaffRow(2) + 1, 11, kNavy);
}

// The same C clef as the alto's, one line higher on row 1; the note stays where it was.
void TenorClef(ToolbarIcon& icon) {
    StaffLines(icon, 2, 30, kIconStaffTop, kIconStaffSpace);
    icon.clef(BitmapId::CClef, 4, IconStaffRow(1), kIconStaffSpace);
    QuarterNote(icon, 20, IconStaffRow(2) + 1, 11, kNavy);
}

using K = DrillKind;
// Keyed by the kind's number, the same key PictureOf looks up. The table has to stand above
// kJoined, because statics in one source file are set up in order.
const ToolbarImage kImages[] = {
    {static_cast<int>(K::TrebleClef), TrebleClef},
    {static_cast<int>(K::BassClef), BassClef},
    {static_cast<int>(K::AltoClef), AltoClef},
    {static_cast<int>(K::TenorClef), TenorClef},
};

// The family's pictures join the toolbar's lookup as the program starts.
[[maybe_unused]] const bool kJoined = AddToolbarImages(kImages);

}  // namespace

}  // namespace tonalis::art
