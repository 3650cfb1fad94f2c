// The note picker's rules: which notes each instrument offers, where a click
// lands, the quick sets, and what goes back into the content.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "drill/ItemPool.h"
#include "drill/Random.h"
#include "drills/KindContent.h"
#include "drills/KindTable.h"
#include "drills/NotePicker.h"
#include "drills/guitar/GuitarDrills.h"
#include "drills/keyboard/Keyboard.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

std::vector<std::string> Names(const NotePicker& p) {
    std::vector<std::string> out;
    for (const PickerNote& n : p.notes()) out.push_back(n.name);
    return out;
}

std::vector<std::string> Ticked(const NotePicker& p) {
    std::vector<std::string> out;
    for (const PickerNote& n : p.notes())
        if (n.ticked) out.push_back(n.name);
    return out;
}

DrillContent WithAccidentals(AccidentalChoice c) {
    DrillContent content;
    content.Accidentals = static_cast<int>(c);
    return content;
}

TEST(NotePicker, EachInstrumentOffersTheNotesOfItsRange) {
    RegisterMoreKinds();
    struct Case {
        DrillKind kind;
        int range;
        DrillContent content;
        std::size_t count;
        const char *first, *last;
    } cases[] = {
        {DrillKind::TrebleClef, 1, {}, 9, "E4", "F5"},
        {DrillKind::BassClef, 1, {}, 9, "G2", "A3"},
        {DrillKind::GrandStaff, 1, {}, 18, "E4", "A3"},  // the treble staff's, then the bass staff's
        {DrillKind::KeyboardToNote, 1, {}, 29, "C2", "C6"},
        {DrillKind::KeyboardToNote, 0, WithAccidentals(AccidentalChoice::Flats), 49, "C2", "C6"},
        {DrillKind::NoteToKeyboard, 0, {}, 29, "C2", "C6"},
        {DrillKind::NoteToGuitar, 0, {}, 17, "E3", "G5"},
        {DrillKind::NoteToBassGuitar, 0, {}, 11, "E2", "A3"},
        {DrillKind::GuitarToNote, 1, {}, 17, "E3", "G5"},
        {DrillKind::GuitarToNote, 0, WithAccidentals(AccidentalChoice::Sharps), 37, "E3", "E6"},
        {DrillKind::BassGuitarToNote, 1, {}, 11, "E2", "A3"},
        // Re-entrant: the G string's notes fall among the C string's.
        {kUkuleleToNote, 1, {}, 8, "C4", "C5"},
        {kUkuleleToNote, 0, WithAccidentals(AccidentalChoice::Sharps), 22, "C4", "A5"},
        {kNoteToUkulele, 0, {}, 8, "C4", "C5"},
        {DrillKind::KeySignature, 0, {}, 0, "", ""},
    };
    for (const Case& c : cases) {
        Settings s;
        s.Range = c.range;
        const NotePicker p(c.kind, s, c.content);
        SCOPED_TRACE(std::string(DrillKindName(c.kind)));
        ASSERT_EQ(p.notes().size(), c.count);
        EXPECT_EQ(p.available(), c.count > 0);
        if (c.count == 0) continue;
        EXPECT_EQ(p.notes().front().name, c.first);
        EXPECT_EQ(p.notes().back().name, c.last);
        // Every note can be clicked, at a place of its own.
        for (std::size_t i = 0; i < p.notes().size(); ++i) {
            const PickerBox& b = p.notes()[i].boxes.front();
            EXPECT_EQ(p.noteAt((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2), i) << p.notes()[i].name;
            EXPECT_GT(p.size().width, b.x2 - 1);
            EXPECT_GT(p.size().height, b.y2 - 1);
        }
    }
    // With flats alone the black keys are named by their flats.
    Settings s;
    const NotePicker flats(DrillKind::KeyboardToNote, s, WithAccidentals(AccidentalChoice::Flats));
    EXPECT_EQ(Names(flats)[1], "Db2");
}

TEST(NotePicker, QuickSetsFollowTheStaffAndTheWeakList) {
    Settings s;
    s.Range = 0;
    NotePicker treble(DrillKind::TrebleClef, s, {}, {"F4", "C6", "Q9"});
    treble.apply(QuickSet::Lines);
    EXPECT_EQ(Ticked(treble), (std::vector<std::string>{"E4", "G4", "B4", "D5", "F5"}));
    treble.apply(QuickSet::Spaces);
    EXPECT_EQ(Ticked(treble), (std::vector<std::string>{"D4", "F4", "A4", "C5", "E5", "G5"}));
    treble.apply(QuickSet::LegerLines);
    EXPECT_EQ(Ticked(treble), (std::vector<std::string>{"A3", "B3", "C4", "A5", "B5", "C6"}));
    treble.apply(QuickSet::WeakNotes);
    EXPECT_TRUE(treble.hasWeakNotes());
    EXPECT_EQ(Ticked(treble), (std::vector<std::string>{"F4", "C6"}));
    treble.apply(QuickSet::None);
    EXPECT_FALSE(treble.acceptable());
    treble.apply(QuickSet::All);
    EXPECT_EQ(treble.notesText(), "") << "every note: the list stays empty";

    // The keyboard reads its keys as the grand staff writes them; a black key
    // goes with its natural's place.
    NotePicker keys(DrillKind::KeyboardToNote, s, WithAccidentals(AccidentalChoice::Sharps));
    keys.apply(QuickSet::Lines);
    const auto lines = Ticked(keys);
    for (const char* n : {"E4", "F5", "G2", "A3", "F#5"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), n), lines.end()) << n;
    for (const char* n : {"C4", "F4", "B3"}) EXPECT_EQ(std::find(lines.begin(), lines.end(), n), lines.end()) << n;
    EXPECT_FALSE(keys.hasWeakNotes());

    // The list names notes, not staves: where the grand staff's ranges meet,
    // a note on the bass staff's top line is asked on the treble's leger
    // line too, and a click takes it out of both.
    NotePicker grand(DrillKind::GrandStaff, s, {});
    grand.apply(QuickSet::Lines);
    const auto a3 = [&] {
        std::vector<const PickerNote*> out;
        for (const PickerNote& n : grand.notes())
            if (n.name == "A3") out.push_back(&n);
        return out;
    };
    ASSERT_EQ(a3().size(), 2u);
    EXPECT_TRUE(a3()[0]->ticked && a3()[1]->ticked);
    grand.toggle(static_cast<std::size_t>(a3()[1] - grand.notes().data()));
    EXPECT_FALSE(a3()[0]->ticked || a3()[1]->ticked);
}

TEST(NotePicker, ClicksTickNotesInAndOutAndTheListGoesBack) {
    Settings s;
    s.Range = 1;
    DrillContent content;
    content.Notes = "G4 B4 Q";  // a bad list is no choice: all are ticked
    NotePicker bad(DrillKind::TrebleClef, s, content);
    EXPECT_EQ(bad.tickedCount(), 9);
    content.Notes = "G4 B4 C7";  // a note beyond the range is dropped
    NotePicker p(DrillKind::TrebleClef, s, content);
    EXPECT_EQ(Ticked(p), (std::vector<std::string>{"G4", "B4"}));
    const PickerBox& e4 = p.notes().front().boxes.front();
    EXPECT_TRUE(p.click(e4.x1, e4.y1));
    EXPECT_EQ(p.notesText(), "E4 G4 B4");
    EXPECT_FALSE(p.click(0, 0)) << "left of the notes";

    // A black key lies over its white neighbours' upper part; the fretboard
    // ticks a note on every string that plays it.
    s.Range = 0;
    NotePicker keys(DrillKind::NoteToKeyboard, s, WithAccidentals(AccidentalChoice::Both));
    const auto black = keys.noteAt(30, 40), white = keys.noteAt(30, 120);
    ASSERT_TRUE(black && white);
    EXPECT_EQ(keys.notes()[*black].name, "C#2");
    EXPECT_EQ(keys.notes()[*white].name, "C2");
    NotePicker all(DrillKind::GuitarToNote, s, {});
    const auto b4 = std::find_if(all.notes().begin(), all.notes().end(), [](auto& n) { return n.name == "B4"; });
    ASSERT_NE(b4, all.notes().end());
    EXPECT_EQ(b4->boxes.size(), 3u) << "string 2 open, string 3 fret 4, string 4 fret 9";
    // The ukulele's re-entrant G string plays G4 open, a fifth above its C
    // string; turned for a left-handed player, every place mirrors.
    RegisterMoreKinds();
    const auto boxesOf = [](const NotePicker& picker, const char* name) {
        const auto& notes = picker.notes();
        const auto at = std::find_if(notes.begin(), notes.end(), [&](auto& n) { return n.name == name; });
        return at == notes.end() ? std::vector<PickerBox>{} : at->boxes;
    };
    const std::vector<PickerBox> g4 = boxesOf(NotePicker(kUkuleleToNote, s, {}), "G4");
    EXPECT_EQ(g4.size(), 3u) << "string 4 open, string 2 fret 3, string 3 fret 7";
    s.Fretboards.LeftHanded = 1;
    NotePicker left(kUkuleleToNote, s, {});
    const std::vector<PickerBox> mirrored = boxesOf(left, "G4");
    ASSERT_EQ(mirrored.size(), g4.size());
    for (std::size_t i = 0; i < g4.size(); ++i) {
        EXPECT_EQ(mirrored[i].x1, left.size().width - g4[i].x2);
        EXPECT_EQ(mirrored[i].y1, g4[i].y1);
        EXPECT_TRUE(left.click(mirrored[i].x1 + 4, mirrored[i].y1 + 4));
    }
    EXPECT_EQ(left.tickedCount(), static_cast<int>(left.notes().size()) - 1) << "three clicks on one note: out";
    s.Fretboards = {};

    // With sharps and flats a staff place takes its accidentals with it, and
    // reads them back as one place.
    s.Range = 1;
    const DrillContent both = WithAccidentals(AccidentalChoice::Both);
    NotePicker staff(DrillKind::TrebleClef, s, both);
    staff.apply(QuickSet::None);
    staff.toggle(0);  // E4
    staff.toggle(1);  // F4
    DrillContent kept = both;
    kept.Notes = staff.notesText();
    EXPECT_EQ(kept.Notes, "E4 Eb4 F4 F#4");
    EXPECT_EQ(NotePicker(DrillKind::TrebleClef, s, kept).tickedCount(), 2);
    // A black key stands for both its names: the grand staff above the keys
    // writes it either way.
    s.Range = 0;
    NotePicker key(DrillKind::NoteToKeyboard, s, both);
    key.apply(QuickSet::None);
    const auto cSharp = key.noteAt(kKeysLeft + kKeyPitch * 15, kBlackKeysTop + 2);  // between C4 and D4
    ASSERT_TRUE(cSharp);
    key.toggle(*cSharp);
    kept.Notes = key.notesText();
    s.Content["NoteToKeyboard"] = kept;
    std::set<std::string> asked;
    for (const DrawnItem& d : FindKind(DrillKind::NoteToKeyboard)->makeHooks()->itemPool(s))
        asked.insert(ItemNoteName(d.code));
    EXPECT_EQ(asked, (std::set<std::string>{"C#4", "Db4"}));
}

TEST(NotePicker, TheOwnRangeTakesThePlaceOfTheRangeSetting) {
    Settings s;
    s.Range = 1;
    DrillContent content;
    content.Lowest = "A2";
    content.Highest = "F7";
    const NotePicker treble(DrillKind::TrebleClef, s, content);
    // Held to five leger lines below and above the staff.
    EXPECT_EQ(treble.notes().size(), 29u);
    EXPECT_EQ(treble.notes().front().name, "B2");
    EXPECT_EQ(treble.notes().back().name, "B6");
    content.Lowest = "F#3";
    content.Highest = "A3";
    const NotePicker keys(DrillKind::KeyboardToNote, s, content);
    EXPECT_EQ(Names(keys), (std::vector<std::string>{"G3", "A3"}));
    content.BassLowest = "C2";
    content.BassHighest = "D2";
    content.Lowest = "C4";
    content.Highest = "C4";
    const NotePicker grand(DrillKind::GrandStaff, s, content);
    EXPECT_EQ(Names(grand), (std::vector<std::string>{"C4", "C2", "D2"}));
}

// The other half of the picker: a run of each note drill asks the ticked
// notes and no others, named as the picker names them.
TEST(NotePicker, EveryNoteDrillAsksItsTickedNotes) {
    RegisterMoreKinds();
    for (const KindEntry* entry : ContentKinds()) {
        const std::string name(DrillKindName(entry->kind));
        SCOPED_TRACE(name);
        for (const int range : {0, 1}) {
            Settings s;
            s.Range = range;
            s.DrillItemCount = 200;
            s.Fretboards.Tuning = static_cast<int>(GuitarTuning::DropD);
            auto hooks = entry->makeHooks();
            if (auto* fretted = dynamic_cast<Fretted*>(hooks.get())) fretted->setSetup(s.Fretboards);
            NotePicker picker(entry->kind, s, {});
            ASSERT_TRUE(picker.available());
            // The written note of an item: the guitars sound an octave lower.
            const auto asked = [&] {
                std::set<int> notes;
                DrillRandom random;
                for (const ItemCode item : hooks->generateItems(random, s))
                    notes.insert(hooks->pitchOf(item).noteNumber);
                return notes;
            };
            const std::set<int> all = asked();
            std::set<int> offered;
            for (const PickerNote& n : picker.notes()) offered.insert(n.note.midi());
            ASSERT_FALSE(all.empty());
            const int written = *offered.begin() - *all.begin();
            std::set<int> shifted;
            for (const int n : all) shifted.insert(n + written);
            EXPECT_EQ(shifted, offered) << "all ticked: the whole range";

            // Every other note, the lowest among them (the grand staff's
            // notes on both staves in step).
            for (std::size_t i = 1; i < picker.notes().size(); i += 2) picker.toggle(i);
            std::set<int> ticked;
            for (const PickerNote& n : picker.notes())
                if (n.ticked) ticked.insert(n.note.midi() - written);
            ASSERT_LT(ticked.size(), offered.size());
            s.Content[name].Notes = picker.notesText();
            EXPECT_EQ(asked(), ticked) << s.Content[name].Notes;
        }
    }
}

}  // namespace
}  // namespace tonalis
