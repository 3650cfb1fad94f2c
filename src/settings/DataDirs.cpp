/*
 * Builds the list of candidate data folders afresh on each call, and the two finders walk it in
 * order and stop at the first folder that holds what they look for. Nothing is cached, so a folder
 * added while the program runs is seen at the next call.
 */
#include "settings/DataDirs.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tonalis {

namespace fs = std::filesystem;

namespace {
void AddOnce(std::vector<std::string>& dirs, const fs::path& dir) {
    if (dir.empty()) return;
    // Normalised before the comparison, so /usr/bin/../share and /usr/share count as one.
    const std::string s = dir.lexically_normal().string();
    if (std::find(dirs.begin(), dirs.end(), s) == dirs.end()) dirs.push_back(s);
}
}  // namespace

std::vector<std::string> ProgramDataDirs() {
    std::vector<std::string> dirs;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // /usr/bin/tonalis gives /usr/share/tonalis.
    if (!ec) AddOnce(dirs, exe.parent_path().parent_path() / "share" / "tonalis");
#ifdef TONALIS_INSTALL_DATA_DIR
    AddOnce(dirs, TONALIS_INSTALL_DATA_DIR);
#endif
#ifdef TONALIS_BUILD_DATA_DIR
    AddOnce(dirs, TONALIS_BUILD_DATA_DIR);
#endif
    return dirs;
}

std::string RecordingsDirectory() {
    for (const std::string& dir : ProgramDataDirs()) {
        std::error_code ec;
        if (fs::is_regular_file(fs::path(dir) / "PIANO.WAV", ec)) return dir;
    }
    return {};
}

std::string FanfareDirectory() {
    for (const std::string& dir : ProgramDataDirs()) {
        const fs::path p = fs::path(dir) / "fanfares";
        std::error_code ec;
        if (fs::is_directory(p, ec)) return p.string();
    }
    return {};
}

}  // namespace tonalis
