// The grand staff (148) and its note cells (143 to 147): one-pixel lines 16
// pixels apart, the clefs of the clef drills from the music font scaled to
// that spacing.

#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace tonalis::art::detail {

namespace {

constexpr int kLineSpace = 16;
constexpr int kTrebleLines[5] = {48, 64, 80, 96, 112};
constexpr int kBassLines[5] = {176, 192, 208, 224, 240};
constexpr int kLineLeft = 8;
constexpr int kLineRight = 272;  // exclusive

// A clef bitmap of the clef drills, scaled from their 30-pixel spacing to
// this one, with its staff line (clef row lineRow) on picture row onRow.
void DrawClef(QImage& img, int clefId, const QString& family, qreal x, qreal lineRow, int onRow) {
    const qreal k = qreal(kLineSpace) / kStaffSpace;
    // Darkened a little: hairlines thinner than a pixel would fade to grey.
    const QImage ink = ClefInk(clefId, family, k * img.devicePixelRatio(), kInk, 1.5);
    const QSizeF size = QSizeF(DrillBitmapSize(clefId)) * k;
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(x, onRow + 0.5 - lineRow * k), size), ink);
}

QImage GrandStaff(const QString& family, qreal dpr) {
    QImage img = GreyCanvas({280, 288}, dpr);
    for (const int* rows : {kTrebleLines, kBassLines})
        for (int i = 0; i < 5; ++i) FillBlock(img, kLineLeft, rows[i], kLineRight, rows[i] + 1, kInk);
    // The system line joining the two staves.
    FillBlock(img, kLineLeft, kTrebleLines[0], kLineLeft + 1, kBassLines[4] + 1, kInk);
    // The G clef curls round the second line from the bottom, the F clef's
    // dots straddle the second line from the top.
    DrawClef(img, static_cast<int>(BitmapId::GClef), family, 16, 149.5, kTrebleLines[3]);
    DrawClef(img, static_cast<int>(BitmapId::FClef), family, 16, 29.5, kBassLines[1]);
    return img;
}

QImage Cell(bool head, bool lineAt8, bool lineAt0, qreal dpr) {
    QImage img = GreyCanvas({32, 16}, dpr);
    if (lineAt8) FillBlock(img, 0, 8, 32, 9, kInk);
    if (lineAt0) FillBlock(img, 0, 0, 32, 1, kInk);
    // The clef drills' whole note at this spacing, clear of rows 0 and 15.
    if (head) DrawWholeNoteHead(img, QPointF(16, 8.5), QSizeF(11, 6.3), QSizeF(3.7, 5.2));
    return img;
}

const FamilyBitmap kBitmaps[] = {
    {bmp::kGrandStaff, {280, 288}, GrandStaff},
    {bmp::kGrandNoteHead, {32, 16}, [](const QString&, qreal dpr) { return Cell(true, false, false, dpr); }},
    {bmp::kGrandNoteHeadLeger, {32, 16}, [](const QString&, qreal dpr) { return Cell(true, true, false, dpr); }},
    {bmp::kGrandLineCell, {32, 16}, [](const QString&, qreal dpr) { return Cell(false, true, false, dpr); }},
    {bmp::kGrandLineAbove, {32, 16}, [](const QString&, qreal dpr) { return Cell(false, false, true, dpr); }},
    {bmp::kGrandBlank, {32, 16}, [](const QString&, qreal dpr) { return Cell(false, false, false, dpr); }},
};

// The family's pictures join the lookup as the program starts.
[[maybe_unused]] const bool kJoined = AddFamilyBitmaps(kBitmaps);

}  // namespace

}  // namespace tonalis::art::detail
