#pragma once

// The wallpaper bitmap file: decoding it and drawing it over the background.

#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace tonalis {

// The file's image, or a null image when it is not a BMP file Qt's reader
// takes within its allocation limit.
QImage DecodeWallpaper(QIODevice& device);

// A decoded wallpaper over `client`: stretched, or tiled from its top-left
// corner.
void DrawWallpaperImage(QPainter& painter, const QRect& client, const QImage& image, bool stretch);

}  // namespace tonalis
