/*
 * Gives tests a scratch directory that lives as long as its object, single values read from a
 * database file, and made-up runs with predictable mistakes. Queries open their own read-only
 * connection each time, so they neither create nor change the file.
 */
#pragma once

// A temporary folder for history files, and a way to look into one with
// plain SQL.

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "history/HistoryDb.h"

namespace tonalis::testing {

struct TempFolder {
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tonalis-history-XXXXXX").string();
        // mkdtemp fills in the X's inside tmpl's own buffer, so tmpl then holds the real name.
        path = mkdtemp(tmpl.data()) ? tmpl : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        // With an error_code, a failed removal doesn't throw out of the destructor.
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

// One value of a query on the file, as text; "NULL" for a null.
inline std::string Query(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // Stays "error" if opening or preparing fails, or no row comes back.
    std::string out = "error";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            const auto* t = sqlite3_column_text(st, 0);
            // Copied now, since finalizing the statement frees SQLite's text.
            out = t ? reinterpret_cast<const char*>(t) : "NULL";
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

inline RunRecord MakeRun(const std::string& drill, const std::string& startedAt, int answers, int wrongEvery = 0) {
    RunRecord r;
    r.drill = drill;
    r.startedAt = startedAt;
    r.outcome = "finished";
    r.naming = "letters";
    for (int i = 0; i < answers; ++i) {
        // With wrongEvery 3, answers 3 and 6 of 7 are wrong, leaving correct at 5; 0 means no
        // mistakes.
        const bool right = wrongEvery == 0 || (i + 1) % wrongEvery != 0;
        r.answers.push_back({"E4 treble", "E4", right ? "E" : "F", right, 1000 + i, "button"});
        r.correct += right ? 1 : 0;
    }
    r.items = answers;
    r.seconds = answers * 1.5;
    return r;
}

}  // namespace tonalis::testing
