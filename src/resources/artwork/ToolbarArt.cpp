// The eighteen toolbar images, 32 x 30 each, in the sixteen VGA colours.
//
// Straight edges, letters and signs are set pixel by pixel (rectangles and
// small sprites on whole logical pixels), so they stay crisp. Curves (the
// clefs and the brace) are drawn with antialiasing on a canvas kSuper times
// finer than the device pixels, averaged down and each pixel snapped to the
// nearest VGA colour: they get the stepped grey edges of a 16-colour icon.
// Coordinates are logical pixels of one 32 x 30 image; (x, y) names the
// top-left corner of a pixel.

#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <utility>

namespace tonalis::art::detail {

namespace {

constexpr int kSuper = 4;
// Most clef strokes are thinner than a pixel at icon size; the C clef's
// heavy bars need less help than the G and F clefs' hairlines.
constexpr qreal kClefDarkening = 1.8;
constexpr qreal kCClefDarkening = 1.3;
constexpr int kWidth = kToolbarButtonSize.width();
constexpr int kHeight = kToolbarButtonSize.height();

// Palette entries by name.
constexpr QRgb kBlack = kVgaColours[0];
constexpr QRgb kMaroon = kVgaColours[1];
constexpr QRgb kGreen = kVgaColours[2];
constexpr QRgb kOlive = kVgaColours[3];
constexpr QRgb kNavy = kVgaColours[4];
constexpr QRgb kSilver = kVgaColours[7];
constexpr QRgb kGray = kVgaColours[8];
constexpr QRgb kRed = kVgaColours[9];
constexpr QRgb kLime = kVgaColours[10];
constexpr QRgb kYellow = kVgaColours[11];
constexpr QRgb kBlue = kVgaColours[12];
constexpr QRgb kWhite = kVgaColours[15];

QRgb NearestVga(int r, int g, int b) {
    QRgb best = kVgaColours[0];
    int bestDistance = std::numeric_limits<int>::max();
    for (QRgb c : kVgaColours) {
        const int dr = r - qRed(c);
        const int dg = g - qGreen(c);
        const int db = b - qBlue(c);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

// The clefs as ink, drawn once per size while a strip is made.
class ClefCache {
public:
    explicit ClefCache(QString family) : family_(std::move(family)) {}

    struct Clef {
        QImage ink;
        qreal inkLeft;  // the clef-bitmap column where its ink starts
    };
    const Clef& get(int clefId, qreal scale) {
        const std::pair key(clefId, scale);
        auto it = clefs_.find(key);
        if (it == clefs_.end()) {
            Clef c{ClefInk(clefId, family_, scale, kBlack), 0};
            int left = c.ink.width();
            for (int y = 0; y < c.ink.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(c.ink.constScanLine(y));
                for (int x = 0; x < left; ++x)
                    if (qAlpha(line[x]) >= 128) left = x;
            }
            c.inkLeft = left / c.ink.devicePixelRatio();
            it = clefs_.emplace(key, std::move(c)).first;
        }
        return it->second;
    }

private:
    QString family_;
    std::map<std::pair<int, qreal>, Clef> clefs_;
};

// One button's share of the strip, drawn in its own logical coordinates.
class Icon {
public:
    Icon(QImage& strip, int index, ClefCache& clefs)
        : strip_(strip), dpr_(strip.devicePixelRatio()), origin_(index * kWidth), clefs_(clefs) {
        x0_ = DeviceEdge(origin_, dpr_);
        x1_ = index + 1 == kToolbarButtonCount ? strip.width() : DeviceEdge(origin_ + kWidth, dpr_);
    }

    // A solid rectangle on whole device pixels; edges of the button run to
    // the last device row or column of its share.
    void rect(int x, int y, int w, int h, QRgb c) {
        const int left = std::max(x, 0);
        const int right = std::min(x + w, kWidth);
        const int top = std::max(y, 0);
        const int bottom = std::min(y + h, kHeight);
        if (left >= right || top >= bottom) return;
        const int dx0 = DeviceEdge(origin_ + left, dpr_);
        const int dx1 = right == kWidth ? x1_ : DeviceEdge(origin_ + right, dpr_);
        const int dy0 = DeviceEdge(top, dpr_);
        const int dy1 = bottom == kHeight ? strip_.height() : DeviceEdge(bottom, dpr_);
        for (int dy = dy0; dy < dy1; ++dy) {
            auto* line = reinterpret_cast<QRgb*>(strip_.scanLine(dy));
            std::fill(line + dx0, line + dx1, c);
        }
    }

    void framed(int x, int y, int w, int h, QRgb edge, QRgb inside) {
        rect(x, y, w, h, edge);
        rect(x + 1, y + 1, w - 2, h - 2, inside);
    }

    // A small picture set pixel by pixel from rows of letters:
    // k black, w white, s silver, g gray, y yellow, o olive, n navy, b blue,
    // r red, m maroon, l lime, e green; anything else is left as it is.
    void sprite(int x, int y, std::initializer_list<const char*> rows) {
        int dy = 0;
        for (const char* row : rows) {
            for (int dx = 0; row[dx] != '\0'; ++dx)
                if (const QRgb* c = colourOf(row[dx])) rect(x + dx, y + dy, 1, 1, *c);
            ++dy;
        }
    }

    // Draws with antialiasing through `draw(QPainter&)` in logical pixels,
    // then lays the result over the image in palette colours. `darken` > 1
    // strengthens partly covered pixels, so strokes thinner than a pixel
    // still read as ink rather than fading to grey.
    template <class Draw>
    void smooth(Draw&& draw, qreal darken = 1) {
        const int w = x1_ - x0_;
        const int h = strip_.height();
        QImage fine(w * kSuper, h * kSuper, QImage::Format_ARGB32_Premultiplied);
        fine.fill(Qt::transparent);
        {
            QPainter p(&fine);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.scale(kSuper, kSuper);
            p.translate(-x0_, 0);
            p.scale(dpr_, dpr_);
            p.translate(origin_, 0);
            p.setClipRect(QRectF(0, 0, kWidth, kHeight));
            draw(p);
        }
        constexpr int n = kSuper * kSuper;
        for (int y = 0; y < h; ++y) {
            auto* dst = reinterpret_cast<QRgb*>(strip_.scanLine(y)) + x0_;
            for (int x = 0; x < w; ++x) {
                int a = 0;
                int r = 0;
                int g = 0;
                int b = 0;
                for (int sy = 0; sy < kSuper; ++sy) {
                    const auto* src = reinterpret_cast<const QRgb*>(fine.constScanLine(y * kSuper + sy)) + x * kSuper;
                    for (int sx = 0; sx < kSuper; ++sx) {
                        a += qAlpha(src[sx]);
                        r += qRed(src[sx]);
                        g += qGreen(src[sx]);
                        b += qBlue(src[sx]);
                    }
                }
                if (a == 0) continue;
                if (darken != 1) {
                    const qreal boosted = std::min<qreal>(255 * n, a * darken);
                    const qreal f = boosted / a;
                    a = static_cast<int>(boosted);
                    r = static_cast<int>(r * f);
                    g = static_cast<int>(g * f);
                    b = static_cast<int>(b * f);
                }
                // Premultiplied source over the opaque image, then the palette.
                const int keep = 255 * n - a;
                const auto over = [&](int s, int d) { return (s * 255 + d * keep + 255 * n / 2) / (255 * n); };
                dst[x] = NearestVga(over(r, qRed(dst[x])), over(g, qGreen(dst[x])), over(b, qBlue(dst[x])));
            }
        }
    }

    // Clef `id` with `space` pixels between staff lines, its own line (the G
    // line, the F line or the C clef's centre) on row `lineRow` and its ink
    // starting at column `left`.
    void clef(BitmapId id, qreal left, int lineRow, qreal space) {
        const qreal k = space / kStaffSpace;
        const ClefCache::Clef& c = clefs_.get(static_cast<int>(id), k * kSuper * dpr_);
        const qreal anchor = id == BitmapId::GClef ? 150 : id == BitmapId::FClef ? 30 : 60;
        const QSizeF size = QSizeF(DrillBitmapSize(static_cast<int>(id))) * k;
        smooth(
            [&](QPainter& p) {
                p.drawImage(QRectF(QPointF(left - c.inkLeft * k, lineRow + 0.5 - anchor * k), size), c.ink);
            },
            id == BitmapId::CClef ? kCClefDarkening : kClefDarkening);
    }

private:
    static const QRgb* colourOf(char letter) {
        static const std::pair<char, QRgb> table[] = {
            {'k', kBlack}, {'w', kWhite}, {'s', kSilver}, {'g', kGray},   {'y', kYellow}, {'o', kOlive},
            {'n', kNavy},  {'b', kBlue},  {'r', kRed},    {'m', kMaroon}, {'l', kLime},   {'e', kGreen},
        };
        for (const auto& [l, c] : table)
            if (l == letter) return &c;
        return nullptr;
    }

    QImage& strip_;
    qreal dpr_;
    int origin_;
    int x0_ = 0;
    int x1_ = 0;
    ClefCache& clefs_;
};

// ---- Shared pieces --------------------------------------------------------------

// Five one-pixel lines `space` apart, the first on row `top`.
void StaffLines(Icon& icon, int left, int right, int top, int space) {
    for (int i = 0; i < 5; ++i) icon.rect(left, top + i * space, right - left, 1, kBlack);
}

// A filled note head 5 x 4, tilted, with its top-left at (x, y); a stem of
// `stem` pixels rises from its right end.
void QuarterNote(Icon& icon, int x, int y, int stem, QRgb c) {
    icon.rect(x + 2, y, 3, 1, c);
    icon.rect(x, y + 1, 5, 2, c);
    icon.rect(x, y + 3, 3, 1, c);
    icon.rect(x + 4, y + 1 - stem, 1, stem, c);
}

// An arrow `length` pixels long with a shaft two pixels wide, pointing up
// (dir -1) or down (dir 1) from its foot at row `foot`; columns x, x + 1 are
// the shaft. Outlined in black.
void VerticalArrow(Icon& icon, int x, int foot, int length, int dir, QRgb c) {
    constexpr int kHead = 3;  // rows over which the head narrows to the shaft
    const int tip = foot + dir * (length - 1);
    // Row i counted from the tip, grown by `grow` pixels all round.
    const auto row = [&](int i, int grow, QRgb colour) {
        const int half = i < kHead ? i : 0;
        icon.rect(x - half - grow, tip - dir * i - grow, 2 + 2 * (half + grow), 1 + 2 * grow, colour);
    };
    for (int i = 0; i < length; ++i) row(i, 1, kBlack);
    for (int i = 0; i < length; ++i) row(i, 0, c);
}

// Seven white keys 4 pixels apart from C over rows [top, bottom), key
// `marked` with a red dot.
void Keyboard(Icon& icon, int left, int top, int bottom, int marked) {
    constexpr int kPitch = 4;
    icon.framed(left, top, 7 * kPitch + 1, bottom - top, kBlack, kWhite);
    for (int k = 1; k < 7; ++k) icon.rect(left + k * kPitch, top, 1, bottom - top, kBlack);
    const int blackBottom = top + (bottom - top) * 3 / 5;
    for (int k : {1, 2, 4, 5, 6}) icon.rect(left + k * kPitch - 1, top, 3, blackBottom - top, kBlack);
    icon.rect(left + marked * kPitch + 1, bottom - 4, 3, 3, kRed);
}

// A rosewood neck with the nut on the left over rows [top, bottom):
// `strings` strings and a red dot on string `markString` (0 = top) behind
// fret `markFret`.
void Fretboard(Icon& icon, int top, int bottom, int strings, int markString, int markFret) {
    constexpr int left = 1;
    constexpr int right = 31;
    icon.framed(left, top, right - left, bottom - top, kBlack, kMaroon);
    icon.rect(left + 1, top + 1, 2, bottom - top - 2, kWhite);  // the nut
    for (int x = left + 9; x < right - 1; x += 6) icon.rect(x, top + 1, 1, bottom - top - 2, kGray);
    const int span = bottom - top - 4;
    const auto rowOf = [&](int s) { return top + 2 + s * span / (strings - 1); };
    for (int s = 0; s < strings; ++s) icon.rect(left + 3, rowOf(s), right - left - 4, 1, kSilver);
    const int x = left + 4 + 6 * markFret;
    icon.sprite(x - 1, rowOf(markString) - 2,
                {
                    " kkkk ",
                    "kkrrkk",
                    "krrrrk",
                    "krrrrk",
                    "kkrrkk",
                    " kkkk ",
                });
}

// Capital letters 7 wide and 11 tall, strokes two pixels thick.
void LetterF(Icon& icon, int x, int y, QRgb c) {
    icon.rect(x, y, 2, 11, c);
    icon.rect(x, y, 7, 2, c);
    icon.rect(x, y + 5, 6, 2, c);
}

void LetterE(Icon& icon, int x, int y, QRgb c) {
    LetterF(icon, x, y, c);
    icon.rect(x, y + 9, 7, 2, c);
}

void LetterG(Icon& icon, int x, int y) {
    icon.sprite(x, y,
                {
                    " nnnnn ",
                    "nnn  nn",
                    "nn    n",
                    "nn     ",
                    "nn     ",
                    "nn  nnn",
                    "nn  nnn",
                    "nn    n",
                    "nnn  nn",
                    " nnnnnn",
                    "  nnn n",
                });
}

// ---- The eighteen images --------------------------------------------------------

void NewPage(Icon& icon) {
    // A sheet with its top right corner folded down.
    icon.framed(7, 2, 18, 26, kBlack, kWhite);
    for (int i = 0; i < 6; ++i) {
        const int row = 2 + i;
        icon.rect(19 + i, row, 5 - i + 1, 1, kSilver);  // cut away beyond the fold
        icon.rect(18 + i, row, 1, 1, kBlack);           // the fold's edge
        icon.rect(19, row, i - 1, 1, kSilver);          // the back of the corner
    }
    icon.rect(18, 2, 1, 7, kBlack);
    icon.rect(18, 8, 7, 1, kBlack);
}

void OpenFolder(Icon& icon) {
    // The back with its tab, a sheet standing inside, and the front flap
    // swung open towards the viewer.
    icon.framed(3, 5, 7, 4, kBlack, kOlive);
    icon.framed(2, 7, 21, 20, kBlack, kOlive);
    icon.rect(4, 7, 5, 1, kOlive);
    icon.framed(6, 2, 13, 14, kBlack, kWhite);
    for (int y : {5, 8, 11}) icon.rect(8, y, y == 11 ? 6 : 9, 1, kGray);
    for (int y = 14; y <= 26; ++y) {
        const int left = 2 + (26 - y) / 2;
        const int right = 22 + (26 - y) * 7 / 12;
        if (y == 14 || y == 26) {
            icon.rect(left, y, right - left + 1, 1, kBlack);
        } else {
            icon.rect(left, y, 1, 1, kBlack);
            icon.rect(left + 1, y, right - left - 1, 1, kYellow);
            icon.rect(right, y, 1, 1, kBlack);
        }
    }
}

void Floppy(Icon& icon) {
    icon.framed(4, 3, 24, 24, kBlack, kNavy);
    icon.rect(26, 3, 2, 1, kSilver);  // the clipped corner
    icon.rect(27, 4, 1, 1, kSilver);
    icon.rect(26, 4, 1, 1, kBlack);
    icon.framed(8, 3, 16, 11, kBlack, kWhite);  // the label
    icon.rect(10, 6, 12, 1, kBlue);
    icon.rect(10, 9, 12, 1, kBlue);
    icon.framed(9, 18, 14, 9, kBlack, kSilver);  // the shutter
    icon.rect(17, 19, 3, 6, kNavy);
}

// The one-staff pictures share a staff: lines 4 pixels apart on rows 7 .. 23.
constexpr int kStaffTop = 7;
constexpr int kSpace = 4;
constexpr int StaffRow(int line) { return kStaffTop + line * kSpace; }  // 0 = top line

void TrebleClef(Icon& icon) {
    StaffLines(icon, 2, 30, kStaffTop, kSpace);
    icon.clef(BitmapId::GClef, 4, StaffRow(3), 3.7);
    QuarterNote(icon, 20, StaffRow(1) + 1, 11, kNavy);
}

void BassClef(Icon& icon) {
    StaffLines(icon, 2, 30, kStaffTop, kSpace);
    icon.clef(BitmapId::FClef, 3, StaffRow(1), kSpace);
    QuarterNote(icon, 21, StaffRow(2) + 1, 11, kNavy);
}

void GrandStaff(Icon& icon) {
    // Two staves with lines 3 pixels apart, joined by a line and a brace.
    constexpr int upper = 1;
    constexpr int lower = 16;
    StaffLines(icon, 7, 30, upper, 3);
    StaffLines(icon, 7, 30, lower, 3);
    icon.rect(7, upper, 1, lower + 13 - upper, kBlack);
    icon.smooth(
        [](QPainter& p) {
            QPainterPath brace;
            const qreal mid = (upper + lower + 13) / 2.0;
            const qreal x = 5.6;
            brace.moveTo(x, upper);
            brace.cubicTo(x - 3.6, upper + 3, x + 0.6, mid - 4, x - 3.4, mid);
            brace.cubicTo(x + 0.6, mid + 4, x - 3.6, lower + 10, x, lower + 13);
            p.setPen(QPen(QColor(kBlack), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(brace);
        },
        kClefDarkening);
    icon.clef(BitmapId::GClef, 9, upper + 9, 2.2);
    icon.clef(BitmapId::FClef, 9, lower + 3, 3);
    QuarterNote(icon, 21, upper + 5, 7, kNavy);
    QuarterNote(icon, 23, lower + 6, 7, kNavy);
}

void AltoClef(Icon& icon) {
    StaffLines(icon, 2, 30, kStaffTop, kSpace);
    icon.clef(BitmapId::CClef, 4, StaffRow(2), kSpace);
    QuarterNote(icon, 20, StaffRow(2) + 1, 11, kNavy);
}

void TenorClef(Icon& icon) {
    StaffLines(icon, 2, 30, kStaffTop, kSpace);
    icon.clef(BitmapId::CClef, 4, StaffRow(1), kSpace);
    QuarterNote(icon, 20, StaffRow(2) + 1, 11, kNavy);
}

void KeyboardToNote(Icon& icon) {
    Keyboard(icon, 1, 15, 29, 3);
    LetterF(icon, 12, 1, kNavy);
    VerticalArrow(icon, 24, 12, 11, -1, kLime);
}

void NoteToKeyboard(Icon& icon) {
    Keyboard(icon, 1, 15, 29, 3);
    QuarterNote(icon, 11, 8, 7, kNavy);
    VerticalArrow(icon, 24, 1, 11, 1, kLime);
}

void GuitarToNote(Icon& icon) {
    Fretboard(icon, 16, 29, 6, 2, 2);
    LetterG(icon, 12, 1);
    VerticalArrow(icon, 24, 13, 12, -1, kLime);
}

void NoteToGuitar(Icon& icon) {
    Fretboard(icon, 16, 29, 6, 2, 2);
    QuarterNote(icon, 11, 9, 7, kNavy);
    VerticalArrow(icon, 24, 1, 12, 1, kLime);
}

void BassToNote(Icon& icon) {
    Fretboard(icon, 16, 29, 4, 1, 1);
    LetterE(icon, 12, 1, kNavy);
    VerticalArrow(icon, 24, 13, 12, -1, kLime);
}

void NoteToBass(Icon& icon) {
    Fretboard(icon, 16, 29, 4, 1, 1);
    QuarterNote(icon, 11, 9, 7, kNavy);
    VerticalArrow(icon, 24, 1, 12, 1, kLime);
}

// A sharp 5 wide and 9 tall; (x, y) is its top-left corner.
void Sharp(Icon& icon, int x, int y) {
    icon.sprite(x, y,
                {
                    "   n ",
                    " n n ",
                    " n nn",
                    "nnnn ",
                    "nn n ",
                    " n nn",
                    "nnnn ",
                    "nn n ",
                    " n   ",
                });
}

void KeySignature(Icon& icon) {
    StaffLines(icon, 1, 31, kStaffTop, kSpace);
    icon.clef(BitmapId::GClef, 2, StaffRow(3), 3.5);
    // F sharp on the top line, C sharp in the third space, G sharp above the
    // staff: each centred (row 4 of the sign) on its line or space.
    Sharp(icon, 13, StaffRow(0) - 4);
    Sharp(icon, 19, StaffRow(1) + 2 - 4);
    Sharp(icon, 25, StaffRow(0) - 2 - 4);
}

void Options(Icon& icon) {
    // A list of settings with check boxes, two of them ticked.
    for (int row = 0; row < 3; ++row) {
        const int y = 2 + row * 9;
        icon.framed(3, y + 1, 8, 8, kBlack, kWhite);
        icon.rect(14, y + 4, row == 1 ? 11 : 15, 2, kNavy);
        if (row != 1)
            icon.sprite(4, y - 1,
                        {
                            "       ee",
                            "      ee ",
                            "     ee  ",
                            "e   ee   ",
                            "ee ee    ",
                            " eee     ",
                            "  e      ",
                        });
    }
}

void HelpBook(Icon& icon) {
    // A closed book, its pages showing along the side and the foot, and a
    // question mark on the cover.
    icon.framed(8, 4, 19, 25, kBlack, kWhite);
    icon.framed(5, 2, 19, 24, kBlack, kBlue);
    icon.rect(6, 3, 2, 22, kNavy);  // the spine
    icon.rect(24, 27, 2, 1, kGray);
    icon.sprite(11, 6,
                {
                    " yyyyy ",
                    "yy   yy",
                    "yy   yy",
                    "     yy",
                    "    yy ",
                    "   yy  ",
                    "   yy  ",
                    "       ",
                    "   yy  ",
                    "   yy  ",
                });
}

void ExitDoor(Icon& icon) {
    // A doorway with its door swung open, and an arrow leading out.
    icon.framed(4, 2, 15, 26, kBlack, kBlack);
    icon.rect(5, 3, 13, 24, kGray);
    for (int x = 4; x <= 11; ++x) {
        const int top = 2 + (x - 4) / 2;
        const int bottom = 27 + (x - 4) / 3;
        icon.rect(x, top, 1, bottom - top + 1, x == 4 || x == 11 ? kBlack : kMaroon);
        icon.rect(x, top, 1, 1, kBlack);
        icon.rect(x, bottom, 1, 1, kBlack);
    }
    icon.rect(9, 16, 1, 2, kYellow);  // the knob
    // The arrow: a shaft from the doorway, a head at the right edge.
    icon.rect(13, 12, 12, 6, kBlack);
    icon.rect(14, 13, 11, 4, kLime);
    for (int i = 0; i <= 6; ++i) {
        const int x = 24 + i;
        const int half = 7 - i;
        icon.rect(x, 15 - half, 1, 2 * half, kBlack);
        if (half > 1) icon.rect(x - 1, 16 - half, 1, 2 * half - 2, kLime);
    }
}

using IconPainter = void (*)(Icon&);
constexpr std::array<IconPainter, kToolbarButtonCount> kIcons = {
    NewPage,    OpenFolder, Floppy,         TrebleClef,     BassClef,     GrandStaff,
    AltoClef,   TenorClef,  KeyboardToNote, NoteToKeyboard, GuitarToNote, NoteToGuitar,
    BassToNote, NoteToBass, KeySignature,   Options,        HelpBook,     ExitDoor,
};

}  // namespace

QImage ClefInk(int clefId, const QString& musicFamily, qreal scale, QRgb colour, qreal darken) {
    const qreal drawnAt = std::max<qreal>(1, scale);
    const QImage grey = RenderDrillBitmap(clefId, musicFamily, drawnAt);
    QImage ink(grey.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < grey.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(grey.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(ink.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // The clefs are neutral greys from black up to the ground.
            const int a = std::clamp((qRed(kGrey) - qRed(src[x])) * 255 / qRed(kGrey), 0, 255);
            dst[x] = qRgba(qRed(colour) * a / 255, qGreen(colour) * a / 255, qBlue(colour) * a / 255, a);
        }
    }
    const QSize logical = DrillBitmapSize(clefId);
    if (scale < drawnAt) {
        const QSize small(std::max(1, static_cast<int>(std::lround(logical.width() * scale))),
                          std::max(1, static_cast<int>(std::lround(logical.height() * scale))));
        ink = ink.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (darken != 1) {
        for (int y = 0; y < ink.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(ink.scanLine(y));
            for (int x = 0; x < ink.width(); ++x) {
                const int a = qAlpha(line[x]);
                if (a == 0) continue;
                const int boosted = std::min(255, static_cast<int>(a * darken));
                line[x] = qRgba(qRed(line[x]) * boosted / a, qGreen(line[x]) * boosted / a,
                                qBlue(line[x]) * boosted / a, boosted);
            }
        }
    }
    ink.setDevicePixelRatio(qreal(ink.width()) / logical.width());
    return ink;
}

QImage ToolbarStrip(const QString& musicFamily, qreal dpr) {
    QImage strip = GreyCanvas({kToolbarButtonCount * kWidth, kHeight}, dpr);
    ClefCache clefs(musicFamily);
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        Icon icon(strip, i, clefs);
        kIcons[i](icon);
    }
    return strip;
}

}  // namespace tonalis::art::detail
