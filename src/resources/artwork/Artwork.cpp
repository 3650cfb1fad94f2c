#include "resources/artwork/Artwork.h"

#include "resources/artwork/ArtworkDetail.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <mutex>

namespace tonalis::art {

namespace detail {

QImage GreyCanvas(QSize logical, qreal dpr) {
    // Round up, but not past a whole number that the multiplication missed.
    const auto up = [dpr](int n) { return static_cast<int>(std::ceil(n * dpr - 1e-6)); };
    QImage img(up(logical.width()), up(logical.height()), QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    img.fill(kGrey);
    return img;
}

bool FontsAvailable() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

int DeviceEdge(qreal logical, qreal dpr) { return static_cast<int>(std::lround(logical * dpr)); }

void InkRows(QImage& img, int top, int bottom) {
    const qreal dpr = img.devicePixelRatio();
    const int first = std::clamp(DeviceEdge(top, dpr), 0, img.height());
    int end = std::clamp(DeviceEdge(bottom, dpr), first, img.height());
    // The image is rounded up to whole device rows; don't leave the extra
    // sliver under a line along the foot.
    if (bottom * dpr > img.height() - 1) end = img.height();
    // Written directly in device pixels: a painter would map these edges
    // back through the ratio and could land a row off.
    for (int y = first; y < end; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(line, line + img.width(), kInk);
    }
}

QImage PrerenderedImage(int id, qreal dpr) {
    if (dpr != 1 && dpr != 2) return {};
    const int scale = static_cast<int>(dpr);
    static std::mutex mutex;
    static std::map<std::pair<int, int>, QImage> made;
    std::lock_guard lock(mutex);
    const std::pair key(id, scale);
    if (const auto it = made.find(key); it != made.end()) return it->second;
    for (const Prerendered& p : PrerenderedArt()) {
        if (p.id != id || p.scale != scale) continue;
        // The pixels stay in the program's image; only a ratio of 2 copies
        // them, as setting it detaches.
        QImage img(p.pixels, p.width, p.height, p.width * 4, p.format);
        img.setDevicePixelRatio(scale);
        return made.emplace(key, img).first->second;
    }
    return {};
}

void FillBlock(QImage& img, int x1, int y1, int x2, int y2, QRgb colour) {
    const qreal dpr = img.devicePixelRatio();
    const int left = std::clamp(DeviceEdge(x1, dpr), 0, img.width());
    const int right = std::clamp(DeviceEdge(x2, dpr), left, img.width());
    const int top = std::clamp(DeviceEdge(y1, dpr), 0, img.height());
    const int bottom = std::clamp(DeviceEdge(y2, dpr), top, img.height());
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(line + left, line + right, colour);
    }
}

}  // namespace detail

QImage KeptToolbarArrow(int n) {
    if (n < 0 || n >= static_cast<int>(std::size(detail::kToolbarArrowFiles))) return {};
    return detail::PrerenderedImage(detail::kToolbarArrowNumbers - n, 1);
}

// Ratios from a screen are modest; anything else draws as 1. So do ratios
// below 1 (a shrinking scale factor): QPainter does not scale its drawing down
// to such an image but crops it, and a painter showing a ratio-1 bitmap on
// that screen shrinks it properly.
qreal detail::UsableRatio(qreal dpr) { return std::isfinite(dpr) && dpr >= 1 && dpr <= 16 ? dpr : 1; }

namespace {

QImage StaffBitmap(qreal dpr) {
    QImage img = detail::GreyCanvas({288, 300}, dpr);
    for (int row : kStaffLineRows) detail::InkRows(img, row, row + 2);
    return img;
}

// Rows given as (first, count) in logical pixels.
QImage CellWithRows(std::initializer_list<std::pair<int, int>> rows, qreal dpr) {
    QImage img = detail::GreyCanvas({64, 30}, dpr);
    for (auto [first, count] : rows) detail::InkRows(img, first, first + count);
    return img;
}

// The number of accidentals of a key-signature preview, with `sharps` set
// for the sharp ones; 0 when `id` is no preview.
int PreviewAccidentals(int id, bool& sharps) {
    for (int i = 0; i < 7; ++i) {
        if (id == bmp::kSharpPreviews[i] || id == bmp::kFlatPreviews[i]) {
            sharps = id == bmp::kSharpPreviews[i];
            return i + 1;
        }
    }
    return 0;
}

}  // namespace

QSize DrillBitmapSize(int id) {
    bool sharps = false;
    if (PreviewAccidentals(id, sharps) > 0) return kPreviewSize;
    switch (static_cast<BitmapId>(id)) {
        case BitmapId::Staff: return {288, 300};
        case BitmapId::GClef: return {80, 227};
        case BitmapId::FClef: return {86, 97};
        case BitmapId::CClef: return {81, 121};
        case BitmapId::NoteHead:
        case BitmapId::NoteHeadLeger:
        case BitmapId::SpaceLines:
        case BitmapId::LineCell:
        case BitmapId::Blank:
        case BitmapId::TopHalfLine:
        case BitmapId::BottomHalfLine: return {64, 30};
        case BitmapId::GoIcon:
        case BitmapId::StopIcon: return {32, 32};
        case BitmapId::TestModeBanner: return {116, 15};
        case BitmapId::Logo:
        case BitmapId::LogoNegative: return {64, 64};
        case BitmapId::FanfareTestIcon: return kFanfareTestIconSize;
        case BitmapId::BlankPreview: return kPreviewSize;
    }
    if (const FamilyBitmap* family = detail::FindFamilyBitmap(id)) return family->size;
    return {};
}

QImage RenderDrillBitmap(int id, const QString& musicFamily, qreal dpr) {
    dpr = detail::UsableRatio(dpr);
    const bool words = detail::FontsAvailable();
    bool sharps = false;
    if (const int count = PreviewAccidentals(id, sharps); count > 0)
        return detail::KeySignaturePreview(count, sharps, dpr);
    switch (static_cast<BitmapId>(id)) {
        case BitmapId::Staff: return StaffBitmap(dpr);
        case BitmapId::GClef: return detail::GClef(musicFamily, dpr);
        case BitmapId::FClef: return detail::FClef(musicFamily, dpr);
        case BitmapId::CClef: return detail::CClef(musicFamily, dpr);
        case BitmapId::NoteHead: return detail::NoteHead(false, dpr);
        case BitmapId::NoteHeadLeger: return detail::NoteHead(true, dpr);
        case BitmapId::SpaceLines: return CellWithRows({{0, 1}, {29, 1}}, dpr);
        case BitmapId::LineCell: return CellWithRows({{14, 2}}, dpr);
        case BitmapId::Blank: return CellWithRows({}, dpr);
        case BitmapId::TopHalfLine: return CellWithRows({{29, 1}}, dpr);
        case BitmapId::BottomHalfLine: return CellWithRows({{0, 1}}, dpr);
        case BitmapId::GoIcon: return detail::GoIcon(words, dpr);
        case BitmapId::StopIcon: return detail::StopIcon(words, dpr);
        case BitmapId::TestModeBanner: return detail::TestModeBanner(words, dpr);
        case BitmapId::Logo: return detail::LogoTile(musicFamily, false, dpr);
        case BitmapId::LogoNegative: return detail::LogoTile(musicFamily, true, dpr);
        case BitmapId::FanfareTestIcon: return detail::FanfareTestIcon(dpr);
        case BitmapId::BlankPreview: return detail::KeySignaturePreview(0, true, dpr);
    }
    if (const FamilyBitmap* family = detail::FindFamilyBitmap(id)) return family->paint(musicFamily, dpr);
    return {};
}

QImage ButtonIcon(BitmapId id, qreal dpr) {
    dpr = detail::UsableRatio(dpr);
    const bool words = detail::FontsAvailable();
    if (id == BitmapId::GoIcon) return detail::GoIcon(words, dpr, true);
    if (id == BitmapId::StopIcon) return detail::StopIcon(words, dpr, true);
    return DrillBitmap(id, dpr);
}

QImage DrillBitmap(int id, qreal dpr) {
    if (!DrillBitmapSize(id).isValid()) return {};
    dpr = detail::UsableRatio(dpr);
    // What start-up shows was drawn by the build; it needs no font.
    if (QImage pre = detail::PrerenderedImage(id, dpr); !pre.isNull()) return pre;

    static std::mutex mutex;
    static std::map<std::pair<int, qreal>, QImage> cache;

    // Without a GUI application the fonts are out of reach; draw what we can
    // but keep it out of the cache so the proper artwork appears later.
    if (!detail::FontsAvailable()) return RenderDrillBitmap(id, {}, dpr);

    std::lock_guard lock(mutex);
    const std::pair key(id, dpr);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, RenderDrillBitmap(id, MusicFontFamily(), dpr)).first;
    return it->second;
}

QString MusicFontFamily() {
    if (!detail::FontsAvailable()) return {};
    static const QString family = [] {
        const QString path = QStringLiteral("/usr/share/fonts/truetype/noto/NotoMusic-Regular.ttf");
        if (QFile::exists(path)) {
            const int fontId = QFontDatabase::addApplicationFont(path);
            const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
            if (!families.isEmpty()) return families.first();
        }
        // Installed somewhere else on this system?
        const QString name = QStringLiteral("Noto Music");
        return QFontDatabase::families().contains(name) ? name : QString();
    }();
    return family;
}

}  // namespace tonalis::art
