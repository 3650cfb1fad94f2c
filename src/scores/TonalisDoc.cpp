#include "scores/TonalisDoc.h"

#include "resources/Strings.h"

namespace tonalis {

bool CScore::UpdateBestTime(std::int32_t t) {
    if (BestTime != 0 && t >= BestTime) return false;
    BestTime = t;
    return true;
}

bool CScore::UpdateBestPercent(std::int32_t p) {
    if (BestPercent >= p) return false;
    BestPercent = p;
    return true;
}

std::string CTonalisDoc::title() const {
    if (path.empty()) return LoadString(kIdsUntitled);
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void CTonalisDoc::clearContents() {
    record = ScoreRecord{};
    modified = false;
}

}  // namespace tonalis
