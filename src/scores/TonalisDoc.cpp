/*
 * Keeps the best results and the document's name and state; an update reports whether it changed
 * anything.
 */
#include "scores/TonalisDoc.h"

#include "resources/Strings.h"
#include "settings/ProfileStore.h"

namespace tonalis {

bool CScore::UpdateBestTime(std::int32_t t) {
    // Zero is tested apart, since no time could beat it. With 40 stored, 40 is refused and 39
    // taken.
    if (BestTime != 0 && t >= BestTime) return false;
    BestTime = t;
    return true;
}

bool CScore::UpdateBestPercent(std::int32_t p) {
    if (BestPercent >= p) return false;
    BestPercent = p;
    return true;
}

std::string ShownName(const std::string& studentName) { return studentName.substr(0, kShownNameLength); }

std::string CTonalisDoc::title() const { return path.empty() ? LoadTextUtf8(kIdsUntitled) : FileNameOf(path); }

void CTonalisDoc::clearContents() {
    record = ScoreRecord{};
    modified = false;
}

}  // namespace tonalis
