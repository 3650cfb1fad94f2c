/*
 * Follows an assignment from its file to the class report: it is written and read back, laid over
 * a user's settings, run by a recorder, and its attempts are kept as result lines that a folder
 * scan sums up. Each result line carries the assignment's id, which ties it to its assignment, and
 * a hash made with the assignment's key, which shows edits. The sample assignment and the sample
 * attempt share one id, so the report test can join them. File tests work in real temporary
 * folders, and failing file steps stand in for a full or read-only disk.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "../support/FailingFileSteps.h"
#include "../support/Fakes.h"
#include "drills/KindTable.h"
#include "resources/Strings.h"
#include "scores/Assignment.h"
#include "scores/AssignmentResults.h"
#include "scores/AssignmentRun.h"
#include "scores/ClassReport.h"
#include "scores/ResultsHash.h"
#include "scores/ScoreFile.h"
#include "settings/ProfileText.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

namespace fs = std::filesystem;

// The values differ from the defaults where the bad-value test states them, for instance a pass
// mark of 85 against 80 and 3 attempts against 0, so a value that fell back can be told from one
// that was kept. 2028 is a leap year, which makes the due date a real day.
Assignment Sample() {
    Assignment a;
    a.id = "0123456789abcdef";
    a.title = "Week 3: ledger lines «bass»";
    a.drill = DrillKind::GrandStaff;
    a.content = {3, "A3", "C6", "E2", "C4", "C4 F#4 Bb3", 10};
    a.items = 30;
    a.timeLimitSeconds = 90;
    a.passPercent = 85;
    a.due = "2028-02-29";
    a.attempts = 3;
    a.key = std::string(64, 'a');
    return a;
}

TEST(AssignmentFile, WhatIsWrittenReadsBackWhole) {
    const Assignment a = Sample();
    const AssignmentRead r = ReadAssignment(WriteAssignment(a));
    ASSERT_TRUE(r.assignment) << r.error;
    EXPECT_TRUE(r.badValues.empty());
    EXPECT_EQ(*r.assignment, a);
    Assignment none = a;
    none.due.clear();
    EXPECT_EQ(ReadAssignment(WriteAssignment(none)).assignment, none);
}

// The sample's text with one field's value replaced.
std::string With(const std::string& field, const std::string& value) {
    std::string text = WriteAssignment(Sample());
    // The quotes and the colon are part of the search, so a field name cannot match inside a
    // longer one. It relies on the writer putting one space after the colon.
    const std::string key = "\"" + field + "\": ";
    const auto at = text.find(key);
    EXPECT_NE(at, std::string::npos) << field;
    // The old value ends at the first comma or line break, so this suits only fields whose sample
    // value contains neither. The new value goes in as raw JSON: With("items", "0") turns 30 into
    // 0, while a string has to bring its own quotes.
    const auto end = text.find_first_of(",\n", at + key.size());
    return text.replace(at + key.size(), end - at - key.size(), value);
}

TEST(AssignmentFile, EachBadValueIsNamedAndTakesItsDefault) {
    const Assignment defaults{};
    // A row gives the raw JSON put into the field, the one name the reader must report, and a
    // check that the default was taken. Numbers are not coerced: 2.5 and a quoted 30 are both bad
    // item counts. A range stands or falls as a pair, so a bad lowest note clears the highest too,
    // while a bad bass range leaves the treble one alone.
    struct Case {
        std::string field, value;
        const char* named;
        std::function<bool(const Assignment&)> defaulted;
    } cases[] = {
        {"items", "0", kAssignmentValueItems, [&](const Assignment& a) { return a.items == defaults.items; }},
        {"items", "1000", kAssignmentValueItems, [&](const Assignment& a) { return a.items == defaults.items; }},
        {"items", "2.5", kAssignmentValueItems, [&](const Assignment& a) { return a.items == defaults.items; }},
        {"items", "\"30\"", kAssignmentValueItems, [&](const Assignment& a) { return a.items == defaults.items; }},
        {"timeLimitSeconds", "-1", kAssignmentValueTime, [](const Assignment& a) { return a.timeLimitSeconds == 0; }},
        {"passPercent", "101", kAssignmentValuePass, [](const Assignment& a) { return a.passPercent == 80; }},
        {"attempts", "-2", kAssignmentValueAttempts, [](const Assignment& a) { return a.attempts == 0; }},
        {"due", "\"2027-02-29\"", kAssignmentValueDue, [](const Assignment& a) { return a.due.empty(); }},
        {"due", "\"tomorrow\"", kAssignmentValueDue, [](const Assignment& a) { return a.due.empty(); }},
        {"title", "\"\"", kAssignmentValueTitle, [](const Assignment& a) { return a.title == "Assignment"; }},
        {"accidentals", "7", kAssignmentValueAccidentals,
         [](const Assignment& a) { return a.content.Accidentals == 0 && a.content.Lowest == "A3"; }},
        {"key", "16", kAssignmentValueKey, [](const Assignment& a) { return a.content.Key == kContentNoKey; }},
        {"lowest", "\"D7\"", kAssignmentValueRange,
         [](const Assignment& a) { return a.content.Lowest.empty() && a.content.Highest.empty(); }},
        {"bassHighest", "\"H2\"", kAssignmentValueBassRange,
         [](const Assignment& a) { return a.content.BassLowest.empty() && a.content.Lowest == "A3"; }},
        {"notes", "\"C4 X9\"", kAssignmentValueNotes, [](const Assignment& a) { return a.content.Notes.empty(); }},
        {"id", "\"../x\"", kAssignmentValueResultsKey, [](const Assignment& a) { return a.id.empty(); }},
    };
    for (const Case& c : cases) {
        const AssignmentRead r = ReadAssignment(With(c.field, c.value));
        ASSERT_TRUE(r.assignment) << c.field << " " << c.value << ": " << r.error;
        // The whole list is compared, so one bad value must not cause a second complaint about a
        // good neighbour.
        EXPECT_EQ(r.badValues, std::vector<std::string>{c.named}) << c.field << " " << c.value;
        EXPECT_TRUE(c.defaulted(*r.assignment)) << c.field << " " << c.value;
        EXPECT_EQ(r.assignment->drill, DrillKind::GrandStaff);
    }
    // Several at once: each named once, in the order of the file.
    std::string two = With("items", "-5");
    // 17 is the length of the text searched for, from the opening quote to the 5 of 85. A null
    // counts as a bad value, not as a missing one to be passed over.
    two.replace(two.find("\"passPercent\": 85"), 17, "\"passPercent\": null");
    EXPECT_EQ(ReadAssignment(two).badValues, (std::vector<std::string>{kAssignmentValueItems, kAssignmentValuePass}));
}

TEST(AssignmentFile, AFileThatIsNoAssignmentIsRefusedWithItsReason) {
    // Unlike a bad item count, a wrong format, version or drill has no default to fall back on and
    // refuses the whole file. The last text is one byte over the size limit.
    for (const std::string& text :
         {std::string(), std::string("{\"format\": \"tonalis-assignment\""), std::string("[1, 2]"),
          std::string("\x89PNG\r\n\x1a\n", 8), With("format", "\"something-else\""), With("drill", "\"Tuba\""),
          With("version", "2"), std::string(kAssignmentMaxBytes + 1, ' ')}) {
        const AssignmentRead r = ReadAssignment(text);
        // Cutting the text to 40 bytes keeps the oversized case from flooding the failure message.
        EXPECT_FALSE(r.assignment) << text.substr(0, 40);
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(AssignmentFile, TheTitleMakesASafeFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Week 3", "Ann - Week 3.tlxr"}, {"../../.ssh/authorized_keys", "Ann - _.._.ssh_authorized_keys.tlxr"},
        {"..", "Ann - Assignment.tlxr"}, {"a\\b:c\n", "Ann - a_b_c_.tlxr"},
        {"", "Ann - Assignment.tlxr"},
    };
    // Separators, colons and control characters become underscores and leading dots are dropped.
    // The second title first turns into .._.._.ssh_authorized_keys and then loses its two leading
    // dots; the title .. loses everything and gets the fallback name.
    for (const auto& [title, name] : cases) EXPECT_EQ(ResultsFileName("Ann", title), name) << title;
    EXPECT_EQ(ResultsFileName("", "x"), "(no name) - x.tlxr");
    // The limit counts bytes, and the last letter takes two in UTF-8. The name part may have 80,
    // and the remaining 9 are the length of " - x.tlxr".
    const std::string longName = ResultsFileName(std::string(200, 'e') + "é", "x");
    EXPECT_LE(longName.size(), 80u + 9u);
}

TEST(AssignmentSettingsFor, TheAssignmentsValuesReplaceTheUsersOnACopy) {
    Settings user;
    user.DrillItemCount = 10;
    user.ErrorPauseSeconds = 2;
    user.TestMode = 1;
    // The numbers and their text forms must change together: 30 items is also "30", and 90 seconds
    // is also "1:30".
    const Settings s = AssignmentSettings(user, Sample());
    EXPECT_EQ(s.TestMode, 0);
    EXPECT_EQ(s.DrillItemCount, 30);
    EXPECT_EQ(s.DrillItems, "30");
    EXPECT_EQ(s.SetTimeLimit, 1);
    EXPECT_EQ(s.DrillTimeSeconds, 90);
    EXPECT_EQ(s.DrillTime, "1:30");
    EXPECT_EQ(s.ErrorPauseSeconds, 0);
    EXPECT_EQ(ContentOf(s, "GrandStaff"), Sample().content);
    // The user's own settings stay as they were, so an assignment leaves no trace in them.
    EXPECT_EQ(user.DrillItemCount, 10);
    EXPECT_TRUE(user.Content.empty());
}

// 11 right of 20 is the 55 percent given. The passed flag is left at its default, false, which one
// of the edits below looks for in the written line.
Attempt SampleAttempt() {
    Attempt a;
    a.assignmentId = "0123456789abcdef";
    a.title = "Week 3";
    a.student = "Zoë";
    a.drill = "BassClef";
    a.date = "2027-01-20T15:04:05Z";
    a.percent = 55;
    a.seconds = 74;
    a.answers = 20;
    a.right = 11;
    a.items = {{"C3 bass", 3, 2}, {"G3 bass", 2, 0}};
    return a;
}

TEST(ResultLines, TheKeyedHashShowsEveryEdit) {
    const std::string key(64, '7');
    const std::string line = ResultLine(SampleAttempt(), key);
    // The line brings its own line break, since lines are appended one after another to the same
    // file.
    ASSERT_EQ(line.back(), '\n');
    const ReadLine read = ParseResultLine(line);
    ASSERT_TRUE(read.attempt);
    EXPECT_EQ(*read.attempt, SampleAttempt());
    EXPECT_TRUE(LineIntact(read, key));
    EXPECT_FALSE(LineIntact(read, std::string(64, '8'))) << "another assignment's key";

    // Works on a copy and replaces the first match only, so each edit starts from the untouched
    // line.
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string t = line;
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return t.replace(at, from.size(), to);
    };
    for (const std::string& changed :
         {edited("\"percent\":55", "\"percent\":95"), edited("\"passed\":false", "\"passed\":true"),
          edited("\"wrong\":2", "\"wrong\":0"), edited("Zo\xc3\xab", "Zoe"), edited(",\"hmac\":\"", ",\"hmac\":\"0"),
          edited(",\"hmac\":\"", ",\"x\":1,\"hmac\":\"")}) {
        const ReadLine r = ParseResultLine(changed);
        // An edit is caught either way, by a line that no longer parses or by a hash that no
        // longer fits. The cases include a changed hash and an unknown field slipped in before it.
        EXPECT_FALSE(r.attempt && LineIntact(r, key)) << changed;
    }
    // A line without its hash reads, and never passes the check.
    std::string bare = line.substr(0, line.find(",\"hmac\"")) + "}";
    // Cutting at the hash also drops the closing brace, which is put back to keep the line valid
    // JSON.
    EXPECT_TRUE(ParseResultLine(bare).attempt);
    EXPECT_FALSE(LineIntact(ParseResultLine(bare), key));
}

// Owns a fresh folder for the length of a test and removes it with everything in it.
struct TempDir {
    TempDir() {
        std::string t = (fs::temp_directory_path() / "tonalis-results-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs the string's writable buffer and
        // not a constant.
        path = mkdtemp(t.data());
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

TEST(ResultLines, AFailedWriteKeepsEveryEarlierLine) {
    TempDir dir;
    const std::string file = (dir.path / "Ann - Week 3.tlxr").string();
    const std::string key(64, '1');
    ASSERT_EQ(AppendResultLine(file, ResultLine(SampleAttempt(), key)), 0);
    ASSERT_EQ(AppendResultLine(file, ResultLine(SampleAttempt(), key)), 0);
    const auto before = ReadSmallFile(file, 1 << 20);
    ASSERT_TRUE(before);
    EXPECT_EQ(AttemptsOf(*before, SampleAttempt().assignmentId), 2);
    EXPECT_EQ(AttemptsOf(*before, "ffffffffffffffff"), 0);
    // Whichever step fails, the caller gets that step's error number and the file keeps its former
    // bytes exactly, even when only the final rename goes wrong.
    for (const WriteStep step :
         {WriteStep::Open, WriteStep::Write, WriteStep::Flush, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
        testing::FailingFileSteps full(step, ENOSPC);
        EXPECT_EQ(AppendResultLine(file, ResultLine(SampleAttempt(), key), full), ENOSPC);
        EXPECT_EQ(ReadSmallFile(file, 1 << 20), before);
    }
    EXPECT_EQ(fs::directory_iterator(dir.path)->path(), file) << "no temporary file left";
}

// Binary mode keeps zero bytes and line ends as given. The stream is a temporary, closed when its
// statement ends, so the bytes are in the file before the next step resizes or reads it.
void Write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// A class folder as a network share gathers it: good results, a hand-edited
// line, a line cut short, files that are no results at all, a huge one, a
// link out of the folder, and a score file of a student with no results.
TEST(ClassReportOf, AFolderWithDamagedFilesIsReportedWholeWithEachFileItCouldNotUse) {
    TempDir dir;
    const std::string key(64, 'c');
    Assignment week = Sample();
    week.title = "Week 3";
    week.key = key;
    Write(dir.path / "Week 3.tlxa", WriteAssignment(week));
    Write(dir.path / "broken.tlxa", "{\"format\": \"tonalis-assignment\", \"drill\": 4");

    Attempt ann = SampleAttempt();
    ann.student = "Ann";
    ann.drill = "GrandStaff";
    Attempt pass = ann;
    pass.percent = 90;
    pass.passed = true;
    pass.date = "2027-01-21T10:00:00Z";
    // The torn line sits between two good ones, which must both still count. The extra line break
    // leaves an empty last line, which is not reported as damage.
    Write(dir.path / "a" / "Ann - Week 3.tlxr",
          ResultLine(ann, key) + "{\"assignment\": \"0123\n" + ResultLine(pass, key) + "\n");
    Attempt bob = SampleAttempt();
    bob.student = "Bob";
    bob.drill = "GrandStaff";
    std::string bobLine = ResultLine(bob, key);
    // The percentage is changed after the hash was made, and 99 has as many digits as 55, so only
    // the hash gives the edit away.
    bobLine.replace(bobLine.find("\"percent\":55"), 12, "\"percent\":99");
    Write(dir.path / "b" / "c" / "Bob - Week 3.tlxr", bobLine);
    // No assignment file in the folder has this id, so the report has no key to check the line
    // with and marks the row unchecked.
    Attempt other = SampleAttempt();
    other.assignmentId = "ffffffffffffffff";
    other.title = "Homework";
    other.student = "Bob";
    Write(dir.path / "b" / "Bob - Homework.tlxr", ResultLine(other, key));

    Write(dir.path / "photo.tlxr", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    // The literal is split because a hex escape takes in every hex digit that follows, and a and b
    // are hex digits.
    Write(dir.path / "old.tlx", std::string("\x05"
                                            "ab",
                                            3));
    // A score file alone is enough to put a student in the report, with no attempts for any
    // assignment.
    ScoreRecord carl;
    carl.StudentName = "Carl";
    const auto carlBytes = EncodeScoreFile(carl);
    Write(dir.path / "carl.tlx", std::string(carlBytes.begin(), carlBytes.end()));
    Write(dir.path / "huge.tlxr", "");
    fs::resize_file(dir.path / "huge.tlxr", kReportMaxResultsBytes + 1);  // sparse: no disk used
    TempDir outside;
    // The linked line is Ann's, with a valid hash: had either link been followed, her count would
    // be above 2. The link to the file is reported as a problem, the link to the folder is not.
    Write(outside.path / "Eve - Week 3.tlxr", ResultLine(ann, key));
    fs::create_symlink(outside.path / "Eve - Week 3.tlxr", dir.path / "eve.tlxr");
    fs::create_directory_symlink(outside.path, dir.path / "elsewhere");

    const ClassReport report = BuildClassReport(dir.path.string());
    std::vector<std::string> problems;
    for (const ReportProblem& p : report.problems) problems.push_back(p.path + ": " + p.reason);
    // Paths are relative to the folder, and the list is in path order whatever order the disk
    // returns.
    EXPECT_EQ(problems,
              (std::vector<std::string>{"a/Ann - Week 3.tlxr: line 2 is damaged", "broken.tlxa: not an assignment file",
                                        "eve.tlxr: a link to a place outside the folder",
                                        "huge.tlxr: too large to be a results or score file",
                                        "old.tlx: not a score file", "photo.tlxr: not a results file"}));
    // Three students by two assignments make six rows, ordered by student and then title, with a
    // row even where nothing was handed in. Bob's edited 99 is still shown but flagged as altered.
    struct Row {
        const char* student;
        const char* assignment;
        int attempts, best;
        bool passed, altered, unchecked;
    } expected[] = {
        {"Ann", "Homework", 0, 0, false, false, true},  {"Ann", "Week 3", 2, 90, true, false, false},
        {"Bob", "Homework", 1, 55, false, false, true}, {"Bob", "Week 3", 1, 99, false, true, false},
        {"Carl", "Homework", 0, 0, false, false, true}, {"Carl", "Week 3", 0, 0, false, false, false},
    };
    ASSERT_EQ(report.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ReportRow& r = report.rows[i];
        const Row& e = expected[i];
        EXPECT_EQ(std::tie(r.student, r.assignment, r.attempts, r.bestPercent, r.passed, r.altered, r.unchecked),
                  std::tie(e.student, e.assignment, e.attempts, e.best, e.passed, e.altered, e.unchecked))
            << i;
    }
    EXPECT_EQ(report.rows[1].lastDate, "2027-01-21T10:00:00Z");
    EXPECT_EQ(report.busiestDrill(), "GrandStaff");
    // Three GrandStaff attempts, two of Ann's and Bob's edited one, carry the same tallies, so 3
    // and 2 become 9 and 6, and 2 and 0 become 6 and 0.
    EXPECT_EQ(report.items.at("GrandStaff"), (std::vector<ItemTally>{{"C3 bass", 9, 6}, {"G3 bass", 6, 0}}));
    const std::string csv = ClassReportCsv(report);
    EXPECT_NE(csv.find("Bob,Week 3,99,1,2027-01-20T15:04:05Z,0,1\r\n"), std::string::npos) << csv;
    // Without an attempt the best percentage and the date stay empty, so it cannot be mistaken for
    // a score of 0.
    EXPECT_NE(csv.find("Carl,Week 3,,0,,0,0\r\n"), std::string::npos) << csv;
}

// A results file that cannot be written: the student hears of it once, the
// pass mark is still told, and a run past the attempts allowed is not kept.
TEST(AttemptRecorderOf, AFailingResultsFileIsToldOnceAndTheAttemptsAreCounted) {
    TempDir dir;
    // A folder named with letters beyond ASCII, which the message shows as they are.
    const std::string path = (dir.path / "Klasse Müller" / "Zoë - Week 3.tlxr").string();
    Assignment a = Sample();
    a.drill = DrillKind::TrebleClef;
    a.items = 2;
    // With two items, one right answer is exactly 50 percent, which reaches the mark.
    a.passPercent = 50;
    a.attempts = 2;
    testing::ScriptedPrompts prompts;
    testing::FailingFileSteps readOnly(WriteStep::Open, EROFS);
    // The recorder is given pointers to the prompts and the file steps, which are declared before
    // it and so outlive it. The clock is passed in as a function, which keeps the date fixed.
    AttemptRecorder recorder({a, "Zoë", path, [] { return std::string("2027-01-20T15:04:05Z"); }, &prompts, &readOnly});
    const std::unique_ptr<DrillKindHooks> hooks = FindKind(DrillKind::TrebleClef)->makeHooks();
    const Settings settings;
    // One whole run in the order the recorder expects: start, one call per answer, end. The 2500
    // passed at the end is recorded as 2 seconds, the half second dropped.
    const auto run = [&](Verdict second) {
        recorder.runStarted(*hooks, settings);
        recorder.itemAnswered({20, AnswerInput::Button, 'E', Verdict::Right, 900});
        recorder.itemAnswered({22, AnswerInput::Button, 'F', second, 900});
        recorder.runEnded(RunOutcome::Finished, 2500);
    };
    run(Verdict::Right);
    EXPECT_EQ(recorder.verdict(), "Pass mark of 50% reached.");
    ASSERT_TRUE(recorder.lastAttempt());
    EXPECT_EQ(recorder.lastAttempt()->percent, 100);
    EXPECT_EQ(recorder.lastAttempt()->seconds, 2);
    run(Verdict::Wrong);
    EXPECT_EQ(recorder.verdict(), "Pass mark of 50% reached.");
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The message is in the profile's text encoding and has to be decoded before the path can be
    // found in it.
    EXPECT_TRUE(FromProfileText(prompts.messages[0]).contains(QString::fromStdString(path))) << prompts.messages[0];
    EXPECT_FALSE(fs::exists(path));
    // Both runs count although neither reached the disk, so the limit holds even when the file
    // cannot be written.
    EXPECT_EQ(recorder.attemptsMade(), 2);
    run(Verdict::Right);
    // Both answers were right, yet the verdict speaks of the used-up attempts and not of the pass
    // mark, and the count stays at 2.
    EXPECT_EQ(recorder.verdict(), "Every attempt this assignment allows (2) has been made.");
    EXPECT_EQ(recorder.attemptsMade(), 2);
}

}  // namespace
}  // namespace tonalis
