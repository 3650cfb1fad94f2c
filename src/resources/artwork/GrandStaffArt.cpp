// The note cells of the small staves (lines 16 pixels apart, one pixel
// thick): the grand staff's, and the staves of the keyboard and guitar
// drills that borrow them. 32 x 16 each, the line of an even step on row 8.

#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace tonalis::art::detail {

namespace {

constexpr QSize kCell(32, 16);

QImage cell(std::initializer_list<int> lineRows, qreal dpr)
{
    QImage img = greyCanvas(kCell, dpr);
    for (int row : lineRows)
        inkRows(img, row, row + 1);
    return img;
}

// A whole note as the large head draws it, at about half its size: a wide
// oval with a leaning counter, rows 1 to 14, clear of the lines on rows 0
// and 16 around a space.
QImage smallHead(bool onLegerLine, qreal dpr)
{
    QImage img = onLegerLine ? cell({8}, dpr) : cell({}, dpr);
    QPainterPath head;
    head.setFillRule(Qt::OddEvenFill);
    const QPointF centre(16, 8);
    head.addEllipse(centre, 10.5, 6.6);
    QPainterPath counter;
    counter.addEllipse(QPointF(0, 0), 3.7, 5.4);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(22);
    head.addPath(t.map(counter));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(head, QColor(kInk));
    return img;
}

const FamilyBitmap kBitmaps[] = {
    {bmp::kSmallNoteHead, kCell, [](const QString&, qreal dpr) { return smallHead(false, dpr); }},
    {bmp::kSmallNoteHeadLeger, kCell, [](const QString&, qreal dpr) { return smallHead(true, dpr); }},
    {bmp::kSmallLineMiddle, kCell, [](const QString&, qreal dpr) { return cell({8}, dpr); }},
    {bmp::kSmallLineTop, kCell, [](const QString&, qreal dpr) { return cell({0}, dpr); }},
    {bmp::kSmallBlank, kCell, [](const QString&, qreal dpr) { return cell({}, dpr); }},
};

} // namespace

std::span<const FamilyBitmap> grandStaffBitmaps()
{
    return kBitmaps;
}

} // namespace tonalis::art::detail
