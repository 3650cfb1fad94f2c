#pragma once

// The toolbar's button pictures, 32 x 30 each, in the sixteen VGA colours,
// and the pieces they share. The shell's own pictures (New, Open, Save,
// Options, Help, Exit) are drawn here; each drill family draws its kinds'
// pictures in its folder and adds them to the lookup as the program starts,
// as it does its bitmaps. The toolbar's strip is then laid out from the
// kinds' rows, and the build draws every picture ahead at ratios 1 and 2.
//
// Straight edges, letters and signs are set pixel by pixel (rectangles and
// small sprites on whole logical pixels), so they stay crisp. Curves (the
// clefs and the brace) are drawn with antialiasing on a finer canvas,
// averaged down and each pixel snapped to the nearest VGA colour: they get
// the stepped grey edges of a 16-colour icon. Coordinates are logical pixels
// of one 32 x 30 picture; (x, y) names the top-left corner of a pixel.

#include <QImage>
#include <QRgb>
#include <QString>

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "resources/artwork/Artwork.h"

class QPainter;

namespace tonalis::art {

// Palette entries by name.
namespace vga {
inline constexpr QRgb kBlack = kVgaColours[0];
inline constexpr QRgb kMaroon = kVgaColours[1];
inline constexpr QRgb kGreen = kVgaColours[2];
inline constexpr QRgb kOlive = kVgaColours[3];
inline constexpr QRgb kNavy = kVgaColours[4];
inline constexpr QRgb kSilver = kVgaColours[7];
inline constexpr QRgb kGray = kVgaColours[8];
inline constexpr QRgb kRed = kVgaColours[9];
inline constexpr QRgb kLime = kVgaColours[10];
inline constexpr QRgb kYellow = kVgaColours[11];
inline constexpr QRgb kBlue = kVgaColours[12];
inline constexpr QRgb kWhite = kVgaColours[15];
}  // namespace vga

namespace detail {
class ClefCache;
}

// One button's share of a strip, drawn in its own logical coordinates.
class ToolbarIcon {
public:
    // Button `index` of a strip of `count` buttons.
    ToolbarIcon(QImage& strip, int index, int count, detail::ClefCache& clefs);

    // A solid rectangle on whole device pixels; edges of the button run to
    // the last device row or column of its share.
    void rect(int x, int y, int w, int h, QRgb c);
    void framed(int x, int y, int w, int h, QRgb edge, QRgb inside);

    // A small picture set pixel by pixel from rows of letters:
    // k black, w white, s silver, g gray, y yellow, o olive, n navy, b blue,
    // r red, m maroon, l lime, e green; anything else is left as it is.
    void sprite(int x, int y, std::initializer_list<const char*> rows);

    // Draws with antialiasing through `draw` in logical pixels, then lays the
    // result over the image in palette colours. `darken` > 1 strengthens
    // partly covered pixels, so strokes thinner than a pixel still read as
    // ink rather than fading to grey.
    void smooth(const std::function<void(QPainter&)>& draw, qreal darken = 1);

    // Clef `id` with `space` pixels between staff lines, its own line (the G
    // line, the F line or the C clef's centre) on row `lineRow` and its ink
    // starting at column `left`.
    void clef(BitmapId id, qreal left, int lineRow, qreal space);

private:
    QImage& strip_;
    qreal dpr_;
    int origin_;
    int x0_ = 0;
    int x1_ = 0;
    detail::ClefCache& clefs_;
};

using ToolbarIconPainter = void (*)(ToolbarIcon&);

// Most clef strokes are thinner than a pixel at icon size.
inline constexpr qreal kIconClefDarkening = 1.8;

// The one-staff pictures share a staff: lines 4 pixels apart on rows 7 .. 23.
inline constexpr int kIconStaffTop = 7;
inline constexpr int kIconStaffSpace = 4;
constexpr int IconStaffRow(int line) { return kIconStaffTop + line * kIconStaffSpace; }  // 0 = top line

// ---- Shared pieces --------------------------------------------------------------

// Five one-pixel lines `space` apart, the first on row `top`.
void StaffLines(ToolbarIcon& icon, int left, int right, int top, int space);
// A filled note head 5 x 4, tilted, with its top-left at (x, y); a stem of
// `stem` pixels rises from its right end.
void QuarterNote(ToolbarIcon& icon, int x, int y, int stem, QRgb c);
// An arrow `length` pixels long with a shaft two pixels wide, pointing up
// (dir -1) or down (dir 1) from its foot at row `foot`; columns x, x + 1 are
// the shaft. Outlined in black.
void VerticalArrow(ToolbarIcon& icon, int x, int foot, int length, int dir, QRgb c);
// Capital letters 7 wide and 11 tall, strokes two pixels thick.
void LetterF(ToolbarIcon& icon, int x, int y, QRgb c);
void LetterE(ToolbarIcon& icon, int x, int y, QRgb c);
void LetterG(ToolbarIcon& icon, int x, int y);

// ---- The pictures and their lookup --------------------------------------------------

// A button's picture and what it shows: a drill kind's number, or one of the
// shell's pictures below.
struct ToolbarImage {
    int key;
    ToolbarIconPainter paint;
};
enum ShellToolbarImage : int {
    kNewImage = 1000,
    kOpenImage,
    kSaveImage,
    kOptionsImage,
    kHelpImage,
    kExitImage,
    // A drill whose family draws no picture for it: a note on a staff.
    kAnyDrillImage,
};

// Adds a family's pictures to the lookup; each family adds its own as the
// program starts. The result is only there to be kept in a static.
bool AddToolbarImages(std::span<const ToolbarImage> table);
// The picture under that key; nullptr for a key nothing draws.
const ToolbarImage* FindToolbarImage(int key);
// Every picture the lookup holds: the shell's, then the families'.
std::vector<ToolbarImage> RegisteredToolbarImages();

// The strip of these pictures side by side on the grey ground, button i
// covering device columns [DeviceEdge(32 i, dpr), DeviceEdge(32 (i + 1), dpr)),
// the last one to the strip's right edge. At ratios 1 and 2 every picture
// the build drew ahead is taken from its pixels (KeptToolbarButton); the
// others are drawn.
QImage ToolbarStrip(std::span<const ToolbarImage> images, qreal dpr);
// The same, all drawn afresh with the music font `musicFamily` (empty: the
// hand-drawn clefs).
QImage DrawToolbarStrip(std::span<const ToolbarImage> images, const QString& musicFamily, qreal dpr);

// The button (as ToolbarButton cuts it from a strip) of `image` that the
// build drew ahead, at ratios 1 and 2; null otherwise. At a whole ratio every
// button of a strip is the same whatever its place.
QImage KeptToolbarButton(const ToolbarImage& image, qreal dpr);

// Button `index` of a strip for an icon: QImage::Format_ARGB32, the grey
// ground around the picture made fully transparent and every other pixel
// opaque, as in the strip. Grey enclosed by the picture's outline stays. Its
// share of the strip's device pixels with the strip's ratio set; a null
// QImage for an index out of range.
QImage ToolbarButton(const QImage& strip, int index);

}  // namespace tonalis::art
