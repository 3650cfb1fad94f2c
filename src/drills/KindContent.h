#pragma once

// The content settings of every note drill of the kind table: which kinds
// take them, and their Content\<kind> sections read at start-up and written
// after the options' OK.

#include <string>
#include <vector>

#include "drills/KindTable.h"
#include "settings/DrillContent.h"

namespace tonalis {

class ProfileStore;
struct Settings;

// The kinds whose notes the content settings shape, in menu order: every
// kind with a range of notes (not the key-signature drill).
std::vector<const KindEntry*> ContentKinds();
// Whether the kind reads the Key setting (the staff drills).
bool ContentTakesKey(const KindEntry& entry);

// The content as the kind reads it: no key where it has no key setting, no
// lower staff's range where it has one staff, and nothing for a kind without
// notes (the key-signature drill).
DrillContent ContentReadBy(DrillKind kind, DrillContent content);

void LoadKindContents(const ProfileStore& store, Settings& s);
// Gives the first failure of the profile's flush, empty when all went well.
std::string SaveKindContents(ProfileStore& store, const Settings& s);

}  // namespace tonalis
