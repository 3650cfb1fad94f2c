/*
 * Draws numbered bitmaps and plain discs onto a widget's canvas image, then tells the widget that
 * the canvas changed. Positions and sizes are in logical pixels, and bitmaps are fetched for the
 * canvas's device pixel ratio. The unscaled copies all end in blit, which does the checking;
 * stretching and discs paint for themselves.
 */
#include "drill/ui/CanvasPicture.h"

#include <QPainter>
#include <algorithm>

#include "resources/artwork/Artwork.h"

namespace tonalis {

void CanvasPicture::blit(int bitmap, int x, int y, int w, int h, RasterOp op) {
    QImage& canvas = widget_.canvas();
    const QImage src = art::DrillBitmap(bitmap, canvas.devicePixelRatio());
    if (src.isNull() || w <= 0 || h <= 0) return;
    QPainter p(&canvas);
    // With And, white source pixels leave the canvas as it is and black ones turn it black;
    // otherwise the source replaces it.
    p.setCompositionMode(op == RasterOp::And ? QPainter::RasterOp_SourceAndDestination
                                             : QPainter::CompositionMode_Source);
    // The source rectangle is in the bitmap's device pixels.
    const qreal r = src.devicePixelRatio();
    // At a ratio of 2, a width of 50 reads 100 source pixels and still covers 50 logical ones.
    p.drawImage(QPointF(x, y), src, QRectF(0, 0, w * r, h * r));
    p.end();
    widget_.canvasChanged();
}

void CanvasPicture::blitToRect(int bitmap, int x1, int y1, int x2, int y2, RasterOp op) {
    blit(bitmap, x1, y1, x2 - x1, y2 - y1, op);
}

// Fits the whole bitmap into the rectangle, where blitToRect cuts it off at its own scale.
void CanvasPicture::stretchToRect(int bitmap, int x1, int y1, int x2, int y2, RasterOp op) {
    QImage& canvas = widget_.canvas();
    const QImage src = art::DrillBitmap(bitmap, canvas.devicePixelRatio());
    if (src.isNull() || x2 <= x1 || y2 <= y1) return;
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setCompositionMode(op == RasterOp::And ? QPainter::RasterOp_SourceAndDestination
                                             : QPainter::CompositionMode_Source);
    p.drawImage(QRectF(x1, y1, x2 - x1, y2 - y1), src);
    p.end();
    widget_.canvasChanged();
}

void CanvasPicture::blitAtOffset(int bitmap, int dx, int dy, RasterOp op) {
    const QSize size = art::DrillBitmapSize(bitmap);
    const QSize c = LogicalRect(widget_.canvas()).size();
    // Trims what would pass the right or bottom edge: 100 wide at dx 30 on a 120 wide canvas
    // copies 90. An offset beyond the edge gives a negative size, which blit ignores.
    blit(bitmap, dx, dy, std::min(size.width(), c.width() - dx), std::min(size.height(), c.height() - dy), op);
}

void CanvasPicture::blitCentred(int bitmap, RasterOp op) {
    const QSize size = art::DrillBitmapSize(bitmap);
    const QSize c = LogicalRect(widget_.canvas()).size();
    // A bitmap larger than the canvas gets a negative offset and loses both sides: 100 on 80
    // starts at -10.
    blit(bitmap, (c.width() - size.width()) / 2, (c.height() - size.height()) / 2, size.width(), size.height(), op);
}

void CanvasPicture::fillEllipse(int x1, int y1, int x2, int y2, Rgb colour) {
    {
        QPainter p(&widget_.canvas());
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(colour));
        // Unantialiased, so a disc of the background colour restores exactly
        // what a disc of another colour covered.
        p.setRenderHint(QPainter::Antialiasing, false);
        // QRect takes its second corner as inclusive, so x2 and y2 themselves stay outside: 10 to
        // 20 is 10 pixels wide.
        p.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
    }
    widget_.canvasChanged();
}

}  // namespace tonalis
