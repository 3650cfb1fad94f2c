// The Key Signature drill's toolbar picture: a treble staff with three sharps.

#include "drill/DrillTypes.h"
#include "resources/artwork/ToolbarIcons.h"

namespace tonalis::art {

namespace {

using namespace vga;

// A sharp 5 wide and 9 tall; (x, y) is its top-left corner.
void Sharp(ToolbarIcon& icon, int x, int y) {
    icon.sprite(x, y,
                {
                    "   n ",
                    " n n ",
                    " n nn",
                    "nnnn ",
                    "nn n ",
                    " n nn",
                    "nnnn ",
                    "nn n ",
                    " n   ",
                });
}

void KeySignature(ToolbarIcon& icon) {
    StaffLines(icon, 1, 31, kIconStaffTop, kIconStaffSpace);
    icon.clef(BitmapId::GClef, 2, IconStaffRow(3), 3.5);
    // F sharp on the top line, C sharp in the third space, G sharp above the
    // staff: each centred (row 4 of the sign) on its line or space.
    Sharp(icon, 13, IconStaffRow(0) - 4);
    Sharp(icon, 19, IconStaffRow(1) + 2 - 4);
    Sharp(icon, 25, IconStaffRow(0) - 2 - 4);
}

using K = DrillKind;
const ToolbarImage kImages[] = {
    {static_cast<int>(K::KeySignature), KeySignature},
};

// The family's pictures join the toolbar's lookup as the program starts.
[[maybe_unused]] const bool kJoined = AddToolbarImages(kImages);

}  // namespace

}  // namespace tonalis::art
