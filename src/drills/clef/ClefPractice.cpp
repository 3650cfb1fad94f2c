/*
 * Names a clef drill's items for the practice history and draws the map of them: a long staff with
 * a column for each natural of the full range, and further columns for sharps and flats found in
 * the history. mapSize and drawMap walk the same notes and must agree on names and widths, or
 * columns would run off the picture. The drawing itself is borrowed from ClefDrill.
 */
#include "drills/clef/ClefPractice.h"

#include <algorithm>
#include <cctype>

#include "drill/ItemPool.h"
#include "resources/BitmapIds.h"
#include "settings/Settings.h"

namespace tonalis {

using namespace bmp;

// The caption up to its first space, in lower case: "Mezzo-Soprano Clef" gives "mezzo-soprano".
// The cast to unsigned char is needed because tolower is undefined for negative values.
std::string ClefPractice::clefWord() const {
    std::string word(t_.caption);
    word = word.substr(0, word.find(' '));
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

std::string ClefPractice::itemText(const DrillKindHooks&, ItemCode item) const {
    return ItemNoteName(item) + " " + clefWord();
}

namespace {
// An accidental's column is wider: its sharp or flat stands left of the note.
constexpr int kAccidentalColumnWidth = kClefMapColumnWidth + 24;
constexpr int kAlters[] = {1, -1};
}  // namespace

// The names tested here are built as itemText builds them; a change to one has to be made in the
// other. Naturals count whether held or not, and the last 16 columns are a margin.
PixelSize ClefPractice::mapSize(const std::set<std::string>& held) const {
    int width = kClefMapFirstColumn + t_.fullRange.candidates * kClefMapColumnWidth + 16;
    for (int i = 0; i < t_.fullRange.candidates; ++i)
        for (const int alter : kAlters)
            if (held.count(ItemNoteName(WithAlter(t_.fullRange.first + i, alter)) + " " + clefWord()))
                width += kAccidentalColumnWidth;
    return {width, kClefMapHeight};
}

std::vector<PracticeCell> ClefPractice::drawMap(Picture& pic, const Settings&,
                                                const std::set<std::string>& held) const {
    const PixelSize size = mapSize(held);
    // The drill's staff, repeated to the map's width, and its clef.
    constexpr int kStaffShown = 256;
    // The first piece covers x 32 to 288, as in the drill; the last is cut at the margin. A map
    // 700 wide gets pieces at 32, 288 and 544, the last 140 wide.
    for (int x = 32; x < size.width - 16; x += kStaffShown)
        pic.blitToRect(kStaff, x, 15, std::min(x + kStaffShown, size.width - 16), 315, RasterOp::Copy);
    pic.blitAtOffset(t_.clefBitmap, t_.clefX, t_.clefY, RasterOp::And);

    std::vector<PracticeCell> cells;
    const ClefDrill drill(t_);
    int x1 = kClefMapFirstColumn;
    // Each natural's column, then its sharp's and flat's when the history holds them.
    for (int i = 0; i < t_.fullRange.candidates; ++i) {
        for (const int alter : {0, 1, -1}) {
            const ItemCode item = WithAlter(t_.fullRange.first + i, alter);
            const std::string text = itemText(drill, item);
            // Skipping before x1 moves on leaves no gap for an accidental the history lacks.
            if (alter != 0 && !held.count(text)) continue;
            const StaffPosition p = ToStaffPosition(static_cast<NaturalIndex>(ItemNatural(item)));
            const int width = alter == 0 ? kClefMapColumnWidth : kAccidentalColumnWidth;
            // The drill's own note with its leger lines, moved from its cell
            // column to this one.
            const CellRect home = NoteCell(0);
            // The note keeps to the right end of its column, so an accidental's extra 24 columns
            // fall on its left.
            const int noteLeft = x1 + width - kClefMapColumnWidth;
            // The shift takes the note's cell from x 160 to the middle of the column's note part.
            // With x1 at 400, a sharp's note part starts at 424.
            ShiftedPicture column(pic, noteLeft + (kClefMapColumnWidth - (home.x2 - home.x1)) / 2 - home.x1, 0);
            // Nothing is erased, as the column is still bare staff. The rows need no shift, since
            // the map's staff stands at the drill's own height.
            drill.drawItem(column, p, kNoItem, false);
            if (alter != 0) DrawClefAccidental(column, drill.stepOf(p), alter);
            const CellRect c = NoteCell(drill.stepOf(p));
            const int x2 = x1 + width;
            cells.push_back({text,
                             {},
                             alter == 0 ? PitchName(static_cast<NaturalIndex>(ItemNatural(item))) : ItemNoteName(item),
                             x1 + 8,
                             c.y1,
                             x2 - 8,
                             c.y2,
                             x1,
                             304,
                             x2,
                             356});
            x1 = x2;
        }
    }
    return cells;
}

namespace {
const ClefPractice kTreble(TrebleClefTraits());
const ClefPractice kBass(BassClefTraits());
const ClefPractice kAlto(AltoClefTraits());
const ClefPractice kTenor(TenorClefTraits());
const ClefPractice kSoprano(SopranoClefTraits());
const ClefPractice kMezzoSoprano(MezzoSopranoClefTraits());
const ClefPractice kBaritone(BaritoneClefTraits());
}  // namespace

// These hand out references to the objects above, which last as long as the program; callers do
// not own them.
const PracticeHooks& TrebleClefPractice() { return kTreble; }
const PracticeHooks& BassClefPractice() { return kBass; }
const PracticeHooks& AltoClefPractice() { return kAlto; }
const PracticeHooks& TenorClefPractice() { return kTenor; }
const PracticeHooks& SopranoClefPractice() { return kSoprano; }
const PracticeHooks& MezzoSopranoClefPractice() { return kMezzoSoprano; }
const PracticeHooks& BaritoneClefPractice() { return kBaritone; }

}  // namespace tonalis
