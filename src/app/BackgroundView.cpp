/*
 * Paints the main window's client area from the current settings. PaintBackground turns the
 * wallpaper setting into a tile, a colour with the title, or a file, and drops to the plain
 * fallback when a picture cannot be had. File pictures come through BmpCache, which the view owns,
 * so repeated paints reuse one decoded image.
 */
#include "app/BackgroundView.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include "app/Fonts.h"
#include "app/Wallpaper.h"
#include "app/WallpaperImage.h"
#include "resources/Canvas.h"
#include "resources/Strings.h"
#include "resources/artwork/Artwork.h"
#include "settings/QtProfileStore.h"
#include "settings/Settings.h"

namespace tonalis {

// Path, size and modification time together identify the cached image. They are stored before the
// decode is tried, so a file that fails to open or decode is remembered as a null image and not
// tried again until one of the three changes. The reference is to the cache's own image, which a
// later call may replace.
const QImage& BmpCache::image(const QString& path) {
    const QFileInfo info(path);
    const qint64 size = info.isFile() ? info.size() : -1;
    const QDateTime modified = info.isFile() ? info.lastModified() : QDateTime();
    if (path == path_ && size == size_ && modified == modified_) return image_;
    path_ = path;
    size_ = size;
    modified_ = modified;
    image_ = QImage();
    // Covers both a missing file, whose size was set to -1, and an empty one.
    if (size <= 0) return image_;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return image_;
    ++decodes_;
    image_ = DecodeWallpaper(file);
    return image_;
}

namespace {

void Tile(QPainter& p, const QRect& client, const QImage& image) {
    // Steps are in logical units: a 128 pixel image with a device pixel ratio of 2 advances by 64.
    // The minimum of 1 keeps the loops moving when a size rounds to 0.
    const QSizeF step = image.deviceIndependentSize();
    const int w = qMax(1, qRound(step.width()));
    const int h = qMax(1, qRound(step.height()));
    for (int x = 0; x < client.width(); x += w)
        for (int y = 0; y < client.height(); y += h) p.drawImage(QPoint(client.left() + x, client.top() + y), image);
}

void PaintColour(QPainter& p, const QRect& client, const Wallpaper& w, int dpiY) {
    const QColor background = ToQColor(w.background);
    const QColor ink = ToQColor(w.text);
    // 24 points in pixels, by whole-number division: 32 at 96 dpi, 48 at 144 dpi.
    const int pixelSize = qMax(1, 24 * dpiY / 72);
    const QString title = QString::fromStdString(LoadTextUtf8(kIdsAppTitle));
    p.fillRect(client, background);
    // The default background's title is the build's picture of it, so the
    // first frame loads no face for it.
    const QString family = InstalledFamily(QStringLiteral("Arial"));
    if (art::DrawKeptStartTitle(p, client, family, background.rgb(), pixelSize, ink.rgb(), title)) return;
    art::DrawStartTitle(p, client, family, pixelSize, ink, title);
}

}  // namespace

void PaintBackground(QPainter& p, const QRect& client, const Settings& settings, BmpCache& cache, int dpiY) {
    const Wallpaper w = WallpaperFor(settings.WallpaperBitmap);
    switch (w.kind) {
        case WallpaperKind::Tile: {
            const QImage tile = art::DrillBitmap(w.bitmapId, p.device()->devicePixelRatioF());
            // A null picture breaks out of the switch to the fallback at the end; a painted one
            // returns.
            if (tile.isNull()) break;
            Tile(p, client, tile);
            return;
        }
        case WallpaperKind::Colour: PaintColour(p, client, w, dpiY); return;
        case WallpaperKind::File: {
            const QImage& image = cache.image(PathFromProfile(settings.BMPFilePath));
            if (image.isNull()) break;
            DrawWallpaperImage(p, client, image, settings.StretchImage != 0);
            return;
        }
    }
    // Nothing readable to show: the default plain background.
    PaintColour(p, client, WallpaperFor(kFallbackWallpaper), dpiY);
}

BackgroundView::BackgroundView(const Settings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
    // Qt no longer clears the widget before paintEvent, so PaintBackground has to cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BackgroundView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintBackground(p, rect(), settings_, cache_, logicalDpiY());
    if (!painted_) {
        painted_ = true;
        // Queued, so the signal goes out from the event loop after this paint event has returned,
        // not from inside it.
        QMetaObject::invokeMethod(this, &BackgroundView::firstPaintDone, Qt::QueuedConnection);
    }
}

}  // namespace tonalis
