/*
 * Plays drills in virtual time and reads back, by SQL on the history's own file, what the runs
 * left there. The practice history sits on both sides of the drill engine: as observer it is told
 * of runs and answers and writes them, and as planner it may choose a run's items from what it
 * wrote before. So several tests first write records straight to the database and then ask for a
 * plan, the weak notes or the day's status. The fluency tests put another observer in front of the
 * same history and take the planner away. The clock is fixed and the draws that matter are seeded,
 * which lets times and items be compared exactly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <tuple>

#include "../support/Fakes.h"
#include "HistoryFixture.h"
#include "app/FluencyTest.h"
#include "drills/clef/ClefDrill.h"
#include "drills/clef/ClefPractice.h"
#include "history/PracticeHistory.h"

namespace tonalis {
namespace {

using testing::Query;
using testing::TempFolder;

// The history's clock stands still at this second. Advancing a rig's virtual time changes response
// times and run lengths, but started_at and the due times are still reckoned from here.
constexpr std::int64_t kNow = 1'800'000'000;

// A treble drill in virtual time whose runs go to a history on a temporary file.
struct Rig : testing::FakePorts {
    // An empty `file` means a history in the rig's own temporary folder; a test passes a path to
    // get one that cannot be opened. The busy timeout of 0 makes a locked file fail at once
    // instead of holding up the test. The student is read through `this`, so a change to the
    // member is seen by later calls.
    explicit Rig(const std::function<void(Settings&)>& configure = {}, std::string file = {})
        : path(file.empty() ? dir.file("history.sqlite") : std::move(file)),
          history({path, {.busyTimeoutMs = 0, .vfs = {}}, [] { return kNow; }, [this] { return student; }, &profile}),
          kind(TrebleClefTraits()) {
        // Set before `configure`, so that a test can override it. Runs are four answers long
        // unless it does.
        s.DrillItems = "4";
        if (configure) configure(s);
        ApplyStartupSettings(s);
        history.setWarningSink([this](const std::string& w) { warnings.push_back(w); });
        // Both roles go to the same history. The engine is handed `ctx` itself, and the fluency
        // test exchanges the two pointers in it after the engine has been built.
        ctx.observer = &history;
        ctx.planner = &history;
        engine = std::make_unique<DrillEngine>(kind, ctx, surface, time);
        // The sink dereferences `engine`, so the engine has to exist before any virtual time is
        // advanced.
        time.setSink([this](int id) { engine->onTimer(id); });
        engine->initDialog();
    }
    // The expected answer is a letter counted from 'A', so 'C' gives slot 2. It stands for a
    // button, not a note name: in Do-Re-Mi naming slot 0 is the note C.
    int expectedSlot() const { return engine->expectedAnswer() - 'A'; }
    std::string q(const std::string& sql) const { return Query(path, sql); }

    // The order of these members matters. `path` is built from `dir`, and `history` takes `path`
    // and the address of `profile`; as members are destroyed in reverse, the history is gone
    // before its folder and its profile store.
    TempFolder dir;
    std::string path;
    std::optional<std::string> student = "Ann";
    testing::MemoryProfileStore profile;
    PracticeHistory history;
    ClefDrill kind;
    testing::RecordingSurface surface;
    std::unique_ptr<DrillEngine> engine;
    std::vector<std::string> warnings;
};

// Four answers: right by key after 1200 ms, wrong after 800 ms, then two right ones with no time
// passing. That makes 4 items with 3 correct, and 1200 + 800 ms gives the 2.0 seconds.
TEST(PracticeRecording, AFinishedRunKeepsEveryAnswerWithItsTextsTimesAndInput) {
    Rig rig([](Settings& s) { s.NoteNameStyle = 1; });  // Do-Re-Mi: slot 0 is C
    rig.engine->start(1);
    const ItemCode first = rig.engine->currentItem();
    rig.time.advance(1200);
    rig.engine->submit(Answer::Slot(rig.expectedSlot(), AnswerInput::Key));
    const ItemCode second = rig.engine->currentItem();
    rig.time.advance(800);
    // One slot on, wrapping from 6 to 0, so it differs from the expected slot whatever note was
    // drawn.
    const int wrongSlot = (rig.expectedSlot() + 1) % 7;
    rig.engine->submit(Answer::Slot(wrongSlot));
    rig.engine->submit(Answer::Slot(rig.expectedSlot()));
    rig.engine->submit(Answer::Slot(rig.expectedSlot()));
    ASSERT_EQ(rig.engine->state(), DrillState::Idle);

    EXPECT_EQ(rig.q("SELECT student || ' ' || drill || ' ' || started_at || ' ' || outcome || ' ' || items || ' ' "
                    "|| correct || ' ' || naming || ' ' || test_mode FROM runs"),
              "Ann TrebleClef " + IsoUtc(kNow) + " finished 4 3 solfege 0");
    EXPECT_EQ(rig.q("SELECT seconds FROM runs"), "2.0");
    const std::string name1 = PitchName(static_cast<NaturalIndex>(first));
    // The answer is stored as a note letter although the buttons said Do-Re-Mi. For C4 the row
    // reads "C4 treble|C4|C|1|1200|key": the octave is in the expected name but not in what was
    // given.
    EXPECT_EQ(rig.q("SELECT item || '|' || expected || '|' || given || '|' || correct || '|' || response_ms || '|' || "
                    "input FROM answers WHERE seq = 1"),
              name1 + " treble|" + name1 + "|" + name1.substr(0, 1) + "|1|1200|key");
    const std::string name2 = PitchName(static_cast<NaturalIndex>(second));
    // The slot has to be turned into a letter under the naming of the run, style 1. The answer was
    // submitted without naming its input, and is stored as "button".
    const char given = SlotToLetter(wrongSlot, 1);
    EXPECT_EQ(rig.q("SELECT expected || '|' || given || '|' || correct || '|' || response_ms || '|' || input "
                    "FROM answers WHERE seq = 2"),
              name2 + "|" + std::string(1, given) + "|0|800|button");
    EXPECT_TRUE(rig.warnings.empty());
}

TEST(PracticeRecording, StoppedAndTimedOutRunsAreKeptWhenAnswered) {
    {
        Rig rig;
        rig.engine->start(1);
        rig.engine->stop();  // no answer: nothing to keep
        rig.engine->start(2);
        rig.engine->submit(Answer::Slot(rig.expectedSlot()));
        rig.engine->stop();
        // Two runs were started and one row is there. Its item count is 1, the answers given, not
        // the four that were planned.
        EXPECT_EQ(rig.q("SELECT count(*) || ' ' || outcome || ' ' || items FROM runs"), "1 stopped 1");
    }
    {
        // A card times out after one second and the run after two, so two steps of 1000 ms bring
        // first the one and then the other.
        Rig rig([](Settings& s) {
            s.TimeDrills = 1;
            s.SetTimeLimit = 1;
            s.DrillTime = "0:02";
            s.FlashPause = "0:01";
        });
        rig.engine->start(1);
        rig.time.advance(1000);  // the flash-card time-out answers the first item
        rig.time.advance(1000);  // and the time limit ends the run
        EXPECT_EQ(rig.q("SELECT outcome || ' ' || time_limit_s || ' ' || flash_s FROM runs"), "time_up 2 1");
        // A time-out has no given answer and counts as wrong. The ifnull is needed because in SQL
        // joining NULL to a text makes the whole result NULL.
        EXPECT_EQ(rig.q("SELECT input || ' ' || ifnull(given, 'NULL') || ' ' || correct FROM answers WHERE seq = 1"),
                  "timeout NULL 0");
    }
}

// A plain file stands where the folder should be, so opening fails whatever rights the user
// running the tests has; file modes would not stop root.
TEST(PracticeRecording, AnUnusableFileIsToldOnceAndTheDrillRunsOn) {
    TempFolder other;
    std::ofstream(other.file("plain")) << "not a folder";
    Rig rig({}, other.file("plain/history.sqlite"));
    for (int run = 0; run < 2; ++run) {
        rig.engine->start(1);
        for (int i = 0; i < 4; ++i) rig.engine->submit(Answer::Slot(rig.expectedSlot()));
        EXPECT_EQ(rig.engine->state(), DrillState::Idle);
    }
    // Two runs met the same trouble but only the first tells it. Both still show their result, as
    // the two prompts prove.
    ASSERT_EQ(rig.warnings.size(), 1u);
    EXPECT_EQ(rig.warnings[0], "Practice history is not being saved: its file cannot be created or opened.");
    EXPECT_EQ(rig.prompts.results.size(), 2u);
}

TEST(PracticeRecording, ARunThatMetALockGoesWithTheNextWrite) {
    Rig rig;
    // Opens the history before the lock is taken, so that the trouble is met in writing the run
    // and not in opening the file.
    ASSERT_NE(rig.history.database(), nullptr);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(rig.path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything. A plain BEGIN
    // would take no lock until its first statement, and the run would be written.
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    rig.engine->start(1);
    rig.engine->submit(Answer::Slot(rig.expectedSlot()));
    rig.engine->stop();
    EXPECT_EQ(rig.history.pendingRuns(), 1u);
    ASSERT_EQ(rig.warnings.size(), 1u);
    EXPECT_EQ(rig.warnings[0], "Practice history is not being saved: another program keeps its file locked.");
    // Freeing the lock writes nothing by itself. The waiting run goes in when the second one is
    // written, which is why one more run leaves two rows.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    rig.engine->start(2);
    rig.engine->submit(Answer::Slot(rig.expectedSlot()));
    rig.engine->stop();
    EXPECT_EQ(rig.history.pendingRuns(), 0u);
    EXPECT_EQ(rig.q("SELECT count(*) FROM runs"), "2");
}

// A weight starts at 100. D4, wrong in 5 of 10, gains 200 for its errors; E4, at 4000 ms against a
// mean of 2000, gains 100 for slowness. C4 loses nothing by being quick, F4 has no record and
// stays at 100, and G4 is no item of this drill and gets no weight.
TEST(PracticeWeights, ErrorRateAndSlownessRaiseAWeight) {
    const std::vector<std::string> items{"C4 treble", "D4 treble", "E4 treble", "F4 treble"};
    const std::vector<ItemStat> stats{{"C4 treble", 10, 0, 1000.0},
                                      {"D4 treble", 10, 5, 1000.0},
                                      {"E4 treble", 10, 0, 4000.0},
                                      {"G4 treble", 10, 10, std::nullopt}};
    // The drill's mean is 2000 ms: C4 is quick, E4 is slow by 1.
    EXPECT_EQ(PracticeWeights(items, stats), (std::vector<int>{100, 300, 200, 100}));
}

TEST(WeightedItems, KeepTheDrillsRulesAndAreReproducible) {
    std::vector<DrawnItem> candidates;
    for (int v = 16; v < 25; ++v) candidates.push_back({static_cast<NaturalIndex>(v), v});
    std::vector<int> weights(candidates.size(), 100);
    // Index 4 is the value 20, as the candidates begin at 16. That is the count looked at below.
    weights[4] = 700;  // one very weak note
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        DrillRandom r;
        r.seed(seed);
        const auto items = GenerateWeightedItems(r, candidates, weights, 300);
        ASSERT_EQ(items.size(), 300u);
        for (std::size_t i = 0; i < items.size(); ++i) {
            ASSERT_GE(items[i], 16);
            ASSERT_LT(items[i], 25);
            // No item may equal one of the three before it; `back <= i` keeps the first few from
            // reaching before the start. The check after it forbids neighbouring steps, a
            // difference of exactly 1.
            for (std::size_t back = 1; back <= 3 && back <= i; ++back) {
                ASSERT_NE(items[i], items[i - back]);
            }
            if (i > 0) {
                ASSERT_NE(std::abs(items[i] - items[i - 1]), 1);
            }
        }
        // The same seed must give the same list, so the draw may depend on nothing but the
        // generator, the candidates and the weights.
        DrillRandom again;
        again.seed(seed);
        ASSERT_EQ(GenerateWeightedItems(again, candidates, weights, 300), items);
    }
    DrillRandom r;
    r.seed(7);
    std::map<int, int> counts;
    for (const int v : GenerateWeightedItems(r, candidates, weights, 3000)) ++counts[v];
    // The rules cap a note at one in four; the weak one comes close to that.
    EXPECT_GT(counts[20], 3000 / 6);
    for (int v = 16; v < 25; ++v) {
        if (v != 20) {
            EXPECT_LT(counts[v], counts[20]) << v;
        }
    }
}

// The missed notes are written straight to the database, dated a day before the clock, so that the
// plan has something to weigh without playing twenty cards.
TEST(WeakNotePractice, WeightsNormalRunsOnlyAndNeverTestRuns) {
    Rig rig([](Settings& s) { s.Range = 1; });
    // A history in which F5 (the top line) was always missed.
    RunRecord r = testing::MakeRun("TrebleClef", IsoUtc(kNow - 86400), 0);
    for (int i = 0; i < 20; ++i) r.answers.push_back({"F5 treble", "F5", "E", false, 3000, "button"});
    r.items = 20;
    r.student = rig.student;
    ASSERT_TRUE(rig.history.database()->write(std::span(&r, 1)));

    Settings s = rig.s;
    // Long enough for F5's share to show: an even draw gives about 22 of 200, and the no-repeat
    // rule allows about one in four, 50. The bound of 33 lies between.
    s.DrillItemCount = 200;
    DrillRandom random;
    EXPECT_FALSE(rig.history.planItems(rig.kind, random, s)) << "off until ticked";
    rig.history.setPractisesWeakNotes(DrillKind::TrebleClef, true);
    EXPECT_EQ(rig.profile.readInteger("Practice", "TrebleClef", 0), 1);
    random.seed(3);
    const auto planned = rig.history.planItems(rig.kind, random, s);
    ASSERT_TRUE(planned);
    // 24 is F5: items count note steps, seven to the octave, and the range here runs from E4 at 16
    // to F5 eight steps higher.
    const auto f5 = std::count(planned->begin(), planned->end(), 24);
    EXPECT_GT(f5, 200 / 6);  // evenly it would be about 200 / 9
    for (const int v : *planned) {
        EXPECT_GE(v, 16);
        EXPECT_LE(v, 24);
    }
    s.TestMode = 1;
    EXPECT_FALSE(rig.history.planItems(rig.kind, random, s)) << "test runs keep the drill's generator";
    // Through the engine: a test run draws exactly the drill's own items.
    rig.s.TestMode = 1;
    rig.engine->start(5);
    // A second generator with the seed the engine was started with must draw the same items. This
    // would also fail if the planner had used up random numbers before declining.
    DrillRandom own;
    own.seed(5);
    EXPECT_EQ(rig.engine->items(), rig.kind.generateItems(own, rig.s));
}

TEST(WeakNotePractice, TheWeakNotesAreTheHeavyCandidatesByName) {
    Rig rig([](Settings& s) { s.Range = 1; });
    EXPECT_TRUE(rig.history.weakNotes(rig.kind, rig.s).empty()) << "no runs yet";
    // F5 always missed, G4 missed once in eight (weight 150), E4 always right.
    RunRecord r = testing::MakeRun("TrebleClef", IsoUtc(kNow - 86400), 0);
    for (int i = 0; i < 4; ++i) r.answers.push_back({"F5 treble", "F5", "E", false, 1000, "button"});
    for (int i = 0; i < 8; ++i) r.answers.push_back({"G4 treble", "G4", i == 0 ? "A" : "G", i != 0, 1000, "button"});
    for (int i = 0; i < 8; ++i) r.answers.push_back({"E4 treble", "E4", "E", true, 1000, "button"});
    r.items = 20;
    ASSERT_TRUE(rig.history.database()->write(std::span(&r, 1)));
    // With equal times only errors count: F5 weighs 500, G4 150, and E4 stays at 100 and is left
    // out. The names come in order of pitch, not of weight or of the record.
    EXPECT_EQ(rig.history.weakNotes(rig.kind, rig.s), (std::vector<std::string>{"G4", "F5"}));
}

TEST(ClefPracticeMap, EveryNoteOfTheFullRangeHasItsColumnAndCell) {
    const auto& hooks = static_cast<const ClefPractice&>(BassClefPractice());
    testing::RecordingPicture picture;
    const std::vector<PracticeCell> cells = hooks.drawMap(picture, Settings{});
    // C2 to E4 is two octaves of seven steps and three notes more, 17 in all.
    ASSERT_EQ(cells.size(), 17u);
    EXPECT_EQ(cells.front().item, "C2 bass");
    EXPECT_EQ(cells.back().item, "E4 bass");
    EXPECT_EQ(cells.front().name, "C2");
    for (std::size_t i = 1; i < cells.size(); ++i) {
        EXPECT_GT(cells[i].x1, cells[i - 1].x2 - 8) << "columns do not overlap";
        // Picture coordinates grow downwards, so a higher note has the smaller y.
        EXPECT_LT(cells[i].y1, cells[i - 1].y1) << "each note a step higher";
    }
    EXPECT_LE(cells.back().x2, hooks.mapSize().width);
    EXPECT_EQ(hooks.clefWord(), "bass");
}

}  // namespace
}  // namespace tonalis

namespace tonalis {
namespace {

TEST(LearnPractice, PlansNewNotesThenBringsBackTheOneJustMissed) {
    Rig rig([](Settings& s) { s.Range = 1; });
    // A fixed offset, so that where the day ends does not depend on the machine's time zone.
    rig.history.setTimeZone([](std::int64_t) { return 0; });
    rig.history.setPracticeMode(DrillKind::TrebleClef, PracticeMode::Learn);
    // Learn is stored as 2 under the same key where weak-note practice stores 1, so one drill
    // cannot have both.
    EXPECT_EQ(rig.profile.readInteger("Practice", "TrebleClef", 0), 2);
    EXPECT_FALSE(rig.history.practisesWeakNotes(DrillKind::TrebleClef));

    Settings s = rig.s;
    s.DrillItemCount = 8;
    DrillRandom random;
    auto plan = rig.history.planItems(rig.kind, random, s);
    ASSERT_TRUE(plan);
    // A plan is stored back to front: its last entry is the card shown first.
    std::reverse(plan->begin(), plan->end());  // in the order shown
    // Four new notes, then one of them again before a fifth comes in;
    // throughout, the drill's no-repeat rules.
    std::vector<ItemCode> firstFour(plan->begin(), plan->begin() + 4);
    // Sorted on a copy, because `unique` and `binary_search` need order while the checks below
    // need the plan as shown.
    std::sort(firstFour.begin(), firstFour.end());
    EXPECT_EQ(std::unique(firstFour.begin(), firstFour.end()), firstFour.end());
    // Together with the no-repeat rule this pins the fifth card: it cannot be one of the last
    // three, so it is the very first note again.
    EXPECT_TRUE(std::binary_search(firstFour.begin(), firstFour.end(), (*plan)[4])) << (*plan)[4];
    for (std::size_t k = 1; k < plan->size(); ++k) {
        EXPECT_NE(std::abs((*plan)[k] - (*plan)[k - 1]), 1) << k;
        for (std::size_t back = 1; back <= std::min<std::size_t>(3, k); ++back)
            EXPECT_NE((*plan)[k], (*plan)[k - back]) << k;
    }

    // A Learn run through the engine: the first note missed, the rest right.
    rig.engine->start(7);
    const ItemCode missed = rig.engine->currentItem();
    rig.engine->submit(Answer::Slot((rig.expectedSlot() + 1) % 7));
    rig.engine->submit(Answer::Slot(rig.expectedSlot()));
    for (int k = 0; k < 3; ++k) {
        rig.time.advance(900);
        rig.engine->submit(Answer::Slot(rig.expectedSlot()));
    }
    ASSERT_EQ(rig.engine->state(), DrillState::Idle);
    ASSERT_EQ(rig.q("SELECT COUNT(*) FROM runs"), "1");
    const std::string missedText = PitchName(static_cast<NaturalIndex>(missed)) + " treble";
    // A miss puts the note on learning step 0, due 60 seconds on. Since the clock stands still,
    // that is kNow + 60 however much virtual time the run took.
    EXPECT_EQ(rig.q("SELECT learning_step || ' ' || due FROM item_memory WHERE item = '" + missedText + "'"),
              "0 " + IsoUtc(kNow + 60));
    // One memory for each different note answered, even if a note came up more than once in the
    // run.
    EXPECT_EQ(rig.q("SELECT COUNT(*) FROM item_memory"), rig.q("SELECT COUNT(DISTINCT item) FROM answers"));

    plan = rig.history.planItems(rig.kind, random, s);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->back(), missed);  // shown first: its step comes round soonest

    // Never in test mode: the drill's own items, and no memory moves.
    s.TestMode = 1;
    EXPECT_FALSE(rig.history.planItems(rig.kind, random, s));
    const std::string before = rig.q("SELECT group_concat(item || due) FROM item_memory");
    rig.s.TestMode = 1;
    rig.engine->start(8);
    // The cap turns a run that does not end into a failed count below instead of a hang.
    for (int k = 0; k < 100 && rig.engine->state() != DrillState::Idle; ++k)
        rig.engine->submit(Answer::Slot(rig.expectedSlot()));
    // The test run is recorded like another; it is only the memories that must stay as they were.
    EXPECT_EQ(rig.q("SELECT COUNT(*) FROM runs"), "2");
    EXPECT_EQ(rig.q("SELECT group_concat(item || due) FROM item_memory"), before);
}

}  // namespace
}  // namespace tonalis

namespace tonalis {
namespace {

TEST(PracticeStatus, TodaysTimeTheStreakAndTheGoalToldOnce) {
    Rig rig;
    rig.history.setTimeZone([](std::int64_t) { return 3600; });
    EXPECT_EQ(rig.history.practiceStatus().text, "Today: 0 min");
    // kNow is 2027-01-15 08:00 UTC, 09:00 here; runs today and on the two days before.
    std::vector<RunRecord> runs = {testing::MakeRun("TrebleClef", IsoUtc(kNow - 2 * 86400), 4),
                                   testing::MakeRun("BassClef", IsoUtc(kNow - 86400), 4),
                                   testing::MakeRun("TrebleClef", IsoUtc(kNow - 3600), 4)};
    // 330 seconds are five and a half minutes: the text rounds down to 5, and the goal of 5
    // minutes is passed.
    runs[2].seconds = 330;
    for (RunRecord& r : runs) r.student = rig.student;
    ASSERT_TRUE(rig.history.database()->write(runs));
    rig.profile.writeInteger("Practice", "DailyGoal", 5);
    const auto first = rig.history.practiceStatus();
    // The run on the middle day was in the bass clef, so the streak counts days of practice in
    // whichever drill.
    EXPECT_EQ(first.text, "Today: 5 min, 3 days in a row");
    EXPECT_TRUE(first.goalReached);
    EXPECT_EQ(first.goalMinutes, 5);
    // Asking changes state: the first call reported the goal, so the second must not, though the
    // time practised is the same.
    EXPECT_FALSE(rig.history.practiceStatus().goalReached);
    rig.profile.writeInteger("Practice", "DailyGoal", -4);  // out of range: no goal
    EXPECT_EQ(rig.history.practiceStatus().goalMinutes, 0);
}

}  // namespace
}  // namespace tonalis

namespace tonalis {
namespace {

// Whatever the student has chosen, a fluency test draws its items from the
// same content, so that tests compare across students.
TEST(FluencyTestRun, EveryStudentsTestDrawsFromTheSameContent) {
    const auto content = [](const Settings& s) {
        // std::tuple built this way copies its values. The settings passed in below are
        // temporaries, so a tuple of references would be left dangling.
        return std::tuple(s.Range, s.KeySignatureScope, s.KeySignatureRangeCount, s.DrillItemCount, s.DrillTimeSeconds,
                          s.SetTimeLimit, s.TestMode, s.Content);
    };
    Settings usual;
    ApplyStartupSettings(usual);
    const auto fixed = content(FluencySettings(usual));
    const std::function<void(Settings&)> choices[] = {
        [](Settings& s) { s.Range = 1; },
        [](Settings& s) { s.KeySignatureScope = 1; },       // sharps only
        [](Settings& s) { s.KeySignatureRangeCount = 0; },  // one accidental
        [](Settings& s) { s.TestMode = 1; },
        [](Settings& s) { s.Content["TrebleClef"].Accidentals = 3; },  // sharps and flats
    };
    for (const auto& choose : choices) {
        // A fresh copy for each choice, so that a failure points to that one choice and not to
        // several piled up.
        Settings s = usual;
        choose(s);
        EXPECT_EQ(content(FluencySettings(s)), fixed);
    }
}

TEST(FluencyTestRun, AMinuteInVirtualTimeScoresKeepsAndComparesTheRun) {
    Rig rig([](Settings& s) {
        s.Range = 2;
        s.FlashPauseSeconds = 3;
        s = FluencySettings(s);
    });
    EXPECT_EQ(rig.s.Range, 0);
    EXPECT_EQ(rig.s.DrillItemCount, kFluencyItems);
    // The fluency test takes the engine's reports in the history's place and stores its results in
    // the history's file and in the profile. Without a planner the items come from the drill's own
    // generator.
    FluencyTest fluency(
        rig.history, rig.profile, [] { return kNow; }, [] { return std::optional<std::string>("Ann"); });
    rig.ctx.observer = &fluency;
    rig.ctx.planner = nullptr;

    // One answer every `ms`, each `wrongEvery`th wrong; the answers the run
    // took before its minute was up.
    const auto run = [&](int ms, int wrongEvery) {
        rig.engine->start(3);
        int right = 0, answered = 0;
        for (int k = 1; rig.engine->state() != DrillState::Idle && k < 1000; ++k) {
            rig.time.advance(ms);
            // The minute can run out while time advances. Without this check an answer the run no
            // longer takes would be counted here and the totals would not match.
            if (rig.engine->state() == DrillState::Idle) break;
            const bool wrong = k % wrongEvery == 0;
            rig.engine->submit(Answer::Slot(wrong ? (rig.expectedSlot() + 1) % 7 : rig.expectedSlot()));
            ++answered;
            right += wrong ? 0 : 1;
        }
        EXPECT_EQ(rig.engine->state(), DrillState::Idle);
        return std::pair(right, answered);
    };
    // At 1500 ms the 40th answer falls on the end of the minute, hence the tolerance of 1. It
    // would be a wrong one, so 32 are right either way.
    const auto [right, answered] = run(1500, 5);
    ASSERT_TRUE(fluency.result());
    EXPECT_NEAR(answered, 40, 1);
    EXPECT_DOUBLE_EQ(fluency.result()->score.perMinute, right);
    // Whole-number division rounds down: 32 of 39 gives 82, and 32 of 40 gives 80.
    EXPECT_EQ(fluency.result()->score.percent, right * 100 / answered);
    EXPECT_EQ(fluency.result()->place, 0);
    EXPECT_NE(fluency.result()->text.find("This is your first fluency test"), std::string::npos);
    EXPECT_EQ(rig.q("SELECT student || ' ' || right_answers || ' ' || answers || ' ' || seconds FROM fluency_runs"),
              "Ann " + std::to_string(right) + " " + std::to_string(answered) + " 60.0");
    // Place 0 is stored under the number 01.
    EXPECT_EQ(rig.profile.readText("Fluency\\TrebleClef", "Name01", ""), "Ann");
    EXPECT_EQ(rig.profile.readText("Fluency\\TrebleClef", "Date01", ""), "2027-01-15");
    EXPECT_EQ(rig.q("SELECT COUNT(*) FROM runs"), "0");  // no normal run to weigh

    // With 3000 ms a card no more than 20 answers fit, so the hundredth, which would be wrong, is
    // not reached. Some 20 right against 32 puts this run second, at place 1.
    run(3000, 100);  // slower: half as many, all right
    ASSERT_TRUE(fluency.result());
    EXPECT_EQ(fluency.result()->place, 1);
    EXPECT_NE(fluency.result()->text.find("Your best is"), std::string::npos) << fluency.result()->text;
    EXPECT_NE(fluency.result()->text.find("fewer than last time"), std::string::npos);

    // Stopped before the minute: nothing kept.
    rig.engine->start(4);
    rig.time.advance(1500);
    rig.engine->submit(Answer::Slot(rig.expectedSlot()));
    rig.engine->stop();
    // Starting again has cleared the result of the run before, and the file still holds the two
    // full tests.
    EXPECT_FALSE(fluency.result());
    EXPECT_EQ(rig.q("SELECT COUNT(*) FROM fluency_runs"), "2");
}

}  // namespace
}  // namespace tonalis
