#include "resources/artwork/ArtworkDetail.h"

#include <vector>

namespace tonalis::art {

namespace {
// Filled while the program starts, before any picture is drawn, and only
// read after that.
std::vector<std::span<const FamilyBitmap>>& familyTables() {
    static std::vector<std::span<const FamilyBitmap>> tables;
    return tables;
}
}  // namespace

bool AddFamilyBitmaps(std::span<const FamilyBitmap> table) {
    familyTables().push_back(table);
    return true;
}

namespace detail {

const FamilyBitmap* FindFamilyBitmap(int id) {
    for (const auto table : familyTables())
        for (const FamilyBitmap& b : table)
            if (b.id == id) return &b;
    return nullptr;
}

}  // namespace detail
}  // namespace tonalis::art
