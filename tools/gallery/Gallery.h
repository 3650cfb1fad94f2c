#pragma once

// Where the gallery writes its pictures, and its tally.

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdio>

namespace tonalis {

struct Gallery {
    QDir out;
    int written = 0;
    bool failed = false;

    void save(QWidget& w, const QString& name) { save(w.grab().toImage(), name); }
    void save(const QImage& img, const QString& name) {
        const QString path = out.filePath(name + QStringLiteral(".png"));
        if (img.save(path)) {
            ++written;
        } else {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            failed = true;
        }
    }
};

}  // namespace tonalis
