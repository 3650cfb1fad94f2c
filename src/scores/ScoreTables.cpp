/*
 * Derives the statistics rows and the top ten pages from the kinds' table.
 */
#include "scores/ScoreTables.h"

#include <algorithm>

#include "drills/KindTable.h"
#include "scores/TonalisDoc.h"

namespace tonalis {

const std::vector<StatisticsRow>& StatisticsRows() {
    // Built on the first call and kept, so the returned reference stays valid; a later change to
    // Kinds() does not reach it.
    static const std::vector<StatisticsRow> rows = [] {
        std::vector<std::pair<int, StatisticsRow>> placed;
        for (const KindEntry& k : Kinds()) {
            const KindScores& s = k.scores;
            if (s.label.empty() || !InScoreFile(k.kind)) continue;
            placed.push_back({s.statisticsPlace, {s.label, k.kind, s.percentId, s.timeId, s.labelX, s.labelWidth}});
        }
        std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<StatisticsRow> out;
        for (const auto& p : placed) out.push_back(p.second);
        return out;
    }();
    return rows;
}

// Follows the order of Kinds() and is built anew by each call, so it shows what the table holds by
// then.
std::vector<TopTenPageRow> TopTenPages() {
    std::vector<TopTenPageRow> pages;
    for (const KindEntry& k : Kinds())
        if (!k.scores.topTenPage.empty()) pages.push_back({k.scores.topTenPage, k.kind});
    return pages;
}

}  // namespace tonalis
