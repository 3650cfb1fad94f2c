#pragma once

// Version 2 of the history file: each item's memory for Learn practice, and
// the fluency tests. Plain SQL over the sqlite3 library, inside the caller's
// transactions.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/MemoryModel.h"

struct sqlite3;

namespace tonalis {

// The statements that bring a version-1 file to version 2, and a version-2
// file to version 3.
extern const char* const kSchemaV2;
extern const char* const kSchemaV3;

struct StoredItemMemory {
    std::string item;
    ItemMemory memory;
};

struct FluencyRunRecord {
    std::optional<std::string> student;
    std::string drill;
    std::string startedAt;  // ISO 8601 UTC
    int right = 0;
    int answered = 0;
    double seconds = 0;
};

// Seconds since 1970 of an ISO 8601 UTC time as IsoUtc writes it; nothing
// for any other text.
std::optional<std::int64_t> ParseIsoUtc(const std::string& text);

// SQLite result codes. Rows whose times do not read are left out.
// `student` as StudentKey gives it.
int LoadItemMemories(sqlite3* db, const std::string& student, const std::string& drill,
                     std::vector<StoredItemMemory>& out);
int SaveItemMemories(sqlite3* db, const std::string& student, const std::string& drill,
                     const std::vector<StoredItemMemory>& items);
int InsertFluencyRun(sqlite3* db, const FluencyRunRecord& run);
// Oldest first.
int LoadFluencyRuns(sqlite3* db, const std::string& drill, std::vector<FluencyRunRecord>& out);

}  // namespace tonalis
