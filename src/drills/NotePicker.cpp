#include "drills/NotePicker.h"

#include <algorithm>

#include "drill/ItemPool.h"
#include "drills/Enharmonics.h"
#include "drills/KindTable.h"
#include "drills/clef/ClefDrill.h"
#include "drills/grandstaff/GrandStaff.h"
#include "drills/guitar/GuitarDrills.h"
#include "drills/keyboard/Keyboard.h"
#include "resources/BitmapIds.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {

constexpr auto Copy = RasterOp::Copy;
constexpr auto And = RasterOp::And;

// The staff picture: 8 pixels a step as on the grand staff, a column of 20
// pixels a note after room for the staff's start, two steps of room above
// and below the outermost notes.
constexpr int kStep = 8;
constexpr int kColumn = 20;
constexpr int kStaffLeft = 8;
constexpr int kFirstColumnX = 40;
constexpr int kMargin = 2 * kStep;

// A MIDI note as a drill spells it: a sharp, or with flats only the flat.
SpelledNote SpellPitch(int noteNumber, bool flats) {
    constexpr int kLetterOf[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    constexpr bool kBlack[12] = {false, true, false, true, false, false, true, false, true, false, true, false};
    const int pc = noteNumber % 12;
    SpelledNote n{.letter = kLetterOf[pc], .alter = 0, .octave = noteNumber / 12 - 1};
    if (kBlack[pc]) {
        n.alter = 1;
        if (flats) {
            n.alter = -1;
            n.letter = (n.letter + 1) % 7;
        }
    }
    return n;
}

// The naturals of the range, or of the content's own range held to the
// kind's limits, as the drill asks them.
std::vector<NaturalIndex> RangeNaturals(ItemRange r, const std::string& lowest, const std::string& highest,
                                        ItemRange limits) {
    const ItemRange asked = ContentRange(lowest, highest, r, limits);
    std::vector<NaturalIndex> out;
    for (int v = std::max(0, asked.first); v < asked.first + asked.candidates; ++v)
        out.push_back(static_cast<NaturalIndex>(v));
    return out;
}

void Classify(PickerNote& n, int step) {
    n.onLegerLines = step <= -2 || step >= 10;
    n.onLine = !n.onLegerLines && step % 2 == 0;
    n.inSpace = !n.onLegerLines && step % 2 != 0;
}

// Where a natural is written for the quick sets: the grand staff's treble
// from middle C up, its bass below.
int GrandStaffStepOf(NaturalIndex v) {
    return v >= kMiddleC ? GrandStaffStep(Staff::Treble, ToStaffPosition(v)) : ToStaffPosition(v) + 10;
}

// The naturals from the tables' numbering to the notes as the instrument
// writes them (the bass an octave lower), and its staff's bottom line so
// written: E4 for the guitar and the ukulele, G2 for the bass.
int WrittenNaturalShift(const FretboardTraits& t) { return 7 * WrittenShift(t) / 12; }
NaturalIndex WrittenBottomLine(const FretboardTraits& t) {
    return static_cast<NaturalIndex>(t.bottomLine + kMiddleC + WrittenNaturalShift(t));
}

// What the picture offers: the items a run may ask under the range and the
// accidentals, before any choice of notes.
std::vector<DrawnItem> OfferedItems(const DrillKindHooks& hooks, const Settings& s, const DrillContent& content) {
    Settings asked = s;
    asked.Content[std::string(DrillKindName(hooks.kind()))] = WithoutChoice(content);
    return hooks.itemPool(asked);
}

// A short line centred on (cx, row), over what is drawn there.
void LegerLine(Picture& picture, int cx, int row) {
    picture.blitToRect(bmp::kGrandLineCell, cx - 9, row - 8, cx + 9, row + 8, RasterOp::And);
}

}  // namespace

NotePicker::NotePicker(DrillKind kind, const Settings& s, const DrillContent& content,
                       std::vector<std::string> weakNotes)
    : kind_(kind), weak_(std::move(weakNotes)), accidentals_(content.accidentals()) {
    const bool flats = content.accidentals() == AccidentalChoice::Flats;
    const DrillContent& c = content;

    const KindEntry* entry = FindKind(kind);
    std::unique_ptr<DrillKindHooks> hooks = entry && entry->makeHooks ? entry->makeHooks() : nullptr;
    if (const ClefTraits* clef = ClefTraitsOf(kind); clef && hooks) {
        const ItemRange r = s.Range == 0 ? clef->fullRange : clef->inStaffRange;
        addStaff(static_cast<NaturalIndex>(clef->bottomLinePosition + kMiddleC),
                 RangeNaturals(r, c.Lowest, c.Highest, hooks->customLimits(0)));
    } else if (kind == DrillKind::GrandStaff && hooks) {
        addStaff(static_cast<NaturalIndex>(2 + kMiddleC),
                 RangeNaturals(GrandStaffRange(Staff::Treble, s.Range), c.Lowest, c.Highest, hooks->customLimits(0)));
        addStaff(
            static_cast<NaturalIndex>(-10 + kMiddleC),
            RangeNaturals(GrandStaffRange(Staff::Bass, s.Range), c.BassLowest, c.BassHighest, hooks->customLimits(1)));
    } else if (auto* chart = dynamic_cast<NoteToGuitarDrill*>(hooks.get())) {
        // Written notes: the bass's tables count an octave above its staff.
        chart->setSetup(s.Fretboards);
        const FretboardTraits& t = chart->traits();
        ItemRange r = chart->range(0);
        r.first += WrittenNaturalShift(t);
        std::vector<NaturalIndex> naturals = RangeNaturals(r, c.Lowest, c.Highest, r);
        // A note no cell of the chart plays under the tuning is never asked.
        std::erase_if(naturals, [&](NaturalIndex v) {
            for (int row = 0; row < t.stringCount; ++row)
                for (int column = 0; column < fret::kChartFrets; ++column)
                    if (chart->cellPosition(row, column) + kMiddleC + WrittenNaturalShift(t) == v) return false;
            return true;
        });
        addStaff(WrittenBottomLine(t), naturals);
    } else if ((kind == DrillKind::KeyboardToNote || kind == DrillKind::NoteToKeyboard) && hooks) {
        look_ = Look::Keyboard;
        byPitch_ = true;
        size_ = kKeyboardPictureSize;
        // The keys of the notes a run may ask: on the grand staff's two
        // ranges, the gap between them stays out.
        std::vector<int> asked;
        for (const DrawnItem& d : OfferedItems(*hooks, s, content)) asked.push_back(hooks->pitchOf(d.code).noteNumber);
        for (const ItemCode key : AllKeys(true)) {
            const int note = KeyNoteNumber(key);
            if (std::find(asked.begin(), asked.end(), note) == asked.end()) continue;
            PickerNote n;
            n.note = SpellPitch(note, flats);
            n.name = SpelledNoteText(n.note);
            if (IsBlackKey(key)) {
                const KeySpan span = BlackKeySpan(WhiteKeyOf(key));
                n.boxes.push_back({span.x1, kBlackKeysTop, span.x2, kBlackKeysBottom});
            } else {
                const int x = kKeysLeft + kKeyPitch * WhiteKeyOf(key);
                n.boxes.push_back({x, kBlackKeysTop, x + kKeyPitch, kWhiteBandBottom});
            }
            Classify(n, GrandStaffStepOf(WhiteKeyOf(key)));
            notes_.push_back(std::move(n));
        }
    } else if (auto* board = dynamic_cast<GuitarToNoteDrill*>(hooks.get())) {
        look_ = Look::Fretboard;
        byPitch_ = true;
        // The fretboard as the student has it strung, tuned and turned.
        board->setSetup(s.Fretboards);
        const GuitarToNoteDrill& drill = *board;
        const FretboardTraits& t = drill.traits();
        size_ = t.fretboardSize;
        for (const DrawnItem& d : OfferedItems(drill, s, content)) {
            const fret::FretCode place = d.code;
            // Written notes; the bass is written an octave below the tables.
            const int written = *PlaceNote(t, place) + WrittenShift(t);
            const fret::Rect m = drill.markerOf(place);
            const PickerBox box{m.x1 - 4, m.y1 - 4, m.x2 + 4, m.y2 + 4};
            const SpelledNote spelt = SpellPitch(written, flats);
            const auto same = std::find_if(notes_.begin(), notes_.end(),
                                           [&](const PickerNote& n) { return n.note.midi() == written; });
            if (same != notes_.end()) {
                same->boxes.push_back(box);
                continue;
            }
            PickerNote n;
            n.note = spelt;
            n.name = SpelledNoteText(spelt);
            n.boxes.push_back(box);
            Classify(n, NaturalOf(spelt) - WrittenBottomLine(t));
            notes_.push_back(std::move(n));
        }
        std::sort(notes_.begin(), notes_.end(),
                  [](const PickerNote& a, const PickerNote& b) { return a.note.midi() < b.note.midi(); });
        board_ = std::move(hooks);
    }

    // The content's own choice; a list naming none of these notes ticks them all.
    if (const auto chosen = ParseNoteList(content.Notes); chosen && !chosen->empty()) {
        for (PickerNote& n : notes_)
            n.ticked = std::any_of(chosen->begin(), chosen->end(), [&](const SpelledNote& w) { return names(n, w); });
        if (tickedCount() == 0)
            for (PickerNote& n : notes_) n.ticked = true;
    }
}

void NotePicker::addStaff(NaturalIndex bottomLine, const std::vector<NaturalIndex>& range) {
    // Staves stack downwards; each is as tall as its notes need.
    int lowStep = 0, highStep = 8;
    for (const NaturalIndex v : range) {
        lowStep = std::min(lowStep, v - bottomLine);
        highStep = std::max(highStep, v - bottomLine);
    }
    const int top = size_.height;
    const StaffLines staff{top + kMargin + kStep * highStep};
    staves_.push_back(staff);
    size_.height = staff.bottomLineRow + kMargin - kStep * lowStep + kStep;
    int column = 0;
    for (const NaturalIndex v : range) {
        PickerNote n;
        n.note = SpellingOf(v);
        n.name = SpelledNoteText(n.note);
        const int step = v - bottomLine;
        const int cx = kFirstColumnX + kColumn * column++ + kColumn / 2;
        const int cy = staff.bottomLineRow - kStep * step;
        n.boxes.push_back({cx - kColumn / 2, cy - kStep / 2, cx + kColumn / 2, cy + kStep / 2 + (kStep % 2)});
        Classify(n, step);
        n.staff = static_cast<int>(staves_.size()) - 1;
        n.step = step;
        notes_.push_back(std::move(n));
    }
    size_.width = std::max(size_.width, kFirstColumnX + kColumn * column + kColumn);
}

bool NotePicker::names(const PickerNote& n, const SpelledNote& other) const {
    // By pitch on an instrument; on a staff by place, whatever its accidental.
    return byPitch_ ? other.midi() == n.note.midi() : other.letter == n.note.letter && other.octave == n.note.octave;
}

bool NotePicker::isWeak(const PickerNote& n) const {
    return std::any_of(weak_.begin(), weak_.end(), [&](const std::string& w) {
        const auto note = ParseSpelledNote(w);
        return note && names(n, *note);
    });
}

bool NotePicker::hasWeakNotes() const {
    return std::any_of(notes_.begin(), notes_.end(), [&](const PickerNote& n) { return isWeak(n); });
}

std::optional<std::size_t> NotePicker::noteAt(int x, int y) const {
    // Black keys lie over the white keys' upper part: they are looked at first.
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < notes_.size(); ++i)
        for (const PickerBox& b : notes_[i].boxes)
            if (b.contains(x, y)) {
                if (notes_[i].note.alter != 0) return i;
                if (!found) found = i;
            }
    return found;
}

bool NotePicker::click(int x, int y) {
    const auto i = noteAt(x, y);
    if (!i) return false;
    toggle(*i);
    return true;
}

void NotePicker::toggle(std::size_t note) {
    if (note >= notes_.size()) return;
    // The list names a note, not its staff: where the grand staff's two
    // ranges meet, a note goes in and out on both staves.
    const std::string name = notes_[note].name;
    const bool ticked = !notes_[note].ticked;
    for (PickerNote& n : notes_)
        if (n.name == name) n.ticked = ticked;
}

void NotePicker::apply(QuickSet set) {
    for (PickerNote& n : notes_) {
        switch (set) {
            case QuickSet::All: n.ticked = true; break;
            case QuickSet::None: n.ticked = false; break;
            case QuickSet::Lines: n.ticked = n.onLine; break;
            case QuickSet::Spaces: n.ticked = n.inSpace; break;
            case QuickSet::LegerLines: n.ticked = n.onLegerLines; break;
            case QuickSet::WeakNotes: n.ticked = isWeak(n); break;
        }
    }
    // A note the set takes on one staff is asked on the other too.
    for (const PickerNote& n : notes_)
        if (n.ticked)
            for (PickerNote& same : notes_)
                if (same.name == n.name) same.ticked = true;
}

int NotePicker::tickedCount() const {
    return static_cast<int>(std::count_if(notes_.begin(), notes_.end(), [](const PickerNote& n) { return n.ticked; }));
}

std::string NotePicker::notesText() const {
    if (tickedCount() == static_cast<int>(notes_.size())) return {};
    // A place on a staff stands for its note with each accidental the
    // drill asks there too.
    const bool sharps =
        !byPitch_ && (accidentals_ == AccidentalChoice::Sharps || accidentals_ == AccidentalChoice::Both);
    const bool flats = !byPitch_ && (accidentals_ == AccidentalChoice::Flats || accidentals_ == AccidentalChoice::Both);
    std::vector<SpelledNote> chosen;
    for (const PickerNote& n : notes_) {
        if (!n.ticked) continue;
        chosen.push_back(n.note);
        SpelledNote other = n.note;
        if (sharps && n.note.letter != 2 && n.note.letter != 6) chosen.push_back((other.alter = 1, other));
        if (flats && n.note.letter != 0 && n.note.letter != 3) chosen.push_back((other.alter = -1, other));
        // A black key or a fret between the naturals, written either way.
        if (byPitch_ && accidentals_ == AccidentalChoice::Both && n.note.alter == 1)
            chosen.push_back({.letter = (n.note.letter + 1) % 7, .alter = -1, .octave = n.note.octave});
    }
    return NoteListText(chosen);
}

void NotePicker::paint(Picture& picture) const {
    switch (look_) {
        case Look::Staff: return paintStaff(picture);
        case Look::Keyboard: return paintKeyboard(picture);
        case Look::Fretboard: return paintFretboard(picture);
    }
}

void NotePicker::paintStaff(Picture& picture) const {
    const int right = size_.width - kStaffLeft;
    for (const StaffLines& staff : staves_)
        for (int line = 0; line < 5; ++line) {
            // The line cell's row 8 is its line, stretched along the staff.
            const int top = staff.bottomLineRow - 2 * kStep * line - 8;
            picture.stretchToRect(bmp::kGrandLineCell, kStaffLeft, top, right, top + 16, Copy);
        }
    for (const PickerNote& n : notes_) {
        const PickerBox& b = n.boxes.front();
        const int cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
        // The leger lines from the staff out to the note.
        const int bottom = staves_[static_cast<std::size_t>(n.staff)].bottomLineRow;
        for (int leger = 10; leger <= n.step; leger += 2) LegerLine(picture, cx, bottom - kStep * leger);
        for (int leger = -2; leger >= n.step; leger -= 2) LegerLine(picture, cx, bottom - kStep * leger);
        if (n.ticked)
            picture.blitToRect(bmp::kGrandNoteHead, cx - 16, cy - 8, cx + 16, cy + 8, And);
        else
            picture.fillEllipse(cx - 3, cy - 2, cx + 3, cy + 4, Rgb{128, 128, 128});
    }
}

void NotePicker::paintKeyboard(Picture& picture) const {
    PaintKeyboard(picture);
    for (const PickerNote& n : notes_) {
        if (!n.ticked) continue;
        const std::optional<ItemCode> key = KeyOfNoteNumber(n.note.midi());
        if (key) MarkAnyKey(picture, *key, true);
    }
}

void NotePicker::paintFretboard(Picture& picture) const {
    // The drill's own fretboard: its strings labelled as they are tuned.
    struct OnePicture final : PictureSet {
        Picture& picture;
        explicit OnePicture(Picture& p) : picture(p) {}
        Picture& pictureOf(int) override { return picture; }
    } board(picture);
    if (board_) board_->paintBackground(board);
    for (const PickerNote& n : notes_) {
        if (!n.ticked) continue;
        for (const PickerBox& b : n.boxes)
            picture.blitToRect(bmp::kFretMarker, b.x1 + 4, b.y1 + 4, b.x2 - 4, b.y2 - 4, Copy);
    }
}

}  // namespace tonalis
