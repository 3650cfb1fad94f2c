// libFuzzer target over the wallpaper path: the bytes as a BMP file through
// our call into Qt's reader, then drawn stretched and tiled over a small
// background, as a paint does.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>

#include "app/WallpaperImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = tonalis::DecodeWallpaper(buffer);
    if (image.isNull()) return 0;
    // A small target: the run fuzzes the decoding and our drawing, not the
    // pixel loops of a window-sized paint.
    QImage target(24, 16, QImage::Format_RGB32);
    target.fill(Qt::gray);
    for (const bool stretch : {true, false}) {
        QPainter p(&target);
        tonalis::DrawWallpaperImage(p, target.rect(), image, stretch);
    }
    return 0;
}
