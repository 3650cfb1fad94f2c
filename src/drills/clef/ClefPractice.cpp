#include "drills/clef/ClefPractice.h"

#include <algorithm>
#include <cctype>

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
    return PitchName(static_cast<NaturalIndex>(item)) + " " + clefWord();
}

std::vector<DrawnItem> ClefPractice::practiceCandidates(const DrillKindHooks&, const Settings& s) const {
    const ItemRange r = s.Range == 0 ? t_.fullRange : t_.inStaffRange;
    std::vector<DrawnItem> out;
    for (int i = 0; i < r.candidates; ++i) {
        const auto v = static_cast<NaturalIndex>(r.first + i);
        out.push_back({v, v});
    }
    return out;
}

PixelSize ClefPractice::mapSize() const {
    return {kClefMapFirstColumn + t_.fullRange.candidates * kClefMapColumnWidth + 16, kClefMapHeight};
}

std::vector<PracticeCell> ClefPractice::drawMap(Picture& pic) const {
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
        const int step = drill.stepOf(ToStaffPosition(v));
        const int x1 = kClefMapFirstColumn + i * kClefMapColumnWidth;
        const int x2 = x1 + kClefMapColumnWidth;
        auto put = [&](int bitmap, int s) {
            const CellRect c = NoteCell(s);
            pic.blitToRect(bitmap, x1, c.y1, x2, c.y2, RasterOp::And);
        };
        // Every leger line between the note and the staff, as the drill shows it.
        for (int s = 10; s <= step; s += 2) put(kLineCell, s);
        for (int s = -2; s >= step; s -= 2) put(kLineCell, s);
        put(kNoteHead, step);
        const CellRect c = NoteCell(step);
        cells.push_back({itemText(drill, v), PitchName(v), x1 + 4, c.y1, x2 - 4, c.y2, x1, 304, x2, 356});
    }
    return cells;
}

namespace {
const ClefPractice kTreble(TrebleClefTraits());
const ClefPractice kBass(BassClefTraits());
const ClefPractice kAlto(AltoClefTraits());
const ClefPractice kTenor(TenorClefTraits());
}  // namespace

const PracticeHooks& TrebleClefPractice() { return kTreble; }
const PracticeHooks& BassClefPractice() { return kBass; }
const PracticeHooks& AltoClefPractice() { return kAlto; }
const PracticeHooks& TenorClefPractice() { return kTenor; }

}  // namespace tonalis
