#pragma once

// Drawing routines behind drillBitmap(); private to the artwork library.
//
// Every routine draws in logical pixels onto an image whose device pixel
// ratio is already set, so QPainter renders outlines and words at the full
// device resolution. Only the solid lines are placed by hand, on device rows.

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

#include <span>

#include "resources/artwork/Artwork.h"

namespace tonalis::art::detail {

// `logical` * dpr device pixels, rounded up, with that ratio set, all grey.
QImage greyCanvas(QSize logical, qreal dpr);
// Fonts may only be touched once a QGuiApplication exists.
bool fontsAvailable();

// The device row (or column) where logical edge `logical` falls. One rounding
// rule for every bitmap, so lines drawn in separate bitmaps meet wherever the
// bitmaps are placed on whole device pixels.
int deviceEdge(qreal logical, qreal dpr);

// Solid black across the full width over logical rows [top, bottom), snapped
// to whole device rows and never antialiased: these lines must join exactly
// with the lines of neighbouring cells. A band reaching the logical bottom
// runs to the last device row.
void inkRows(QImage& img, int top, int bottom);

// Outlines are fetched this many pixels to the em, so that scaling them down
// loses nothing.
inline constexpr qreal kGlyphEm = 1000.0;
// The outline of one music symbol with its baseline at y = 0, or an empty
// path when the family lacks it (no substitutes from other fonts: their
// proportions would not match the anchoring of the caller).
QPainterPath glyphOutline(const QString& family, char32_t codePoint);

// Clefs, positioned for the staff in clef-bitmap coordinates.
// An empty family draws the hand-made outlines.
QImage gClef(const QString& musicFamily, qreal dpr);
QImage fClef(const QString& musicFamily, qreal dpr);
QImage cClef(const QString& musicFamily, qreal dpr);
QImage noteHead(bool onLegerLine, qreal dpr);

// With `withWords` false (no fonts yet) only the badge shapes are drawn;
// with `clear` on a transparent ground instead of the grey.
QImage goIcon(bool withWords, qreal dpr, bool clear = false);
QImage stopIcon(bool withWords, qreal dpr, bool clear = false);
QImage testModeBanner(bool withWords, qreal dpr);

// The toolbar strip: the eighteen button images drawn on a grey ground in the
// sixteen VGA colours only. Button i covers device columns
// [deviceEdge(32 i, dpr), deviceEdge(32 (i + 1), dpr)), the last one to the
// strip's right edge.
QImage toolbarStrip(const QString& musicFamily, qreal dpr);

// The background tile: black notes on grey, or its negative.
QImage logoTile(const QString& musicFamily, bool negative, qreal dpr);

// The logo's two motifs, in the tile's logical pixels: the beamed pair of
// eighth notes as one outline, and the box the G clef's ink fills.
QPainterPath logoNotesPath();
QRectF logoClefBox(const QString& musicFamily);

// Pictures the build drew ahead (the ones start-up shows, at ratios 1 and 2),
// from the generated table; empty in the tool that draws them.
struct Prerendered {
    int id;     // a bitmap number, or kProgramIconId
    int scale;  // device pixels per logical pixel: 1 or 2
    int width;
    int height;
    QImage::Format format;
    const unsigned char* pixels;  // width * 4 bytes per line
};
// The program icon's number among the prerendered pictures: 64 logical pixels.
inline constexpr int kProgramIconId = -1;
inline constexpr int kProgramIconLogical = 64;
std::span<const Prerendered> prerenderedArt();
// The prerendered picture of (id, dpr), with that ratio set; null when the
// build drew none.
QImage prerendered(int id, qreal dpr);

// The Fanfares page's test-button icon.
QImage fanfareTestIcon(qreal dpr);
// A key-signature preview: `count` (0 to 7) sharps or flats on a short
// treble staff; 0 gives the bare grey ground.
QImage keySignaturePreview(int count, bool sharps, qreal dpr);

// A clef bitmap (GClef, FClef or CClef) as ink of colour `colour` with its
// coverage in the alpha channel, QImage::Format_ARGB32_Premultiplied, with
// `scale` device pixels per clef pixel (its devicePixelRatio, near `scale`
// after rounding to whole pixels). Below 1 it is drawn at 1 and averaged
// down, which keeps thin strokes that a direct drawing would lose; `darken`
// above 1 then multiplies the coverage, so those strokes stay dark when small.
QImage clefInk(int clefId, const QString& musicFamily, qreal scale, QRgb colour, qreal darken = 1);

// Logical pixels [x1, x2) x [y1, y2) in one colour, snapped to whole device
// pixels by the rule of deviceEdge and never antialiased, so lines of
// neighbouring bitmaps join wherever they are placed.
void fillBlock(QImage& img, int x1, int y1, int x2, int y2, QRgb colour);

// Every family's bitmap table, searched by number after the shared bitmaps;
// nullptr for a number no family draws.
const FamilyBitmap* findFamilyBitmap(int id);

// The families' tables (GrandStaffArt.cpp, GuitarArt.cpp, KeyboardArt.cpp,
// KeySignatureArt.cpp).
std::span<const FamilyBitmap> grandStaffBitmaps();
std::span<const FamilyBitmap> guitarBitmaps();
std::span<const FamilyBitmap> keyboardBitmaps();
std::span<const FamilyBitmap> keySignatureBitmaps();

} // namespace tonalis::art::detail
