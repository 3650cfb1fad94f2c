// Clefs and note heads. The clefs come from Noto Music outlines, scaled and
// anchored to this program's staff (lines 30 px apart); hand-drawn outlines
// stand in when the font is missing.

#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tonalis::art::detail {

namespace {

constexpr qreal kEm = kGlyphEm;

}  // namespace

void FillInk(QImage& img, const QPainterPath& path) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, QColor(kInk));
}

void DrawWholeNoteHead(QImage& img, QPointF centre, QSizeF radii, QSizeF counterRadii) {
    QPainterPath head;
    head.setFillRule(Qt::OddEvenFill);
    head.addEllipse(centre, radii.width(), radii.height());
    QPainterPath counter;
    counter.addEllipse(QPointF(0, 0), counterRadii.width(), counterRadii.height());
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(kNoteCounterTilt);
    head.addPath(t.map(counter));
    FillInk(img, head);
}

QPainterPath GlyphOutline(const QString& family, char32_t codePoint) {
    if (family.isEmpty() || !FontsAvailable()) return {};
    QFont font(family);
    font.setPixelSize(static_cast<int>(kEm));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (!QFontMetricsF(font).inFontUcs4(codePoint)) return {};
    QPainterPath path;
    path.addText(QPointF(0, 0), font, QString::fromUcs4(&codePoint, 1));
    return path;
}

namespace {

std::vector<QPainterPath> Subpaths(const QPainterPath& path) {
    std::vector<QPainterPath> parts;
    QPainterPath current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
            case QPainterPath::MoveToElement:
                if (current.elementCount() > 1) parts.push_back(current);
                current = QPainterPath();
                current.setFillRule(path.fillRule());
                current.moveTo(e);
                break;
            case QPainterPath::LineToElement: current.lineTo(e); break;
            case QPainterPath::CurveToElement:
                current.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
                i += 2;
                break;
            case QPainterPath::CurveToDataElement: break;
        }
    }
    if (current.elementCount() > 1) parts.push_back(current);
    return parts;
}

// ---- Hand-drawn clefs -------------------------------------------------------

// A point of a pen stroke (in staff spaces) and the stroke's width there (px).
struct Knot {
    qreal x;
    qreal y;
    qreal width;
};

// A broad-pen stroke through the knots: a Catmull-Rom curve whose width
// follows the knots. Winding fill keeps the places where it crosses itself
// solid while the loops it closes stay open.
QPainterPath PenStroke(const std::vector<Knot>& knots, qreal space, QPointF origin) {
    const auto at = [&](std::ptrdiff_t i) {
        i = std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(knots.size()) - 1);
        return origin + QPointF(knots[i].x, knots[i].y) * space;
    };
    QPolygonF left;
    QPolygonF right;
    constexpr int kSteps = 16;
    const auto n = static_cast<std::ptrdiff_t>(knots.size());
    for (std::ptrdiff_t i = 0; i + 1 < n; ++i) {
        const QPointF p0 = at(i);
        const QPointF p3 = at(i + 1);
        const QPointF p1 = p0 + (p3 - at(i - 1)) / 6.0;
        const QPointF p2 = p3 - (at(i + 2) - p0) / 6.0;
        for (int s = (i == 0 ? 0 : 1); s <= kSteps; ++s) {
            const qreal t = qreal(s) / kSteps;
            const qreal u = 1 - t;
            const QPointF pt = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
            QPointF d = 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
            const qreal len = std::hypot(d.x(), d.y());
            if (len > 1e-9) d /= len;
            const qreal ease = t * t * (3 - 2 * t);
            const qreal half = (knots[i].width * (1 - ease) + knots[i + 1].width * ease) / 2;
            const QPointF normal(-d.y(), d.x());
            left << pt + normal * half;
            right << pt - normal * half;
        }
    }
    std::reverse(right.begin(), right.end());
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(left + right);
    path.closeSubpath();
    return path;
}

QPainterPath Disc(QPointF centre, qreal radius) {
    QPainterPath p;
    p.addEllipse(centre, radius, radius);
    return p;
}

void DrawHandGClef(QImage& img, qreal gLineY) {
    constexpr qreal s = 28;
    const QPointF o(6, gLineY);  // spaces measured from the G line
    const std::vector<Knot> body = {
        {1.30, 0.40, 3},    {0.98, 0.05, 3.5},  {1.12, -0.52, 4},   {1.65, -0.82, 3.5}, {2.22, -0.45, 6},
        {2.32, 0.20, 8},    {1.90, 0.82, 6},    {1.15, 0.98, 3.5},  {0.42, 0.62, 7.5},  {0.15, -0.08, 11},
        {0.45, -0.98, 10},  {1.12, -1.88, 8},   {1.68, -2.75, 5.5}, {1.85, -3.55, 4},   {1.62, -4.22, 3},
        {1.25, -3.90, 3.5}, {1.05, -3.00, 3.5}, {1.20, -1.50, 3.5}, {1.45, 0.00, 3.8},  {1.70, 1.50, 4},
        {1.80, 2.12, 4},    {1.55, 2.52, 3.5},  {1.08, 2.55, 3.5},  {0.82, 2.25, 3.5},
    };
    FillInk(img, PenStroke(body, s, o));
    FillInk(img, Disc(o + QPointF(1.07, 2.08) * s, 0.36 * s));
}

void DrawHandFClef(QImage& img, qreal fLineY) {
    constexpr qreal s = 28;
    const QPointF o(4, fLineY);
    const std::vector<Knot> body = {
        {0.45, -0.10, 4}, {0.72, -0.72, 3}, {1.35, -0.98, 3}, {2.00, -0.68, 6}, {2.25, 0.05, 9},
        {2.02, 0.95, 9},  {1.45, 1.65, 6},  {0.65, 2.15, 3},  {0.10, 2.32, 1},
    };
    FillInk(img, PenStroke(body, s, o));
    FillInk(img, Disc(o + QPointF(0.55, 0.02) * s, 0.38 * s));
    // Dots centred in the spaces either side of the F line.
    for (const qreal side : {-1.0, 1.0})
        FillInk(img, Disc(QPointF(o.x() + 2.65 * s, fLineY + side * kStaffSpace / 2.0), 0.2 * s));
}

void DrawHandCClef(QImage& img, qreal centreY) {
    constexpr qreal s = kStaffSpace;
    const QPointF o(1, centreY);
    QPainterPath bars;
    bars.addRect(QRectF(o.x(), centreY - 2 * s, 0.42 * s, 4 * s));
    bars.addRect(QRectF(o.x() + 0.58 * s, centreY - 2 * s, 0.14 * s, 4 * s));
    FillInk(img, bars);
    // Each half: a wedge from the centre out to a bowl that ends in a ball.
    for (const qreal dir : {-1.0, 1.0}) {
        std::vector<Knot> half = {
            {0.80, 0.00, 2},  {1.08, 0.45, 4.5}, {1.35, 0.90, 4}, {1.85, 0.82, 4}, {2.28, 1.05, 8},
            {2.45, 1.50, 10}, {2.22, 1.90, 7},   {1.80, 2.00, 3}, {1.52, 1.88, 2},
        };
        for (Knot& k : half) k.y *= dir;
        FillInk(img, PenStroke(half, s, o));
        FillInk(img, Disc(o + QPointF(1.55, 1.58 * dir) * s, 0.33 * s));
    }
}

}  // namespace

// ---- Clefs -------------------------------------------------------------------
//
// Noto Music draws its five-line staff one em tall with the bottom line on the
// baseline, so staff line n (0 = bottom) lies n/4 em above the baseline.

QImage GClef(const QString& musicFamily, qreal dpr) {
    const QSize size(80, 227);
    QImage img = GreyCanvas(size, dpr);
    constexpr qreal gLineY = 150;  // clef rows 149-150 carry the G line
    const QPainterPath glyph = GlyphOutline(musicFamily, U'\U0001D11E');
    if (glyph.isEmpty()) {
        DrawHandGClef(img, gLineY);
        return img;
    }
    const QRectF b = glyph.boundingRect();
    const qreal gLine = -kEm / 4;
    // As large as the staff allows, keeping a pixel of grey all round.
    qreal k = kStaffSpace / (kEm / 4);
    k = std::min(k, (gLineY - 1) / (gLine - b.top()));
    k = std::min(k, (size.height() - 1 - gLineY) / (b.bottom() - gLine));
    k = std::min(k, (size.width() - 2) / b.width());
    QTransform t;
    t.translate(size.width() / 2.0, gLineY);
    t.scale(k, k);
    t.translate(-b.center().x(), -gLine);
    FillInk(img, t.map(glyph));
    return img;
}

QImage FClef(const QString& musicFamily, qreal dpr) {
    const QSize size(86, 97);
    QImage img = GreyCanvas(size, dpr);
    constexpr qreal fLineY = 30;  // clef rows 29-30 carry the F line
    const QPainterPath glyph = GlyphOutline(musicFamily, U'\U0001D122');
    std::vector<QPainterPath> parts = Subpaths(glyph);
    if (parts.empty()) {
        DrawHandFClef(img, fLineY);
        return img;
    }

    // Noto's dots do not straddle one of its own staff lines, so the body is
    // fitted between the top line and the bitmap's foot, and the dots are
    // moved into the spaces either side of the F line.
    const auto largest = std::max_element(parts.begin(), parts.end(), [](const auto& a, const auto& c) {
        const QRectF ra = a.boundingRect();
        const QRectF rc = c.boundingRect();
        return ra.width() * ra.height() < rc.width() * rc.height();
    });
    const QRectF bodyBox = largest->boundingRect();
    QPainterPath body;
    body.setFillRule(glyph.fillRule());
    std::vector<QPainterPath> dots;
    for (const QPainterPath& part : parts) {
        if (bodyBox.contains(part.boundingRect()))
            body.addPath(part);
        else
            dots.push_back(part);
    }

    const QRectF all = glyph.boundingRect();
    const qreal topY = 0;  // the top line's centre
    const qreal k = std::min((size.height() - 2 - topY) / bodyBox.height(), (size.width() - 2) / all.width());
    QTransform t;
    t.translate((size.width() - all.width() * k) / 2, topY);
    t.scale(k, k);
    t.translate(-all.left(), -bodyBox.top());

    QPainterPath ink = t.map(body);
    if (dots.size() == 2) {
        std::sort(dots.begin(), dots.end(), [](const auto& a, const auto& c) {
            return a.boundingRect().center().y() < c.boundingRect().center().y();
        });
        const qreal targets[2] = {fLineY - kStaffSpace / 2.0, fLineY + kStaffSpace / 2.0};
        for (int i = 0; i < 2; ++i) {
            QPainterPath dot = t.map(dots[i]);
            dot.translate(0, targets[i] - dot.boundingRect().center().y());
            ink.addPath(dot);
        }
    } else {
        for (const QPainterPath& dot : dots) ink.addPath(t.map(dot));
    }
    FillInk(img, ink);
    return img;
}

QImage CClef(const QString& musicFamily, qreal dpr) {
    // Alto puts rows 59-60 on the middle line, tenor rows 60-61 on the fourth;
    // the clef's centre sits at y = 60 and its bars run from the top line's
    // centre (y = 0) to the bottom line's (y = 120).
    const QSize size(81, 121);
    QImage img = GreyCanvas(size, dpr);
    constexpr qreal centreY = 60;
    const QPainterPath glyph = GlyphOutline(musicFamily, U'\U0001D121');
    if (glyph.isEmpty()) {
        DrawHandCClef(img, centreY);
        return img;
    }
    const QRectF b = glyph.boundingRect();
    const qreal k = kStaffSpace / (kEm / 4);
    // A hair narrower rather than touching the bitmap's sides.
    const qreal kx = std::min(k, (size.width() - 2) / b.width());
    QTransform t;
    t.translate(size.width() / 2.0, centreY);
    t.scale(kx, k);
    t.translate(-b.center().x(), kEm / 2);
    FillInk(img, t.map(glyph));
    return img;
}

// ---- Note heads -----------------------------------------------------------------

QImage NoteHead(bool onLegerLine, qreal dpr) {
    QImage img = GreyCanvas({64, 30}, dpr);
    // Full width, like the LineCell bitmap, so a leger line drawn with
    // either bitmap looks the same and joins its neighbours.
    if (onLegerLine) InkRows(img, 14, 16);
    // Rows 2..27, clear of the staff lines at rows 0 and 29.
    DrawWholeNoteHead(img, QPointF(32, 15), QSizeF(21.5, 13), QSizeF(7.4, 10.8));
    return img;
}

}  // namespace tonalis::art::detail
