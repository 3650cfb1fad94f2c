/*
 * Keeps practice runs and their answers in one SQLite file and reads them back as series, item
 * figures, confusions and export rows. open() looks for an emptied file, connects, brings the
 * schema up to date, checks the structure and prepares the sums, in that order. Afterwards db_,
 * readOnly_ and problem_ tell what can be done. noteFailure() sorts errors: damage sets damaged_,
 * the rest set problem_. The query methods, write() and clear() work through withRecovery(), which
 * sets a damaged file aside, starts a new one and repeats the work once.
 */
#include "history/HistoryDb.h"

#include "history/HistoryAggregates.h"
#include "history/LearnTables.h"
#include "settings/Translate.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include "history/SqliteLibrary.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace tonalis {

namespace {

namespace fs = std::filesystem;

// Version 1: the runs and their answers.
constexpr const char* kSchemaV1 = R"sql(
CREATE TABLE runs (
    id INTEGER PRIMARY KEY,
    student TEXT,
    drill TEXT NOT NULL,
    started_at TEXT NOT NULL,
    test_mode INTEGER NOT NULL,
    outcome TEXT NOT NULL,
    items INTEGER NOT NULL,
    correct INTEGER NOT NULL,
    seconds REAL NOT NULL,
    "range" INTEGER NOT NULL,
    naming TEXT NOT NULL,
    time_limit_s INTEGER,
    flash_s INTEGER NOT NULL,
    show_note INTEGER NOT NULL,
    clef TEXT,
    mode TEXT
);
CREATE INDEX runs_by_drill ON runs (drill, started_at);
CREATE TABLE answers (
    run_id INTEGER NOT NULL REFERENCES runs (id) ON DELETE CASCADE,
    seq INTEGER NOT NULL,
    item TEXT NOT NULL,
    expected TEXT NOT NULL,
    given TEXT,
    correct INTEGER NOT NULL,
    response_ms INTEGER NOT NULL,
    input TEXT NOT NULL,
    PRIMARY KEY (run_id, seq)
) WITHOUT ROWID;
)sql";

// The columns of version 1 that the program reads and writes, but the run's id.
constexpr const char* kRunColumns =
    "student, drill, started_at, test_mode, outcome, items, correct, seconds, \"range\", naming, time_limit_s, "
    "flash_s, show_note, clef, mode";
// The order is that of the numbered binds in writeRuns(). copyRunsFrom() uses the same list on
// both sides of its INSERT ... SELECT, so the columns match by position.
constexpr const char* kAnswerColumns = "run_id, seq, item, expected, given, correct, response_ms, input";

// Migration n takes a file from version n to n + 1; version 2 adds Learn
// practice's item memories and the fluency tests, version 3 keeps the
// memories and the per-day sums per student.
const char* const kMigrations[] = {kSchemaV1, kSchemaV2, kSchemaV3};
// migrate() indexes the array by version, so a raised version without its script must not build.
static_assert(std::size(kMigrations) == kHistorySchemaVersion);

// A prepared statement that finalises itself.
class Stmt {
public:
    Stmt(sqlite3* db, const char* sql) {
        if (db) rc_ = Sqlite().prepareV2(db, sql, -1, &s_, nullptr);
    }
    ~Stmt() {
        if (s_) Sqlite().finalize(s_);
    }
    // A copy would finalise the same statement a second time.
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    explicit operator bool() const { return s_ != nullptr; }
    // A statement made without a connection has no SQLite code of its own and reports
    // SQLITE_ERROR, so a failed prepare is not taken for success.
    int prepareResult() const { return s_ ? SQLITE_OK : (rc_ == SQLITE_OK ? SQLITE_ERROR : rc_); }

    void bind(int i, const std::string& v) {
        Sqlite().bindText(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    void bind(int i, const std::optional<std::string>& v) {
        if (v)
            bind(i, *v);
        else
            Sqlite().bindNull(s_, i);
    }
    void bind(int i, std::int64_t v) { Sqlite().bindInt64(s_, i, v); }
    void bind(int i, int v) { Sqlite().bindInt(s_, i, v); }
    void bind(int i, bool v) { Sqlite().bindInt(s_, i, v ? 1 : 0); }
    void bind(int i, double v) { Sqlite().bindDouble(s_, i, v); }
    void bind(int i, const std::optional<int>& v) {
        if (v)
            bind(i, *v);
        else
            Sqlite().bindNull(s_, i);
    }
    int step() { return Sqlite().step(s_); }
    // Clearing the bindings makes a parameter that is not bound again read as NULL, not as the
    // last row's value.
    void reset() {
        Sqlite().reset(s_);
        Sqlite().clearBindings(s_);
    }

    // NULL reads as empty text. The length comes from SQLite, so text with a zero byte inside is
    // not cut short.
    std::string text(int col) const {
        const auto* p = Sqlite().columnText(s_, col);
        return p ? std::string(reinterpret_cast<const char*>(p),
                               static_cast<std::size_t>(Sqlite().columnBytes(s_, col)))
                 : std::string();
    }
    // Keeps NULL apart from empty text: a null answer is a time-out, a null student a run without
    // a name.
    std::optional<std::string> optText(int col) const {
        if (Sqlite().columnType(s_, col) == SQLITE_NULL) return std::nullopt;
        return text(col);
    }
    int integer(int col) const { return Sqlite().columnInt(s_, col); }
    std::int64_t int64(int col) const { return Sqlite().columnInt64(s_, col); }
    double real(int col) const { return Sqlite().columnDouble(s_, col); }
    bool isNull(int col) const { return Sqlite().columnType(s_, col) == SQLITE_NULL; }

private:
    sqlite3_stmt* s_ = nullptr;
    int rc_ = SQLITE_OK;
};

// ?1 the drill, ?2 the period's start, ?3 and ?4 its days, ?6 its student.
void bindPeriod(Stmt& st, const std::string& drill, const Period& period) {
    // ?5 is left to confusions(). The statements used without sums do not mention ?3 and ?4, but
    // they do use ?6, so these numbers are still in range for binding.
    const PeriodDays days = DaysOfPeriod(period.since);
    st.bind(1, drill);
    st.bind(2, period.since);
    st.bind(3, days.firstWholeDayAfter);
    st.bind(4, days.partDayEnd);
    st.bind(6, period.student);
}

bool IsDamage(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xFF is 11, SQLITE_CORRUPT.
    const int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// File systems where SQLite's shared-memory index of the WAL is unsafe.
bool OnNetworkFileSystem(const std::string& folder) {
    struct statfs st {};
    // A folder that cannot be examined counts as local; chooseJournal() then tries WAL and still
    // checks the reply.
    if (statfs(folder.c_str(), &st) != 0) return false;
    const auto type = static_cast<unsigned long>(st.f_type);
    constexpr unsigned long kNfs = 0x6969, kSmb = 0x517B, kCifs = 0xFF534D42, kSmb2 = 0xFE534D42;
    return type == kNfs || type == kSmb || type == kCifs || type == kSmb2;
}

std::string FolderOf(const std::string& path) {
    const fs::path p(path);
    // A bare file name has no parent path, and its folder is the current one.
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

// A journal of this size or less has a header at most and no pages to recover.
constexpr std::uintmax_t kWalHeaderBytes = 32;

// SQLite makes the journal and its shared-memory index with the main file's
// mode. A file once read-only leaves them read-only, and they keep the file
// read-only after the user made it writable again: they take its mode back.
void MendCompanionModes(const std::string& path) {
    struct stat main {};
    // Does nothing if the main file is missing or its owner may not write it: read-only companions
    // are then in keeping with it.
    if (::stat(path.c_str(), &main) != 0 || !(main.st_mode & S_IWUSR)) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = path + suffix;
        struct stat st {};
        // Skips companions that are missing, already writable or owned by another user, whose mode
        // an ordinary process may not change.
        if (::stat(companion.c_str(), &st) != 0 || (st.st_mode & S_IWUSR) || st.st_uid != ::geteuid()) continue;
        ::chmod(companion.c_str(), main.st_mode & 07777);
    }
}

// The page size of a WAL journal; 0 when its header does not give one.
std::uint32_t WalPageSize(const std::string& wal) {
    std::ifstream in(wal, std::ios::binary);
    unsigned char header[kWalHeaderBytes] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    // The size is stored with its highest byte first, at offset 8: bytes 00 00 10 00 give 4096.
    const std::uint32_t size = (std::uint32_t(header[8]) << 24) | (std::uint32_t(header[9]) << 16) |
                               (std::uint32_t(header[10]) << 8) | header[11];
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 5000 & 4999
    // is not.
    const bool powerOfTwo = size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
    return powerOfTwo ? size : 0;
}

}  // namespace

std::string ProblemReason(HistoryProblem problem) {
    switch (problem) {
        case HistoryProblem::None: return {};
        case HistoryProblem::CannotOpen: return TONALIS_TEXT("Messages", "its file cannot be created or opened.");
        case HistoryProblem::ReadOnly: return TONALIS_TEXT("Messages", "its file or folder is read-only.");
        case HistoryProblem::Full: return TONALIS_TEXT("Messages", "the disk is full.");
        case HistoryProblem::Locked: return TONALIS_TEXT("Messages", "another program keeps its file locked.");
        case HistoryProblem::IoError: return TONALIS_TEXT("Messages", "the disk reported an error.");
        case HistoryProblem::Newer:
            return TONALIS_TEXT("Messages", "its file was made by a newer version of Tonalis and is only read.");
    }
    // Reached only by a value outside the cases above. Without a default label the compiler can
    // warn when a new problem has no text.
    return {};
}

// Second 0 gives "1970-01-01T00:00:00Z". With four-digit years the fixed width makes text order
// the order of time.
std::string IsoUtc(std::int64_t secondsSinceEpoch) {
    const auto t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// Does not report failure by itself: callers learn of it from the state that open() leaves.
HistoryDb::HistoryDb(std::string path, HistoryOptions options) : path_(std::move(path)), options_(std::move(options)) {
    open();
}

HistoryDb::~HistoryDb() { close(); }

// May be called repeatedly, since db_ is null after the first time.
void HistoryDb::close() {
    if (db_) Sqlite().closeV2(db_);
    db_ = nullptr;
}

// Lets go of the old connection first, so after a failure db_ is null and the reason has gone
// through noteFailure().
bool HistoryDb::openConnection(int flags) {
    close();
    // Without the library the file is as one that cannot be opened.
    if (!Sqlite().loaded) return failed(SQLITE_CANTOPEN);
    sqlite3* db = nullptr;
    const int rc = Sqlite().openV2(path_.c_str(), &db, flags | SQLITE_OPEN_FULLMUTEX,
                                   options_.vfs.empty() ? nullptr : options_.vfs.c_str());
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it must be closed all
        // the same.
        Sqlite().closeV2(db);
        noteFailure(rc);
        return false;
    }
    db_ = db;
    identity_.reset();
    // Device and inode identify the file itself, not its path; replacedSinceOpen() compares them
    // later.
    if (struct stat st{}; ::stat(path_.c_str(), &st) == 0)
        identity_ = std::pair<std::uint64_t, std::uint64_t>(st.st_dev, st.st_ino);
    // Gives finer codes from here on, which is why the checks below look at the low byte.
    Sqlite().extendedResultCodes(db_, 1);
    Sqlite().busyTimeout(db_, options_.busyTimeoutMs);
    return true;
}

void HistoryDb::open() {
    problem_ = HistoryProblem::None;
    readOnly_ = false;
    std::error_code ec;
    // An error here is not reported: if the folder is really missing, opening the file fails next
    // and gives the reason.
    fs::create_directories(FolderOf(path_), ec);
    MendCompanionModes(path_);
    // SQLite would delete a journal beside an empty main file, runs and all.
    if (emptiedUnderJournal()) {
        // A reason found during recovery is kept; CannotOpen only fills the gap.
        if (!recoverFromDamage() && problem_ == HistoryProblem::None) problem_ = HistoryProblem::CannotOpen;
        return;
    }
    if (!openConnection(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
        // A file we may not write can still be shown.
        const HistoryProblem why = problem_;
        if (fs::exists(path_, ec) && openConnection(SQLITE_OPEN_READONLY)) readOnly_ = true;
        // A file that opens for reading was merely not writable, so CannotOpen becomes ReadOnly.
        // Other reasons, such as Locked, stay as they were.
        problem_ = why == HistoryProblem::CannotOpen && readOnly_ ? HistoryProblem::ReadOnly : why;
        return;
    }
    if (Sqlite().dbReadonly(db_, "main") == 1) {
        // SQLite fell back to reading: a read-only file or file system.
        readOnly_ = true;
        // Version 0 is a file without a history and -1 one that cannot be read: there is nothing
        // to show in either.
        if (schemaVersion() < 1) close();
        problem_ = HistoryProblem::ReadOnly;
        return;
    }
    if (!prepareSchema()) {
        if (damaged_ && recoverFromDamage()) return;
        if (problem_ == HistoryProblem::None) problem_ = HistoryProblem::CannotOpen;
        // Keep the connection for reading when it can still read.
        if (schemaVersion() < 1) close();
        readOnly_ = true;
        return;
    }
    // SQLite finds damage only on the pages a statement touches: a broken
    // index took new runs while they stayed out of every chart. The file is
    // checked once here, before anything is written (some 20 ms for years
    // of practice).
    if (!readOnly_ && !structureIntact()) {
        damaged_ = true;
        if (!recoverFromDamage() && problem_ == HistoryProblem::None) problem_ = HistoryProblem::CannotOpen;
    }
    // After a successful recovery the sums are already there, and this only confirms them.
    prepareAggregates();
}

void HistoryDb::prepareAggregates() {
    // Without the sums the statistics read every answer: slower, not wrong.
    if (db_ && !readOnly_) PrepareAggregates(db_);
    // Asks the file instead of relying on the attempt above, so a read-only file that already has
    // sums uses them too.
    aggregates_ = db_ && HasAggregates(db_);
}

bool HistoryDb::structureIntact() {
    sqlite3_stmt* st = nullptr;
    // The argument stops the check at the first problem. A sound file gives the single row "ok".
    if (Sqlite().prepareV2(db_, "PRAGMA integrity_check(1)", -1, &st, nullptr) != SQLITE_OK) {
        Sqlite().finalize(st);
        return false;
    }
    const unsigned char* verdict = Sqlite().step(st) == SQLITE_ROW ? Sqlite().columnText(st, 0) : nullptr;
    // Compared before the finalise, which frees the text that verdict points to.
    const bool ok = verdict && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok";
    Sqlite().finalize(st);
    return ok;
}

// Returns true for a usable file, including one of a newer version that is only read. On false,
// damaged_ tells open() whether to set the file aside.
bool HistoryDb::prepareSchema() {
    int version = schemaVersion();
    if (version < 0) return false;
    if (version > kHistorySchemaVersion) {
        // A later program's file: read it, never write or migrate it.
        if (!openConnection(SQLITE_OPEN_READONLY)) return false;
        readOnly_ = true;
        problem_ = HistoryProblem::Newer;
        return true;
    }
    // The version number is a field any program may set, so the tables and columns are checked as
    // well.
    if (version > 0 && !hasHistoryTables()) return false;
    // Another program's tables without a version: set aside before the
    // journal mode is written into the file.
    if (version == 0) {
        Stmt st(db_, "SELECT count(*) FROM sqlite_master");
        if (!st) return failed(st.prepareResult());
        const int rc = st.step();
        if (rc != SQLITE_ROW) return failed(rc);
        if (st.integer(0) > 0) {
            // damaged_ sends the file to recoverFromDamage(); foreign_ changes the reason given
            // for setting it aside.
            damaged_ = foreign_ = true;
            return false;
        }
    }
    // Comes before migrate(), because SQLite cannot switch into or out of WAL inside a
    // transaction.
    chooseJournal();
    if (version < kHistorySchemaVersion && !migrate()) return false;
    // Belongs to the connection, not the file, and has no effect inside a transaction, so it is
    // set after each opening once the migration is committed.
    exec("PRAGMA foreign_keys = ON");
    return true;
}

// Only prepares the two statements: SQLite looks up every table and column name then, without
// reading a row.
bool HistoryDb::hasHistoryTables() {
    const std::string runs = std::string("SELECT id, ") + kRunColumns + " FROM runs";
    const std::string answers = std::string("SELECT ") + kAnswerColumns + " FROM answers";
    for (const std::string& sql : {runs, answers}) {
        Stmt st(db_, sql.c_str());
        if (st) continue;
        // No such table or column: some other program's file.
        if ((st.prepareResult() & 0xFF) == SQLITE_ERROR)
            damaged_ = foreign_ = true;
        else
            noteFailure(st.prepareResult());
        return false;
    }
    return true;
}

bool HistoryDb::emptiedUnderJournal() {
    std::error_code ec;
    // A missing file sets ec and so is not taken for an emptied one.
    if (fs::file_size(path_, ec) != 0 || ec) return false;
    const std::uintmax_t journal = fs::file_size(path_ + "-wal", ec);
    if (ec || journal <= kWalHeaderBytes) return false;
    damaged_ = inJournalOnly_ = true;
    return true;
}

bool HistoryDb::replacedSinceOpen() const {
    if (!db_ || !identity_) return false;
    struct stat st {};
    // A file that is gone counts as replaced. Other errors do not, as they say nothing about which
    // file is there.
    if (::stat(path_.c_str(), &st) != 0) return errno == ENOENT;
    return std::pair<std::uint64_t, std::uint64_t>(st.st_dev, st.st_ino) != *identity_;
}

bool HistoryDb::reopenReplaced() {
    // The connection still reads the replaced file and its journal: their
    // runs are copied out before the journal is let go of.
    const std::string carry = path_ + ".carry";
    auto removeCarry = [&] {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(carry + suffix, ignored);
    };
    // Clears what an interrupted attempt may have left, since VACUUM INTO refuses a target that
    // already has content.
    removeCarry();
    bool carried = false;
    {
        Stmt st(db_, "VACUUM INTO ?1");
        if (st) {
            st.bind(1, carry);
            const int rc = st.step();
            // failed() returns false, so this records the error and leaves carried unset.
            carried = rc == SQLITE_DONE || failed(rc);
        } else {
            noteFailure(st.prepareResult());
        }
    }
    if (!carried) {
        removeCarry();
        if (problem_ == HistoryProblem::None) problem_ = HistoryProblem::IoError;
        return false;
    }
    // The journal must never be read over, or checkpointed into, the file
    // now at the path.
    Sqlite().dbConfig(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Asked before close(), as the answer needs the connection.
    const bool wal = journalMode() == "wal";
    close();
    std::error_code ignored;
    if (wal) {
        fs::remove(path_ + "-wal", ignored);
        fs::remove(path_ + "-shm", ignored);
    }
    open();
    if (writable()) {
        Stmt runs(db_, "SELECT count(*) FROM runs");
        // Copies only into a history without runs: the copied runs keep their ids, which could
        // clash with ids already there.
        if (runs && runs.step() == SQLITE_ROW && runs.integer(0) == 0) copyRunsFrom(carry);
    }
    removeCarry();
    // True means the old runs were carried out and the path opened again, not that the file can be
    // written; write() asks writable() as well.
    return true;
}

// Tries only when there is no connection. A file open for reading alone counts as success.
bool HistoryDb::retryOpen() {
    if (!db_) open();
    return readable();
}

// Gives 0 for a file that has no version yet and -1 when it cannot be read, with the cause noted.
int HistoryDb::schemaVersion() {
    if (!db_) return -1;
    Stmt st(db_, "PRAGMA user_version");
    if (!st) {
        noteFailure(st.prepareResult());
        return -1;
    }
    const int rc = st.step();
    if (rc != SQLITE_ROW) {
        noteFailure(rc);
        return -1;
    }
    return st.integer(0);
}

void HistoryDb::chooseJournal() {
    const bool network = OnNetworkFileSystem(FolderOf(path_));
    if (!network) {
        Stmt st(db_, "PRAGMA journal_mode = WAL");
        // SQLite answers with the mode now in force, which may still be the old one, so the text
        // is compared and not just the result code.
        if (st && st.step() == SQLITE_ROW && st.text(0) == "wal") {
            // Durable at every checkpoint and never damaged by a crash.
            exec("PRAGMA synchronous = NORMAL");
            return;
        }
    }
    // The rollback journal works wherever plain file locks do.
    Stmt st(db_, "PRAGMA journal_mode = DELETE");
    if (st) st.step();
}

std::string HistoryDb::journalMode() const {
    Stmt st(db_, "PRAGMA journal_mode");
    if (st && st.step() == SQLITE_ROW) return st.text(0);
    return {};
}

// Runs the missing scripts and sets the version in one transaction, so the file ends up either at
// the new version or unchanged.
bool HistoryDb::migrate() {
    if (!exec("BEGIN IMMEDIATE")) return false;
    // Another instance may have migrated while we waited for the lock.
    int version = schemaVersion();
    if (version < 0) {
        exec("ROLLBACK");
        return false;
    }
    if (version == 0) {
        // Tables at version 0 are another program's: the history makes its
        // own and the version in one transaction.
        int tables = -1;
        {
            Stmt st(db_, "SELECT count(*) FROM sqlite_master");
            if (st && st.step() == SQLITE_ROW) tables = st.integer(0);
        }
        // -1 means the count could not be read and is a plain failure. Only a real count above
        // zero marks the file as another program's.
        if (tables != 0) {
            exec("ROLLBACK");
            if (tables > 0) damaged_ = foreign_ = true;
            return false;
        }
    }
    // From version 1 the scripts at index 1 and 2 run and the file reaches version 3.
    for (; version < kHistorySchemaVersion; ++version) {
        if (!exec(kMigrations[version])) {
            exec("ROLLBACK");
            return false;
        }
    }
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(kHistorySchemaVersion);
    if (!exec(setVersion.c_str()) || !exec("COMMIT")) {
        exec("ROLLBACK");
        return false;
    }
    return true;
}

bool HistoryDb::exec(const char* sql) {
    if (!db_) return false;
    const int rc = Sqlite().exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        noteFailure(rc);
        return false;
    }
    return true;
}

// Returns true only for damage, and then leaves problem_ alone, since recovery may still put it
// right.
bool HistoryDb::noteFailure(int rc) {
    const int primary = rc & 0xFF;
    if (IsDamage(rc)) {
        damaged_ = true;
        return true;
    }
    switch (primary) {
        case SQLITE_FULL: problem_ = HistoryProblem::Full; break;
        case SQLITE_IOERR: problem_ = HistoryProblem::IoError; break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: problem_ = HistoryProblem::Locked; break;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: problem_ = HistoryProblem::ReadOnly; break;
        case SQLITE_CANTOPEN: problem_ = HistoryProblem::CannotOpen; break;
        default:
            // A code without a case of its own must not hide a more exact reason noted earlier.
            if (problem_ == HistoryProblem::None) problem_ = HistoryProblem::IoError;
            break;
    }
    return false;
}

// Always false, so that callers can note an error and fail in one expression, as in rc ==
// SQLITE_DONE || failed(rc).
bool HistoryDb::failed(int rc) {
    noteFailure(rc);
    return false;
}

// Renames the file and its journal out of the way, then starts a new history at the same path.
// Returns true once the new file is ready, even if salvage() brought nothing back.
bool HistoryDb::recoverFromDamage() {
    const bool foreign = foreign_;
    const bool inJournal = inJournalOnly_;
    // Cleared before the new file is opened, as the same flags must now speak for that file; the
    // two needed below were copied first.
    damaged_ = foreign_ = inJournalOnly_ = false;
    // Set aside as it is: closing must not checkpoint its journal into it.
    if (db_) Sqlite().dbConfig(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    std::error_code ec;
    std::string aside = path_ + ".damaged-" + IsoUtc(std::time(nullptr));
    // Two files set aside in the same second get different names: the second one ends in "-2".
    for (int n = 2; fs::exists(aside, ec); ++n)
        aside = path_ + ".damaged-" + IsoUtc(std::time(nullptr)) + "-" + std::to_string(n);
    fs::rename(path_, aside, ec);
    // The file could not be moved and stays at its path, with no connection open.
    if (ec) {
        problem_ = HistoryProblem::CannotOpen;
        return false;
    }
    // The journal belongs to the damaged file: it goes with it.
    std::error_code ignored;
    if (fs::exists(path_ + "-wal", ignored)) fs::rename(path_ + "-wal", aside + "-wal", ignored);
    if (fs::exists(path_ + "-journal", ignored)) fs::rename(path_ + "-journal", aside + "-journal", ignored);
    // The shared-memory index holds no data of its own: SQLite rebuilds it from the journal.
    fs::remove(path_ + "-shm", ignored);
    setAside_ = aside;
    setAsideReason_ = foreign ? SetAsideReason::NotAHistory : SetAsideReason::Damaged;
    problem_ = HistoryProblem::None;
    if (!openConnection(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return false;
    readOnly_ = false;
    if (!prepareSchema()) {
        readOnly_ = true;
        // Keeps a failure in the new file from being taken for damage and setting that file aside
        // too.
        damaged_ = foreign_ = false;
        return false;
    }
    prepareAggregates();
    // Comes after prepareAggregates(), so that the insert trigger counts the salvaged answers in
    // the sums.
    if (inJournal) salvage(aside);
    return true;
}

void HistoryDb::salvage(const std::string& aside) {
    // The copy is read, never the set-aside file: SQLite's recovery of a
    // journal writes beside it.
    const std::string copy = path_ + ".salvage";
    auto removeCopy = [&] {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(copy + suffix, ignored);
    };
    removeCopy();
    // SQLite reads a journal only beside a main file of a page or more; the
    // pages that the journal holds stand in for those of the file.
    const std::uint32_t pageSize = WalPageSize(aside + "-wal");
    // Without a valid page size no main file can be made to fit the journal. The set-aside files
    // stay as they are.
    if (pageSize == 0) return;
    std::error_code ec;
    {
        std::ofstream main(copy, std::ios::binary | std::ios::trunc);
        main << std::string(pageSize, '\0');
        if (!main) return removeCopy();
    }
    fs::copy_file(aside + "-wal", copy + "-wal", ec);
    if (ec) return removeCopy();

    copyRunsFrom(copy);
    removeCopy();
}

// Copies runs with their ids and answers from another history file, each run under a savepoint of
// its own. The source may be damaged, so errors met here are not kept as errors of the open
// history.
void HistoryDb::copyRunsFrom(const std::string& path) {
    const HistoryProblem before = problem_;
    Stmt attach(db_, "ATTACH ?1 AS salvaged");
    attach.bind(1, path);
    if (attach && attach.step() == SQLITE_DONE && exec("BEGIN IMMEDIATE")) {
        {
            Stmt ids(db_, "SELECT id FROM salvaged.runs ORDER BY id");
            const std::string runSql = std::string("INSERT INTO main.runs (id, ") + kRunColumns + ") SELECT id, " +
                                       kRunColumns + " FROM salvaged.runs WHERE id = ?1";
            const std::string answerSql = std::string("INSERT INTO main.answers (") + kAnswerColumns + ") SELECT " +
                                          kAnswerColumns + " FROM salvaged.answers WHERE run_id = ?1";
            Stmt run(db_, runSql.c_str());
            Stmt answers(db_, answerSql.c_str());
            // What reads before a damaged page is kept; a run whose answers
            // cannot all be read is left out whole.
            while (ids && run && answers && ids.step() == SQLITE_ROW) {
                const std::int64_t id = ids.int64(0);
                exec("SAVEPOINT one_run");
                run.bind(1, id);
                answers.bind(1, id);
                // The run goes in before its answers, which refer to it and whose trigger looks up
                // its drill, day and student.
                const bool copied = run.step() == SQLITE_DONE && answers.step() == SQLITE_DONE;
                run.reset();
                answers.reset();
                // ROLLBACK TO undoes the run but leaves the savepoint open, so RELEASE follows in
                // both cases.
                if (!copied) exec("ROLLBACK TO one_run");
                exec("RELEASE one_run");
            }
        }
        // The inner block has ended by now: its statements are finalised, and none still reads the
        // attached file when it is detached.
        if (!exec("COMMIT")) exec("ROLLBACK");
    }
    attach.reset();
    exec("DETACH salvaged");
    problem_ = before;
    // Left set, it would make the next withRecovery() set the good file aside.
    damaged_ = false;
}

// Runs body, and a second time only if the first failed through damage and a new file could be
// started. The second run sees that new file, so reads may then find few runs or none.
template <class Body>
bool HistoryDb::withRecovery(Body body) {
    if (!db_) open();
    if (!db_) return false;
    if (body()) return true;
    if (!damaged_) return false;
    if (!recoverFromDamage()) return false;
    return body();
}

bool HistoryDb::write(std::span<const RunRecord> runs) {
    if (!db_ || readOnly_) {
        // A file that could not be written at start may be writable now (a
        // folder made writable, space freed); a newer one never is.
        if (problem_ == HistoryProblem::Newer) return false;
        // Closes the read-only connection, if there is one, and goes through the whole opening
        // again.
        open();
        if (!db_ || readOnly_) return false;
    }
    problem_ = HistoryProblem::None;
    // Another file moved over the path is treated as at start.
    if (replacedSinceOpen() && (!reopenReplaced() || !writable())) return false;
    // Emptied since it was opened: what the journal holds is kept first.
    if (emptiedUnderJournal() && !recoverFromDamage()) return false;
    return withRecovery([&] { return writeRuns(runs); });
}

// Writes all the runs in one transaction, so a failure at any of them leaves none stored.
bool HistoryDb::writeRuns(std::span<const RunRecord> runs) {
    if (!exec("BEGIN IMMEDIATE")) return false;
    if (aggregates_)
        if (const int rc = PauseAnswerTrigger(db_); rc != SQLITE_OK) {
            noteFailure(rc);
            // Calls SQLite directly, because exec() would note a failing ROLLBACK over the reason
            // just recorded.
            Sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    static const std::string runSql = std::string("INSERT INTO runs (") + kRunColumns +
                                      ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)";
    static const std::string answerSql =
        std::string("INSERT INTO answers (") + kAnswerColumns + ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
    Stmt run(db_, runSql.c_str());
    Stmt answer(db_, answerSql.c_str());
    // Notes the error before rolling back and returns false, so each step can fail with one
    // return.
    auto fail = [&](int rc) {
        noteFailure(rc);
        Sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    if (!run) return fail(run.prepareResult());
    if (!answer) return fail(answer.prepareResult());
    for (const RunRecord& r : runs) {
        run.bind(1, r.student);
        run.bind(2, r.drill);
        run.bind(3, r.startedAt);
        run.bind(4, r.testMode);
        run.bind(5, r.outcome);
        run.bind(6, r.items);
        run.bind(7, r.correct);
        run.bind(8, r.seconds);
        run.bind(9, r.range);
        run.bind(10, r.naming);
        run.bind(11, r.timeLimitS);
        run.bind(12, r.flashS);
        run.bind(13, r.showNote);
        run.bind(14, r.clef);
        run.bind(15, r.mode);
        if (const int rc = run.step(); rc != SQLITE_DONE) return fail(rc);
        run.reset();
        // The id column is an INTEGER PRIMARY KEY, which SQLite makes the same as the rowid, so
        // this is the new run's id.
        const std::int64_t id = Sqlite().lastInsertRowid(db_);
        int seq = 0;
        for (const AnswerRecord& a : r.answers) {
            answer.bind(1, id);
            // Counts from 1 within each run; exportRows() puts the answers back in order by it.
            answer.bind(2, ++seq);
            answer.bind(3, a.item);
            answer.bind(4, a.expected);
            answer.bind(5, a.given);
            answer.bind(6, a.correct);
            answer.bind(7, a.responseMs);
            answer.bind(8, a.input);
            if (const int rc = answer.step(); rc != SQLITE_DONE) return fail(rc);
            answer.reset();
        }
        if (aggregates_)
            if (const int rc = AddRunToSums(db_, r); rc != SQLITE_OK) return fail(rc);
    }
    if (aggregates_)
        if (const int rc = ResumeAnswerTrigger(db_); rc != SQLITE_OK) return fail(rc);
    // COMMIT is where a full disk or a failing device shows in WAL mode.
    const int rc = Sqlite().exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    // A failed COMMIT can leave the transaction open, and fail() ends it.
    if (rc != SQLITE_OK) return fail(rc);
    return true;
}

// One point per run, oldest first, with the id deciding between equal times. Runs without items
// are left out. A null student takes everyone, an empty one the runs without a name.
std::vector<RunPoint> HistoryDb::runSeries(const std::string& drill, const Period& period) {
    std::vector<RunPoint> out;
    withRecovery([&] {
        // A first pass may have added rows before it met damage; the repeat must not follow on
        // from them.
        out.clear();
        Stmt st(db_,
                "SELECT id, started_at, items, correct, seconds FROM runs "
                "WHERE drill = ?1 AND started_at >= ?2 AND items > 0 AND (?3 IS NULL OR IFNULL(student, '') = ?3) "
                "ORDER BY started_at, id");
        if (!st) return failed(st.prepareResult());
        st.bind(1, drill);
        st.bind(2, period.since);
        st.bind(3, period.student);
        int rc;
        while ((rc = st.step()) == SQLITE_ROW)
            out.push_back({st.int64(0), st.text(1), st.integer(2), st.integer(3), st.real(4)});
        return rc == SQLITE_DONE || failed(rc);
    });
    return out;
}

std::vector<ItemStat> HistoryDb::itemStats(const std::string& drill, const Period& period) {
    std::vector<ItemStat> out;
    withRecovery([&] {
        out.clear();
        Stmt st(db_, aggregates_
                         ? kItemStatsFromAggregates
                         : "SELECT a.item, COUNT(*), SUM(a.correct = 0), "
                           "SUM(a.given IS NOT NULL), SUM(CASE WHEN a.given IS NOT NULL THEN a.response_ms END) "
                           "FROM runs r JOIN answers a ON a.run_id = r.id "
                           "WHERE r.drill = ?1 AND r.started_at >= ?2 AND (?6 IS NULL OR IFNULL(r.student, '') = ?6) "
                           "GROUP BY a.item ORDER BY a.item");
        if (!st) return failed(st.prepareResult());
        bindPeriod(st, drill, period);
        int rc;
        while ((rc = st.step()) == SQLITE_ROW) {
            ItemStat s{st.text(0), st.integer(1), st.integer(2), std::nullopt};
            // 2000 ms over 2 timed answers gives a mean of 1000. An item with nothing but
            // time-outs has timed 0 and keeps no mean, which also avoids dividing by zero.
            if (const std::int64_t timed = st.int64(3); timed > 0)
                s.meanMs = static_cast<double>(st.int64(4)) / static_cast<double>(timed);
            out.push_back(std::move(s));
        }
        return rc == SQLITE_DONE || failed(rc);
    });
    return out;
}

std::vector<Confusion> HistoryDb::confusions(const std::string& drill, const Period& period, int limit) {
    std::vector<Confusion> out;
    withRecovery([&] {
        out.clear();
        Stmt st(db_, aggregates_
                         ? kConfusionsFromAggregates
                         : "SELECT a.expected, a.given, COUNT(*) AS n FROM runs r JOIN answers a ON a.run_id = r.id "
                           "WHERE r.drill = ?1 AND r.started_at >= ?2 AND a.correct = 0 AND a.given IS NOT NULL "
                           "AND (?6 IS NULL OR IFNULL(r.student, '') = ?6) GROUP BY a.expected, a.given ORDER BY n "
                           "DESC, a.expected, a.given LIMIT ?5");
        if (!st) return failed(st.prepareResult());
        bindPeriod(st, drill, period);
        // Bound here because bindPeriod() skips ?5. SQLite reads a negative limit as no limit.
        st.bind(5, limit);
        int rc;
        while ((rc = st.step()) == SQLITE_ROW) out.push_back({st.text(0), st.text(1), st.integer(2)});
        return rc == SQLITE_DONE || failed(rc);
    });
    return out;
}

// The drill practised last comes first, judged by the latest start among its runs.
std::vector<std::string> HistoryDb::drills(const std::optional<std::string>& student) {
    std::vector<std::string> out;
    withRecovery([&] {
        out.clear();
        Stmt st(db_,
                "SELECT drill FROM runs WHERE ?1 IS NULL OR IFNULL(student, '') = ?1 GROUP BY drill "
                "ORDER BY MAX(started_at) DESC");
        if (!st) return failed(st.prepareResult());
        st.bind(1, student);
        int rc;
        while ((rc = st.step()) == SQLITE_ROW) out.push_back(st.text(0));
        return rc == SQLITE_DONE || failed(rc);
    });
    return out;
}

// Reads the fluency tests too, so a student who has taken only those is listed. Runs without a
// name appear as one empty entry.
std::vector<std::string> HistoryDb::students() {
    std::vector<std::string> out;
    withRecovery([&] {
        out.clear();
        Stmt st(db_,
                "SELECT s FROM (SELECT IFNULL(student, '') AS s, started_at AS t FROM runs UNION ALL "
                "SELECT IFNULL(student, ''), started_at FROM fluency_runs) GROUP BY s ORDER BY MAX(t) DESC, s");
        if (!st) return failed(st.prepareResult());
        int rc;
        while ((rc = st.step()) == SQLITE_ROW) out.push_back(st.text(0));
        return rc == SQLITE_DONE || failed(rc);
    });
    return out;
}

// Hands over one row at a time while the statement is open, so a long history is not held in
// memory. A run without answers gives no row, as the tables are joined.
void HistoryDb::exportRows(const std::function<void(const ExportRow&)>& row) {
    withRecovery([&] {
        Stmt st(db_,
                "SELECT r.id, r.started_at, r.student, r.drill, r.test_mode, r.outcome, a.seq, a.item, a.expected, "
                "a.given, a.correct, a.response_ms, a.input FROM runs r JOIN answers a ON a.run_id = r.id "
                "ORDER BY r.started_at, r.id, a.seq");
        if (!st) return failed(st.prepareResult());
        int rc;
        while ((rc = st.step()) == SQLITE_ROW) {
            ExportRow e;
            e.runId = st.int64(0);
            e.startedAt = st.text(1);
            e.student = st.optText(2);
            e.drill = st.text(3);
            e.testMode = st.integer(4) != 0;
            e.outcome = st.text(5);
            e.seq = st.integer(6);
            e.answer = {st.text(7), st.text(8), st.optText(9), st.integer(10) != 0, st.integer(11), st.text(12)};
            row(e);
        }
        return rc == SQLITE_DONE || failed(rc);
    });
}

bool HistoryDb::clear() {
    if (!writable()) return false;
    return withRecovery([&] {
        if (!exec("BEGIN IMMEDIATE")) return false;
        // ClearWithAggregates() returns only true or false, so the code to note is asked of the
        // connection.
        bool cleared = aggregates_ ? ClearWithAggregates(db_) || failed(Sqlite().errcode(db_))
                                   : exec("DELETE FROM answers") && exec("DELETE FROM runs");
        // What Learn knows of the items came from those answers.
        cleared = cleared && exec("DELETE FROM item_memory") && exec("DELETE FROM fluency_runs");
        if (!cleared) {
            Sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        if (!exec("COMMIT")) {
            Sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        return true;
    });
}

}  // namespace tonalis
