#pragma once

// The program's pictures, drawn by code at fixed pixel sizes: the drill
// pictures (staff, clefs, note cells, status icons), the toolbar images, the
// background logo tiles and the cursors. Every drill bitmap is grey (kGrey)
// with black ink, so the drill screen can AND-combine them onto each other:
// black only ever adds.

#include <QByteArray>
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

#include <array>
#include <span>

#include "resources/BitmapIds.h"

class QPainter;

namespace tonalis::art {

enum class BitmapId : int {
    Staff = bmp::kStaff,                  // 288 x 300, five lines two pixels thick
    GClef = bmp::kGClef,                  // 80 x 227
    FClef = bmp::kFClef,                  // 86 x 97
    CClef = bmp::kCClef,                  // 81 x 121, used for alto and tenor
    NoteHead = bmp::kNoteHead,            // 64 x 30 whole-note head
    NoteHeadLeger = bmp::kNoteHeadLeger,  // the head on a leger line
    SpaceLines = bmp::kSpaceLines,        // the halves of the two lines bounding a space
    LineCell = bmp::kLineCell,            // a staff line (or a leger line) through the cell
    Blank = bmp::kBlank,
    TopHalfLine = bmp::kTopHalfLine,          // only the lower half of the line above
    BottomHalfLine = bmp::kBottomHalfLine,    // only the upper half of the line below
    GoIcon = bmp::kGoIcon,                    // 32 x 32
    StopIcon = bmp::kStopIcon,                // 32 x 32
    TestModeBanner = bmp::kTestModeBanner,    // 116 x 15
    Logo = bmp::kLogo,                        // 64 x 64 background tile, black notes on grey
    LogoNegative = bmp::kLogoNegative,        // 64 x 64, its negative: light notes on dark grey
    FanfareTestIcon = bmp::kFanfareTestIcon,  // 12 x 12, a speaker and "!"
    BlankPreview = bmp::kBlankPreview,        // 44 x 32, all grey
    // The key-signature previews, bmp::kSharpPreviews and bmp::kFlatPreviews,
    // are 44 x 32 too; they have no names here, only their numbers.
};

inline constexpr QRgb kGrey = qRgb(192, 192, 192);
inline constexpr QRgb kInk = qRgb(0, 0, 0);
inline constexpr QRgb kGoGreen = qRgb(0, 160, 0);
inline constexpr QRgb kStopRed = qRgb(224, 0, 0);

// Rows (top of the two-pixel band) of the five staff lines in the staff bitmap.
inline constexpr int kStaffLineRows[5] = {89, 119, 149, 179, 209};
// Distance between staff lines, in pixels.
inline constexpr int kStaffSpace = 30;

// The sixteen colours of the standard VGA palette, the only colours of the
// toolbar images (kGrey is among them and is their background).
inline constexpr std::array<QRgb, 16> kVgaColours = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// A toolbar button's picture (see ToolbarIcons.h); the toolbar's strip holds
// one for each of its buttons, left to right.
inline constexpr QSize kToolbarButtonSize(32, 30);

// The options sheet's pictures. The previews fill a 32 x 26 dialog-unit
// button and the icon a 12 x 12 one, at the dialog font's 6 x 12 base units
// (48 x 39 and 18 x 18 pixels) inside the button's frame.
inline constexpr QSize kFanfareTestIconSize(12, 12);
inline constexpr QSize kPreviewSize(44, 32);
// A preview's staff: five one-pixel lines from this row down, kPreviewSpace
// apart, across the full width.
inline constexpr int kPreviewTopLine = 9;
inline constexpr int kPreviewSpace = 5;

// A bitmap that one drill family adds: its number, its logical size and the
// routine that draws it (on a GreyCanvas of that size, at ratio dpr; an empty
// musicFamily when the music font is out of reach). Each family keeps its
// pictures in a table of these, so drawing a new drill adds a table, not cases
// to the lookup below.
struct FamilyBitmap {
    int id;
    QSize size;
    QImage (*paint)(const QString& musicFamily, qreal dpr);
};

// Adds a family's table to the numbers DrillBitmap() knows. Each family adds
// its own as the program starts (its drawing code is linked whole for that),
// so drawing a new drill adds a table in its folder and no case here. The
// result is only there to be kept in a static.
bool AddFamilyBitmaps(std::span<const FamilyBitmap> table);

// The size of bitmap `id`, or an invalid QSize for an unknown number.
QSize DrillBitmapSize(int id);

// The bitmap of that number, QImage::Format_RGB32; a null QImage for an
// unknown number. It is drawn for device pixel ratio `dpr`: DrillBitmapSize(id)
// * dpr device pixels (rounded up) with that devicePixelRatio set, so a
// QPainter draws it over exactly DrillBitmapSize(id) logical pixels. A ratio
// below 1, not finite, or beyond 16, is taken as 1. Generated once per
// (id, dpr) and cached; the images are shared and must be treated as
// immutable. Fonts need a QGuiApplication: when there is none yet, clefs use
// their hand-drawn outlines, the icons lose their words, and nothing is cached.
QImage DrillBitmap(int id, qreal dpr = 1);
inline QImage DrillBitmap(BitmapId id, qreal dpr = 1) { return DrillBitmap(static_cast<int>(id), dpr); }

// The GO or STOP icon on a transparent ground, for a push button whose face
// is tinted when focused or pressed; any other id gives its bitmap.
QImage ButtonIcon(BitmapId id, qreal dpr = 1);

// Draws bitmap `id` afresh without the cache. An empty `musicFamily` selects
// the hand-drawn clefs used when the music font is unavailable.
QImage RenderDrillBitmap(int id, const QString& musicFamily, qreal dpr = 1);

// Loads NotoMusic-Regular.ttf once and returns its family name, or an empty
// string when the font is missing or no QGuiApplication exists yet.
QString MusicFontFamily();

// The program's icon, drawn from the logo tile: its notes and clef on a
// rounded grey square, transparent outside it; `px` x `px` pixels,
// QImage::Format_ARGB32. The desktop's icon sizes and the window icon.
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
QImage ProgramIcon(int px);
// The same icon as SVG, in a 64 x 64 view box, with the clef's outline from
// the music font (left out when the font is missing).
QByteArray ProgramIconSvg();

// Qt's own toolbar overflow arrows, as the files of its common style hold
// them, kept by the build so that start-up reads no image file: `n` 0 to 2
// are the horizontal ones 8, 16 and 32 pixels wide, 3 to 5 the vertical ones
// 5, 10 and 20 high; ratio 1, QImage::Format_ARGB32. Null for another `n`,
// or when the build found no such file.
QImage KeptToolbarArrow(int n);

// The start screen's title: `text` on one line in the middle of `client`,
// `pixelSize` pixels of `family`, in `ink`, over what is there.
void DrawStartTitle(QPainter& p, const QRect& client, const QString& family, int pixelSize, const QColor& ink,
                    const QString& text);
// The same title as the build drew it with DrawStartTitle, for a client
// already filled with `background`, so that start-up shows it without
// loading a face or drawing a glyph. Draws and returns true only where that
// is the very picture: the text, installed family, size and colours the
// build kept, at ratio 1 on Qt's raster painting with antialiased text,
// nothing but a move by whole pixels in the painter, a client wider than the
// title; otherwise draws nothing and returns false. The build draws
// with its own font settings, so a desktop that asks for other hinting or
// subpixel text still gets the build's title on this background.
bool DrawKeptStartTitle(QPainter& p, const QRect& client, const QString& family, QRgb background, int pixelSize,
                        QRgb ink, const QString& text);

// A cursor picture and the pixel that is the pointer's position.
struct CursorArt {
    QImage image;    // 32 x 32, QImage::Format_ARGB32, transparent around the shape
    QPoint hotspot;  // in image pixels
};

// The cursor of that number (bmp::kCursorLinkHand, kCursorKeyHand,
// kCursorRing): the two hands are one pointing hand, black outline on white,
// with the hotspot on the tip of the raised index finger (12, 0); the ring is
// black with the hotspot at its open centre (15, 15). A null image and the
// hotspot (0, 0) for any other number.
CursorArt CursorArtOf(int id);

// CursorArtOf(id) as a cursor; the arrow for an unknown number, or before a
// QGuiApplication exists (a cursor holds a pixmap).
QCursor DrillCursor(int id);

}  // namespace tonalis::art
