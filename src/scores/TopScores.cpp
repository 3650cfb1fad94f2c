#include "scores/TopScores.h"

#include <cstdio>

#include "drills/KindTable.h"
#include "scores/ScoreTables.h"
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
}

namespace {
void WriteTopScores(ProfileStore& store, DrillKind drill, const TopScoreTable& table) {
    const std::string section = TopScoreSection(drill);
    for (int k = 0; k < kTopScoreRows; ++k) store.writeInteger(section, Key("TopTime", k), table.time[k]);
    for (int k = 0; k < kTopScoreRows; ++k) store.writeText(section, Key("TopName", k), table.name[k]);
}
}  // namespace

std::string SaveTopScores(ProfileStore& store, DrillKind drill, const TopScoreTable& table) {
    WriteTopScores(store, drill, table);
    return store.flush();
}

std::string ClearAllTopScores(ProfileStore& store, TopScoreTable& table) {
    table = TopScoreTable{};
    // In the statistics order, then the kinds beyond the score file's.
    for (const StatisticsRow& row : StatisticsRows()) WriteTopScores(store, row.kind, table);
    for (const KindEntry& k : Kinds())
        if (!InScoreFile(k.kind)) WriteTopScores(store, k.kind, table);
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
