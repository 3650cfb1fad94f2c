#pragma once

// Per-day, per-item sums of the answers, kept beside the runs and answers so
// that the statistics of a long history read a few thousand rows instead of
// every answer. Triggers in the file keep them up to date on every insert
// and delete, whichever program writes; a file without them gets them, and
// the sums of what it holds, the first time it is opened for writing. The
// schema version is left alone: the sums are derived, and a program that
// knows nothing of them still reads and writes the file.

#include <cstdint>
#include <string>

#include "history/HistoryDb.h"

struct sqlite3;

namespace tonalis {

// Adds the sums and their triggers to a writable file that lacks them, in
// one transaction. False, with nothing changed, when that fails.
bool PrepareAggregates(sqlite3* db);
// Whether the file has them (a read-only one may not).
bool HasAggregates(sqlite3* db);

// The statements of the statistics over the sums. Their parameters: ?1 the
// drill, ?2 the period's start, ?3 the day the period starts on (the sums of
// the later days are taken whole), ?4 the end of that day (its runs are
// counted one answer at a time); ?5 the limit of the confusions; ?6 the
// student (a StudentKey), null for every student.
extern const char* const kItemStatsFromAggregates;
extern const char* const kConfusionsFromAggregates;

// ?3 and ?4 for a period starting at `since` (ISO 8601; empty: all).
struct PeriodDays {
    std::string firstWholeDayAfter;
    std::string partDayEnd;
};
PeriodDays DaysOfPeriod(const std::string& since);

// This program adds a run's answers to the sums in one step, a row per item,
// instead of the trigger's one per answer: inside the transaction that writes
// runs, the trigger is taken out first and put back before the commit, so no
// other connection ever sees it missing. SQLite's result codes.
int PauseAnswerTrigger(sqlite3* db);
int AddRunToSums(sqlite3* db, const RunRecord& run);
int ResumeAnswerTrigger(sqlite3* db);

// Removes every run, answer and sum, inside the caller's transaction: the
// triggers would take the sums apart one answer at a time.
bool ClearWithAggregates(sqlite3* db);

}  // namespace tonalis
