// The Key Signature drill's accidentals, 24 x 80 each: the sharp centred on
// its row 40, the flat with its bowl on its row 55, so that the drill's
// placement (a step of the staff every 15 pixels) puts both on their line or
// space. Drawn from the music font's outlines, condensed to the drill's
// narrow spacing of 24 pixels; hand-drawn shapes stand in without the font.

#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <span>

namespace tonalis::art::detail {

namespace {

constexpr QSize kAccidentalSize(24, 80);

// The sharp's uprights run over rows 4 to 76; the flat's stem starts on row 5
// and its bowl covers rows 39 to 71. Edges, not rows: the last row counts.
constexpr qreal kSharpTop = 4;
constexpr qreal kSharpBottom = 77;
constexpr qreal kFlatTop = 5;
constexpr qreal kBowlTop = 39;
constexpr qreal kFlatBottom = 72;
// Widths of the ink, centred in the bitmap: a grey margin keeps neighbours
// in a signature apart.
constexpr qreal kSharpWidth = 20;
constexpr qreal kFlatWidth = 17;

// The path with each point's y moved by `map` and x scaled about the centre
// of `box` to `width`, then centred in the bitmap.
template <typename Map>
QPainterPath Placed(const QPainterPath& glyph, const QRectF& box, qreal width, Map map) {
    QPainterPath out = glyph;
    const qreal kx = width / box.width();
    for (int i = 0; i < out.elementCount(); ++i) {
        const QPainterPath::Element e = out.elementAt(i);
        out.setElementPositionAt(i, kAccidentalSize.width() / 2.0 + (e.x - box.center().x()) * kx, map(e.y));
    }
    return out;
}

// The first height from the top at which the flat's outline reaches well to
// the right of its stem: the top of the bowl.
qreal BowlTopOf(const QPainterPath& glyph, const QRectF& box) {
    const qreal step = box.height() / 400;
    const qreal stemRight = box.left() + box.width() * 0.3;
    for (qreal y = box.top(); y < box.bottom(); y += step)
        if (glyph.intersects(QRectF(stemRight, y, box.right() - stemRight, step))) return y;
    return box.top() + box.height() / 2;
}

QPainterPath HandSharp() {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(8, 8, 2.5, kSharpBottom - 8));
    path.addRect(QRectF(13.5, kSharpTop, 2.5, 69));
    // Rising to the right over rows 19 to 33 and 46 to 60.
    for (const qreal top : {qreal(19), qreal(46)}) {
        path.addPolygon(QPolygonF({{3, top + 7}, {21, top}, {21, top + 7}, {3, top + 14}}));
        path.closeSubpath();
    }
    return path;
}

QPainterPath HandFlat() {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(QRectF(5, kFlatTop, 2.5, kFlatBottom - kFlatTop));
    path.moveTo(7.5, 47);
    path.cubicTo(11, 38, 21, 38, 20, 49);
    path.cubicTo(20, 62, 14, 68, 7.5, kFlatBottom);
    path.closeSubpath();
    path.moveTo(7.5, 66);
    path.cubicTo(12, 61, 16.5, 55, 16, 50);
    path.cubicTo(15.5, 43.5, 10, 44, 7.5, 50);
    path.closeSubpath();
    return path;
}

QImage Sharp(const QString& musicFamily, qreal dpr) {
    QImage img = GreyCanvas(kAccidentalSize, dpr);
    const QPainterPath glyph = GlyphOutline(musicFamily, U'\u266F');
    if (glyph.isEmpty()) {
        FillInk(img, HandSharp());
        return img;
    }
    const QRectF b = glyph.boundingRect();
    const qreal ky = (kSharpBottom - kSharpTop) / b.height();
    FillInk(img, Placed(glyph, b, kSharpWidth, [&](qreal y) { return kSharpTop + (y - b.top()) * ky; }));
    return img;
}

QImage Flat(const QString& musicFamily, qreal dpr) {
    QImage img = GreyCanvas(kAccidentalSize, dpr);
    const QPainterPath glyph = GlyphOutline(musicFamily, U'\u266D');
    if (glyph.isEmpty()) {
        FillInk(img, HandFlat());
        return img;
    }
    const QRectF b = glyph.boundingRect();
    const qreal bowl = BowlTopOf(glyph, b);
    // The stem above the bowl and the bowl each get their own height, so the
    // bowl lands on its rows whatever the font's proportions.
    const qreal kStem = (kBowlTop - kFlatTop) / (bowl - b.top());
    const qreal kBowl = (kFlatBottom - kBowlTop) / (b.bottom() - bowl);
    FillInk(img, Placed(glyph, b, kFlatWidth, [&](qreal y) {
                return y < bowl ? kFlatTop + (y - b.top()) * kStem : kBowlTop + (y - bowl) * kBowl;
            }));
    return img;
}

const FamilyBitmap kKeySignatureBitmaps[] = {
    {bmp::kFlat, kAccidentalSize, Flat},
    {bmp::kSharp, kAccidentalSize, Sharp},
};

// The family's pictures join the lookup as the program starts.
[[maybe_unused]] const bool kJoined = AddFamilyBitmaps(kKeySignatureBitmaps);

}  // namespace

}  // namespace tonalis::art::detail
