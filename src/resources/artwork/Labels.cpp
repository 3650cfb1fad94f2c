// The GO / STOP icons and the TEST MODE banner: bold sans words on grey.

#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace tonalis::art::detail {

namespace {

QFont WordFont(int pixelSize) {
    static const QString family = [] {
        const QString name = QStringLiteral("Liberation Sans");
        if (QFontDatabase::families().contains(name)) return name;
        const QString path = QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf");
        if (QFile::exists(path)) {
            const QStringList added = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
            if (!added.isEmpty()) return added.first();
        }
        return QString();  // the default sans
    }();
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    font.setPixelSize(pixelSize);
    return font;
}

// Writes `text` as large as fits inside `box` (by its inked extent, not its
// line height), centred, on whole device pixels so the stems stay sharp.
// A negative letterSpacing tightens words that must squeeze into an icon.
void DrawWord(QPainter& p, const QRectF& box, const QString& text, QRgb colour, qreal letterSpacing = 0) {
    QFont font;
    QRectF ink;
    for (int px = static_cast<int>(box.height() * 2); px >= 6; --px) {
        font = WordFont(px);
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
        ink = QFontMetricsF(font).tightBoundingRect(text);
        if (ink.width() <= box.width() && ink.height() <= box.height()) break;
    }
    const qreal dpr = p.device()->devicePixelRatio();
    const auto snap = [dpr](qreal v) { return std::round(v * dpr) / dpr; };
    const qreal x = snap(box.left() + (box.width() - ink.width()) / 2 - ink.left());
    const qreal baseline = snap(box.top() + (box.height() - ink.height()) / 2 - ink.top());
    p.setFont(font);
    p.setPen(QColor(colour));
    p.drawText(QPointF(x, baseline), text);
}

// The bitmaps' grey ground, or a clear one for a button face of any colour.
QImage IconCanvas(qreal dpr, bool clear) {
    QImage img = GreyCanvas({32, 32}, dpr);
    if (clear) {
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
    }
    return img;
}

}  // namespace

QImage GoIcon(bool withWords, qreal dpr, bool clear) {
    QImage img = IconCanvas(dpr, clear);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(kGoGreen), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    if (withWords) DrawWord(p, QRectF(5, 10, 22, 12), QStringLiteral("GO"), kGoGreen);
    return img;
}

QImage StopIcon(bool withWords, qreal dpr, bool clear) {
    QImage img = IconCanvas(dpr, clear);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A stop-sign octagon, its stroke one pixel in from the edge.
    constexpr qreal lo = 2;
    constexpr qreal hi = 30;
    const qreal cut = (hi - lo) / (2 + std::sqrt(2.0));
    const QPolygonF octagon({{lo + cut, lo},
                             {hi - cut, lo},
                             {hi, lo + cut},
                             {hi, hi - cut},
                             {hi - cut, hi},
                             {lo + cut, hi},
                             {lo, hi - cut},
                             {lo, lo + cut}});
    p.setPen(QPen(QColor(kStopRed), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(octagon);
    if (withWords) DrawWord(p, QRectF(3.5, 10, 25, 12), QStringLiteral("STOP"), kStopRed, -1);
    return img;
}

QImage TestModeBanner(bool withWords, qreal dpr) {
    QImage img = GreyCanvas({116, 15}, dpr);
    if (withWords) {
        QPainter p(&img);
        DrawWord(p, QRectF(2, 2, 112, 11), QStringLiteral("TEST MODE"), kStopRed);
    }
    return img;
}

}  // namespace tonalis::art::detail
