#pragma once

// The drill's picture port on a painted control.

#include "drill/Ports.h"
#include "resources/Canvas.h"

namespace tonalis {

// A picture control: bitmaps by number, copied or AND-combined.
class CanvasPicture final : public Picture {
public:
    explicit CanvasPicture(CanvasWidget& widget) : widget_(widget) {}
    void blitToRect(int bitmap, int x1, int y1, int x2, int y2, RasterOp op) override;
    void blitAtOffset(int bitmap, int dx, int dy, RasterOp op) override;
    void blitCentred(int bitmap, RasterOp op) override;
    void fillEllipse(int x1, int y1, int x2, int y2, Rgb colour) override;

private:
    void blit(int bitmap, int x, int y, int w, int h, RasterOp op);
    CanvasWidget& widget_;
};

}  // namespace tonalis
