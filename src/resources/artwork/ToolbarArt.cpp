// The toolbar button pictures' canvas, the pieces they share, the shell's own
// pictures and the strip laid out from a list of them.

#include "resources/artwork/ToolbarIcons.h"

#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace tonalis::art {

using namespace vga;

namespace {

// Curves are drawn this many times finer than the device pixels.
constexpr int kSuper = 4;
// The C clef's heavy bars need less help than the G and F clefs' hairlines.
constexpr qreal kCClefDarkening = 1.3;
constexpr int kWidth = kToolbarButtonSize.width();
constexpr int kHeight = kToolbarButtonSize.height();

// Where each clef's own line (or centre) lies in its bitmap.
constexpr qreal kGClefLine = 150;
constexpr qreal kFClefLine = 30;
constexpr qreal kCClefCentre = 60;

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

}  // namespace

namespace detail {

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

}  // namespace detail

ToolbarIcon::ToolbarIcon(QImage& strip, int index, int count, detail::ClefCache& clefs)
    : strip_(strip), dpr_(strip.devicePixelRatio()), origin_(index * kWidth), clefs_(clefs) {
    x0_ = detail::DeviceEdge(origin_, dpr_);
    x1_ = index + 1 == count ? strip.width() : detail::DeviceEdge(origin_ + kWidth, dpr_);
}

void ToolbarIcon::rect(int x, int y, int w, int h, QRgb c) {
    const int left = std::max(x, 0);
    const int right = std::min(x + w, kWidth);
    const int top = std::max(y, 0);
    const int bottom = std::min(y + h, kHeight);
    if (left >= right || top >= bottom) return;
    const int dx0 = detail::DeviceEdge(origin_ + left, dpr_);
    const int dx1 = right == kWidth ? x1_ : detail::DeviceEdge(origin_ + right, dpr_);
    const int dy0 = detail::DeviceEdge(top, dpr_);
    const int dy1 = bottom == kHeight ? strip_.height() : detail::DeviceEdge(bottom, dpr_);
    for (int dy = dy0; dy < dy1; ++dy) {
        auto* line = reinterpret_cast<QRgb*>(strip_.scanLine(dy));
        std::fill(line + dx0, line + dx1, c);
    }
}

void ToolbarIcon::framed(int x, int y, int w, int h, QRgb edge, QRgb inside) {
    rect(x, y, w, h, edge);
    rect(x + 1, y + 1, w - 2, h - 2, inside);
}

namespace {
const QRgb* ColourOf(char letter) {
    static const std::pair<char, QRgb> table[] = {
        {'k', kBlack}, {'w', kWhite}, {'s', kSilver}, {'g', kGray},   {'y', kYellow}, {'o', kOlive},
        {'n', kNavy},  {'b', kBlue},  {'r', kRed},    {'m', kMaroon}, {'l', kLime},   {'e', kGreen},
    };
    for (const auto& [l, c] : table)
        if (l == letter) return &c;
    return nullptr;
}

}  // namespace

void ToolbarIcon::sprite(int x, int y, std::initializer_list<const char*> rows) {
    int dy = 0;
    for (const char* row : rows) {
        for (int dx = 0; row[dx] != '\0'; ++dx)
            if (const QRgb* c = ColourOf(row[dx])) rect(x + dx, y + dy, 1, 1, *c);
        ++dy;
    }
}

void ToolbarIcon::smooth(const std::function<void(QPainter&)>& draw, qreal darken) {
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

void ToolbarIcon::clef(BitmapId id, qreal left, int lineRow, qreal space) {
    const qreal k = space / kStaffSpace;
    const detail::ClefCache::Clef& c = clefs_.get(static_cast<int>(id), k * kSuper * dpr_);
    const qreal anchor = id == BitmapId::GClef ? kGClefLine : id == BitmapId::FClef ? kFClefLine : kCClefCentre;
    const QSizeF size = QSizeF(DrillBitmapSize(static_cast<int>(id))) * k;
    smooth(
        [&](QPainter& p) {
            p.drawImage(QRectF(QPointF(left - c.inkLeft * k, lineRow + 0.5 - anchor * k), size), c.ink);
        },
        id == BitmapId::CClef ? kCClefDarkening : kIconClefDarkening);
}

// ---- Shared pieces --------------------------------------------------------------

// Five one-pixel lines `space` apart, the first on row `top`.
void StaffLines(ToolbarIcon& icon, int left, int right, int top, int space) {
    for (int i = 0; i < 5; ++i) icon.rect(left, top + i * space, right - left, 1, kBlack);
}

// A filled note head 5 x 4, tilted, with its top-left at (x, y); a stem of
// `stem` pixels rises from its right end.
void QuarterNote(ToolbarIcon& icon, int x, int y, int stem, QRgb c) {
    icon.rect(x + 2, y, 3, 1, c);
    icon.rect(x, y + 1, 5, 2, c);
    icon.rect(x, y + 3, 3, 1, c);
    icon.rect(x + 4, y + 1 - stem, 1, stem, c);
}

// An arrow `length` pixels long with a shaft two pixels wide, pointing up
// (dir -1) or down (dir 1) from its foot at row `foot`; columns x, x + 1 are
// the shaft. Outlined in black.
void VerticalArrow(ToolbarIcon& icon, int x, int foot, int length, int dir, QRgb c) {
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

// Capital letters 7 wide and 11 tall, strokes two pixels thick.
void LetterF(ToolbarIcon& icon, int x, int y, QRgb c) {
    icon.rect(x, y, 2, 11, c);
    icon.rect(x, y, 7, 2, c);
    icon.rect(x, y + 5, 6, 2, c);
}

void LetterE(ToolbarIcon& icon, int x, int y, QRgb c) {
    LetterF(icon, x, y, c);
    icon.rect(x, y + 9, 7, 2, c);
}

void LetterG(ToolbarIcon& icon, int x, int y) {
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

// ---- The shell's pictures --------------------------------------------------------

namespace {

void NewPage(ToolbarIcon& icon) {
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

void OpenFolder(ToolbarIcon& icon) {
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

void Floppy(ToolbarIcon& icon) {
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

void Options(ToolbarIcon& icon) {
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

void HelpBook(ToolbarIcon& icon) {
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

void ExitDoor(ToolbarIcon& icon) {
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

void AnyDrill(ToolbarIcon& icon) {
    StaffLines(icon, 2, 30, kIconStaffTop, kIconStaffSpace);
    QuarterNote(icon, 14, IconStaffRow(1) + 1, 11, kNavy);
}

constexpr std::array<ToolbarImage, 7> kShellImages = {{
    {kNewImage, NewPage},
    {kOpenImage, OpenFolder},
    {kSaveImage, Floppy},
    {kOptionsImage, Options},
    {kHelpImage, HelpBook},
    {kExitImage, ExitDoor},
    {kAnyDrillImage, AnyDrill},
}};

// Filled while the program starts, before any picture is drawn, and only
// read after that.
std::vector<std::span<const ToolbarImage>>& ImageTables() {
    static std::vector<std::span<const ToolbarImage>> tables{std::span<const ToolbarImage>(kShellImages)};
    return tables;
}

}  // namespace

bool AddToolbarImages(std::span<const ToolbarImage> table) {
    ImageTables().push_back(table);
    return true;
}

const ToolbarImage* FindToolbarImage(int key) {
    for (const auto table : ImageTables())
        for (const ToolbarImage& image : table)
            if (image.key == key) return &image;
    return nullptr;
}

std::vector<ToolbarImage> RegisteredToolbarImages() {
    std::vector<ToolbarImage> all;
    for (const auto table : ImageTables()) all.insert(all.end(), table.begin(), table.end());
    return all;
}

namespace {

// `images` side by side; at whole ratios the buttons in `kept` (one per
// picture, null where there is none) are copied in instead of drawn, their
// cleared ground grey again.
QImage Strip(std::span<const ToolbarImage> images, const QString& musicFamily, qreal dpr,
             const std::vector<QImage>& kept) {
    const int count = static_cast<int>(images.size());
    QImage strip = detail::GreyCanvas({count * kWidth, kHeight}, dpr);
    detail::ClefCache clefs(musicFamily);
    for (int i = 0; i < count; ++i) {
        if (i < static_cast<int>(kept.size()) && !kept[i].isNull()) {
            // A whole ratio puts every button on whole device columns, and a
            // picture never reaches outside its own share.
            const QImage& button = kept[i];
            const int x0 = detail::DeviceEdge(i * kWidth, dpr);
            for (int y = 0; y < button.height(); ++y) {
                const auto* from = reinterpret_cast<const QRgb*>(button.constScanLine(y));
                auto* to = reinterpret_cast<QRgb*>(strip.scanLine(y)) + x0;
                std::transform(from, from + button.width(), to, [](QRgb c) { return qAlpha(c) == 0 ? kGrey : c; });
            }
            continue;
        }
        ToolbarIcon icon(strip, i, count, clefs);
        images[i].paint(icon);
    }
    return strip;
}

}  // namespace

QImage KeptToolbarButton(const ToolbarImage& image, qreal dpr) {
    return detail::PrerenderedImage(detail::PrerenderedToolbarNumber(image.key), detail::UsableRatio(dpr));
}

QImage DrawToolbarStrip(std::span<const ToolbarImage> images, const QString& musicFamily, qreal dpr) {
    return Strip(images, musicFamily, detail::UsableRatio(dpr), {});
}

QImage ToolbarStrip(std::span<const ToolbarImage> images, qreal dpr) {
    dpr = detail::UsableRatio(dpr);
    std::vector<QImage> kept;
    bool drawing = false;
    for (const ToolbarImage& image : images) {
        kept.push_back(KeptToolbarButton(image, dpr));
        drawing = drawing || kept.back().isNull();
    }
    // The music font is loaded only when some picture must be drawn.
    const QString family = drawing && detail::FontsAvailable() ? MusicFontFamily() : QString();
    return Strip(images, family, dpr, kept);
}

namespace detail {

int PrerenderedToolbarNumber(int key) { return kToolbarImageNumbers - key; }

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

}  // namespace detail

}  // namespace tonalis::art
