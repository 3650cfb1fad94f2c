// The main window's pictures: the background logo tiles, the toolbar button
// images cut from the strip, and the cursors.

#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"
#include "resources/artwork/ToolbarIcons.h"

#include <QFont>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tonalis::art {

namespace detail {

namespace {

// The logical box (in the clef bitmap's own pixels) of a clef's ink.
QRectF InkBox(const QImage& ink) {
    int left = ink.width();
    int right = -1;
    int top = ink.height();
    int bottom = -1;
    for (int y = 0; y < ink.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(line[x]) >= 64) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    const qreal r = ink.devicePixelRatio();
    if (right < 0) return {};
    return QRectF(left / r, top / r, (right - left + 1) / r, (bottom - top + 1) / r);
}

// The logo's clef: the G clef at this many pixels between lines, its ink
// centred here.
constexpr qreal kLogoClefSpace = 4.2;
constexpr QPointF kLogoClefCentre(47, 47);
constexpr int kLogoClef = static_cast<int>(BitmapId::GClef);

// As dark as the notes beside it: its hairlines are thinner than a pixel.
QImage LogoClefInk(const QString& family, qreal deviceScale) {
    return ClefInk(kLogoClef, family, kLogoClefSpace / kStaffSpace * deviceScale, kInk, 2.0);
}

}  // namespace

QPainterPath LogoNotesPath() {
    // A pair of eighth notes joined by a beam, inside the box [0, 28] square
    // at (2, 2): heads low, stems up on their right, the beam rising to the
    // right.
    const QPointF at(2, 2);
    const QPointF heads[2] = {{6.2, 23.4}, {20.2, 20.4}};
    constexpr qreal rx = 4.0;
    constexpr qreal ry = 2.9;
    constexpr qreal stemWidth = 1.3;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QPointF& h : heads) {
        QPainterPath head;
        head.addEllipse(QPointF(0, 0), rx, ry);
        QTransform t;
        t.translate(at.x() + h.x(), at.y() + h.y());
        t.rotate(-22);
        path.addPath(t.map(head));
    }
    const qreal stemX[2] = {heads[0].x() + 3.55, heads[1].x() + 3.55};
    const qreal beamTop[2] = {4.0, 1.0};
    constexpr qreal beam = 3.2;
    for (int i = 0; i < 2; ++i)
        path.addRect(
            QRectF(stemX[i] - stemWidth, beamTop[i] + 1, stemWidth, heads[i].y() - 1 - beamTop[i]).translated(at));
    path.addPolygon(QPolygonF({{stemX[0] - stemWidth, beamTop[0]},
                               {stemX[1], beamTop[1]},
                               {stemX[1], beamTop[1] + beam},
                               {stemX[0] - stemWidth, beamTop[0] + beam}})
                        .translated(at));
    path.closeSubpath();
    return path;
}

QRectF LogoClefBox(const QString& musicFamily) {
    // Measured on a fine drawing, so the box hardly depends on rounding.
    const qreal k = kLogoClefSpace / kStaffSpace;
    const QRectF box = InkBox(LogoClefInk(musicFamily, 4));
    QRectF r(QPointF(0, 0), box.size() * k);
    r.moveCenter(kLogoClefCentre);
    return r;
}

QImage LogoTile(const QString& musicFamily, bool negative, qreal dpr) {
    // Two motifs on the diagonal, each in its own quarter with a margin, so
    // nothing reaches the tile's edges and tiling repeats them as a
    // staggered lattice: the notes above left, the clef below right.
    QImage img = GreyCanvas({64, 64}, dpr);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.fillPath(LogoNotesPath(), QColor(kInk));
        const qreal k = kLogoClefSpace / kStaffSpace;
        const QImage ink = LogoClefInk(musicFamily, p.device()->devicePixelRatio());
        const QPointF origin = kLogoClefCentre - InkBox(ink).center() * k;
        p.drawImage(QRectF(origin, QSizeF(DrillBitmapSize(kLogoClef)) * k), ink);
    }
    if (negative) img.invertPixels();
    return img;
}

}  // namespace detail

// ---- Toolbar buttons --------------------------------------------------------------

QImage ToolbarButton(const QImage& strip, int index) {
    const qreal r = strip.devicePixelRatio();
    const int w = kToolbarButtonSize.width();
    // The strip is rounded up to less than one device pixel over its buttons.
    const int count = static_cast<int>(std::lround(strip.width() / (w * r)));
    if (index < 0 || index >= count) return {};
    const int x0 = detail::DeviceEdge(index * w, r);
    const int x1 = index + 1 == count ? strip.width() : detail::DeviceEdge((index + 1) * w, r);
    QImage img = strip.copy(x0, 0, x1 - x0, strip.height()).convertToFormat(QImage::Format_ARGB32);
    img.setDevicePixelRatio(r);

    // Clear the ground reachable from the border; grey inside an outline is
    // part of the picture.
    std::vector<QPoint> todo;
    const auto visit = [&](int x, int y) {
        if (img.pixel(x, y) == kGrey) {
            img.setPixel(x, y, qRgba(0, 0, 0, 0));
            todo.emplace_back(x, y);
        }
    };
    for (int x = 0; x < img.width(); ++x) {
        visit(x, 0);
        visit(x, img.height() - 1);
    }
    for (int y = 0; y < img.height(); ++y) {
        visit(0, y);
        visit(img.width() - 1, y);
    }
    while (!todo.empty()) {
        const QPoint pt = todo.back();
        todo.pop_back();
        if (pt.x() > 0) visit(pt.x() - 1, pt.y());
        if (pt.x() + 1 < img.width()) visit(pt.x() + 1, pt.y());
        if (pt.y() > 0) visit(pt.x(), pt.y() - 1);
        if (pt.y() + 1 < img.height()) visit(pt.x(), pt.y() + 1);
    }
    return img;
}

// ---- Cursors ----------------------------------------------------------------------

namespace {

// '#' black, '.' white, anything else clear.
QImage FromRows(const std::vector<const char*>& rows) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < static_cast<int>(rows.size()) && y < 32; ++y)
        for (int x = 0; x < 32 && rows[y][x] != '\0'; ++x) {
            if (rows[y][x] == '#')
                img.setPixel(x, y, qRgb(0, 0, 0));
            else if (rows[y][x] == '.')
                img.setPixel(x, y, qRgb(255, 255, 255));
        }
    return img;
}

QImage PointingHand() {
    // The back of a right hand, index finger raised, the other fingers
    // curled; its tip is the top row at column 12.
    return FromRows({
        "           ###",
        "          #...#",
        "          #...#",
        "          #...#",
        "          #...#",
        "          #...#",
        "          #...####",
        "          #...#...####",
        "          #...#...#...###",
        "          #...#...#...#..#",
        "     ##   #...#..........#",
        "    #..#  #..............#",
        "    #...# #..............#",
        "    #....#...............#",
        "    #....................#",
        "     #...................#",
        "     #...................#",
        "      #..................#",
        "       #................#",
        "        #...............#",
        "         #.............#",
        "         #.............#",
        "         ###############",
    });
}

QImage Ring() {
    // Black, two and a half pixels thick, about the centre of pixel (15, 15);
    // edges softened by 4 x 4 samples per pixel.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    constexpr qreal inner = 6.0;
    constexpr qreal outer = 8.5;
    constexpr int n = 4;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int hits = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    const qreal dx = x + (sx + 0.5) / n - 15.5;
                    const qreal dy = y + (sy + 0.5) / n - 15.5;
                    const qreal d = std::hypot(dx, dy);
                    hits += d >= inner && d <= outer ? 1 : 0;
                }
            if (hits > 0) img.setPixel(x, y, qRgba(0, 0, 0, hits * 255 / (n * n)));
        }
    return img;
}

}  // namespace

CursorArt CursorArtOf(int id) {
    switch (id) {
        case bmp::kCursorLinkHand:
        case bmp::kCursorKeyHand: {
            static const QImage hand = PointingHand();
            return {hand, QPoint(12, 0)};
        }
        case bmp::kCursorRing: {
            static const QImage r = Ring();
            return {r, QPoint(15, 15)};
        }
        default: return {};
    }
}

QCursor DrillCursor(int id) {
    const CursorArt art = CursorArtOf(id);
    // A pixmap cannot be made before the GUI application.
    if (art.image.isNull() || !detail::FontsAvailable()) return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(art.image), art.hotspot.x(), art.hotspot.y());
}

void DrawStartTitle(QPainter& p, const QRect& client, const QString& family, int pixelSize, const QColor& ink,
                    const QString& text) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(client, Qt::AlignCenter | Qt::TextSingleLine, text);
}

bool DrawKeptStartTitle(QPainter& p, const QRect& client, const QString& family, QRgb background, int pixelSize,
                        QRgb ink, const QString& text) {
    const detail::KeptTitle* kept = detail::KeptStartTitle();
    if (!kept || kept->pixelSize != pixelSize || kept->background != background || kept->ink != ink) return false;
    // The kept pixels are the device's own only where nothing scales, turns,
    // fades, shifts by a fraction or mixes them otherwise.
    const QTransform device = p.deviceTransform();
    if (!p.device() || p.device()->devicePixelRatioF() != 1 || device.type() > QTransform::TxTranslate ||
        device.dx() != std::round(device.dx()) || device.dy() != std::round(device.dy()) || !p.paintEngine() ||
        p.paintEngine()->type() != QPaintEngine::Raster || p.opacity() != 1 ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver || !p.testRenderHint(QPainter::TextAntialiasing))
        return false;
    if (text != QString::fromUtf8(kept->text) || family != QString::fromUtf8(kept->family)) return false;
    const detail::KeptTitle::Place place = kept->places[(client.width() & 1) + 2 * (client.height() & 1)];
    const QImage image = detail::PrerenderedImage(place.number, 1);
    if (image.isNull()) return false;
    const QRect at(QPoint(client.left() + client.width() / 2 + place.dx, client.top() + client.height() / 2 + place.dy),
                   image.size());
    // A line wider than its box Qt places otherwise; the ink is a little
    // narrower than the line.
    constexpr int kMargin = 4;
    if (!client.adjusted(kMargin, 0, -kMargin, 0).contains(at)) return false;
    p.drawImage(at.topLeft(), image);
    return true;
}

}  // namespace tonalis::art
