#include "resources/artwork/ArtworkDetail.h"

#include <span>

namespace tonalis::art::detail {

const FamilyBitmap* findFamilyBitmap(int id)
{
    // One table per drill family that draws pictures of its own; a new
    // family adds its table here. Built on first use, after every table's
    // own initialisation.
    static const std::span<const FamilyBitmap> kFamilyTables[] = {
        grandStaffBitmaps(),
        guitarBitmaps(),
        keyboardBitmaps(),
        keySignatureBitmaps(),
    };
    for (const auto table : kFamilyTables)
        for (const FamilyBitmap& b : table)
            if (b.id == id)
                return &b;
    return nullptr;
}

} // namespace tonalis::art::detail
