#include "drills/KindContent.h"

#include <algorithm>

#include "settings/DrillContent.h"
#include "settings/Settings.h"

namespace tonalis {

std::vector<const KindEntry*> ContentKinds() {
    std::vector<const KindEntry*> kinds;
    for (const KindEntry& entry : Kinds())
        if (entry.makeHooks && entry.makeHooks()->customLimits(0).candidates > 0) kinds.push_back(&entry);
    return kinds;
}

bool ContentTakesKey(const KindEntry& entry) { return entry.makeHooks && entry.makeHooks()->readsInKey(); }

namespace {
// No key where the kind has no key setting, and no lower staff's range where
// it has one staff: a hand-made value the drill never reads would still mark
// its runs as other content.
void DropWhatIsNotRead(const KindEntry& entry, DrillContent& content) {
    if (!ContentTakesKey(entry)) content.Key = kContentNoKey;
    if (entry.makeHooks()->contentStaves() < 2) content.BassLowest = content.BassHighest = {};
}
}  // namespace

DrillContent ContentReadBy(DrillKind kind, DrillContent content) {
    const std::vector<const KindEntry*> kinds = ContentKinds();
    const auto entry = std::find_if(kinds.begin(), kinds.end(), [&](const KindEntry* k) { return k->kind == kind; });
    if (entry == kinds.end()) return {};
    DropWhatIsNotRead(**entry, content);
    return content;
}

void LoadKindContents(const ProfileStore& store, Settings& s) {
    s.Content.clear();
    for (const KindEntry* entry : ContentKinds()) {
        const std::string name(DrillKindName(entry->kind));
        DrillContent content;
        LoadDrillContent(store, name, content);
        DropWhatIsNotRead(*entry, content);
        if (!content.isDefault()) s.Content[name] = content;
    }
}

std::string SaveKindContents(ProfileStore& store, const Settings& s) {
    std::string problem;
    for (const KindEntry* entry : ContentKinds()) {
        const std::string name(DrillKindName(entry->kind));
        const std::string failed = SaveDrillContent(store, name, ContentOf(s, name));
        if (problem.empty()) problem = failed;
    }
    return problem;
}

}  // namespace tonalis
