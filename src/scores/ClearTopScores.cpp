// Apart from the profile format in TopScores.cpp, because clearing walks
// every kind's row, which the format's readers (and its fuzz target) need not.
#include "drills/KindTable.h"
#include "scores/ScoreTables.h"
#include "scores/TonalisDoc.h"
#include "scores/TopScores.h"
#include "settings/ProfileStore.h"

namespace tonalis {

std::string ClearAllTopScores(ProfileStore& store, TopScoreTable& table) {
    table = TopScoreTable{};
    // In the statistics order, then the kinds beyond the score file's.
    for (const StatisticsRow& row : StatisticsRows()) WriteTopScores(store, row.kind, table);
    for (const KindEntry& k : Kinds())
        if (!InScoreFile(k.kind)) WriteTopScores(store, k.kind, table);
    return store.flush();
}

}  // namespace tonalis
