// The options sheet's pictures: the key-signature previews of the Key
// Signature page and the icon of the Fanfares page's test buttons.
//
// Drawn as outlines on a whole-pixel grid rather than from the music font:
// at five pixels between staff lines a glyph's detail turns to grey mush,
// while strokes one pixel wide on pixel edges stay black at ratio 1.

#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace tonalis::art::detail {

namespace {

// Staff positions in half-spaces below the top line (F5 = 0, E5 = 1, ...,
// G5 = -1), in the order a treble key signature writes them.
constexpr int kSharpSteps[7] = {0, 3, -1, 2, 5, 1, 4};  // F C G D A E B
constexpr int kFlatSteps[7] = {4, 1, 5, 2, 6, 3, 7};    // B E A D G C F

// Horizontal layout: each accidental's box starts here and advances by its
// width and a pixel of grey.
constexpr int kLeft = 2;
constexpr int kWidth = 5;

// The top edge of the pixel row that carries staff position `step`: the
// line's own row, or for a space the upper of its two middle rows. Shapes
// are placed from it so their straight edges fall on whole pixels.
int StepRow(int step) { return kPreviewTopLine + static_cast<int>(std::floor(step * kPreviewSpace / 2.0)); }

// A sharp in the box from column `left`, `kWidth` wide, on the row from `r`:
// two uprights a pixel wide, the left one lower, crossed by two beams two
// pixels thick rising a pixel to the right.
QPainterPath Sharp(int left, int r) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(left + 1, r - 4, 1, 10));
    path.addRect(QRectF(left + 3, r - 5, 1, 10));
    const qreal x0 = left;
    const qreal x1 = left + kWidth;
    for (const int top : {r - 2, r + 1}) {
        path.addPolygon(
            QPolygonF({{x0, qreal(top)}, {x1, qreal(top - 1)}, {x1, qreal(top + 1)}, {x0, qreal(top + 2)}}));
        path.closeSubpath();
    }
    return path;
}

// A flat from column `left` on the row from `r`: the stem rises a space and a
// half above the note and ends half a space below it; the bowl leans on it
// from just above the note down to the stem's foot.
QPainterPath Flat(int left, int r) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(QRectF(left, r - 8, 1, 11));
    const qreal x = left + 1;
    path.moveTo(x, r - 1.0);
    path.cubicTo(x + 1.5, r - 2.6, x + 4.0, r - 2.0, x + 3.6, r + 0.3);
    path.cubicTo(x + 3.2, r + 1.8, x + 1.4, r + 2.6, x, r + 3.0);
    path.closeSubpath();
    path.moveTo(x, r + 1.8);
    path.cubicTo(x + 1.2, r + 1.2, x + 2.4, r + 0.4, x + 2.2, r - 0.3);
    path.cubicTo(x + 2.0, r - 1.0, x + 1.0, r - 0.9, x, r + 0.1);
    path.closeSubpath();
    return path;
}

void Fill(QImage& img, const QPainterPath& path) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, QColor(kInk));
}

}  // namespace

QImage KeySignaturePreview(int count, bool sharps, qreal dpr) {
    QImage img = GreyCanvas(kPreviewSize, dpr);
    count = std::clamp(count, 0, 7);
    if (count == 0) return img;
    for (int line = 0; line < 5; ++line) {
        const int row = kPreviewTopLine + line * kPreviewSpace;
        InkRows(img, row, row + 1);
    }
    for (int i = 0; i < count; ++i) {
        const int left = kLeft + i * (kWidth + 1);
        // Each on its own: a flat's counter must stay open where the stem of
        // its neighbour does not reach.
        if (sharps)
            Fill(img, Sharp(left, StepRow(kSharpSteps[i])));
        else
            Fill(img, Flat(left, StepRow(kFlatSteps[i])));
    }
    return img;
}

QImage FanfareTestIcon(qreal dpr) {
    // A loudspeaker sounding an exclamation: the box and cone on the left,
    // the mark on the right, a pixel of grey all round.
    QImage img = GreyCanvas(kFanfareTestIconSize, dpr);
    QPainterPath ink;
    ink.setFillRule(Qt::WindingFill);
    ink.addRect(QRectF(1, 4, 2, 4));
    ink.addPolygon(QPolygonF({{3, 4}, {6, 1.5}, {6, 10.5}, {3, 8}}));
    ink.closeSubpath();
    ink.addRect(QRectF(9, 1, 2, 6));
    ink.addRect(QRectF(9, 9, 2, 2));
    Fill(img, ink);
    return img;
}

}  // namespace tonalis::art::detail
