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

DrillContent ContentReadBy(DrillKind kind, DrillContent content) {
    const std::vector<const KindEntry*> kinds = ContentKinds();
    const auto entry = std::find_if(kinds.begin(), kinds.end(), [&](const KindEntry* k) { return k->kind == kind; });
    if (entry == kinds.end()) return {};
    if (!ContentTakesKey(**entry)) content.Key = kContentNoKey;
    return content;
}

void LoadKindContents(const ProfileStore& store, Settings& s) {
    s.Content.clear();
    for (const KindEntry* entry : ContentKinds()) {
        const std::string name(DrillKindName(entry->kind));
        DrillContent content;
        LoadDrillContent(store, name, content);
        if (!ContentTakesKey(*entry)) content.Key = kContentNoKey;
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
