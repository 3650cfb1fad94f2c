/*
 * Draws text boxes, progress bars and etched frames into an off-screen image that a widget copies
 * to the screen on each repaint. resetCanvas makes the image and must run before the helpers have
 * anything to draw on; after drawing, canvasChanged asks for a repaint. The helpers work in
 * logical pixels, since the image carries its device pixel ratio. The focus outline is painted
 * over the copy and leaves the image untouched.
 */
#include "resources/Canvas.h"

#include <QPainter>
#include <QPen>
#include <QtMath>
#include <cmath>

#include "resources/artwork/Artwork.h"

namespace tonalis {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// Qt no longer clears the background before painting, so paintEvent has to cover the widget
// itself.
CanvasWidget::CanvasWidget(QWidget* parent) : QFrame(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

QRect LogicalRect(const QImage& canvas) { return QRect(QPoint(0, 0), canvas.deviceIndependentSize().toSize()); }

void CanvasWidget::resetCanvas(const QColor& fill) {
    const qreal dpr = devicePixelRatioF();
    // At least 1 x 1, so that a widget with no room yet still gets a valid image.
    const QSize logical = contentsRect().size().expandedTo(QSize(1, 1));
    // Rounded up so that no edge is left uncovered: 101 logical pixels at a ratio of 1.5 need 152.
    canvas_ = QImage(QSize(qCeil(logical.width() * dpr), qCeil(logical.height() * dpr)), QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(dpr);
    canvas_.fill(fill);
    update();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), canvas_);
    if (hasFocus() && !outline_.isEmpty()) {
        // Blue and two pixels wide: it shows on white keys, black keys and grey.
        p.setPen(QPen(QColor(0, 0, 255), 2));
        p.setBrush(Qt::NoBrush);
        // The pen is centred on its path, so moving the path in by one pixel keeps the two-pixel
        // line inside the outline.
        p.drawRect(QRectF(outline_.translated(contentsRect().topLeft())).adjusted(1, 1, -1, -1));
    }
}

void CanvasWidget::setFocusOutline(const QRect& r) {
    outline_ = r;
    update();
}

void CanvasWidget::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    update();
}

void CanvasWidget::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

void DrawEtchedFrame(QImage& canvas) {
    QPainter p(&canvas);
    const QRect r = LogicalRect(canvas);
    p.setPen(QColor(128, 128, 128));
    // On a canvas 100 wide, grey takes columns 0 and 98 and white takes 1 and 99, which gives the
    // etched look.
    p.drawRect(r.adjusted(0, 0, -2, -2));
    p.setPen(Qt::white);
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

bool DrawTextBox(QImage& canvas, int dpiY, int points, int weight, bool italic, bool vcentre, const QColor& textColour,
                 const QColor& backColour, const QString& face, const QString& text) {
    if (canvas.isNull()) return false;
    QPainter p(&canvas);
    QRect r = LogicalRect(canvas).adjusted(1, 1, -1, -1);
    p.fillRect(r, backColour);
    // Checked after the fill, so an empty text still wipes the old one.
    if (text.isEmpty()) return false;
    QFont font(face);
    // Points become pixels at 72 to the inch: 12 points at 96 dpi give 16.
    font.setPixelSize(std::max(1, points * dpiY / 72));
    font.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    p.setFont(font);
    p.setPen(textColour);
    p.setRenderHint(QPainter::TextAntialiasing);
    int flags = Qt::AlignHCenter | Qt::TextExpandTabs | Qt::TextSingleLine;
    if (vcentre)
        flags |= Qt::AlignVCenter;
    else
        flags |= Qt::AlignTop;
    p.drawText(r, flags, text);
    return true;
}

// A boundary value takes the later colour: exactly 0.5 is yellow, 0.75 magenta and 0.9 red.
Rgb ProgressColour(double f) {
    if (f < 0.5) return kGreen;
    if (f < 0.75) return kYellow;
    if (f < 0.9) return kMagenta;
    return kRed;
}

void DrawProgressBar(QImage& canvas, double total, double value, bool clear) {
    if (canvas.isNull()) return;
    QPainter p(&canvas);
    const QRect inner = LogicalRect(canvas).adjusted(2, 2, -2, -2);
    if (clear) {
        p.fillRect(inner, ToQColor(kGrey));
        return;
    }
    // A zero or negative total (a hand-edited time limit) reads as "used up"
    // instead of dividing by zero.
    double f = total > 0 ? value / total : 1.0;
    if (!(f >= 0)) f = 0;  // NaN from a broken clock reading
    // The right edge counts from the control's left edge; past the total the
    // bar is clipped to the frame.
    const int right = std::max(2, static_cast<int>(std::min(f, 2.0) * inner.width()));
    const QRect bar = QRect(QPoint(inner.left(), inner.top()), QPoint(right - 1, inner.bottom())) & inner;
    // Only the bar is painted, so a shorter one needs a call with clear first.
    p.fillRect(bar, ToQColor(ProgressColour(f)));
}

}  // namespace tonalis
