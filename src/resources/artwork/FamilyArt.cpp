#include "resources/artwork/ArtworkDetail.h"

#include <span>

namespace tonalis::art::detail {

namespace {

// One table per drill family that draws pictures of its own; a new family
// adds its table here.
std::span<const FamilyBitmap> (*const kFamilyTables[])() = {
    grandStaffBitmaps,
    guitarBitmaps,
};

} // namespace

const FamilyBitmap* findFamilyBitmap(int id)
{
    for (const auto table : kFamilyTables)
        for (const FamilyBitmap& b : table())
            if (b.id == id)
                return &b;
    return nullptr;
}

} // namespace tonalis::art::detail
