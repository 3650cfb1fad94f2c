// The program's icon, from the logo tile's motifs: for the windows and the
// desktop's icon theme, in pixels and as SVG.

#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace tonalis::art {

namespace {

// The radius scales with the edge, so the pixel icon and the SVG get the same corners at any size:
// an edge of 64 gives 64 * 0.16 = 10.24.
constexpr qreal kCornerShare = 0.16;  // corner radius per edge length
constexpr QRgb kFrame = qRgb(96, 96, 96);

// The inset shrinks the square but not the radius, which is still taken from the full edge.
QPainterPath Rounded(qreal edge, qreal inset) {
    QPainterPath path;
    path.addRoundedRect(QRectF(inset, inset, edge - 2 * inset, edge - 2 * inset), edge * kCornerShare,
                        edge * kCornerShare);
    return path;
}

// Writes absolute M, L and C commands with two decimals. Each subpath is closed with Z, before the
// next M or at the end, so this suits filled outlines, not open strokes. An empty path gives an
// empty string.
QString SvgPathData(const QPainterPath& path) {
    QString d;
    const auto pt = [](const QPointF& p) {
        return QString::number(p.x(), 'f', 2) + QLatin1Char(' ') + QString::number(p.y(), 'f', 2);
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
            case QPainterPath::MoveToElement:
                if (!d.isEmpty()) d += QLatin1String("Z");
                d += QLatin1String("M") + pt(e);
                break;
            case QPainterPath::LineToElement: d += QLatin1String("L") + pt(e); break;
            case QPainterPath::CurveToElement:
                // Qt stores a cubic as three elements: this one holds the first control point, the
                // next two the second control point and the end point. Hence the look-ahead and
                // the skip of two.
                d += QLatin1String("C") + pt(e) + QLatin1Char(' ') + pt(path.elementAt(i + 1)) + QLatin1Char(' ') +
                     pt(path.elementAt(i + 2));
                i += 2;
                break;
            case QPainterPath::CurveToDataElement: break;
        }
    }
    if (!d.isEmpty()) d += QLatin1String("Z");
    return d;
}

}  // namespace

QImage ProgramIcon(int px) {
    if (px <= 0 || px > 1024) return {};
    // The start-up icon sizes were drawn by the build.
    if (px % detail::kProgramIconLogical == 0) {
        const QImage pre = detail::PrerenderedImage(detail::kProgramIconId, px / detail::kProgramIconLogical);
        if (!pre.isNull()) {
            QImage plain = pre;
            plain.setDevicePixelRatio(1);
            return plain;
        }
    }
    // Small icons are averaged down from the 64-pixel tile; large ones are
    // drawn at their own resolution.
    const qreal ratio = std::max<qreal>(1, std::ceil(qreal(px) / detail::kProgramIconLogical));
    // The ratio is rounded up so that scaling only ever shrinks: with a logical edge of 64, px 100
    // gives ratio 2, and a 128-pixel tile comes down to 100.
    QImage tile = DrillBitmap(BitmapId::Logo, ratio);
    // At a higher ratio drawImage below would paint the tile smaller than the icon.
    tile.setDevicePixelRatio(1);
    if (tile.width() != px) tile = tile.scaled(px, px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage icon(px, px, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal pen = std::max<qreal>(1, px / 64.0);
        // Half a pen of inset puts the stroke's outer edge on the image's edge: at px 256 the pen
        // is 4 and the inset 2.
        const QPainterPath shape = Rounded(px, pen / 2);
        p.setClipPath(shape);
        p.drawImage(0, 0, tile);
        // The clip runs along the middle of the frame, so leaving it on would cut off the stroke's
        // outer half.
        p.setClipping(false);
        p.setPen(QPen(QColor(kFrame), pen));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
    return icon.convertToFormat(QImage::Format_ARGB32);
}

// Builds the picture from back to front: ground with frame, notes, clef. The clef goes in as an
// outline, so a viewer needs no music font; without a glyph it is left out.
QByteArray ProgramIconSvg() {
    constexpr int kEdge = detail::kProgramIconLogical;
    const auto colour = [](QRgb c) { return QColor(c).name(); };
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                      "viewBox=\"0 0 %1 %1\">\n")
                      .arg(kEdge);
    // The half-pixel offset and the edge less one keep the one-unit stroke inside the view box.
    svg += QStringLiteral(
               "  <rect x=\"0.5\" y=\"0.5\" width=\"%1\" height=\"%1\" rx=\"%2\" fill=\"%3\" "
               "stroke=\"%4\"/>\n")
               .arg(kEdge - 1)
               .arg(kEdge * kCornerShare, 0, 'f', 2)
               .arg(colour(kGrey), colour(kFrame));
    // SVG fills by the nonzero rule unless told otherwise, which matches the winding fill of the
    // notes' path and keeps overlapping heads, stems and beam solid.
    svg += QStringLiteral("  <path fill=\"%1\" d=\"%2\"/>\n").arg(colour(kInk), SvgPathData(detail::LogoNotesPath()));
    const QString family = MusicFontFamily();
    const QPainterPath glyph = detail::GlyphOutline(family, U'\U0001D11E');
    if (!glyph.isEmpty()) {
        // The glyph's outline over the box its pixels fill in the tile.
        const QRectF from = glyph.boundingRect();
        const QRectF to = detail::LogoClefBox(family);
        // One factor, from the heights, serves both axes, so the glyph keeps its proportions.
        const qreal k = to.height() / from.height();
        QTransform t;
        // The calls act on a point in reverse: the glyph's centre moves to the origin, is scaled
        // there, then lands on the box's centre.
        t.translate(to.center().x(), to.center().y());
        t.scale(k, k);
        t.translate(-from.center().x(), -from.center().y());
        const QString rule =
            glyph.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd") : QStringLiteral("nonzero");
        svg += QStringLiteral("  <path fill=\"%1\" fill-rule=\"%2\" d=\"%3\"/>\n")
                   .arg(colour(kInk), rule, SvgPathData(t.map(glyph)));
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

}  // namespace tonalis::art
