#pragma once

// Drawing routines behind DrillBitmap(); private to the artwork library.
//
// Every routine draws in logical pixels onto an image whose device pixel
// ratio is already set, so QPainter renders outlines and words at the full
// device resolution. Only the solid lines are placed by hand, on device rows.

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <span>

#include "resources/artwork/Artwork.h"

namespace tonalis::art::detail {

// `logical` * dpr device pixels, rounded up, with that ratio set, all grey.
QImage GreyCanvas(QSize logical, qreal dpr);
// Fonts may only be touched once a QGuiApplication exists.
bool FontsAvailable();

// The device row (or column) where logical edge `logical` falls. One rounding
// rule for every bitmap, so lines drawn in separate bitmaps meet wherever the
// bitmaps are placed on whole device pixels.
int DeviceEdge(qreal logical, qreal dpr);

// Solid black across the full width over logical rows [top, bottom), snapped
// to whole device rows and never antialiased: these lines must join exactly
// with the lines of neighbouring cells. A band reaching the logical bottom
// runs to the last device row.
void InkRows(QImage& img, int top, int bottom);

// Outlines are fetched this many pixels to the em, so that scaling them down
// loses nothing.
inline constexpr qreal kGlyphEm = 1000.0;
// The outline of one music symbol with its baseline at y = 0, or an empty
// path when the family lacks it (no substitutes from other fonts: their
// proportions would not match the anchoring of the caller).
QPainterPath GlyphOutline(const QString& family, char32_t codePoint);

// Clefs, positioned for the staff in clef-bitmap coordinates.
// An empty family draws the hand-made outlines.
QImage GClef(const QString& musicFamily, qreal dpr);
QImage FClef(const QString& musicFamily, qreal dpr);
QImage CClef(const QString& musicFamily, qreal dpr);
QImage NoteHead(bool onLegerLine, qreal dpr);

// `path` in solid ink, antialiased.
void FillInk(QImage& img, const QPainterPath& path);
// A whole note: a wide oval whose counter leans to the right by
// kNoteCounterTilt degrees, leaving the sides heavy and the top and bottom
// thin; radii of the oval and of its counter in logical pixels.
inline constexpr qreal kNoteCounterTilt = 22;
void DrawWholeNoteHead(QImage& img, QPointF centre, QSizeF radii, QSizeF counterRadii);

// With `withWords` false (no fonts yet) only the badge shapes are drawn;
// with `clear` on a transparent ground instead of the grey.
QImage GoIcon(bool withWords, qreal dpr, bool clear = false);
QImage StopIcon(bool withWords, qreal dpr, bool clear = false);
QImage TestModeBanner(bool withWords, qreal dpr);

// A ratio below 1, not finite, or beyond 16, is taken as 1.
qreal UsableRatio(qreal dpr);

// The background tile: black notes on grey, or its negative.
QImage LogoTile(const QString& musicFamily, bool negative, qreal dpr);

// The logo's two motifs, in the tile's logical pixels: the beamed pair of
// eighth notes as one outline, and the box the G clef's ink fills.
QPainterPath LogoNotesPath();
QRectF LogoClefBox(const QString& musicFamily);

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
// The start screen's title as the build drew it, for each parity of the
// client, (width & 1) + 2 * (height & 1), as Qt centres it to a fraction of
// a pixel: picture number `number` (kStartTitleNumbers - a parity whose
// picture is the same), placed at the client's middle (halves rounded down)
// moved by dx, dy.
struct KeptTitle {
    const char* text;    // UTF-8
    const char* family;  // the installed family it was drawn in, UTF-8
    int pixelSize;
    QRgb background;
    QRgb ink;
    struct Place {
        int number;
        int dx;
        int dy;
    } places[4];
};
inline constexpr int kStartTitleNumbers = -2000;
// Null when the build kept no title.
const KeptTitle* KeptStartTitle();

// The program icon's number among the prerendered pictures: 64 logical pixels.
inline constexpr int kProgramIconId = -1;
inline constexpr int kProgramIconLogical = 64;
// A toolbar picture's number among them, from its key: its button (see
// ToolbarButton), 32 x 30 logical pixels.
inline constexpr int kToolbarImageNumbers = -100;
int PrerenderedToolbarNumber(int key);
// Qt's toolbar overflow arrows, copied by the build from the files Qt's
// common style ships (see KeptToolbarArrow): numbers kToolbarArrowNumbers - n.
inline constexpr int kToolbarArrowNumbers = -1000;
inline constexpr const char* kToolbarArrowFiles[] = {"toolbar-ext-h-8", "toolbar-ext-h-16", "toolbar-ext-h-32",
                                                     "toolbar-ext-v-5", "toolbar-ext-v-10", "toolbar-ext-v-20"};
inline constexpr char kToolbarArrowFolder[] = ":/qt-project.org/styles/commonstyle/images/";
std::span<const Prerendered> PrerenderedArt();
// The prerendered picture of (id, dpr), with that ratio set; null when the
// build drew none.
QImage PrerenderedImage(int id, qreal dpr);

// The Fanfares page's test-button icon.
QImage FanfareTestIcon(qreal dpr);
// A key-signature preview: `count` (0 to 7) sharps or flats on a short
// treble staff; 0 gives the bare grey ground.
QImage KeySignaturePreview(int count, bool sharps, qreal dpr);

// A clef bitmap (GClef, FClef or CClef) as ink of colour `colour` with its
// coverage in the alpha channel, QImage::Format_ARGB32_Premultiplied, with
// `scale` device pixels per clef pixel (its devicePixelRatio, near `scale`
// after rounding to whole pixels). Below 1 it is drawn at 1 and averaged
// down, which keeps thin strokes that a direct drawing would lose; `darken`
// above 1 then multiplies the coverage, so those strokes stay dark when small.
QImage ClefInk(int clefId, const QString& musicFamily, qreal scale, QRgb colour, qreal darken = 1);

// Logical pixels [x1, x2) x [y1, y2) in one colour, snapped to whole device
// pixels by the rule of DeviceEdge and never antialiased, so lines of
// neighbouring bitmaps join wherever they are placed.
void FillBlock(QImage& img, int x1, int y1, int x2, int y2, QRgb colour);

// The bitmap a family's table holds under that number; nullptr for a number
// no family draws.
const FamilyBitmap* FindFamilyBitmap(int id);

}  // namespace tonalis::art::detail
