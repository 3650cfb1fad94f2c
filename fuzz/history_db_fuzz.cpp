// libFuzzer target over the opening of a practice history file from damaged
// bytes: whatever the file holds, opening it either reads it, sets it aside
// and starts afresh, or reports a problem; the statistics, the export and a
// new run then work or fail cleanly.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "history/HistoryDb.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        // In memory where there is such a file system: every run writes.
        char name[] = "/dev/shm/tonalis-history-fuzz-XXXXXX";
        if (::access("/dev/shm", W_OK) != 0) std::snprintf(name, sizeof name, "/tmp/tonalis-history-XXXXXX");
        if (!::mkdtemp(name)) std::abort();
        return std::filesystem::path(name);
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& dir = Folder();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove(e.path(), ec);
    const std::string path = (dir / "history.sqlite").string();
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    tonalis::HistoryDb db(path, {.busyTimeoutMs = 0, .vfs = ""});
    if (!db.readable()) return 0;
    for (const std::string& drill : db.drills()) {
        for (const auto& p : db.runSeries(drill, {})) {
            if (p.items < 0 && p.percent() != 0) std::abort();
        }
        (void)db.itemStats(drill, {});
        (void)db.confusions(drill, {}, 5);
    }
    std::size_t rows = 0;
    db.exportRows([&](const tonalis::ExportRow&) { ++rows; });
    if (db.writable()) {
        tonalis::RunRecord run;
        run.drill = "TrebleClef";
        run.startedAt = "2026-05-01T10:00:00Z";
        run.outcome = "finished";
        run.naming = "letters";
        run.items = 1;
        run.correct = 1;
        run.answers.push_back({"E4 treble", "E4", "E", true, 900, "button"});
        if (db.write(std::span(&run, 1)) && db.runSeries("TrebleClef", {}).empty()) std::abort();
    }
    return 0;
}
