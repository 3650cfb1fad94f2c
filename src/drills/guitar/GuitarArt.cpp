// The guitar family's pictures: the six- and four-string fretboards, the
// fingering charts, the two small staves and the glyphs that mark and
// restore them. Strings, nut, frets and dots sit on the rows and columns the
// drills place their markers and cells by, so a restoring glyph joins the
// picture seamlessly.

#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"

#include <QFont>
#include <QPainter>

#include <array>
#include <utility>
#include <vector>

#include "drills/guitar/GuitarBitmaps.h"

namespace tonalis::art::detail {

namespace {

constexpr QRgb kFretGrey = qRgb(128, 128, 128);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);

// A painter writing in ink, smoothly, in the face given.
void WriteInInk(QPainter& p, const QString& face, int pixels, bool bold, bool italic) {
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(face);
    font.setBold(bold);
    font.setItalic(italic);
    font.setPixelSize(pixels);
    p.setFont(font);
    p.setPen(QColor(kInk));
}

// The labels beside the right end of the strings: their numbers, or a
// retuned string's open note.
void StringLabels(QImage& img, int x1, int x2, const std::vector<int>& centreRows, const std::vector<QString>& texts) {
    if (!FontsAvailable()) return;
    QPainter p(&img);
    WriteInInk(p, QStringLiteral("Arial"), 13, true, false);
    for (std::size_t i = 0; i < centreRows.size(); ++i)
        p.drawText(QRect(x1, centreRows[i] - 8, x2 - x1, 16), Qt::AlignCenter, texts[i]);
}

void StringNumbers(QImage& img, int x1, int x2, const std::vector<int>& centreRows) {
    std::vector<QString> numbers;
    for (std::size_t i = 0; i < centreRows.size(); ++i) numbers.push_back(QString::number(i + 1));
    StringLabels(img, x1, x2, centreRows, numbers);
}

constexpr QSize kLabel(22, 16);

template <std::size_t I>
QImage LabelGlyph(const QString&, qreal dpr) {
    QImage img = GreyCanvas(kLabel, dpr);
    const std::string_view name = bmp::kStringLabelNames[I];
    StringLabels(img, 0, kLabel.width(), {8}, {QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))});
    return img;
}

template <std::size_t... I>
constexpr std::array<FamilyBitmap, sizeof...(I)> LabelGlyphs(std::index_sequence<I...>) {
    return {FamilyBitmap{bmp::kStringLabelFirst + static_cast<int>(I), kLabel, LabelGlyph<I>}...};
}

struct Fretboard {
    QSize size;
    int strings;
    int nutBottom;   // last row of the nut
    int wireBottom;  // last row of the fret wires
    std::vector<QRect> dots;
    bool mirrored = false;
};

// The picture turned left for right, its labels written afresh so they read.
void Mirror(QImage& img, qreal dpr) {
    img = img.mirrored(true, false);
    img.setDevicePixelRatio(dpr);
}

// Columns of the twelve fret wires, two pixels wide.
constexpr int kWireX[12] = {111, 179, 243, 303, 359, 411, 459, 503, 543, 579, 611, 639};
constexpr int kBoardLeft = 32;    // the nut's first column, where the strings start
constexpr int kBoardRight = 645;  // the strings end where the numbers begin

QImage DrawFretboard(const Fretboard& f, qreal dpr) {
    QImage img = GreyCanvas(f.size, dpr);
    for (int x : kWireX) FillBlock(img, x, 13, x + 2, f.wireBottom + 1, kFretGrey);
    for (const QRect& d : f.dots) FillBlock(img, d.left(), d.top(), d.right() + 1, d.bottom() + 1, kWhite);
    FillBlock(img, kBoardLeft, 12, kBoardLeft + 8, f.nutBottom + 1, kInk);
    std::vector<int> centres;
    for (int s = 0; s < f.strings; ++s) {
        const int row = 15 + 24 * s;
        FillBlock(img, kBoardLeft, row, kBoardRight, row + 2, kInk);
        centres.push_back(row + 1);
    }
    if (f.mirrored) Mirror(img, dpr);
    const int w = f.size.width();
    StringNumbers(img, f.mirrored ? w - 667 : 645, f.mirrored ? w - 645 : 667, centres);
    return img;
}

// The dots of the fret spaces 3, 5, 7 and 9 on one row band, and of fret 12
// on two.
std::vector<QRect> Inlays(int top, int twelveTop, int twelveBottom) {
    std::vector<QRect> d;
    for (int x : {208, 328, 432, 520}) d.emplace_back(x, top, 8, 8);
    d.emplace_back(622, twelveTop, 8, 8);
    d.emplace_back(622, twelveBottom, 8, 8);
    return d;
}

struct Chart {
    QSize size;
    int strings;
    int nutBottom;
    int fretBottom;
    bool mirrored = false;
};

constexpr int kChartLeft = 40;
constexpr int kChartRight = 450;
constexpr int kChartFretX[4] = {142, 238, 334, 430};

QImage DrawChart(const Chart& c, qreal dpr) {
    QImage img = GreyCanvas(c.size, dpr);
    for (int x : kChartFretX) FillBlock(img, x, 12, x + 4, c.fretBottom + 1, kFretGrey);
    FillBlock(img, kChartLeft, 10, kChartLeft + 8, c.nutBottom + 1, kInk);
    std::vector<int> centres;
    for (int s = 0; s < c.strings; ++s) {
        const int row = 14 + 45 * s;
        FillBlock(img, kChartLeft, row, kChartRight, row + 3, kInk);
        centres.push_back(row + 1);
    }
    if (c.mirrored) Mirror(img, dpr);
    const int w = c.size.width();
    StringNumbers(img, c.mirrored ? w - 476 : 454, c.mirrored ? w - 454 : 476, centres);
    return img;
}

// The fretboard and the chart of six, four and five strings; the five
// strings' dots centred across the taller neck.
Fretboard BoardOf(int strings, bool mirrored) {
    if (strings == 6) return {{672, 152}, 6, 139, 138, Inlays(72, 48, 96), mirrored};
    if (strings == 5) return {{672, 128}, 5, 115, 114, Inlays(60, 48, 72), mirrored};
    return {{672, 104}, 4, 91, 90, Inlays(48, 24, 72), mirrored};
}

Chart ChartOf(int strings, bool mirrored) {
    if (strings == 6) return {{480, 255}, 6, 245, 243, mirrored};
    if (strings == 5) return {{480, 213}, 5, 200, 198, mirrored};
    return {{480, 168}, 4, 155, 153, mirrored};
}

template <int Strings, bool Mirrored>
QImage PaintBoard(const QString&, qreal dpr) {
    return DrawFretboard(BoardOf(Strings, Mirrored), dpr);
}

template <int Strings, bool Mirrored>
QImage PaintChart(const QString&, qreal dpr) {
    return DrawChart(ChartOf(Strings, Mirrored), dpr);
}

// A five-line staff, lines one pixel thick 16 apart from row 32, with its
// clef anchored on the clef's own line (the clef bitmaps are drawn for lines
// 30 pixels apart).
QImage SmallStaff(const QString& family, int clefId, qreal clefLineRow, qreal staffLineRow, qreal dpr) {
    QImage img = GreyCanvas({280, 176}, dpr);
    for (int row = 32; row <= 96; row += 16) FillBlock(img, 8, row, 272, row + 1, kInk);
    const qreal k = 16.0 / kStaffSpace;
    const QImage ink = ClefInk(clefId, family, k * dpr, kInk, 1.6);
    const QSizeF size = QSizeF(DrillBitmapSize(clefId)) * k;
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(14, staffLineRow - clefLineRow * k), size), ink);
    return img;
}

// The guitar staff with a small 8 under its clef's tail: the treble clef
// an octave down, as guitar music is written.
QImage OctaveStaff(const QString& family, qreal dpr) {
    constexpr qreal kClefLine = 150, kStaffLine = 80;
    QImage img = SmallStaff(family, bmp::kGClef, kClefLine, kStaffLine, dpr);
    if (!FontsAvailable()) return img;
    const qreal k = 16.0 / kStaffSpace;
    const QSizeF clef = QSizeF(DrillBitmapSize(bmp::kGClef)) * k;
    const qreal bottom = kStaffLine - kClefLine * k + clef.height();
    QPainter p(&img);
    WriteInInk(p, QStringLiteral("Times New Roman"), 14, false, true);
    p.drawText(QRectF(14, bottom - 4, clef.width(), 16), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("8"));
    return img;
}

QImage Glyph(QSize size, qreal dpr, void (*paint)(QImage&)) {
    QImage img = GreyCanvas(size, dpr);
    paint(img);
    return img;
}

void RedDisc(QImage& img, QRectF box) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kRed));
    p.drawEllipse(box);
}

// A dotted grey outline along the cell's border, every other pixel.
void DottedOutline(QImage& img) {
    const QSize s = img.deviceIndependentSize().toSize();
    for (int x = 0; x < s.width(); ++x)
        for (int y : {0, s.height() - 1})
            if ((x + y) % 2 == 0) FillBlock(img, x, y, x + 1, y + 1, kFretGrey);
    for (int y = 1; y < s.height() - 1; ++y)
        for (int x : {0, s.width() - 1})
            if ((x + y) % 2 == 0) FillBlock(img, x, y, x + 1, y + 1, kFretGrey);
}

constexpr QSize kMarker(16, 16);
constexpr QSize kCell(32, 31);

const FamilyBitmap kBitmaps[] = {
    {bmp::kGuitarFretboard, {672, 152}, PaintBoard<6, false>},
    {bmp::kBassFretboard, {672, 104}, PaintBoard<4, false>},
    {bmp::kBass5Fretboard, {672, 128}, PaintBoard<5, false>},
    {bmp::kGuitarChart, {480, 255}, PaintChart<6, false>},
    {bmp::kBassChart, {480, 168}, PaintChart<4, false>},
    {bmp::kBass5Chart, {480, 213}, PaintChart<5, false>},
    // The G clef's line (clef row 150) on the staff's G line, row 80; the F
    // clef's (row 30) on the F line, row 48.
    {bmp::kGuitarStaff,
     {280, 176},
     [](const QString& family, qreal dpr) { return SmallStaff(family, bmp::kGClef, 150, 80, dpr); }},
    {bmp::kGuitarOctaveStaff, {280, 176}, OctaveStaff},
    {bmp::kBassGuitarStaff,
     {280, 176},
     [](const QString& family, qreal dpr) { return SmallStaff(family, bmp::kFClef, 30, 48, dpr); }},
    {bmp::kFretMarker, kMarker,
     [](const QString&, qreal dpr) {
         return Glyph(kMarker, dpr, [](QImage& img) { RedDisc(img, QRectF(1, 1, 14, 14)); });
     }},
    {bmp::kFretStringRestore, kMarker,
     [](const QString&, qreal dpr) { return Glyph(kMarker, dpr, [](QImage& img) { InkRows(img, 7, 9); }); }},
    {bmp::kFretBlankRestore, kMarker, [](const QString&, qreal dpr) { return GreyCanvas(kMarker, dpr); }},
    {bmp::kChartCell, kCell, [](const QString&, qreal dpr) { return Glyph(kCell, dpr, DottedOutline); }},
    {bmp::kChartStringCell, kCell,
     [](const QString&, qreal dpr) {
         return Glyph(kCell, dpr, [](QImage& img) {
             DottedOutline(img);
             InkRows(img, 14, 17);
         });
     }},
    {bmp::kChartMarker, kCell,
     [](const QString&, qreal dpr) {
         return Glyph(kCell, dpr, [](QImage& img) { RedDisc(img, QRectF(0, 0, 32, 31)); });
     }},
};

const auto kLabels = LabelGlyphs(std::make_index_sequence<bmp::kStringLabelNames.size()>());

// The left-handed pictures, in the order of bmp::kMirrorable.
const FamilyBitmap kMirrored[] = {
    {bmp::MirroredBitmap(bmp::kGuitarFretboard), {672, 152}, PaintBoard<6, true>},
    {bmp::MirroredBitmap(bmp::kBassFretboard), {672, 104}, PaintBoard<4, true>},
    {bmp::MirroredBitmap(bmp::kBass5Fretboard), {672, 128}, PaintBoard<5, true>},
    {bmp::MirroredBitmap(bmp::kGuitarChart), {480, 255}, PaintChart<6, true>},
    {bmp::MirroredBitmap(bmp::kBassChart), {480, 168}, PaintChart<4, true>},
    {bmp::MirroredBitmap(bmp::kBass5Chart), {480, 213}, PaintChart<5, true>},
};

// The family's pictures join the lookup as the program starts.
[[maybe_unused]] const bool kJoined = AddFamilyBitmaps(kBitmaps);
[[maybe_unused]] const bool kLabelsJoined = AddFamilyBitmaps(kLabels);
[[maybe_unused]] const bool kMirroredJoined = AddFamilyBitmaps(kMirrored);

}  // namespace

}  // namespace tonalis::art::detail
