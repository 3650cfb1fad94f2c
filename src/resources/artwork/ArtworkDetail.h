#pragma once

// Drawing routines behind drillBitmap(); private to the artwork library.

#include <QImage>
#include <QSize>
#include <QString>

namespace tonalis::art::detail {

QImage greyCanvas(QSize size);
// Fonts may only be touched once a QGuiApplication exists.
bool fontsAvailable();

// Clefs, positioned for the staff in clef-bitmap coordinates.
// An empty family draws the hand-made outlines.
QImage gClef(const QString& musicFamily);
QImage fClef(const QString& musicFamily);
QImage cClef(const QString& musicFamily);
QImage noteHead(bool onLegerLine);

// With `withWords` false (no fonts yet) only the badge shapes are drawn.
QImage goIcon(bool withWords);
QImage stopIcon(bool withWords);
QImage testModeBanner(bool withWords);

} // namespace tonalis::art::detail
