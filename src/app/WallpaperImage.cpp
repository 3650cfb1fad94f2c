#include "app/WallpaperImage.h"

#include <QBrush>
#include <QImageReader>

namespace tonalis {

QImage DecodeWallpaper(QIODevice& device) {
    // Only the BMP decoder is ever asked, whatever the file's name or
    // content; Qt's allocation limit guards against absurd dimensions.
    QImageReader reader(&device, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image;
    reader.read(&image);
    return image;
}

void DrawWallpaperImage(QPainter& p, const QRect& client, const QImage& image, bool stretch) {
    if (stretch) {
        p.drawImage(client, image);
        return;
    }
    // A textured fill, not one copy per tile: a file of a pixel or two would
    // otherwise take millions of copies on every paint.
    p.save();
    p.setBrushOrigin(client.topLeft());
    p.fillRect(client, QBrush(image));
    p.restore();
}

}  // namespace tonalis
