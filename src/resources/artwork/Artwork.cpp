#include "resources/artwork/Artwork.h"

#include "resources/artwork/ArtworkDetail.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace tonalis::art {

namespace detail {

QImage greyCanvas(QSize logical, qreal dpr)
{
    // Round up, but not past a whole number that the multiplication missed.
    const auto up = [dpr](int n) { return static_cast<int>(std::ceil(n * dpr - 1e-6)); };
    QImage img(up(logical.width()), up(logical.height()), QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    img.fill(kGrey);
    return img;
}

bool fontsAvailable()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

int deviceEdge(qreal logical, qreal dpr)
{
    return static_cast<int>(std::lround(logical * dpr));
}

void inkRows(QImage& img, int top, int bottom)
{
    const qreal dpr = img.devicePixelRatio();
    const int first = std::clamp(deviceEdge(top, dpr), 0, img.height());
    int end = std::clamp(deviceEdge(bottom, dpr), first, img.height());
    // The image is rounded up to whole device rows; don't leave the extra
    // sliver under a line along the foot.
    if (bottom * dpr > img.height() - 1)
        end = img.height();
    // Written directly in device pixels: a painter would map these edges
    // back through the ratio and could land a row off.
    for (int y = first; y < end; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(line, line + img.width(), kInk);
    }
}

QImage prerendered(int id, qreal dpr)
{
    if (dpr != 1 && dpr != 2)
        return {};
    const int scale = static_cast<int>(dpr);
    static std::mutex mutex;
    static std::map<std::pair<int, int>, QImage> made;
    std::lock_guard lock(mutex);
    const std::pair key(id, scale);
    if (const auto it = made.find(key); it != made.end())
        return it->second;
    for (const Prerendered& p : prerenderedArt()) {
        if (p.id != id || p.scale != scale)
            continue;
        // The pixels stay in the program's image; only a ratio of 2 copies
        // them, as setting it detaches.
        QImage img(p.pixels, p.width, p.height, p.width * 4, p.format);
        img.setDevicePixelRatio(scale);
        return made.emplace(key, img).first->second;
    }
    return {};
}

void fillBlock(QImage& img, int x1, int y1, int x2, int y2, QRgb colour)
{
    const qreal dpr = img.devicePixelRatio();
    const int left = std::clamp(deviceEdge(x1, dpr), 0, img.width());
    const int right = std::clamp(deviceEdge(x2, dpr), left, img.width());
    const int top = std::clamp(deviceEdge(y1, dpr), 0, img.height());
    const int bottom = std::clamp(deviceEdge(y2, dpr), top, img.height());
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(line + left, line + right, colour);
    }
}

} // namespace detail

namespace {

// Ratios from a screen are modest; anything else draws as 1. So do ratios
// below 1 (a shrinking scale factor): QPainter does not scale its drawing down
// to such an image but crops it, and a painter showing a ratio-1 bitmap on
// that screen shrinks it properly.
qreal usableRatio(qreal dpr)
{
    return std::isfinite(dpr) && dpr >= 1 && dpr <= 16 ? dpr : 1;
}

QImage staffBitmap(qreal dpr)
{
    QImage img = detail::greyCanvas({288, 300}, dpr);
    for (int row : kStaffLineRows)
        detail::inkRows(img, row, row + 2);
    return img;
}

// Rows given as (first, count) in logical pixels.
QImage cellWithRows(std::initializer_list<std::pair<int, int>> rows, qreal dpr)
{
    QImage img = detail::greyCanvas({64, 30}, dpr);
    for (auto [first, count] : rows)
        detail::inkRows(img, first, first + count);
    return img;
}

// The number of accidentals of a key-signature preview, with `sharps` set
// for the sharp ones; 0 when `id` is no preview.
int previewAccidentals(int id, bool& sharps)
{
    for (int i = 0; i < 7; ++i) {
        if (id == bmp::kSharpPreviews[i] || id == bmp::kFlatPreviews[i]) {
            sharps = id == bmp::kSharpPreviews[i];
            return i + 1;
        }
    }
    return 0;
}

} // namespace

QSize drillBitmapSize(int id)
{
    bool sharps = false;
    if (previewAccidentals(id, sharps) > 0)
        return kPreviewSize;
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
    case BitmapId::Toolbar:
        return {kToolbarButtonCount * kToolbarButtonSize.width(), kToolbarButtonSize.height()};
    case BitmapId::Logo:
    case BitmapId::LogoNegative: return {64, 64};
    case BitmapId::FanfareTestIcon: return kFanfareTestIconSize;
    case BitmapId::BlankPreview: return kPreviewSize;
    }
    if (const FamilyBitmap* family = detail::findFamilyBitmap(id))
        return family->size;
    return {};
}

QImage renderDrillBitmap(int id, const QString& musicFamily, qreal dpr)
{
    dpr = usableRatio(dpr);
    const bool words = detail::fontsAvailable();
    bool sharps = false;
    if (const int count = previewAccidentals(id, sharps); count > 0)
        return detail::keySignaturePreview(count, sharps, dpr);
    switch (static_cast<BitmapId>(id)) {
    case BitmapId::Staff: return staffBitmap(dpr);
    case BitmapId::GClef: return detail::gClef(musicFamily, dpr);
    case BitmapId::FClef: return detail::fClef(musicFamily, dpr);
    case BitmapId::CClef: return detail::cClef(musicFamily, dpr);
    case BitmapId::NoteHead: return detail::noteHead(false, dpr);
    case BitmapId::NoteHeadLeger: return detail::noteHead(true, dpr);
    case BitmapId::SpaceLines: return cellWithRows({{0, 1}, {29, 1}}, dpr);
    case BitmapId::LineCell: return cellWithRows({{14, 2}}, dpr);
    case BitmapId::Blank: return cellWithRows({}, dpr);
    case BitmapId::TopHalfLine: return cellWithRows({{29, 1}}, dpr);
    case BitmapId::BottomHalfLine: return cellWithRows({{0, 1}}, dpr);
    case BitmapId::GoIcon: return detail::goIcon(words, dpr);
    case BitmapId::StopIcon: return detail::stopIcon(words, dpr);
    case BitmapId::TestModeBanner: return detail::testModeBanner(words, dpr);
    case BitmapId::Toolbar: return detail::toolbarStrip(musicFamily, dpr);
    case BitmapId::Logo: return detail::logoTile(musicFamily, false, dpr);
    case BitmapId::LogoNegative: return detail::logoTile(musicFamily, true, dpr);
    case BitmapId::FanfareTestIcon: return detail::fanfareTestIcon(dpr);
    case BitmapId::BlankPreview: return detail::keySignaturePreview(0, true, dpr);
    }
    if (const FamilyBitmap* family = detail::findFamilyBitmap(id))
        return family->paint(musicFamily, dpr);
    return {};
}

QImage buttonIcon(BitmapId id, qreal dpr)
{
    dpr = usableRatio(dpr);
    const bool words = detail::fontsAvailable();
    if (id == BitmapId::GoIcon)
        return detail::goIcon(words, dpr, true);
    if (id == BitmapId::StopIcon)
        return detail::stopIcon(words, dpr, true);
    return drillBitmap(id, dpr);
}

QImage drillBitmap(int id, qreal dpr)
{
    if (!drillBitmapSize(id).isValid())
        return {};
    dpr = usableRatio(dpr);
    // What start-up shows was drawn by the build; it needs no font.
    if (QImage pre = detail::prerendered(id, dpr); !pre.isNull())
        return pre;

    static std::mutex mutex;
    static std::map<std::pair<int, qreal>, QImage> cache;

    // Without a GUI application the fonts are out of reach; draw what we can
    // but keep it out of the cache so the proper artwork appears later.
    if (!detail::fontsAvailable())
        return renderDrillBitmap(id, {}, dpr);

    std::lock_guard lock(mutex);
    const std::pair key(id, dpr);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, renderDrillBitmap(id, musicFontFamily(), dpr)).first;
    return it->second;
}

QString musicFontFamily()
{
    if (!detail::fontsAvailable())
        return {};
    static const QString family = [] {
        const QString path = QStringLiteral("/usr/share/fonts/truetype/noto/NotoMusic-Regular.ttf");
        if (QFile::exists(path)) {
            const int fontId = QFontDatabase::addApplicationFont(path);
            const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
            if (!families.isEmpty())
                return families.first();
        }
        // Installed somewhere else on this system?
        const QString name = QStringLiteral("Noto Music");
        return QFontDatabase::families().contains(name) ? name : QString();
    }();
    return family;
}

} // namespace tonalis::art
