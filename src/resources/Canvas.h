#pragma once

// Painted controls: each keeps an off-screen canvas that the drawing helpers
// write into, and shows it on every repaint, so what was drawn survives.

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QString>

#include "resources/Colours.h"

namespace tonalis {

QColor ToQColor(Rgb c);

class CanvasWidget : public QFrame {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent = nullptr);
    // Makes the canvas the size of the contents rectangle, filled with fill,
    // at the screen's device pixel ratio so that drawings stay crisp.
    void resetCanvas(const QColor& fill);
    QImage& canvas() { return canvas_; }
    const QImage& canvas() const { return canvas_; }
    // Repaints now from the canvas.
    void canvasChanged() { update(); }
    // A rectangle (canvas coordinates) framed over the canvas, never into
    // it, while the widget has the keyboard focus; an empty one frames
    // nothing.
    void setFocusOutline(const QRect& r);
    QRect focusOutline() const { return outline_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage canvas_;
    QRect outline_;
};

// The canvas's rectangle in logical pixels, where all drill geometry lives.
QRect LogicalRect(const QImage& canvas);

// Draws the etched frame of a static control along the canvas border.
void DrawEtchedFrame(QImage& canvas);

// Fills the canvas (shrunk by one pixel) with back and draws text in it with
// face at points (scaled by dpiY), centred horizontally and, with vcentre,
// vertically. Returns false when there was no text to draw.
bool DrawTextBox(QImage& canvas, int dpiY, int points, int weight, bool italic, bool vcentre, const QColor& textColour,
                 const QColor& backColour, const QString& face, const QString& text);

// The progress bar inside the canvas's 2-pixel frame.
void DrawProgressBar(QImage& canvas, double total, double value, bool clear);

// Colour of a progress value f = value / total.
Rgb ProgressColour(double f);

}  // namespace tonalis
