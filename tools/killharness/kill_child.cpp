// The kill harness's child: saves a score file, a top-ten entry and a
// practice history run in a loop through the program's own writers, one numbered generation after another,
// until it is killed. Its check mode then says whether what is on disk is
// whole and of the last finished generation or the one in progress.
//
//   tonalis_kill_child run DIR     saves forever, continuing DIR's generations
//   tonalis_kill_child check DIR   exit 0 when DIR is consistent; prints what it found

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "history/HistoryDb.h"
#include "scores/QtScoreFiles.h"
#include "scores/ScoreFile.h"
#include "scores/TopScores.h"
#include "settings/QtProfileStore.h"

namespace tonalis {
namespace {

struct Paths {
    std::string scores, profile, history, progress;
};

Paths PathsIn(const std::string& dir) {
    return {dir + "/scores.tlx", dir + "/profile.ini", dir + "/history.sqlite", dir + "/progress"};
}

RunRecord RunOf(long generation) {
    RunRecord r;
    r.student = "Student " + std::to_string(generation);
    r.drill = "TrebleClef";
    r.startedAt = IsoUtc(1767225600 + generation);
    r.outcome = "finished";
    r.naming = "letters";
    for (int i = 0; i < 20; ++i) r.answers.push_back({"E4 treble", "E4", "E", true, 700 + i, "button"});
    r.items = 20;
    r.correct = 20;
    r.seconds = 14;
    return r;
}

// The last generation whose saves all returned. Written with one small
// write(2) of a fixed width, which a SIGKILL cannot tear.
long ReadProgress(const std::string& path) {
    char buf[32] = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    ::close(fd);
    return n > 0 ? std::strtol(buf, nullptr, 10) : 0;
}

ScoreRecord RecordOf(long generation) {
    ScoreRecord r;
    r.StudentName = "Student " + std::to_string(generation);
    for (std::size_t i = 0; i < r.Scores.size(); ++i) {
        r.Scores[i].BestTime = static_cast<std::int32_t>((generation + static_cast<long>(i)) % 60000 + 1);
        r.Scores[i].BestPercent = static_cast<std::int32_t>(generation % 101);
    }
    return r;
}

// The generation a score record was made for, or -1 when it is not one.
long GenerationOfRecord(const ScoreRecord& r) {
    if (r.StudentName.rfind("Student ", 0) != 0) return -1;
    const long g = std::strtol(r.StudentName.c_str() + 8, nullptr, 10);
    return RecordOf(g) == r ? g : -1;
}

int Run(const std::string& dir) {
    const Paths p = PathsIn(dir);
    const int progress = ::open(p.progress.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (progress < 0) return 2;
    QtScoreFiles files;
    HistoryDb history(p.history);
    if (!history.writable()) return 6;
    for (long g = ReadProgress(p.progress) + 1;; ++g) {
        if (files.write(p.scores, EncodeScoreFile(RecordOf(g))).error != FileError::None) return 3;
        QtProfileStore store(QString::fromStdString(p.profile));
        TopScoreTable table;
        InsertTopScore(table, 0, static_cast<int>(g % 1000 + 1), "Runner " + std::to_string(g));
        if (!SaveTopScores(store, DrillKind::TrebleClef, table).empty()) return 4;
        const RunRecord run = RunOf(g);
        if (!history.write(std::span(&run, 1))) return 7;
        char line[24];
        std::snprintf(line, sizeof line, "%20ld\n", g);
        if (::pwrite(progress, line, 21, 0) != 21) return 5;
    }
}

int Check(const std::string& dir) {
    const Paths p = PathsIn(dir);
    const long done = ReadProgress(p.progress);
    const auto fits = [&](long g) { return g == done || g == done + 1; };

    long scoreGen = 0;
    QtScoreFiles files;
    const FileReadResult read = files.read(p.scores);
    if (read.error == FileError::None) {
        const auto record = DecodeScoreFile(read.data);
        scoreGen = record ? GenerationOfRecord(*record) : -1;
    } else if (done > 0) {
        scoreGen = -1;  // it was there once: it must stay
    }

    long tableGen = 0;
    QtProfileStore store(QString::fromStdString(p.profile));
    TopScoreTable table;
    LoadTopScores(store, DrillKind::TrebleClef, table);
    if (!table.name[0].empty()) {
        tableGen = table.name[0].rfind("Runner ", 0) == 0 ? std::strtol(table.name[0].c_str() + 7, nullptr, 10) : -1;
        if (tableGen >= 0 && table.time[0] != static_cast<int>(tableGen % 1000 + 1)) tableGen = -1;
    }

    // The history: every finished generation's run, and at most the one in
    // progress besides; opened without finding damage.
    long runs = -1;
    bool setAside = false;
    {
        HistoryDb history(p.history, {.busyTimeoutMs = 2000, .vfs = ""});
        setAside = !history.setAsidePath().empty();
        if (history.readable()) {
            runs = 0;
            long last = 0;
            bool ordered = true;
            history.exportRows([&](const ExportRow& row) {
                if (row.seq != 1) return;
                ++runs;
                const long g = row.student ? std::strtol(row.student->c_str() + 8, nullptr, 10) : -1;
                ordered = ordered && g == last + 1;
                last = g;
            });
            if (!ordered) runs = -1;
        }
    }

    // Files of neither the writers nor SQLite's own journal: the temporary
    // files of saves that were cut short.
    int leftovers = 0;
    const QStringList ours{
        "scores.tlx",         "profile.ini",           "progress", "history.sqlite", "history.sqlite-wal",
        "history.sqlite-shm", "history.sqlite-journal"};
    for (const QString& name : QDir(QString::fromStdString(dir)).entryList(QDir::Files | QDir::Hidden))
        if (!ours.contains(name)) ++leftovers;

    std::printf("done=%ld scores=%ld table=%ld history=%ld leftovers=%d%s\n", done, scoreGen, tableGen, runs, leftovers,
                setAside ? " set-aside" : "");
    return fits(scoreGen) && fits(tableGen) && fits(runs) && !setAside ? 0 : 1;
}

}  // namespace
}  // namespace tonalis

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s run|check DIR\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const std::string mode = argv[1];
    if (mode == "run") return tonalis::Run(argv[2]);
    if (mode == "check") return tonalis::Check(argv[2]);
    std::fprintf(stderr, "usage: %s run|check DIR\n", argv[0]);
    return 2;
}
