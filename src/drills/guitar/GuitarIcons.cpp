// The fretboard drills' toolbar pictures: a neck, and an arrow to or from a note.

#include "drill/DrillTypes.h"
#include "resources/artwork/ToolbarIcons.h"

namespace tonalis::art {

namespace {

using namespace vga;

// A rosewood neck with the nut on the left over rows [top, bottom):
// `strings` strings and a red dot on string `markString` (0 = top) behind
// fret `markFret`.
void Fretboard(ToolbarIcon& icon, int top, int bottom, int strings, int markString, int markFret) {
    constexpr int left = 1;
    constexpr int right = 31;
    icon.framed(left, top, right - left, bottom - top, kBlack, kMaroon);
    icon.rect(left + 1, top + 1, 2, bottom - top - 2, kWhite);  // the nut
    for (int x = left + 9; x < right - 1; x += 6) icon.rect(x, top + 1, 1, bottom - top - 2, kGray);
    const int span = bottom - top - 4;
    const auto rowOf = [&](int s) { return top + 2 + s * span / (strings - 1); };
    for (int s = 0; s < strings; ++s) icon.rect(left + 3, rowOf(s), right - left - 4, 1, kSilver);
    const int x = left + 4 + 6 * markFret;
    icon.sprite(x - 1, rowOf(markString) - 2,
                {
                    " kkkk ",
                    "kkrrkk",
                    "krrrrk",
                    "krrrrk",
                    "kkrrkk",
                    " kkkk ",
                });
}

void GuitarToNote(ToolbarIcon& icon) {
    Fretboard(icon, 16, 29, 6, 2, 2);
    LetterG(icon, 12, 1);
    VerticalArrow(icon, 24, 13, 12, -1, kLime);
}

void NoteToGuitar(ToolbarIcon& icon) {
    Fretboard(icon, 16, 29, 6, 2, 2);
    QuarterNote(icon, 11, 9, 7, kNavy);
    VerticalArrow(icon, 24, 1, 12, 1, kLime);
}

void BassToNote(ToolbarIcon& icon) {
    Fretboard(icon, 16, 29, 4, 1, 1);
    LetterE(icon, 12, 1, kNavy);
    VerticalArrow(icon, 24, 13, 12, -1, kLime);
}

void NoteToBass(ToolbarIcon& icon) {
    Fretboard(icon, 16, 29, 4, 1, 1);
    QuarterNote(icon, 11, 9, 7, kNavy);
    VerticalArrow(icon, 24, 1, 12, 1, kLime);
}

using K = DrillKind;
const ToolbarImage kImages[] = {
    {static_cast<int>(K::GuitarToNote), GuitarToNote},
    {static_cast<int>(K::NoteToGuitar), NoteToGuitar},
    {static_cast<int>(K::BassGuitarToNote), BassToNote},
    {static_cast<int>(K::NoteToBassGuitar), NoteToBass},
};

// The family's pictures join the toolbar's lookup as the program starts.
[[maybe_unused]] const bool kJoined = AddToolbarImages(kImages);

}  // namespace

}  // namespace tonalis::art
