#pragma once

// The practice history file: an SQLite database of runs and their answers,
// with a stable schema that users may query. Plain C++ over the sqlite3
// library; nothing here throws. Every failure is kept as a problem the
// caller can show, and the drill goes on without the history.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "history/LearnTables.h"
#include "history/PracticeDays.h"

struct sqlite3;

namespace tonalis {

inline constexpr int kHistorySchemaVersion = 3;

struct AnswerRecord {
    std::string item;
    std::string expected;
    std::optional<std::string> given;  // nothing for a time-out
    bool correct = false;
    int responseMs = 0;
    std::string input;
};

struct RunRecord {
    std::optional<std::string> student;  // UTF-8; nothing for a run without a name
    std::string drill;                   // DrillKind name
    std::string startedAt;               // ISO 8601 UTC, "2026-05-01T14:03:09Z"
    bool testMode = false;
    std::string outcome;  // finished, stopped, time_up
    int items = 0;        // answers given
    int correct = 0;
    double seconds = 0;
    int range = 0;
    std::string naming;  // letters, solfege, numbers
    std::optional<int> timeLimitS;
    int flashS = 0;
    bool showNote = true;
    std::optional<std::string> clef;  // key signatures only
    // The key signature drill's mode; a note drill's content beyond its own
    // notes ("sharps and flats, custom range").
    std::optional<std::string> mode;
    std::vector<AnswerRecord> answers;
};

// Why the history is not being written.
enum class HistoryProblem {
    None,
    CannotOpen,  // the folder or file cannot be created or opened
    ReadOnly,    // the file or its folder cannot be written
    Full,        // the disk is full
    Locked,      // another program held the file past the wait
    IoError,     // the system reported a read or write error
    Newer,       // made by a newer version of the program: read only
};

// The words after "Practice history is not being saved: ".
std::string ProblemReason(HistoryProblem problem);

// Why a file was set aside.
enum class SetAsideReason {
    Damaged,      // pages that cannot be read, or a main file emptied under its journal
    NotAHistory,  // an SQLite file without the history's tables
};

struct HistoryOptions {
    // How long a write waits for another instance that holds the file.
    int busyTimeoutMs = 2000;
    // Tests pick an SQLite VFS here; empty: the system's default.
    std::string vfs;
};

// A period of the statistics: runs started at or after `since` (ISO 8601
// UTC); empty: all. `student` narrows them to one student's runs, "" for
// the runs without a name; nothing takes every student's.
struct Period {
    Period() = default;
    Period(std::string from, std::optional<std::string> whose = std::nullopt)
        : since(std::move(from)), student(std::move(whose)) {}
    std::string since;
    std::optional<std::string> student;
};

// The key the history keeps a student under: the name, or "" for none.
inline std::string StudentKey(const std::optional<std::string>& student) { return student.value_or(std::string()); }

struct RunPoint {
    std::int64_t id = 0;
    std::string startedAt;
    int items = 0;
    int correct = 0;
    double seconds = 0;
    int percent() const { return items > 0 ? correct * 100 / items : 0; }
    double secondsPerItem() const { return items > 0 ? seconds / items : 0; }
};

struct ItemStat {
    std::string item;
    int answers = 0;
    int wrong = 0;
    // Mean response of the answers given (time-outs left out); nothing when
    // every answer timed out.
    std::optional<double> meanMs;
    double errorRate() const { return answers > 0 ? static_cast<double>(wrong) / answers : 0; }
};

struct Confusion {
    std::string expected;
    std::string given;
    int count = 0;
};

// One row of the CSV export.
struct ExportRow {
    std::int64_t runId = 0;
    std::string startedAt;
    std::optional<std::string> student;
    std::string drill;
    bool testMode = false;
    std::string outcome;
    int seq = 0;
    AnswerRecord answer;
};

class HistoryDb {
public:
    // Opens the file at path, creating it and its folder when missing, and
    // brings its schema up to date. A damaged file is set aside and a new
    // one started; a newer one is opened for reading only.
    HistoryDb(std::string path, HistoryOptions options = {});
    ~HistoryDb();
    HistoryDb(const HistoryDb&) = delete;
    HistoryDb& operator=(const HistoryDb&) = delete;

    const std::string& path() const { return path_; }
    // The problem of the last open or write; None when all is well.
    HistoryProblem problem() const { return problem_; }
    bool readable() const { return db_ != nullptr; }
    bool writable() const { return db_ != nullptr && !readOnly_; }
    // "wal" or "delete".
    std::string journalMode() const;
    int schemaVersion();
    // Where the last damaged file was put; empty when none was.
    const std::string& setAsidePath() const { return setAside_; }
    SetAsideReason setAsideReason() const { return setAsideReason_; }
    // Opens the file again when it could not be opened at all (a folder
    // made writable since); true when it can be read.
    bool retryOpen();

    // Writes the runs in one transaction; all or none. False with problem()
    // telling why.
    bool write(std::span<const RunRecord> runs);

    std::vector<RunPoint> runSeries(const std::string& drill, const Period& period);
    std::vector<ItemStat> itemStats(const std::string& drill, const Period& period);
    std::vector<Confusion> confusions(const std::string& drill, const Period& period, int limit);
    // The drills that have runs, most recently practised first; of one
    // student's runs when given.
    std::vector<std::string> drills(const std::optional<std::string>& student = std::nullopt);
    // Every student with runs or fluency tests, as StudentKey gives them,
    // most recently practised first.
    std::vector<std::string> students();
    // Every answer of every run, in the order they were given.
    void exportRows(const std::function<void(const ExportRow&)>& row);
    // Removes every run and answer, and with them the item memories and
    // fluency tests.
    bool clear();

    // Learn practice's memory of each item of a drill for a student (a
    // StudentKey); empty when there is none or it cannot be read.
    std::vector<StoredItemMemory> itemMemories(const std::string& drill, const std::string& student = {});
    // Stores these items' memories in one transaction; false with problem()
    // telling why.
    bool saveItemMemories(const std::string& drill, const std::vector<StoredItemMemory>& items,
                          const std::string& student = {});
    bool addFluencyRun(const FluencyRunRecord& run);
    // A drill's fluency tests, oldest first.
    std::vector<FluencyRunRecord> fluencyRuns(const std::string& drill);
    // The start and length of every run of every drill; of one student's
    // runs when given.
    std::vector<PracticeSpan> practiceSpans(const std::optional<std::string>& student = std::nullopt);

private:
    void open();
    void close();
    bool openConnection(int flags);
    bool prepareSchema();
    bool migrate();
    void chooseJournal();
    // Sets a damaged file aside and starts a fresh one; false when that
    // failed too.
    bool recoverFromDamage();
    // Copies the runs that the set-aside file and its journal still hold.
    void salvage(const std::string& aside);
    // True, noting it as damage, when the main file was emptied while its
    // journal holds pages.
    bool emptiedUnderJournal();
    // True when the path no longer names the file the connection opened
    // (another file moved over it, or it was removed).
    bool replacedSinceOpen() const;
    // Lets go of the replaced file and opens the path as at start; the runs
    // of the replaced file go into the new one when it begins empty. False
    // when they could not be copied out: the replaced file is kept then.
    bool reopenReplaced();
    // Copies the runs of the history file at path into this one.
    void copyRunsFrom(const std::string& path);
    // The history's own tables, as the statements read and write them.
    bool hasHistoryTables();
    // SQLite's check of every page and of the indexes against their tables.
    bool structureIntact();
    // Records the problem of an SQLite result code; true when it was damage.
    bool noteFailure(int rc);
    bool exec(const char* sql);
    bool failed(int rc);
    bool writeRuns(std::span<const RunRecord> runs);
    // The per-day sums of the statistics, added to a file that lacks them.
    void prepareAggregates();
    template <class Body>
    bool withRecovery(Body body);
    // Runs a step of Learn's tables in a write transaction of its own.
    template <class Step>
    bool inTransaction(Step step);

    std::string path_;
    HistoryOptions options_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    bool damaged_ = false;
    bool aggregates_ = false;
    bool foreign_ = false;        // damage that is no history at all
    bool inJournalOnly_ = false;  // damage whose runs are in the journal
    HistoryProblem problem_ = HistoryProblem::None;
    std::string setAside_;
    // The device and inode of the file the connection opened.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> identity_;
    SetAsideReason setAsideReason_ = SetAsideReason::Damaged;
};

// ISO 8601 UTC text of a time in seconds since 1970.
std::string IsoUtc(std::int64_t secondsSinceEpoch);

}  // namespace tonalis
