#pragma once

// A profile section as one table of its keys and the fields they hold, read
// at start-up and written back by the same table.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "settings/ProfileStore.h"

namespace tonalis {

template <typename Section>
struct ProfileKey {
    const char* key;
    std::int32_t Section::*number = nullptr;
    std::string Section::*text = nullptr;
    // A flag reads any value other than 0 as on; a number with a range is
    // taken to its nearer end.
    bool flag = false;
    std::int32_t low = 0, high = 0;
};

// Missing keys keep the section's defaults.
template <typename Section>
void LoadProfileSection(const ProfileStore& store, const char* name, std::initializer_list<ProfileKey<Section>> keys,
                        Section& s) {
    const Section defaults;
    for (const ProfileKey<Section>& k : keys) {
        if (k.text) {
            s.*k.text = store.readText(name, k.key, defaults.*k.text);
            continue;
        }
        std::int32_t v = store.readInteger(name, k.key, defaults.*k.number);
        if (k.flag) v = v != 0 ? 1 : 0;
        if (k.low < k.high) v = std::clamp(v, k.low, k.high);
        s.*k.number = v;
    }
}

// flush()'s answer: empty when stored.
template <typename Section>
std::string SaveProfileSection(ProfileStore& store, const char* name, std::initializer_list<ProfileKey<Section>> keys,
                               const Section& s) {
    for (const ProfileKey<Section>& k : keys) {
        if (k.text)
            store.writeText(name, k.key, s.*k.text);
        else
            store.writeInteger(name, k.key, s.*k.number);
    }
    return store.flush();
}

}  // namespace tonalis
