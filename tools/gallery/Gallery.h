/*
 * Turns widgets or ready images into PNG files in one folder and keeps the tally. A widget is
 * first grabbed as an image, so both ways share the same encoding and writing.
 */
#pragma once

// Where the gallery writes its pictures, and its tally.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "settings/ReplaceFile.h"

namespace tonalis {

struct Gallery {
    QDir out;
    int written = 0;
    // Set by a failed encoding or write and not cleared by a later success, so after a run it
    // tells whether any picture was lost.
    bool failed = false;

    void save(QWidget& w, const QString& name) { save(w.grab().toImage(), name); }
    // Encoded in memory, then written whole or not at all.
    void save(const QImage& img, const QString& name) {
        // Callers pass the name without its extension.
        const QString path = out.filePath(name + QStringLiteral(".png"));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!img.save(&buffer, "PNG")) {
            std::fprintf(stderr, "could not encode %s\n", qPrintable(path));
            failed = true;
            return;
        }
        const WriteOutcome result =
            ReplaceFile(QFile::encodeName(path).toStdString(),
                        std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
        if (result.ok()) {
            ++written;
        } else {
            std::fprintf(stderr, "could not write %s: %s\n", qPrintable(path), std::strerror(result.error));
            failed = true;
        }
    }
};

}  // namespace tonalis
