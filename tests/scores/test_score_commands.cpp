/*
 * Drives the score commands (New, Open, Save, Save As, recent files, statistics and top ten) with
 * scripted answers in place of dialogs and with files and profile held in memory. A test sets up
 * the document and the answers, runs a command, then checks which questions were asked, what was
 * written and what became of the document. Much of it concerns order: which question comes first,
 * which answer stops the command, and what must survive when a load or save fails. The fixture is
 * built anew for each case, so no answers or files carry over.
 */
#include <gtest/gtest.h>

#include "../support/Fakes.h"
#include "drills/CommandTable.h"
#include "scores/ScoreCommands.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreTables.h"
#include "settings/ProfileStore.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using testing::MemoryProfileStore;
using testing::MemoryScoreFiles;
using testing::ScriptedPrompts;
using Strings = std::vector<std::string>;
using R = MessageResult;

constexpr const char* kSaveChanges = "Save changes to Untitled?";

struct Scores {
    // Test mode is on by default because the question about saving scores depends on it; tests
    // that do not want that question turn it off.
    Scores() { settings.TestMode = 1; }

    // A document with unsaved scores, as a test run leaves it.
    void scoreSomething() {
        doc.StudentName() = "Ann";
        // The time in seconds, then the percentage: 65 is 1:05.
        doc.score(DrillKind::BassClef) = {65, 100};
        doc.modified = true;
    }
    // Puts the encoded bytes straight into the fake's map, so the file does not count in
    // files.writes.
    void storeFile(const std::string& path, const std::string& name, int bassTime) {
        ScoreRecord r;
        r.StudentName = name;
        r.score(DrillKind::BassClef).BestTime = bassTime;
        files.files[path] = EncodeScoreFile(r);
    }

    Settings settings;
    ScriptedPrompts prompts;
    MemoryScoreFiles files;
    RecentFileList recent;
    MemoryProfileStore store;
    CTonalisDoc doc;
    TopScoreTable table;
    // Must stay the last member: members are built in the order of their declaration, and this one
    // is given all those it works on. Tests change the settings and the document afterwards and
    // the commands see it.
    ScoreCommands commands{doc, table, settings, prompts, files, recent, store};
};

TEST(ScoreCommands, NewAsksBothQuestionsOnlyWhileThereIsSomethingToSave) {
    const struct {
        const char* what;
        bool modified;
        std::vector<R> answers;
        Strings asked;
        bool cleared;
    } cases[] = {
        {"nothing to save", false, {}, {}, true},
        {"cancel", true, {R::Cancel}, {kSaveChanges}, false},
        {"no, no", true, {R::No, R::No}, {kSaveChanges, "Do you want to save your scores?"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scores s;
        s.scoreSomething();
        // Overrides the flag set by scoreSomething, so the first case has a name and scores but
        // counts as saved. New then clears it without a question.
        s.doc.modified = c.modified;
        s.prompts.answers.assign(c.answers.begin(), c.answers.end());
        s.commands.runCommand(kCmdNew);
        EXPECT_EQ(s.prompts.messages, c.asked);
        // The name stands for the whole document here: Ann is still there after Cancel and gone
        // after New went through.
        EXPECT_EQ(s.doc.StudentName().empty(), c.cleared);
        if (c.cleared) {
            EXPECT_FALSE(s.doc.modified);
            EXPECT_EQ(s.doc.title(), "Untitled");
        }
        // None of the cases answers Yes, so New must not write.
        EXPECT_EQ(s.files.writes, 0);
    }
}

TEST(ScoreCommands, NewSavesAnUntitledDocumentThroughAPlainSaveDialog) {
    Scores s;
    s.scoreSomething();
    s.prompts.answers = {R::Yes};
    // The document has no path yet, so Yes has to ask for a file, and this is the dialog's answer.
    s.prompts.files = {std::string("/s/kept.tlx")};
    s.commands.runCommand(kCmdNew);
    ASSERT_EQ(s.prompts.fileRequests.size(), 1u);
    const FileDialogRequest& r = s.prompts.fileRequests[0];
    EXPECT_EQ(r.mode, FileDialogMode::Save);
    EXPECT_EQ(r.title, "Save As");
    EXPECT_EQ(r.initialName, "Untitled");
    ASSERT_EQ(r.filters.size(), 1u);
    // This dialog has one filter for all files, unlike the Save As command, which offers two and
    // asks for the student's name first.
    EXPECT_EQ(r.filters[0].pattern, "*.*");
    EXPECT_TRUE(s.prompts.nameInitials.empty());  // no name is asked
    // Saved, so the scores question is not asked; then the document is new.
    EXPECT_EQ(s.prompts.messages, Strings{kSaveChanges});
    // Finding Ann in the file shows that the save came before the document was cleared.
    EXPECT_EQ(DecodeScoreFile(s.files.files.at("/s/kept.tlx"))->StudentName, "Ann");
    EXPECT_EQ(s.recent.entries(), Strings{"/s/kept.tlx"});
    EXPECT_EQ(s.doc.title(), "Untitled");
    EXPECT_TRUE(s.doc.StudentName().empty());
}

TEST(ScoreCommands, NewStopsWhenItsSaveFailsOrIsCancelled) {
    const struct {
        const char* what;
        std::string path;  // empty: the plain save dialog opens, and is cancelled
        Strings asked;
    } cases[] = {
        {"dialog cancelled", "", {kSaveChanges}},
        {"write failed", "/s/ann.tlx", {"Save changes to ann.tlx?", "Disk full while accessing /s/ann.tlx."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scores s;
        s.scoreSomething();
        s.doc.path = c.path;
        // The error is tied to this path, so it matters only in the second case. In the first, no
        // file answer is scripted and the dialog counts as cancelled.
        s.files.writeErrors["/s/ann.tlx"] = {FileError::DiskFull, true};
        s.prompts.answers = {R::Yes};
        s.commands.runCommand(kCmdNew);
        EXPECT_EQ(s.prompts.messages, c.asked);
        // A save that did not happen must stop New altogether, or the only copy of the scores
        // would be lost.
        EXPECT_TRUE(s.doc.modified);
        EXPECT_EQ(s.doc.StudentName(), "Ann");
        EXPECT_EQ(s.doc.path, c.path);
    }
}

TEST(ScoreCommands, OpenLoadsTheChosenFile) {
    Scores s;
    s.storeFile("/s/bea.tlx", "Bea", 70);
    // Added before the Open so that the list has an order to check: the file just opened goes in
    // front of it.
    s.recent.add("/s/old.tlx");
    s.prompts.files = {std::string("/s/bea.tlx")};
    s.commands.runCommand(kCmdOpen);
    const FileDialogRequest& r = s.prompts.fileRequests.at(0);
    EXPECT_EQ(r.mode, FileDialogMode::Open);
    EXPECT_EQ(r.defaultExtension, "tlx");
    ASSERT_EQ(r.filters.size(), 2u);
    EXPECT_EQ(r.filters[0].description, "Tonalis Files (*.tlx)");
    EXPECT_EQ(r.filters[0].pattern, "*.tlx");
    EXPECT_EQ(r.filters[1].description, "All Files (*.*)");
    EXPECT_EQ(s.doc.StudentName(), "Bea");
    EXPECT_EQ(s.doc.score(DrillKind::BassClef).BestTime, 70);
    EXPECT_EQ(s.doc.title(), "bea.tlx");
    EXPECT_FALSE(s.doc.modified);
    EXPECT_EQ(s.recent.entries(), (Strings{"/s/bea.tlx", "/s/old.tlx"}));
}

TEST(ScoreCommands, OpenAsksToSaveScoresOnlyInTestMode) {
    const struct {
        int testMode;
        std::vector<R> answers;
        Strings asked;
        int writes;
    } cases[] = {
        {0, {}, {}, 0},  // unsaved changes are lost without a question
        {1, {R::No}, {"Do you want to save your scores?"}, 0},
        {1, {R::Yes}, {"Do you want to save your scores?"}, 1},
    };
    for (const auto& c : cases) {
        Scores s;
        s.settings.TestMode = c.testMode;
        s.scoreSomething();
        // With a path set, Yes writes straight to this file, leaving the one scripted file answer
        // for the Open dialog.
        s.doc.path = "/s/ann.tlx";
        s.storeFile("/s/bea.tlx", "Bea", 70);
        s.prompts.answers.assign(c.answers.begin(), c.answers.end());
        s.prompts.files = {std::string("/s/bea.tlx")};
        s.commands.runCommand(kCmdOpen);
        EXPECT_EQ(s.prompts.messages, c.asked);
        EXPECT_EQ(s.files.writes, c.writes);
        EXPECT_EQ(s.doc.StudentName(), "Bea");  // neither answer cancels the Open
    }
}

TEST(ScoreCommands, LoadFailuresAreReportedAndLoseNothingOnDisk) {
    const struct {
        const char* what;
        FileError error;
        // The truncated case has the length byte 3, the name Bea and then two bytes, where a full
        // record has 48 after the name.
        std::vector<std::uint8_t> data;
        std::string report;
        // Whether the old document survives. It does when nothing could be read, but contents that
        // turn out to be malformed leave an empty document.
        bool documentKept;
    } cases[] = {
        {"missing", FileError::NotFound, {}, "/s/x.tlx was not found.", true},
        {"denied", FileError::AccessDenied, {}, "Access to /s/x.tlx was denied.", true},
        {"no reason", FileError::Unknown, {}, "Failed to open document.", true},
        {"truncated", FileError::None, {3, 'B', 'e', 'a', 0, 0}, "Unexpected file format.", false},
        // A pipe or a device: nothing read, so nothing to empty.
        {"not a file", FileError::None, {}, "Unexpected file format.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scores s;
        s.scoreSomething();
        s.doc.path = "/s/ann.tlx";
        // Sets the fake up for the case: an error other than None is returned by the read, None
        // with the document kept marks the path as no regular file, and None otherwise supplies
        // the bytes.
        if (c.error == FileError::None && c.documentKept)
            s.files.notFiles.insert("/s/x.tlx");
        else if (c.error == FileError::None)
            s.files.files["/s/x.tlx"] = c.data;
        else
            s.files.readErrors["/s/x.tlx"] = c.error;
        // Without test mode Open asks nothing, so the report is the only message to expect.
        s.settings.TestMode = 0;
        s.prompts.files = {std::string("/s/x.tlx")};
        s.commands.runCommand(kCmdOpen);
        EXPECT_EQ(s.prompts.messages, Strings{c.report});
        if (c.documentKept) {
            EXPECT_EQ(s.doc.StudentName(), "Ann");
            EXPECT_EQ(s.doc.path, "/s/ann.tlx");
            EXPECT_TRUE(s.doc.modified);
        } else {
            // Empty, and no longer tied to a file a Save would overwrite.
            EXPECT_EQ(s.doc.record, ScoreRecord{});
            EXPECT_EQ(s.doc.title(), "Untitled");
            EXPECT_FALSE(s.doc.modified);
        }
        // A file joins the recent list only once it has loaded.
        EXPECT_TRUE(s.recent.entries().empty());
    }
    // A name that is not UTF-8 is told with a mark for each byte that is not text.
    Scores s;
    s.prompts.files = {std::string("/s/sc\xff\xfe.tlx")};
    s.commands.runCommand(kCmdOpen);
    EXPECT_EQ(s.prompts.messages, Strings{"/s/sc??.tlx was not found."});
}

TEST(ScoreCommands, AZeroLengthFileOpensAsAnEmptyDocument) {
    Scores s;
    s.scoreSomething();
    s.settings.TestMode = 0;
    // No bytes at all is accepted, unlike a record cut short: the document is emptied but takes
    // the file's name, with no message.
    s.files.files["/s/empty.tlx"] = {};
    s.prompts.files = {std::string("/s/empty.tlx")};
    s.commands.runCommand(kCmdOpen);
    EXPECT_TRUE(s.prompts.messages.empty());
    EXPECT_EQ(s.doc.record, ScoreRecord{});
    EXPECT_EQ(s.doc.title(), "empty.tlx");
}

TEST(ScoreCommands, SaveAsAsksForTheNameThenTheFile) {
    Scores s;
    s.prompts.names = {std::string("Cy")};
    s.prompts.files = {std::string("/s/cy.tlx")};
    EXPECT_TRUE(s.commands.saveAs());
    EXPECT_EQ(s.prompts.nameInitials, Strings{""});
    const FileDialogRequest& r = s.prompts.fileRequests.at(0);
    EXPECT_EQ(r.mode, FileDialogMode::Save);
    // The name just entered is offered as the file name.
    EXPECT_EQ(r.initialName, "Cy");
    EXPECT_EQ(r.defaultExtension, "tlx");
    EXPECT_TRUE(r.confirmOverwrite);
    EXPECT_EQ(r.filters.size(), 2u);
    const auto& bytes = s.files.files.at("/s/cy.tlx");
    // One byte for the length of the name, two for "Cy" and 48 for the scores, 51 in all.
    EXPECT_EQ(bytes.size(), 1u + 2u + 48u);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(s.doc.title(), "cy.tlx");
    EXPECT_EQ(s.recent.entries(), Strings{"/s/cy.tlx"});
}

TEST(ScoreCommands, SaveAsStopsAtEitherDialog) {
    {
        Scores s;
        s.scoreSomething();
        s.prompts.names = {std::nullopt};  // Escape at the name
        EXPECT_FALSE(s.commands.saveAs());
        EXPECT_TRUE(s.prompts.fileRequests.empty());
        EXPECT_EQ(s.doc.StudentName(), "Ann");
    }
    {
        Scores s;
        s.scoreSomething();
        // No file answer is scripted, which the fake takes as Cancel.
        s.prompts.names = {std::string("Bea")};  // then Cancel at the file
        EXPECT_FALSE(s.commands.saveAs());
        EXPECT_EQ(s.prompts.nameInitials, Strings{"Ann"});
        EXPECT_EQ(s.doc.StudentName(), "Bea");  // the new name stays in memory
        EXPECT_EQ(s.files.writes, 0);
        EXPECT_TRUE(s.doc.modified);
    }
}

TEST(ScoreCommands, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
    const struct {
        // The error and whether the file had been created. For an unknown error the second decides
        // the message: not created means the name was invalid, created means the save itself
        // failed.
        FileWriteResult failure;
        std::string report;
    } cases[] = {
        {{FileError::DiskFull, true}, "Disk full while accessing /s/ann.tlx."},
        {{FileError::AccessDenied, false}, "Access to /s/ann.tlx was denied."},
        {{FileError::Unknown, false}, "Invalid filename."},
        {{FileError::Unknown, true}, "Failed to save document."},
    };
    for (const auto& c : cases) {
        Scores s;
        s.storeFile("/s/ann.tlx", "Ann", 70);
        const auto before = s.files.files.at("/s/ann.tlx");
        // The scores in memory now differ from the stored ones, 65 against 70, so unchanged bytes
        // below show that the old file was left alone.
        s.scoreSomething();
        s.doc.path = "/s/ann.tlx";
        s.files.writeErrors["/s/ann.tlx"] = c.failure;
        EXPECT_FALSE(s.commands.save());
        EXPECT_EQ(s.prompts.messages, Strings{c.report});
        EXPECT_TRUE(s.doc.modified);
        EXPECT_EQ(s.files.files.at("/s/ann.tlx"), before);
    }
}

TEST(ScoreCommands, SaveWritesToTheDocumentsFile) {
    Scores s;
    s.scoreSomething();
    s.doc.path = "/s/ann.tlx";
    EXPECT_TRUE(s.commands.save());
    // A document that has a path is saved without asking for a name.
    EXPECT_TRUE(s.prompts.nameInitials.empty());
    EXPECT_FALSE(s.doc.modified);
    // Decoding gives an optional, so this also fails if the file cannot be decoded.
    EXPECT_EQ(DecodeScoreFile(s.files.files.at("/s/ann.tlx")), s.doc.record);
}

TEST(ScoreCommands, ARecentEntryThatFailsToLoadLeavesTheList) {
    Scores s;
    s.storeFile("/s/bea.tlx", "Bea", 70);
    s.recent.add("/s/bea.tlx");
    // Added last, so it stands first in the list and is the one the command opens.
    s.recent.add("/s/gone.tlx");
    s.commands.runCommand(kCmdRecentFile);  // the first entry, "/s/gone.tlx"
    EXPECT_EQ(s.prompts.messages, Strings{"/s/gone.tlx was not found."});
    EXPECT_EQ(s.recent.entries(), Strings{"/s/bea.tlx"});
    // The same command now reaches Bea's file, because the entry that failed has been removed and
    // the next has moved up.
    s.commands.runCommand(kCmdRecentFile);
    EXPECT_EQ(s.doc.StudentName(), "Bea");
    // Opening a file already in the list does not enter it twice.
    EXPECT_EQ(s.recent.entries(), Strings{"/s/bea.tlx"});
}

TEST(ScoreCommands, ARecentEntryAsksOnlyTheSaveChangesQuestion) {
    Scores s;
    s.storeFile("/s/bea.tlx", "Bea", 70);
    s.recent.add("/s/bea.tlx");
    s.scoreSomething();
    s.prompts.answers = {R::Cancel};
    s.commands.runCommand(kCmdRecentFile);
    EXPECT_EQ(s.prompts.messages, Strings{kSaveChanges});
    EXPECT_EQ(s.doc.StudentName(), "Ann");
    // Cancel left the entry in its place, so the same command can be run again; No gives up Ann's
    // scores and loads the file.
    s.prompts.answers = {R::No};
    s.commands.runCommand(kCmdRecentFile);
    EXPECT_EQ(s.doc.StudentName(), "Bea");
}

// A name of 10 MB: the file opens and saves it whole, while the statistics'
// caption and the name entry take its first 255 characters.
TEST(ScoreCommands, AHugeNameIsKeptWholeAndShownCut) {
    Scores s;
    // The part to be shown is all n and the rest all x, so a cut one character too early or too
    // late would be seen.
    const std::string huge = std::string(kShownNameLength, 'n') + std::string(10 * 1024 * 1024, 'x');
    s.storeFile("/s/huge.tlx", huge, 70);
    const std::vector<std::uint8_t> asRead = s.files.files.at("/s/huge.tlx");
    s.commands.openFile("/s/huge.tlx");
    EXPECT_TRUE(s.prompts.messages.empty());
    EXPECT_EQ(s.doc.StudentName(), huge);
    const std::string shown(kShownNameLength, 'n');

    s.commands.runCommand(kCmdIndividualScores);
    ASSERT_EQ(s.prompts.statistics.size(), 1u);
    EXPECT_EQ(s.prompts.statistics[0].caption, "Individual Score Statistics - " + shown);

    // With the file gone, the bytes compared below can only be those Save has written.
    s.files.files.erase("/s/huge.tlx");
    s.doc.modified = true;
    s.commands.runCommand(kCmdSave);
    EXPECT_EQ(s.files.files.at("/s/huge.tlx"), asRead);

    // The name entry is given the cut name. Cancelling must not put that back into the document,
    // or the rest of the name would be lost.
    s.prompts.names = {std::nullopt};
    s.commands.runCommand(kCmdSaveAs);
    EXPECT_EQ(s.prompts.nameInitials, Strings{shown});
    EXPECT_EQ(s.doc.StudentName(), huge) << "a cancelled name entry changes nothing";
}

TEST(ScoreCommands, StatisticsShowEveryRowByItsControls) {
    Scores s;
    s.commands.runCommand(kCmdIndividualScores);
    ASSERT_EQ(s.prompts.statistics.size(), 1u);
    const FieldTexts& fresh = s.prompts.statistics[0];
    EXPECT_EQ(fresh.caption, "Individual Score Statistics");
    // A percentage and a time for each of twelve drills.
    EXPECT_EQ(fresh.fields.size(), 24u);
    for (const StatisticsRow& row : StatisticsRows()) {
        EXPECT_EQ(fresh.fields.at(row.percentId), "0");
        // A drill without a time shows dashes instead of 0:00.
        EXPECT_EQ(fresh.fields.at(row.timeId), "- - : - -");
    }
    s.doc.StudentName() = "Ann";
    s.doc.score(DrillKind::BassGuitarToNote) = {75, 95};
    // Builds the texts without opening the dialog.
    const FieldTexts named = s.commands.statistics();
    EXPECT_EQ(named.caption, "Individual Score Statistics - Ann");
    EXPECT_EQ(named.fields.at(1120), "95");
    EXPECT_EQ(named.fields.at(1122), "1:15");
    // The test changed the document directly, without setting the flag, so this shows that the
    // statistics do not set it either.
    EXPECT_FALSE(s.doc.modified);
}

// Key Signature's table, kept and asked a name for, shows last.
TEST(ScoreCommands, TopTenShowsATablePerDrillKeySignatureLast) {
    Scores s;
    TopScoreTable t;
    // 3615 seconds are 60 minutes and 15 seconds. The expected text is "0:15", as the hour is not
    // shown.
    t.time[0] = 3615;
    t.name[0] = "Ann";
    SaveTopScores(s.store, DrillKind::GrandStaff, t);
    // The same table goes to two drills, so both pages must show Ann, while the first page, with
    // nothing stored, shows dashes.
    SaveTopScores(s.store, DrillKind::KeySignature, t);
    s.commands.runCommand(kCmdTopTenScores);
    ASSERT_EQ(s.prompts.topTen.size(), 1u);
    const auto& pages = s.prompts.topTen[0];
    ASSERT_EQ(pages.size(), 12u);
    EXPECT_EQ(pages[2].caption, "Grand Staff");
    // The rows' control ids count from 1, the table's arrays from 0.
    EXPECT_EQ(pages[2].fields.at(TopTenTimeId(1)), "0:15");
    EXPECT_EQ(pages[2].fields.at(TopTenNameId(1)), "Ann");
    EXPECT_EQ(pages[0].fields.at(TopTenTimeId(1)), "- - : - -");
    EXPECT_EQ(pages[0].fields.at(TopTenNameId(10)), "");
    EXPECT_EQ(pages[11].caption, "Key Signature");
    EXPECT_EQ(pages[11].fields.at(TopTenNameId(1)), "Ann");
    EXPECT_EQ(pages[11].fields.at(TopTenTimeId(2)), "- - : - -");
    // Drops the writes made by the two saves above, so that only those of the command would be
    // left.
    s.store.writes.clear();
    s.commands.runCommand(kCmdTopTenScores);
    EXPECT_TRUE(s.store.writes.empty());  // showing the tables writes nothing
}

}  // namespace
}  // namespace tonalis
