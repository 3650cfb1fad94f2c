#include "scores/TopScores.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "scores/TonalisDoc.h"

#include "settings/ProfileStore.h"

namespace tonalis {

namespace {
std::string Key(const char* stem, int row) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%02d", stem, row + 1);
    return buf;
}
}  // namespace

std::string TopScoreSection(DrillKind drill) { return "TopScores\\" + std::string(DrillKindName(drill)); }

void LoadTopScores(const ProfileStore& store, DrillKind drill, TopScoreTable& table) {
    const std::string section = TopScoreSection(drill);
    for (int k = 0; k < kTopScoreRows; ++k) table.time[k] = store.readInteger(section, Key("TopTime", k), 0);
    for (int k = 0; k < kTopScoreRows; ++k) table.name[k] = store.readText(section, Key("TopName", k), "");
    // The table as this program writes it: filled rows lowest first, then the
    // empty ones. A hand-edited row whose time is no time (below one second)
    // is left out, so it neither heads the table for good nor puts a new run
    // out of its place.
    std::vector<std::pair<int, std::string>> rows;
    for (int k = 0; k < kTopScoreRows; ++k)
        if (table.time[k] > 0) rows.emplace_back(table.time[k], std::move(table.name[k]));
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    table = TopScoreTable{};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        table.time[k] = rows[k].first;
        table.name[k] = std::move(rows[k].second);
    }
}

void WriteTopScores(ProfileStore& store, DrillKind drill, const TopScoreTable& table) {
    const std::string section = TopScoreSection(drill);
    for (int k = 0; k < kTopScoreRows; ++k) store.writeInteger(section, Key("TopTime", k), table.time[k]);
    for (int k = 0; k < kTopScoreRows; ++k) store.writeText(section, Key("TopName", k), table.name[k]);
}

std::string SaveTopScores(ProfileStore& store, DrillKind drill, const TopScoreTable& table) {
    WriteTopScores(store, drill, table);
    return store.flush();
}

int TopScorePlace(const TopScoreTable& table, int seconds) {
    for (int k = 0; k < kTopScoreRows; ++k)
        if (table.time[k] == 0 || table.time[k] >= seconds) return k;
    return -1;
}

void InsertTopScore(TopScoreTable& table, int place, int seconds, const std::string& name) {
    for (int k = kTopScoreRows - 1; k > place; --k) {
        table.time[k] = table.time[k - 1];
        table.name[k] = table.name[k - 1];
    }
    table.time[place] = seconds;
    table.name[place] = name;
}

}  // namespace tonalis
