// The history's troubles that pass or that the user mends, on a real file
// system of the test's own with file modes that bind: the runs met by the
// trouble wait in memory, go with the first write that succeeds, and the
// status bar says so; a file that is no history, or that lost its main file
// under its journal, is set aside and what it holds is kept.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "../support/Fakes.h"
#include "../support/FileModes.h"
#include "../support/FullDisk.h"
#include "HistoryFixture.h"
#include "drills/clef/ClefDrill.h"
#include "history/PracticeHistory.h"

namespace tonalis {
namespace {

namespace fs = std::filesystem;
using testing::Query;

constexpr std::int64_t kNow = 1'800'000'000;

// One start of the program: its history, told what the status bar shows.
struct Session {
    explicit Session(const std::string& path)
        : history({path,
                   {.busyTimeoutMs = 0, .vfs = {}},
                   [] { return kNow; },
                   [] { return std::optional<std::string>("Ann"); },
                   &profile}),
          kind(TrebleClefTraits()) {
        ApplyStartupSettings(settings);
        history.setWarningSink([this](const std::string& text) { told.push_back(text); });
    }
    // A run of two answers, as the engine tells it.
    void practise() {
        history.runStarted(kind, settings);
        history.itemAnswered({14, AnswerInput::Button, 'C', Verdict::Right, 900});
        history.itemAnswered({16, AnswerInput::Key, 'F', Verdict::Wrong, 1400});
        history.runEnded(RunOutcome::Finished, 2300);
    }
    testing::MemoryProfileStore profile;
    PracticeHistory history;
    ClefDrill kind;
    Settings settings;
    std::vector<std::string> told;
};

struct Place {
    explicit Place(testing::FullFileSystem& d) : disk(d), folder(d.file("data")), path(folder + "/history.sqlite") {
        fs::create_directories(folder);
    }
    std::string runs() const { return Query(path, "SELECT count(*) FROM runs"); }
    testing::FullFileSystem& disk;
    std::string folder;
    std::string path;
};

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The text with every "%path" put as the file's path.
std::string WithPath(std::string text, const std::string& path) {
    for (auto at = text.find("%path"); at != std::string::npos; at = text.find("%path", at + path.size()))
        text.replace(at, 5, path);
    return text;
}

// An SQLite file made by other means than the history's.
bool MakeFile(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    const bool made =
        sqlite3_open(path.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return made;
}

// The files set aside beside the history, without their journals.
std::vector<std::string> SetAside(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.find(".damaged-") != std::string::npos && !name.ends_with("-wal")) out.push_back(e.path().string());
    }
    return out;
}

TEST(HistoryRecovery, RunsMetByATroubleAreWrittenOnceItIsMended) {
    const testing::ModesBind modes;
    if (!modes.binding()) GTEST_SKIP() << "file modes do not bind: " << modes.whyNot();
    const struct Case {
        const char* what;
        // Before the program starts: false when the case cannot be made.
        std::function<bool(Place&)> before;
        // After it started, before its first run.
        std::function<bool(Place&, Session&)> trouble;
        const char* told;  // the start of what the first run tells; "%path" is the file's
        std::function<void(Place&)> mend;
        bool restart;  // the program is started again after mending
        int runs;      // in the file at the end
        std::vector<std::string> toldAfter;
    } cases[] = {
        {"a read-only file, made writable and the program started again",
         [](Place& p) {
             Session(p.path).practise();
             return ::chmod(p.path.c_str(), 0444) == 0;
         },
         {},
         "Practice history is not being saved: its file or folder is read-only.",
         [](Place& p) { ::chmod(p.path.c_str(), 0644); },
         true,
         2,
         {}},
        {"a read-only file, made writable while the program runs",
         [](Place& p) {
             Session(p.path).practise();
             return ::chmod(p.path.c_str(), 0444) == 0;
         },
         {},
         "Practice history is not being saved: its file or folder is read-only.",
         [](Place& p) { ::chmod(p.path.c_str(), 0644); },
         false,
         3,
         {"Practice history saved again"}},
        {"a folder that cannot hold the file, made writable",
         [](Place& p) { return ::chmod(p.folder.c_str(), 0555) == 0; },
         {},
         "Practice history is not being saved: its file cannot be created or opened.",
         [](Place& p) { ::chmod(p.folder.c_str(), 0755); },
         false,
         2,
         {"Practice history saved again"}},
        {"a full disk, freed",
         [](Place& p) {
             Session(p.path).practise();
             return true;
         },
         [](Place& p, Session& s) { return s.history.database() && p.disk.fill(); },
         "Practice history is not being saved: the disk is full.",
         [](Place& p) { ::unlink(p.disk.file("filler").c_str()); },
         false,
         3,
         {"Practice history saved again"}},
        {"an SQLite file of another program at the history's version",
         [](Place& p) { return MakeFile(p.path, "PRAGMA user_version = 1; CREATE TABLE x (a)"); },
         {},
         "%path is not a practice history. It was set aside as %path.damaged-",
         {},
         false,
         2,
         {}},
        {"an SQLite file of another program without a version",
         [](Place& p) { return MakeFile(p.path, "CREATE TABLE x (a)"); },
         {},
         "%path is not a practice history. It was set aside as %path.damaged-",
         {},
         false,
         2,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::FullFileSystem disk(1024 * 1024);
        if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
        Place place(disk);
        ASSERT_TRUE(c.before(place));
        auto session = std::make_unique<Session>(place.path);
        if (c.trouble) {
            ASSERT_TRUE(c.trouble(place, *session));
        }
        session->practise();
        ASSERT_EQ(session->told.size(), 1u);
        EXPECT_TRUE(StartsWith(session->told[0], WithPath(c.told, place.path))) << session->told[0];
        if (c.mend) c.mend(place);
        if (c.restart) session = std::make_unique<Session>(place.path);
        const std::size_t before = c.restart ? 0 : 1;
        session->practise();
        EXPECT_EQ(session->history.pendingRuns(), 0u);
        EXPECT_EQ(
            std::vector<std::string>(session->told.begin() + static_cast<std::ptrdiff_t>(before), session->told.end()),
            c.toldAfter);
        session.reset();
        EXPECT_EQ(place.runs(), std::to_string(c.runs));
        // A file that was no history is kept as it was.
        for (const std::string& aside : SetAside(place.folder)) {
            EXPECT_EQ(Query(aside, "SELECT count(*) FROM x"), "0");
        }
    }
}

// The main file emptied from outside while the program runs, and the program
// killed later: the runs in the journal were dropped at the next start.
TEST(HistoryRecovery, AMainFileEmptiedUnderItsJournalIsSetAsideAndItsRunsKept) {
    for (const int runsAfterEmptying : {1, 0}) {
        SCOPED_TRACE(runsAfterEmptying);
        testing::TempFolder dir;
        const std::string path = dir.file("history.sqlite");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Session s(path);
            for (int i = 0; i < 3; ++i) s.practise();
            if (::truncate(path.c_str(), 0) != 0) ::_exit(1);
            for (int i = 0; i < runsAfterEmptying; ++i) s.practise();
            ::kill(::getpid(), SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        Session s(path);
        s.practise();
        EXPECT_EQ(Query(path, "SELECT count(*) FROM runs"), std::to_string(3 + runsAfterEmptying + 1));
        EXPECT_EQ(Query(path, "SELECT count(*) FROM answers"), std::to_string(2 * (3 + runsAfterEmptying + 1)));
        EXPECT_EQ(Query(path, "PRAGMA integrity_check"), "ok");
        // Set aside by the run after the emptying, or else at the next start.
        const std::vector<std::string> aside = SetAside(dir.path);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::file_size(aside[0]), 0u);
        EXPECT_GT(fs::file_size(aside[0] + "-wal"), 0u) << "the journal goes with its file";
        const std::vector<std::string> told =
            runsAfterEmptying ? std::vector<std::string>{}
                              : std::vector<std::string>{"The practice history file was damaged. It was set aside as " +
                                                         aside[0] + " and a new one begun."};
        EXPECT_EQ(s.told, told);
    }
}

// Another file moved over the history while the program runs: its own
// journal, left beside the path, must never be read over that file.
TEST(HistoryRecovery, AFileMovedOverTheHistoryIsTakenAsAtStart) {
    const struct Case {
        const char* what;
        // Puts the other file at the path; false when it cannot be made.
        std::function<bool(const testing::TempFolder&, const std::string&)> replace;
        const char* told;  // the start of what the next run tells; "%path" is the file's
        int runs;          // in the file at the path at the end
    } cases[] = {
        {"an SQLite file of another program",
         [](const testing::TempFolder& dir, const std::string& path) {
             const std::string other = dir.file("other.db");
             return MakeFile(other, "CREATE TABLE notes (a, b); INSERT INTO notes VALUES (1, 2)") &&
                    ::rename(other.c_str(), path.c_str()) == 0;
         },
         "%path is not a practice history. It was set aside as %path.damaged-", 3 + 1},
        {"nothing: the file was removed",
         [](const testing::TempFolder&, const std::string& path) { return ::unlink(path.c_str()) == 0; }, nullptr,
         3 + 1},
        {"another history, taken as it is",
         [](const testing::TempFolder& dir, const std::string& path) {
             const std::string other = dir.file("other.sqlite");
             Session(other).practise();
             return ::rename(other.c_str(), path.c_str()) == 0;
         },
         nullptr, 1 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder dir;
        const std::string path = dir.file("history.sqlite");
        {
            Session s(path);
            for (int i = 0; i < 3; ++i) s.practise();
            ASSERT_GT(fs::file_size(path + "-wal"), 0u) << "the runs wait in the journal";
            ASSERT_TRUE(c.replace(dir, path));
            s.practise();
            EXPECT_EQ(s.history.pendingRuns(), 0u);
            if (c.told) {
                ASSERT_EQ(s.told.size(), 1u);
                EXPECT_TRUE(StartsWith(s.told[0], WithPath(c.told, path))) << s.told[0];
            } else {
                EXPECT_EQ(s.told, std::vector<std::string>{});
            }
            EXPECT_EQ(Query(path, "SELECT count(*) FROM runs"), std::to_string(c.runs));
        }
        EXPECT_EQ(Query(path, "SELECT count(*) FROM runs"), std::to_string(c.runs));
        EXPECT_EQ(Query(path, "PRAGMA integrity_check"), "ok");
        const std::vector<std::string> aside = SetAside(dir.path);
        ASSERT_EQ(aside.size(), c.told ? 1u : 0u);
        for (const std::string& file : aside) {
            // Set aside as it was: none of the history's pages went into it.
            EXPECT_EQ(Query(file, "SELECT a || ',' || b FROM notes"), "1,2");
            EXPECT_EQ(Query(file, "SELECT count(*) FROM sqlite_master"), "1");
            EXPECT_FALSE(fs::exists(file + "-wal"));
        }
    }
}

}  // namespace
}  // namespace tonalis
