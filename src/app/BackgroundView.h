#pragma once

// The main window's client area: the logo tiles, a plain colour with the
// program's title, or a bitmap file tiled or stretched.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QWidget>

namespace tonalis {

struct Settings;

// The decoded wallpaper file, kept until the file's path, size or
// modification time changes, so a paint does not read the file again.
class BmpCache {
public:
    // The image, or a null image when the file is missing, empty, not a BMP
    // file or unreadable.
    const QImage& image(const QString& path);
    int decodeCount() const { return decodes_; }

private:
    QString path_;
    qint64 size_ = -1;
    QDateTime modified_;
    QImage image_;
    int decodes_ = 0;
};

// Paints the background of `client` for the settings; `dpiY` sizes the title.
void PaintBackground(QPainter& painter, const QRect& client, const Settings& settings, BmpCache& cache, int dpiY);

class BackgroundView final : public QWidget {
    Q_OBJECT
public:
    BackgroundView(const Settings& settings, QWidget* parent = nullptr);

signals:
    // Once, after the first paint has been handed to the screen.
    void firstPaintDone();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Settings& settings_;
    BmpCache cache_;
    bool painted_ = false;
};

}  // namespace tonalis
