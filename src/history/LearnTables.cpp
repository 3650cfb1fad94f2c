/*
 * Keeps the students' item memories and fluency runs in SQLite, and holds the schema steps that
 * make their tables. The free functions prepare one Statement, bind its values, step it and return
 * a SQLite result code, without opening a transaction. The HistoryDb methods wrap them: writes go
 * through inTransaction, which commits or rolls back as a whole, and a failed load of memories or
 * fluency runs gives an empty list. Item times are stored as ISO text and come back as seconds
 * through ParseIsoUtc.
 */
#include "history/LearnTables.h"

#include "history/SqliteLibrary.h"

#include <cstdio>

#include "history/HistoryDb.h"

namespace tonalis {

// This must run before kSchemaV3, which copies item_memory and then drops it. The key here has no
// student yet; SQLite cannot change a primary key in place, so the next step builds a new table
// and renames it.
const char* const kSchemaV2 = R"sql(
CREATE TABLE item_memory (
    drill TEXT NOT NULL,
    item TEXT NOT NULL,
    stability REAL NOT NULL,
    difficulty REAL NOT NULL,
    last_review TEXT NOT NULL,
    due TEXT NOT NULL,
    learning_step INTEGER NOT NULL,
    PRIMARY KEY (drill, item)
) WITHOUT ROWID;
CREATE TABLE fluency_runs (
    id INTEGER PRIMARY KEY,
    student TEXT,
    drill TEXT NOT NULL,
    started_at TEXT NOT NULL,
    right_answers INTEGER NOT NULL,
    answers INTEGER NOT NULL,
    seconds REAL NOT NULL
);
CREATE INDEX fluency_runs_by_drill ON fluency_runs (drill, started_at);
)sql";

// Students on one computer: each item's memory is the student's. A file
// whose runs are all one student's gives that student the memories it
// holds; any other's go to the runs without a name. The per-day sums are
// made again with the student in them when the file is next written.
const char* const kSchemaV3 = R"sql(
CREATE TABLE item_memory_by_student (
    student TEXT NOT NULL,
    drill TEXT NOT NULL,
    item TEXT NOT NULL,
    stability REAL NOT NULL,
    difficulty REAL NOT NULL,
    last_review TEXT NOT NULL,
    due TEXT NOT NULL,
    learning_step INTEGER NOT NULL,
    PRIMARY KEY (student, drill, item)
) WITHOUT ROWID;
INSERT INTO item_memory_by_student
    SELECT (SELECT CASE WHEN COUNT(DISTINCT IFNULL(student, '')) = 1 THEN MAX(IFNULL(student, '')) ELSE '' END
            FROM runs),
           drill, item, stability, difficulty, last_review, due, learning_step FROM item_memory;
DROP TABLE item_memory;
ALTER TABLE item_memory_by_student RENAME TO item_memory;
DROP TRIGGER IF EXISTS answers_add_to_days;
DROP TRIGGER IF EXISTS answers_leave_days;
DROP TRIGGER IF EXISTS runs_leave_days;
DROP TABLE IF EXISTS item_days;
DROP TABLE IF EXISTS confusion_days;
CREATE INDEX runs_by_student ON runs (student, started_at);
)sql";

namespace {

// Owns one prepared statement and finalizes it on every way out of a function. Callers check
// prepared() before they bind or step. It is not copyable, since two owners would finalize the
// same statement.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = Sqlite().prepareV2(db, sql, -1, &s_, nullptr); }
    ~Statement() { Sqlite().finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    int prepared() const { return rc_; }
    sqlite3_stmt* get() const { return s_; }
    void text(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so a temporary such as the result of
        // IsoUtc may be passed. Parameters count from 1, while columns count from 0.
        Sqlite().bindText(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    std::string column(int i) const {
        const auto* t = Sqlite().columnText(s_, i);
        // A NULL column reads as an empty string; where the two differ in meaning, the caller
        // checks the column type first, as LoadFluencyRuns does.
        return t ? reinterpret_cast<const char*>(t) : std::string();
    }

private:
    sqlite3_stmt* s_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    // Rounds down for negative years too: year -1 belongs to era -1, which keeps yoe within 0 to
    // 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: 1 March gives 0 and 1 January gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 is the count from 0000-03-01 to 1970-01-01. For
    // 1970-01-01 itself, era 4 gives 584388 and doe is 135080, so the result is 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

std::optional<std::int64_t> ParseIsoUtc(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    // %n is not counted among the six fields and is reached only after the Z has matched; without
    // the Z, used stays 0 and the text is refused. Comparing it with the size refuses trailing
    // text.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
        used != static_cast<int>(text.size()) || text.size() != 20)
        return std::nullopt;
    // A second of 60, a leap second, is let through and becomes the first second of the next
    // minute.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
    return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + s;
}

// Appends to out, so rows read before an error are still in it; itemMemories clears them.
int LoadItemMemories(sqlite3* db, const std::string& student, const std::string& drill,
                     std::vector<StoredItemMemory>& out) {
    Statement st(db,
                 "SELECT item, stability, difficulty, last_review, due, learning_step FROM item_memory "
                 "WHERE drill = ?1 AND student = ?2");
    if (st.prepared() != SQLITE_OK) return st.prepared();
    st.text(1, drill);
    st.text(2, student);
    int rc = SQLITE_ROW;
    while ((rc = Sqlite().step(st.get())) == SQLITE_ROW) {
        const auto last = ParseIsoUtc(st.column(3));
        const auto due = ParseIsoUtc(st.column(4));
        // The tests below are negated comparisons so that a NaN would fail them as well. The model
        // needs a stability above zero, as it divides by it.
        const double stability = Sqlite().columnDouble(st.get(), 1);
        const double difficulty = Sqlite().columnDouble(st.get(), 2);
        // Another program's row the model cannot use: the item starts anew.
        if (!last || !due || !(stability > 0) || !(difficulty >= 1 && difficulty <= 10)) continue;
        StoredItemMemory m;
        m.item = st.column(0);
        m.memory.state = {stability, difficulty};
        m.memory.lastReview = *last;
        m.memory.due = *due;
        const int step = Sqlite().columnInt(st.get(), 5);
        // Review uses the step as an index into kLearningStepsS, so a stored step must be brought
        // into range: with two steps, 5 becomes 1, and any negative value becomes -1, scheduled in
        // days.
        m.memory.step = step < 0 ? -1 : std::min(step, static_cast<int>(kLearningStepsS.size()) - 1);
        out.push_back(std::move(m));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Replaces the row with the same student, drill and item, and leaves rows not in the list alone;
// if an item comes twice, the later one stays. On a failure the rows already written are undone
// only by the caller's rollback.
int SaveItemMemories(sqlite3* db, const std::string& student, const std::string& drill,
                     const std::vector<StoredItemMemory>& items) {
    Statement st(db,
                 "INSERT OR REPLACE INTO item_memory (drill, item, stability, difficulty, last_review, due, "
                 "learning_step, student) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    if (st.prepared() != SQLITE_OK) return st.prepared();
    for (const StoredItemMemory& m : items) {
        // SQLite refuses new values on a statement that has been stepped, so each round resets it
        // first; on the first round this does nothing.
        Sqlite().reset(st.get());
        st.text(1, drill);
        st.text(2, m.item);
        Sqlite().bindDouble(st.get(), 3, m.memory.state.stability);
        Sqlite().bindDouble(st.get(), 4, m.memory.state.difficulty);
        st.text(5, IsoUtc(m.memory.lastReview));
        st.text(6, IsoUtc(m.memory.due));
        Sqlite().bindInt(st.get(), 7, m.memory.step);
        st.text(8, student);
        if (const int rc = Sqlite().step(st.get()); rc != SQLITE_DONE) return rc;
    }
    return SQLITE_OK;
}

int InsertFluencyRun(sqlite3* db, const FluencyRunRecord& run) {
    Statement st(db,
                 "INSERT INTO fluency_runs (student, drill, started_at, right_answers, answers, seconds) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    if (st.prepared() != SQLITE_OK) return st.prepared();
    // A parameter left unbound is NULL, so a run without a student is stored as NULL and not as an
    // empty name.
    if (run.student) st.text(1, *run.student);
    st.text(2, run.drill);
    st.text(3, run.startedAt);
    Sqlite().bindInt(st.get(), 4, run.right);
    Sqlite().bindInt(st.get(), 5, run.answered);
    Sqlite().bindDouble(st.get(), 6, run.seconds);
    const int rc = Sqlite().step(st.get());
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The ISO text has a fixed width, so sorting it as text sorts by time; the id settles runs that
// start in the same second.
int LoadFluencyRuns(sqlite3* db, const std::string& drill, std::vector<FluencyRunRecord>& out) {
    Statement st(db,
                 "SELECT student, started_at, right_answers, answers, seconds FROM fluency_runs WHERE drill = ?1 "
                 "ORDER BY started_at, id");
    if (st.prepared() != SQLITE_OK) return st.prepared();
    st.text(1, drill);
    int rc = SQLITE_ROW;
    while ((rc = Sqlite().step(st.get())) == SQLITE_ROW) {
        FluencyRunRecord r;
        if (Sqlite().columnType(st.get(), 0) != SQLITE_NULL) r.student = st.column(0);
        r.drill = drill;
        r.startedAt = st.column(1);
        r.right = Sqlite().columnInt(st.get(), 2);
        r.answered = Sqlite().columnInt(st.get(), 3);
        r.seconds = Sqlite().columnDouble(st.get(), 4);
        out.push_back(std::move(r));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace tonalis

namespace tonalis {

// The step must return a SQLite code, not a bool, since SQLITE_OK is 0. BEGIN IMMEDIATE takes the
// write lock at the start, so a busy file shows before any work is done.
template <class Step>
bool HistoryDb::inTransaction(Step step) {
    if (!writable()) return false;
    problem_ = HistoryProblem::None;
    if (!exec("BEGIN IMMEDIATE")) return false;
    if (const int rc = step(); rc != SQLITE_OK) {
        noteFailure(rc);
        Sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    // A COMMIT that fails because the file is busy leaves the transaction open; without the
    // rollback the next BEGIN would fail.
    if (!exec("COMMIT")) {
        Sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

std::vector<StoredItemMemory> HistoryDb::itemMemories(const std::string& drill, const std::string& student) {
    std::vector<StoredItemMemory> out;
    if (db_ && LoadItemMemories(db_, student, drill, out) != SQLITE_OK) out.clear();
    return out;
}

bool HistoryDb::saveItemMemories(const std::string& drill, const std::vector<StoredItemMemory>& items,
                                 const std::string& student) {
    // The free functions take the student before the drill, the reverse of these methods. Both are
    // strings, so the compiler would not notice a swap.
    return inTransaction([&] { return SaveItemMemories(db_, student, drill, items); });
}

bool HistoryDb::addFluencyRun(const FluencyRunRecord& run) {
    return inTransaction([&] { return InsertFluencyRun(db_, run); });
}

std::vector<FluencyRunRecord> HistoryDb::fluencyRuns(const std::string& drill) {
    std::vector<FluencyRunRecord> out;
    if (db_ && LoadFluencyRuns(db_, drill, out) != SQLITE_OK) out.clear();
    return out;
}

std::vector<PracticeSpan> HistoryDb::practiceSpans(const std::optional<std::string>& student) {
    std::vector<PracticeSpan> out;
    if (!db_) return out;
    Statement st(db_, "SELECT started_at, seconds FROM runs WHERE ?1 IS NULL OR IFNULL(student, '') = ?1");
    if (st.prepared() != SQLITE_OK) return out;
    // Left unbound, ?1 is NULL and the query gives the runs of all students; an empty name picks
    // the runs without one.
    if (student) st.text(1, *student);
    while (Sqlite().step(st.get()) == SQLITE_ROW)
        if (const auto start = ParseIsoUtc(st.column(0))) out.push_back({*start, Sqlite().columnDouble(st.get(), 1)});
    return out;
}

}  // namespace tonalis
