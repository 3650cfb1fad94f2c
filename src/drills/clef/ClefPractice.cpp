#include "drills/clef/ClefPractice.h"

#include <algorithm>
#include <cctype>

#include "drill/ItemPool.h"
#include "resources/BitmapIds.h"
#include "settings/Settings.h"

namespace tonalis {

using namespace bmp;

std::string ClefPractice::clefWord() const {
    std::string word(t_.caption);
    word = word.substr(0, word.find(' '));
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

std::string ClefPractice::itemText(const DrillKindHooks&, ItemCode item) const {
    return ItemNoteName(item) + " " + clefWord();
}

PixelSize ClefPractice::mapSize() const {
    return {kClefMapFirstColumn + t_.fullRange.candidates * kClefMapColumnWidth + 16, kClefMapHeight};
}

std::vector<PracticeCell> ClefPractice::drawMap(Picture& pic, const Settings&) const {
    const PixelSize size = mapSize();
    // The drill's staff, repeated to the map's width, and its clef.
    constexpr int kStaffShown = 256;
    for (int x = 32; x < size.width - 16; x += kStaffShown)
        pic.blitToRect(kStaff, x, 15, std::min(x + kStaffShown, size.width - 16), 315, RasterOp::Copy);
    pic.blitAtOffset(t_.clefBitmap, t_.clefX, t_.clefY, RasterOp::And);

    std::vector<PracticeCell> cells;
    const ClefDrill drill(t_);
    for (int i = 0; i < t_.fullRange.candidates; ++i) {
        const auto v = static_cast<NaturalIndex>(t_.fullRange.first + i);
        const StaffPosition p = ToStaffPosition(v);
        const int x1 = kClefMapFirstColumn + i * kClefMapColumnWidth;
        // The drill's own note with its leger lines, moved from its cell
        // column to this one.
        const CellRect home = NoteCell(0);
        ShiftedPicture column(pic, x1 + (kClefMapColumnWidth - (home.x2 - home.x1)) / 2 - home.x1, 0);
        drill.drawItem(column, p, kNoItem, false);
        const CellRect c = NoteCell(drill.stepOf(p));
        const int x2 = x1 + kClefMapColumnWidth;
        cells.push_back({itemText(drill, v), {}, PitchName(v), x1 + 8, c.y1, x2 - 8, c.y2, x1, 304, x2, 356});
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

const PracticeHooks& TrebleClefPractice() { return kTreble; }
const PracticeHooks& BassClefPractice() { return kBass; }
const PracticeHooks& AltoClefPractice() { return kAlto; }
const PracticeHooks& TenorClefPractice() { return kTenor; }
const PracticeHooks& SopranoClefPractice() { return kSoprano; }
const PracticeHooks& MezzoSopranoClefPractice() { return kMezzoSoprano; }
const PracticeHooks& BaritoneClefPractice() { return kBaritone; }

}  // namespace tonalis
