#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../support/Fakes.h"
#include "drill/DrillEngine.h"
#include "drill/ItemPool.h"
#include "drill/PracticeHooks.h"
#include "drills/KindContent.h"
#include "drills/KindTable.h"
#include "drills/grandstaff/GrandStaff.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

std::set<std::string> Names(const std::vector<DrawnItem>& pool) {
    std::set<std::string> names;
    for (const DrawnItem& d : pool) names.insert(ItemNoteName(d.code));
    return names;
}

DrillContent Content(std::int32_t accidentals, std::string notes = {}, std::int32_t key = kContentNoKey) {
    DrillContent c;
    c.Accidentals = accidentals;
    c.Notes = std::move(notes);
    c.Key = key;
    return c;
}

DrillContent Range(std::string low, std::string high) {
    DrillContent c;
    c.Lowest = std::move(low);
    c.Highest = std::move(high);
    return c;
}

Settings WithContent(DrillKind kind, DrillContent c) {
    Settings s;
    s.DrillItems = "40";
    ApplyStartupSettings(s);
    s.Content[std::string(DrillKindName(kind))] = c;
    return s;
}

// Each accidental choice over the treble's in-staff range (E4 to F5): the
// sharps and flats a keyboard has keys for, none of E#, B#, Fb or Cb.
TEST(ContentPool, AccidentalChoicesOverTheInStaffRange) {
    struct Case {
        std::int32_t accidentals;
        std::size_t size;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {0, 9, {"E4", "F5"}, {"F#4", "Bb4"}},
        {1, 9 + 6, {"F#4", "C#5", "F#5"}, {"E#4", "B#4", "Bb4"}},
        {2, 9 + 6, {"Bb4", "Eb5", "Eb4"}, {"Fb4", "Cb5", "F#4"}},
        {3, 9 + 12, {"F#4", "Gb4", "Eb5"}, {"E#4", "Cb5"}},
    };
    const auto treble = FindKind(DrillKind::TrebleClef)->makeHooks();
    for (const Case& c : cases) {
        // With none, the in-staff range given as a custom one.
        Settings s = WithContent(DrillKind::TrebleClef, c.accidentals ? Content(c.accidentals) : Range("E4", "F5"));
        s.Range = 1;
        const std::set<std::string> names = Names(treble->itemPool(s));
        EXPECT_EQ(names.size(), c.size) << c.accidentals;
        for (const std::string& n : c.present) EXPECT_TRUE(names.count(n)) << n;
        for (const std::string& n : c.absent) EXPECT_FALSE(names.count(n)) << n;
    }
}

// A custom range at its limits: five leger lines each way, and no further;
// an upside-down or unreadable one gives the drill's own range.
TEST(ContentPool, CustomRangesAtTheirLimits) {
    struct Case {
        DrillKind kind;
        const char *low, *high;
        std::string first, last;
    };
    const Case cases[] = {
        {DrillKind::TrebleClef, "B2", "B6", "B2", "B6"}, {DrillKind::TrebleClef, "C1", "C8", "B2", "B6"},
        {DrillKind::BassClef, "D1", "D5", "D1", "D5"},   {DrillKind::BassClef, "A0", "E5", "D1", "D5"},
        {DrillKind::AltoClef, "C3", "C4", "C3", "C4"},   {DrillKind::TenorClef, "C4", "C3", "G2", "B4"},
        {DrillKind::TenorClef, "X4", "C3", "G2", "B4"},
    };
    for (const Case& c : cases) {
        const auto hooks = FindKind(c.kind)->makeHooks();
        const Settings s = WithContent(c.kind, Range(c.low, c.high));
        std::vector<DrawnItem> pool = hooks->itemPool(s);
        ASSERT_FALSE(pool.empty());
        std::sort(pool.begin(), pool.end(), [](const DrawnItem& a, const DrawnItem& b) { return a.index < b.index; });
        EXPECT_EQ(ItemNoteName(pool.front().code), c.first) << c.low << "-" << c.high;
        EXPECT_EQ(ItemNoteName(pool.back().code), c.last) << c.low << "-" << c.high;
    }
}

// Chosen sets of one, two and all notes: only they come, runs never hang,
// and no note follows itself while two or more are chosen.
TEST(ContentPool, ChosenNotesAndTheRelaxedNoRepeatRules) {
    struct Case {
        const char* notes;
        std::size_t distinct;
    };
    // All: every one of the 21 notes comes in a run of 40. Two spellings of
    // one pitch are two notes too.
    const Case cases[] = {{"C5", 1}, {"C5 F#4", 2}, {"E4 G4 B4", 3}, {"", 21}, {"C#5 Db5", 2}};
    const auto treble = FindKind(DrillKind::TrebleClef)->makeHooks();
    for (const Case& c : cases) {
        Settings s = WithContent(DrillKind::TrebleClef, Content(3, c.notes));
        s.DrillItems = "80";
        ApplyStartupSettings(s);
        s.Range = 1;
        DrillRandom random;
        random.seed(3);
        const std::vector<ItemCode> items = treble->generateItems(random, s);
        ASSERT_EQ(items.size(), 80u) << c.notes;
        std::set<ItemCode> seen(items.begin(), items.end());
        EXPECT_EQ(seen.size(), c.distinct) << c.notes;
        std::set<int> pitches;
        for (const ItemCode item : items) pitches.insert(treble->pitchOf(item).noteNumber);
        for (std::size_t i = 1; i < items.size() && c.distinct >= 2; ++i) {
            EXPECT_NE(items[i], items[i - 1]) << c.notes;
            if (pitches.size() >= 2) {
                EXPECT_NE(treble->pitchOf(items[i]).noteNumber, treble->pitchOf(items[i - 1]).noteNumber) << c.notes;
            }
        }
    }
}

TEST(ContentPool, ReadingInAKeySoundsTheKeysAccidentals) {
    // G major: F is played F sharp, written plain; D major adds C sharp.
    const auto treble = FindKind(DrillKind::TrebleClef)->makeHooks();
    Settings s = WithContent(DrillKind::TrebleClef, Content(0, {}, 10));
    s.Range = 1;
    const std::set<std::string> names = Names(treble->itemPool(s));
    EXPECT_TRUE(names.count("F#4") && names.count("F#5") && names.count("C#5"));
    EXPECT_FALSE(names.count("F4") || names.count("C5"));
    for (const DrawnItem& d : treble->itemPool(s)) EXPECT_FALSE(ItemWritesAccidental(d.code));
    EXPECT_EQ(KeyAlter(1, 3), -1);  // seven flats reach F
    EXPECT_EQ(KeyAlter(7, 2), 0);   // one flat is B only
}

// A run of a naming kind with sharps and flats, answered by each input.
struct SpelledRun {
    explicit SpelledRun(DrillKind k, DrillContent c) : hooks(FindKind(k)->makeHooks()) {
        ports.s.DrillItems = "60";
        ports.s.TimeDrills = 0;
        ApplyStartupSettings(ports.s);
        // No error pause: every answer moves on at once.
        ports.s.ShowNoteName = 0;
        ports.s.Content[std::string(DrillKindName(k))] = c;
        ports.ctx.observer = &answers;
        engine = std::make_unique<DrillEngine>(*hooks, ports.ctx, surface, ports.time);
        ports.time.setSink([this](int id) { engine->onTimer(id); });
        engine->initDialog();
        engine->start(11);
    }
    // Moves on until the item on display carries a sharp.
    void untilSharp() {
        for (int i = 0; i < 10 && ItemAlter(engine->currentItem()) <= 0; ++i) engine->submit(Answer::Slot(0));
        ASSERT_EQ(ItemAlter(engine->currentItem()), 1);
    }
    std::unique_ptr<DrillKindHooks> hooks;
    testing::FakePorts ports;
    testing::AnswerLog answers;
    testing::RecordingSurface surface;
    std::unique_ptr<DrillEngine> engine;
};

TEST(SpelledAnswers, TheWrittenSpellingIsRightTheOtherNameWrongAKeyByPitch) {
    for (const DrillKind kind : {DrillKind::TrebleClef, DrillKind::GrandStaff}) {
        SCOPED_TRACE(std::string(DrillKindName(kind)));
        SpelledRun run(kind, Content(1, "C#5 F#4 C#4"));
        run.untilSharp();
        const ItemCode item = run.engine->currentItem();
        const int letter = run.engine->expectedAnswer() & 0xFF;
        const int slot = letter - 'A';
        const int note = run.hooks->pitchOf(item).noteNumber;
        // The Note box shows the label with the sharp.
        EXPECT_EQ(NoteBoxText(run.engine->expectedAnswer(), run.ports.s).back(), '#');
        struct Case {
            Answer answer;
            Verdict verdict;
        };
        const Case cases[] = {
            {Answer::Slot(kAnswerButtonCount + slot), Verdict::Right},                    // C# for C#
            {Answer::Slot(slot), Verdict::Wrong},                                         // C
            {Answer::Slot(2 * kAnswerButtonCount + (slot + 1) % 7), Verdict::WrongName},  // Db
            {Answer::Pitch(note), Verdict::Right},                                        // the black key
            {Answer::Pitch(note + 12, AnswerInput::Microphone), Verdict::Right},          // sung an octave up
            {Answer::Pitch(note - 1), Verdict::Wrong},                                    // the white key below
        };
        for (const Case& c : cases) {
            // Each case on an item with the same sharp: the list repeats them.
            while (run.engine->currentItem() != item && run.engine->remaining() > 0)
                run.engine->submit(Answer::Slot(0));
            if (run.engine->currentItem() != item) break;
            run.answers.events.clear();
            ASSERT_TRUE(run.engine->submit(c.answer));
            ASSERT_EQ(run.answers.events.size(), 1u);
            EXPECT_EQ(run.answers.events[0].verdict, c.verdict) << run.answers.events[0].given;
        }
    }
}

TEST(SpelledAnswers, DefaultContentKeepsTheLettersAndTheirCodes) {
    SpelledRun run(DrillKind::BassClef, DrillContent{});
    EXPECT_EQ(run.engine->expectedAnswer() & ~0xFF, 0);
    EXPECT_TRUE(run.hooks->answerSlotShown(3, run.ports.s));
    EXPECT_FALSE(run.hooks->answerSlotShown(kAnswerButtonCount + 3, run.ports.s));
    // A key with accidentals shows the buttons too.
    run.ports.s.Content["BassClef"].Key = 6;
    EXPECT_TRUE(run.hooks->answerSlotShown(2 * kAnswerButtonCount, run.ports.s));
}

}  // namespace
}  // namespace tonalis

namespace tonalis {
namespace {

// The profile's sections for every note drill: only the staff drills keep a
// key, the key-signature drill has none, and a drill back at its defaults
// loses its section.
TEST(KindContents, LoadAndSaveEveryNoteDrill) {
    testing::MemoryProfileStore store;
    store.writeInteger("Content\\KeyboardToNote", "Key", 10);
    store.writeInteger("Content\\KeyboardToNote", "Accidentals", 1);
    store.writeInteger("Content\\TenorClef", "Key", 3);
    store.writeInteger("Content\\KeySignature", "Accidentals", 2);
    // A lower staff's range on a one-staff drill is never read.
    store.writeText("Content\\BassClef", "BassLowest", "C2");
    store.writeText("Content\\BassClef", "BassHighest", "E4");
    Settings s;
    LoadKindContents(store, s);
    EXPECT_EQ(s.Content.count("BassClef"), 0u);
    EXPECT_EQ(ContentOf(s, "KeyboardToNote").Key, kContentNoKey);
    EXPECT_EQ(ContentOf(s, "KeyboardToNote").Accidentals, 1);
    EXPECT_EQ(ContentOf(s, "TenorClef").Key, 3);
    EXPECT_EQ(s.Content.count("KeySignature"), 0u);

    // An assignment's content is read the same way.
    DrillContent keyed;
    keyed.Key = 10;
    keyed.Accidentals = 1;
    EXPECT_EQ(ContentReadBy(DrillKind::TenorClef, keyed), keyed);
    EXPECT_EQ(ContentReadBy(DrillKind::NoteToKeyboard, keyed).Key, kContentNoKey);
    EXPECT_EQ(ContentReadBy(DrillKind::NoteToKeyboard, keyed).Accidentals, 1);
    EXPECT_TRUE(ContentReadBy(DrillKind::KeySignature, keyed).isDefault());

    s.Content.erase("TenorClef");
    s.Content["GrandStaff"].BassLowest = "C2";
    s.Content["GrandStaff"].BassHighest = "E4";
    EXPECT_EQ(SaveKindContents(store, s), "");
    EXPECT_EQ(store.sections.count("Content\\TenorClef"), 0u);
    Settings again;
    LoadKindContents(store, again);
    EXPECT_EQ(again.Content, s.Content);
}

}  // namespace
}  // namespace tonalis

namespace tonalis {
namespace {

// A test run of other content goes to no top ten and no score file, and its
// result says why in one line; the drill's own notes are recorded as ever.
TEST(ContentTestRuns, OnlyTheDrillsOwnNotesReachTheTopTenAndScores) {
    struct Case {
        DrillContent content;
        const char* words;  // empty: recorded
    };
    DrillContent sharps;
    sharps.Accidentals = 3;
    sharps.Lowest = "C4";
    sharps.Highest = "C5";
    DrillContent key;
    key.Key = 6;
    key.Notes = "E4";
    // Read in a key, the sharps and flats setting asks nothing.
    DrillContent keyAndSharps = key;
    keyAndSharps.Accidentals = 3;
    keyAndSharps.Notes.clear();
    const Case cases[] = {{{}, ""},
                          {sharps, "sharps and flats, custom range"},
                          {key, "chosen notes, read in a key"},
                          {keyAndSharps, "read in a key"}};
    for (const Case& c : cases) {
        testing::FakePorts ports;
        ports.s.DrillItems = "10";
        ports.s.TimeDrills = 0;
        ports.s.TestMode = 1;
        ApplyStartupSettings(ports.s);
        ports.s.ShowNoteName = 0;
        if (!c.content.isDefault()) ports.s.Content["TrebleClef"] = c.content;
        const auto hooks = FindKind(DrillKind::TrebleClef)->makeHooks();
        testing::RecordingSurface surface;
        DrillEngine engine(*hooks, ports.ctx, surface, ports.time);
        engine.initDialog();
        engine.start(4);
        while (engine.state() == DrillState::Running) engine.submit(Answer::Slot(0));
        ASSERT_EQ(ports.prompts.results.size(), 1u) << c.words;
        const std::string note = ports.prompts.results[0].note;
        if (*c.words == 0) {
            EXPECT_EQ(ports.recorder.calls.size(), 1u);
            EXPECT_EQ(note, "");
        } else {
            EXPECT_TRUE(ports.recorder.calls.empty()) << c.words;
            EXPECT_EQ(note, std::string("Practice history only: ") + c.words + ".");
        }
    }
}

}  // namespace
}  // namespace tonalis

namespace tonalis {
namespace {

TEST(ContentHistory, ItemsAreKeptWithTheirAccidentals) {
    const auto treble = FindKind(DrillKind::TrebleClef)->makeHooks();
    const auto grand = FindKind(DrillKind::GrandStaff)->makeHooks();
    EXPECT_EQ(PracticeOf(DrillKind::TrebleClef).itemText(*treble, WithAlter(NaturalItem(17), 1)), "F#4 treble");
    EXPECT_EQ(PracticeOf(DrillKind::TrebleClef).itemText(*treble, NaturalItem(17)), "F4 treble");
    // Read in G major, the F written plain is kept as played.
    EXPECT_EQ(PracticeOf(DrillKind::TrebleClef).expectedText(*treble, WithAlter(NaturalItem(17), 1, true)), "F#4");
    const ItemCode bass = WithAlter(GrandStaffItem(Staff::Bass, 6), -1);
    EXPECT_EQ(PracticeOf(DrillKind::GrandStaff).itemText(*grand, bass), "Bb2 bass");
    EXPECT_EQ(grand->pitchOf(bass).noteNumber, 46);
    EXPECT_EQ(treble->pitchOf(NaturalItem(-6)).noteNumber, 26);  // D1, below the recording: over MIDI
    EXPECT_EQ(treble->pitchOf(NaturalItem(-6)).segmentEnd, 0);
}

}  // namespace
}  // namespace tonalis
