/*
 * Keeps daily sums of answers and confusions in two tables, and holds the SQL that fills, corrects
 * and reads them. PrepareAggregates() builds the tables from the stored answers and then sets the
 * triggers. A writer of whole runs calls PauseAnswerTrigger(), AddRunToSums() per run and
 * ResumeAnswerTrigger() in one transaction. The trigger, the backfill and AddRunToSums() must
 * count by the same rules, because the delete trigger subtracts by them later.
 */
#include "history/HistoryAggregates.h"

#include "history/SqliteLibrary.h"

#include <map>
#include <utility>

namespace tonalis {

namespace {

// A run's answers count on the day the run started, as the periods take runs,
// and under its student ("" for a run without a name).
constexpr const char* kTables = R"sql(
CREATE TABLE IF NOT EXISTS item_days (
    drill TEXT NOT NULL,
    day TEXT NOT NULL,
    student TEXT NOT NULL,
    item TEXT NOT NULL,
    answers INTEGER NOT NULL,
    wrong INTEGER NOT NULL,
    timed INTEGER NOT NULL,
    response_ms INTEGER NOT NULL,
    PRIMARY KEY (drill, day, student, item)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS confusion_days (
    drill TEXT NOT NULL,
    day TEXT NOT NULL,
    student TEXT NOT NULL,
    expected TEXT NOT NULL,
    given TEXT NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (drill, day, student, expected, given)
) WITHOUT ROWID;
)sql";

// `timed` counts the answers given (time-outs have no response to average).
// A run's answers go before the run: deleting the run deletes them first,
// while the run still says which sums they are in.
constexpr const char* kAddTrigger = R"sql(
CREATE TRIGGER IF NOT EXISTS answers_add_to_days AFTER INSERT ON answers BEGIN
    INSERT INTO item_days (drill, day, student, item, answers, wrong, timed, response_ms)
        SELECT r.drill, substr(r.started_at, 1, 10), IFNULL(r.student, ''), NEW.item, 1, NEW.correct = 0,
               NEW.given IS NOT NULL, CASE WHEN NEW.given IS NOT NULL THEN NEW.response_ms ELSE 0 END
        FROM runs r WHERE r.id = NEW.run_id
        ON CONFLICT (drill, day, student, item) DO UPDATE SET answers = answers + 1, wrong = wrong + excluded.wrong,
            timed = timed + excluded.timed, response_ms = response_ms + excluded.response_ms;
    INSERT INTO confusion_days (drill, day, student, expected, given, count)
        SELECT r.drill, substr(r.started_at, 1, 10), IFNULL(r.student, ''), NEW.expected, NEW.given, 1
        FROM runs r WHERE r.id = NEW.run_id AND NEW.correct = 0 AND NEW.given IS NOT NULL
        ON CONFLICT (drill, day, student, expected, given) DO UPDATE SET count = count + 1;
END;
)sql";

// Takes off exactly what the insert added. A sum may fall to zero and its row stays; the reading
// statements leave such rows out with HAVING. If the run is already gone, the subquery gives NULL
// and no sum changes, so answers must be deleted while their run exists.
constexpr const char* kTriggers = R"sql(
CREATE TRIGGER IF NOT EXISTS answers_leave_days AFTER DELETE ON answers BEGIN
    UPDATE item_days SET answers = answers - 1, wrong = wrong - (OLD.correct = 0),
        timed = timed - (OLD.given IS NOT NULL),
        response_ms = response_ms - CASE WHEN OLD.given IS NOT NULL THEN OLD.response_ms ELSE 0 END
    WHERE (drill, day, student) =
        (SELECT drill, substr(started_at, 1, 10), IFNULL(student, '') FROM runs WHERE id = OLD.run_id)
        AND item = OLD.item;
    UPDATE confusion_days SET count = count - 1
    WHERE OLD.correct = 0 AND OLD.given IS NOT NULL
        AND (drill, day, student) =
            (SELECT drill, substr(started_at, 1, 10), IFNULL(student, '') FROM runs WHERE id = OLD.run_id)
        AND expected = OLD.expected AND given = OLD.given;
END;
CREATE TRIGGER IF NOT EXISTS runs_leave_days BEFORE DELETE ON runs BEGIN
    DELETE FROM answers WHERE run_id = OLD.id;
END;
)sql";

// Names all three triggers, so whoever runs this must create both kAddTrigger and kTriggers again.
constexpr const char* kDropTriggers = R"sql(
DROP TRIGGER IF EXISTS answers_add_to_days;
DROP TRIGGER IF EXISTS answers_leave_days;
DROP TRIGGER IF EXISTS runs_leave_days;
)sql";

// Has no ON CONFLICT clause, so both tables must be empty: PrepareAggregates() drops and recreates
// them first.
constexpr const char* kBackfill = R"sql(
INSERT INTO item_days (drill, day, student, item, answers, wrong, timed, response_ms)
    SELECT r.drill, substr(r.started_at, 1, 10), IFNULL(r.student, ''), a.item, COUNT(*), SUM(a.correct = 0),
           SUM(a.given IS NOT NULL), SUM(CASE WHEN a.given IS NOT NULL THEN a.response_ms ELSE 0 END)
    FROM runs r JOIN answers a ON a.run_id = r.id GROUP BY 1, 2, 3, 4;
INSERT INTO confusion_days (drill, day, student, expected, given, count)
    SELECT r.drill, substr(r.started_at, 1, 10), IFNULL(r.student, ''), a.expected, a.given, COUNT(*)
    FROM runs r JOIN answers a ON a.run_id = r.id WHERE a.correct = 0 AND a.given IS NOT NULL
    GROUP BY 1, 2, 3, 4, 5;
)sql";

// Adds a run's totals to the day's row: 10 answers stored and 5 more give 15. The student is bound
// last, as ?8, whatever its place in the key.
constexpr const char* kAddItem = R"sql(
INSERT INTO item_days (drill, day, item, answers, wrong, timed, response_ms, student)
    VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)
    ON CONFLICT (drill, day, student, item) DO UPDATE SET answers = answers + excluded.answers,
        wrong = wrong + excluded.wrong, timed = timed + excluded.timed,
        response_ms = response_ms + excluded.response_ms
)sql";

constexpr const char* kAddConfusion = R"sql(
INSERT INTO confusion_days (drill, day, expected, given, count, student) VALUES (?1, ?2, ?3, ?4, ?5, ?6)
    ON CONFLICT (drill, day, student, expected, given) DO UPDATE SET count = count + excluded.count
)sql";

// One item's totals within a run, in the units of an item_days row; responseMs covers only the
// answers counted in timed.
struct ItemSum {
    std::int64_t answers = 0, wrong = 0, timed = 0, responseMs = 0;
};

// SQLITE_TRANSIENT makes SQLite copy the text, so v may go away before the statement is stepped.
void BindText(sqlite3_stmt* st, int i, const std::string& v) {
    Sqlite().bindText(st, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}

bool Exec(sqlite3* db, const char* sql) { return Sqlite().exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// For callers that must pass on SQLite's code and not just success or failure.
int ExecCode(sqlite3* db, const char* sql) { return Sqlite().exec(db, sql, nullptr, nullptr, nullptr); }

// Prepares sql, lets body bind and step it, and finalises it.
template <class Body>
int WithStatement(sqlite3* db, const char* sql, Body body) {
    sqlite3_stmt* st = nullptr;
    int rc = Sqlite().prepareV2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = body(st);
    // Runs after a failed prepare too: st is then null, which sqlite3_finalize accepts.
    Sqlite().finalize(st);
    return rc;
}

}  // namespace

// For a period from 2026-05-01T14:03:09Z, the first half takes the sums from 2026-05-02 on. The
// second half counts single answers of runs from 14:03:09 to the end of 2026-05-01, so a run at
// 13:00 that day stays out. No day is in both halves.
const char* const kItemStatsFromAggregates = R"sql(
SELECT item, SUM(n), SUM(w), SUM(t), SUM(ms) FROM (
    SELECT item, answers AS n, wrong AS w, timed AS t, response_ms AS ms FROM item_days
    WHERE drill = ?1 AND day > ?3 AND (?6 IS NULL OR student = ?6)
    UNION ALL
    SELECT a.item, 1, a.correct = 0, a.given IS NOT NULL, CASE WHEN a.given IS NOT NULL THEN a.response_ms ELSE 0 END
    FROM runs r JOIN answers a ON a.run_id = r.id
    WHERE r.drill = ?1 AND r.started_at >= ?2 AND r.started_at < ?4 AND (?6 IS NULL OR IFNULL(r.student, '') = ?6)
) GROUP BY item HAVING SUM(n) > 0 ORDER BY item
)sql";

// Splits the period as the item statement does. Pairs with equal totals are sorted by their texts,
// so the limit cuts at the same place each time.
const char* const kConfusionsFromAggregates = R"sql(
SELECT expected, given, SUM(n) AS total FROM (
    SELECT expected, given, count AS n FROM confusion_days
    WHERE drill = ?1 AND day > ?3 AND (?6 IS NULL OR student = ?6)
    UNION ALL
    SELECT a.expected, a.given, 1 FROM runs r JOIN answers a ON a.run_id = r.id
    WHERE r.drill = ?1 AND r.started_at >= ?2 AND r.started_at < ?4 AND a.correct = 0 AND a.given IS NOT NULL
        AND (?6 IS NULL OR IFNULL(r.student, '') = ?6)
) GROUP BY expected, given HAVING total > 0 ORDER BY total DESC, expected, given LIMIT ?5
)sql";

// Without a start both fields stay empty: every day sorts after ?3 and no time sorts before ?4, so
// the sums alone supply the whole history.
PeriodDays DaysOfPeriod(const std::string& since) {
    if (since.empty()) return {};
    // "2026-05-01T14:03:09Z": every time of that day sorts below "2026-05-01U".
    const std::string day = since.substr(0, 10);
    return {day, day + "U"};
}

bool HasAggregates(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (Sqlite().prepareV2(db,
                           "SELECT COUNT(*) FROM sqlite_schema WHERE (type = 'table' AND name IN "
                           "('item_days', 'confusion_days')) OR (type = 'trigger' AND name IN "
                           "('answers_add_to_days', 'answers_leave_days', 'runs_leave_days'))",
                           -1, &st, nullptr) != SQLITE_OK) {
        Sqlite().finalize(st);
        return false;
    }
    // Two tables and three triggers make 5. With a trigger missing the sums may have gone stale,
    // so a part of the set counts as none.
    const bool all = Sqlite().step(st) == SQLITE_ROW && Sqlite().columnInt(st, 0) == 5;
    Sqlite().finalize(st);
    if (!all) return false;
    // An older file's sums have no student: a file opened only for reading
    // keeps them, and they are not read.
    const bool perStudent =
        Sqlite().prepareV2(db, "SELECT i.student, c.student FROM item_days i, confusion_days c LIMIT 0", -1, &st,
                           nullptr) == SQLITE_OK;
    // Only the prepare matters: it fails if either table lacks the student column. The statement
    // is not stepped.
    Sqlite().finalize(st);
    return perStudent;
}

bool PrepareAggregates(sqlite3* db) {
    if (HasAggregates(db)) return true;
    // Takes the write lock at once, so no other connection can add an answer between the backfill
    // and the triggers.
    if (!Exec(db, "BEGIN IMMEDIATE")) return false;
    // Whatever part an interrupted older attempt left is built again whole.
    const bool ok = Exec(db, kDropTriggers) && Exec(db, "DROP TABLE IF EXISTS item_days") &&
                    Exec(db, "DROP TABLE IF EXISTS confusion_days") && Exec(db, kTables) && Exec(db, kBackfill) &&
                    Exec(db, kAddTrigger) && Exec(db, kTriggers) && Exec(db, "COMMIT");
    // Undoes the dropped tables and triggers as well, so the file is as it was before the attempt.
    if (!ok) Exec(db, "ROLLBACK");
    return ok;
}

int PauseAnswerTrigger(sqlite3* db) { return ExecCode(db, "DROP TRIGGER IF EXISTS answers_add_to_days"); }

int ResumeAnswerTrigger(sqlite3* db) { return ExecCode(db, kAddTrigger); }

// Groups the run's answers in memory, then writes one row per item and one per confused pair. Item
// C answered right in 800 ms, wrong as D in 1200 ms and once timed out as wrong gives 3 answers, 2
// wrong, 2 timed and 2000 ms, with one confusion.
int AddRunToSums(sqlite3* db, const RunRecord& run) {
    std::map<std::string, ItemSum> items;
    std::map<std::pair<std::string, std::string>, std::int64_t> confusions;
    for (const AnswerRecord& a : run.answers) {
        ItemSum& s = items[a.item];
        ++s.answers;
        s.wrong += a.correct ? 0 : 1;
        if (a.given) {
            ++s.timed;
            s.responseMs += a.responseMs;
            // A time-out is wrong but names no other answer, so it makes no confusion.
            if (!a.correct) ++confusions[{a.expected, *a.given}];
        }
    }
    const std::string day = run.startedAt.substr(0, 10);
    // Must equal the IFNULL(student, '') of the triggers, or a later delete would not find these
    // rows.
    const std::string student = StudentKey(run.student);
    int rc = WithStatement(db, kAddItem, [&](sqlite3_stmt* st) {
        for (const auto& [item, s] : items) {
            BindText(st, 1, run.drill);
            BindText(st, 2, day);
            BindText(st, 3, item);
            Sqlite().bindInt64(st, 4, s.answers);
            Sqlite().bindInt64(st, 5, s.wrong);
            Sqlite().bindInt64(st, 6, s.timed);
            Sqlite().bindInt64(st, 7, s.responseMs);
            BindText(st, 8, student);
            if (const int r = Sqlite().step(st); r != SQLITE_DONE) return r;
            // SQLite refuses new bindings on a stepped statement until it is reset. Old values
            // need no clearing, as each round binds all eight.
            Sqlite().reset(st);
        }
        return SQLITE_OK;
    });
    if (rc != SQLITE_OK || confusions.empty()) return rc;
    return WithStatement(db, kAddConfusion, [&](sqlite3_stmt* st) {
        for (const auto& [pair, count] : confusions) {
            BindText(st, 1, run.drill);
            BindText(st, 2, day);
            BindText(st, 3, pair.first);
            BindText(st, 4, pair.second);
            Sqlite().bindInt64(st, 5, count);
            BindText(st, 6, student);
            if (const int r = Sqlite().step(st); r != SQLITE_DONE) return r;
            Sqlite().reset(st);
        }
        return SQLITE_OK;
    });
}

// Leaves the transaction to the caller, who must roll back on false: the triggers may be gone by
// then.
bool ClearWithAggregates(sqlite3* db) {
    return Exec(db, kDropTriggers) && Exec(db, "DELETE FROM answers") && Exec(db, "DELETE FROM runs") &&
           Exec(db, "DELETE FROM item_days") && Exec(db, "DELETE FROM confusion_days") && Exec(db, kAddTrigger) &&
           Exec(db, kTriggers);
}

}  // namespace tonalis
