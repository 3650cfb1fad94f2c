// The keyboard drills' toolbar pictures: keys, and an arrow to or from a note.

#include "drill/DrillTypes.h"
#include "resources/artwork/ToolbarIcons.h"

namespace tonalis::art {

namespace {

using namespace vga;

// Seven white keys 4 pixels apart from C over rows [top, bottom), key
// `marked` with a red dot.
void Keyboard(ToolbarIcon& icon, int left, int top, int bottom, int marked) {
    constexpr int kPitch = 4;
    icon.framed(left, top, 7 * kPitch + 1, bottom - top, kBlack, kWhite);
    for (int k = 1; k < 7; ++k) icon.rect(left + k * kPitch, top, 1, bottom - top, kBlack);
    const int blackBottom = top + (bottom - top) * 3 / 5;
    for (int k : {1, 2, 4, 5, 6}) icon.rect(left + k * kPitch - 1, top, 3, blackBottom - top, kBlack);
    icon.rect(left + marked * kPitch + 1, bottom - 4, 3, 3, kRed);
}

void KeyboardToNote(ToolbarIcon& icon) {
    Keyboard(icon, 1, 15, 29, 3);
    LetterF(icon, 12, 1, kNavy);
    VerticalArrow(icon, 24, 12, 11, -1, kLime);
}

void NoteToKeyboard(ToolbarIcon& icon) {
    Keyboard(icon, 1, 15, 29, 3);
    QuarterNote(icon, 11, 8, 7, kNavy);
    VerticalArrow(icon, 24, 1, 11, 1, kLime);
}

using K = DrillKind;
const ToolbarImage kImages[] = {
    {static_cast<int>(K::KeyboardToNote), KeyboardToNote},
    {static_cast<int>(K::NoteToKeyboard), NoteToKeyboard},
};

// The family's pictures join the toolbar's lookup as the program starts.
[[maybe_unused]] const bool kJoined = AddToolbarImages(kImages);

}  // namespace

}  // namespace tonalis::art
