/*
 * Fills one table of SQLite function pointers from the library loaded at run time and hands the
 * same table to every caller. The table counts as loaded only when each listed function was found,
 * so callers must check that flag before using a pointer.
 */
#include "history/SqliteLibrary.h"

#include "settings/LazyLibrary.h"

namespace tonalis {

const SqliteLibrary& Sqlite() {
    static const SqliteLibrary sqlite = [] {
        SqliteLibrary s;
        void* library = LoadLibraryNow(TONALIS_SQLITE_LIBRARY);
        // Returns the table with its null pointers and loaded still false; the result is kept, so
        // later calls do not try again.
        if (!library) return s;
        bool all = true;
        const auto bind = [&](const char* name, auto& into) {
            BindSymbol(library, name, into);
            // One missing function turns this false for good, whatever is bound after it.
            all = all && into;
        };
        bind("sqlite3_open_v2", s.openV2);
        bind("sqlite3_close_v2", s.closeV2);
        bind("sqlite3_extended_result_codes", s.extendedResultCodes);
        bind("sqlite3_busy_timeout", s.busyTimeout);
        bind("sqlite3_db_config", s.dbConfig);
        bind("sqlite3_db_readonly", s.dbReadonly);
        bind("sqlite3_errcode", s.errcode);
        bind("sqlite3_exec", s.exec);
        bind("sqlite3_last_insert_rowid", s.lastInsertRowid);
        bind("sqlite3_prepare_v2", s.prepareV2);
        bind("sqlite3_finalize", s.finalize);
        bind("sqlite3_step", s.step);
        bind("sqlite3_reset", s.reset);
        bind("sqlite3_clear_bindings", s.clearBindings);
        bind("sqlite3_bind_double", s.bindDouble);
        bind("sqlite3_bind_int", s.bindInt);
        bind("sqlite3_bind_int64", s.bindInt64);
        bind("sqlite3_bind_null", s.bindNull);
        bind("sqlite3_bind_text", s.bindText);
        bind("sqlite3_column_bytes", s.columnBytes);
        bind("sqlite3_column_double", s.columnDouble);
        bind("sqlite3_column_int", s.columnInt);
        bind("sqlite3_column_int64", s.columnInt64);
        bind("sqlite3_column_text", s.columnText);
        bind("sqlite3_column_type", s.columnType);
        // Set after the last bind, so a function added to the table must be bound above to count.
        s.loaded = all;
        return s;
    }();
    return sqlite;
}

}  // namespace tonalis
