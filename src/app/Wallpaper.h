#pragma once

// The eleven backgrounds of the main window, by WallpaperBitmap value.

#include "resources/Colours.h"

namespace tonalis {

enum class WallpaperKind { Tile, Colour, File };

struct Wallpaper {
    WallpaperKind kind = WallpaperKind::Colour;
    int bitmapId = 0;  // Tile: the logo bitmap
    Rgb background{0, 0, 128};
    Rgb text{255, 255, 255};  // Colour: the title's colour
};

inline constexpr int kFallbackWallpaper = 6;

// Values outside 0 to 10 get the default background, whose title is white.
Wallpaper WallpaperFor(int value);

}  // namespace tonalis
