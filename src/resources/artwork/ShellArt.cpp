// The toolbar button images, cut from the strip.

#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"

#include <vector>

namespace tonalis::art {

// ---- Toolbar buttons --------------------------------------------------------------

QImage toolbarButton(int index, qreal dpr)
{
    if (index < 0 || index >= kToolbarButtonCount)
        return {};
    const QImage strip = drillBitmap(BitmapId::Toolbar, dpr);
    const qreal r = strip.devicePixelRatio();
    const int w = kToolbarButtonSize.width();
    const int x0 = detail::deviceEdge(index * w, r);
    const int x1 = index + 1 == kToolbarButtonCount ? strip.width() : detail::deviceEdge((index + 1) * w, r);
    QImage img = strip.copy(x0, 0, x1 - x0, strip.height()).convertToFormat(QImage::Format_ARGB32);
    img.setDevicePixelRatio(r);

    // Clear the ground reachable from the border; grey inside an outline is
    // part of the picture.
    std::vector<QPoint> todo;
    const auto visit = [&](int x, int y) {
        if (img.pixel(x, y) == kGrey) {
            img.setPixel(x, y, qRgba(0, 0, 0, 0));
            todo.emplace_back(x, y);
        }
    };
    for (int x = 0; x < img.width(); ++x) {
        visit(x, 0);
        visit(x, img.height() - 1);
    }
    for (int y = 0; y < img.height(); ++y) {
        visit(0, y);
        visit(img.width() - 1, y);
    }
    while (!todo.empty()) {
        const QPoint pt = todo.back();
        todo.pop_back();
        if (pt.x() > 0)
            visit(pt.x() - 1, pt.y());
        if (pt.x() + 1 < img.width())
            visit(pt.x() + 1, pt.y());
        if (pt.y() > 0)
            visit(pt.x(), pt.y() - 1);
        if (pt.y() + 1 < img.height())
            visit(pt.x(), pt.y() + 1);
    }
    return img;
}

} // namespace tonalis::art
