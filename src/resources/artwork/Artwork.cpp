#include "resources/artwork/Artwork.h"

#include "resources/artwork/ArtworkDetail.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>

#include <map>
#include <mutex>

namespace tonalis::art {

namespace detail {

QImage greyCanvas(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(kGrey);
    return img;
}

bool fontsAvailable()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace detail

namespace {

// Solid black rows, never antialiased: these must join exactly with the
// lines of neighbouring cells.
void inkRows(QImage& img, int firstRow, int rowCount, int left = 0, int right = -1)
{
    if (right < 0)
        right = img.width() - 1;
    QPainter p(&img);
    p.fillRect(QRect(QPoint(left, firstRow), QPoint(right, firstRow + rowCount - 1)), QColor(kInk));
}

QImage staffBitmap()
{
    QImage img = detail::greyCanvas({288, 300});
    for (int row : kStaffLineRows)
        inkRows(img, row, 2);
    return img;
}

QImage cellWithRows(std::initializer_list<std::pair<int, int>> rows)
{
    QImage img = detail::greyCanvas({64, 30});
    for (auto [first, count] : rows)
        inkRows(img, first, count);
    return img;
}

} // namespace

QSize drillBitmapSize(int id)
{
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
    }
    return {};
}

QImage renderDrillBitmap(int id, const QString& musicFamily)
{
    const bool words = detail::fontsAvailable();
    switch (static_cast<BitmapId>(id)) {
    case BitmapId::Staff: return staffBitmap();
    case BitmapId::GClef: return detail::gClef(musicFamily);
    case BitmapId::FClef: return detail::fClef(musicFamily);
    case BitmapId::CClef: return detail::cClef(musicFamily);
    case BitmapId::NoteHead: return detail::noteHead(false);
    case BitmapId::NoteHeadLeger: return detail::noteHead(true);
    case BitmapId::SpaceLines: return cellWithRows({{0, 1}, {29, 1}});
    case BitmapId::LineCell: return cellWithRows({{14, 2}});
    case BitmapId::Blank: return cellWithRows({});
    case BitmapId::TopHalfLine: return cellWithRows({{29, 1}});
    case BitmapId::BottomHalfLine: return cellWithRows({{0, 1}});
    case BitmapId::GoIcon: return detail::goIcon(words);
    case BitmapId::StopIcon: return detail::stopIcon(words);
    case BitmapId::TestModeBanner: return detail::testModeBanner(words);
    }
    return {};
}

QImage drillBitmap(int id)
{
    if (!drillBitmapSize(id).isValid())
        return {};

    static std::mutex mutex;
    static std::map<int, QImage> cache;

    // Without a GUI application the fonts are out of reach; draw what we can
    // but keep it out of the cache so the proper artwork appears later.
    if (!detail::fontsAvailable())
        return renderDrillBitmap(id, {});

    std::lock_guard lock(mutex);
    auto it = cache.find(id);
    if (it == cache.end())
        it = cache.emplace(id, renderDrillBitmap(id, musicFontFamily())).first;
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
