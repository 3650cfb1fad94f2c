#pragma once

// Probes of a drawn bitmap: its ink, its rows and the pixels of one kind.

#include <QImage>
#include <QRect>
#include <QRgb>

namespace tonalis::testing {

inline bool isInk(QRgb c) { return qRed(c) < 96 && qGreen(c) < 96 && qBlue(c) < 96; }

inline bool rowAll(const QImage& img, int y, QRgb c) {
    for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != c) return false;
    return true;
}

// Whether row y of img is c over the logical columns [x1, x2).
inline bool rowSpan(const QImage& img, int y, int x1, int x2, QRgb c) {
    for (int x = x1; x < x2; ++x)
        if (img.pixel(x, y) != c) return false;
    return true;
}

inline int countPixels(const QImage& img, const QRect& area, bool (*pred)(QRgb)) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += pred(img.pixel(x, y)) ? 1 : 0;
    return n;
}

}  // namespace tonalis::testing
