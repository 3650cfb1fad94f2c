/*
 * Maps a wallpaper setting to what the background painter needs: a logo bitmap to tile, a plain
 * colour with a title colour, or just the kind File.
 */
#include "app/Wallpaper.h"

#include "resources/BitmapIds.h"

namespace tonalis {

Wallpaper WallpaperFor(int value) {
    constexpr Rgb kWhiteInk{255, 255, 255};
    constexpr Rgb kBlackInk{0, 0, 0};
    switch (value) {
        case 0: return {WallpaperKind::Tile, bmp::kLogo, {}, {}};
        case 1: return {WallpaperKind::Tile, bmp::kLogoNegative, {}, {}};
        case 2: return {WallpaperKind::Colour, 0, kWhiteInk, kBlackInk};
        case 3: return {WallpaperKind::Colour, 0, kBlackInk, kWhiteInk};
        case 4: return {WallpaperKind::Colour, 0, {128, 0, 0}, kWhiteInk};
        case 5: return {WallpaperKind::Colour, 0, {0, 128, 0}, kWhiteInk};
        case 6: return {WallpaperKind::Colour, 0, {0, 0, 128}, kWhiteInk};
        case 7: return {WallpaperKind::Colour, 0, {0, 128, 128}, kWhiteInk};
        case 8: return {WallpaperKind::Colour, 0, {128, 0, 128}, kWhiteInk};
        case 9: return {WallpaperKind::Colour, 0, {128, 128, 0}, kWhiteInk};
        case 10: return {WallpaperKind::File, 0, {}, {}};
        // This goes one level deep because kFallbackWallpaper has a case above: 11 or -1 becomes
        // 6, navy with white ink. A fallback without a case would recurse without end.
        default: return WallpaperFor(kFallbackWallpaper);
    }
}

}  // namespace tonalis
