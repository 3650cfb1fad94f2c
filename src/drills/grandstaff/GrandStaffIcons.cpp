// The Grand Staff drill's toolbar picture: two staves joined by a brace.

#include "drill/DrillTypes.h"
#include "resources/artwork/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace tonalis::art {

namespace {

using namespace vga;

void GrandStaff(ToolbarIcon& icon) {
    // Two staves with lines 3 pixels apart, joined by a line and a brace.
    constexpr int upper = 1;
    constexpr int lower = 16;
    StaffLines(icon, 7, 30, upper, 3);
    StaffLines(icon, 7, 30, lower, 3);
    icon.rect(7, upper, 1, lower + 13 - upper, kBlack);
    icon.smooth(
        [](QPainter& p) {
            QPainterPath brace;
            const qreal mid = (upper + lower + 13) / 2.0;
            const qreal x = 5.6;
            brace.moveTo(x, upper);
            brace.cubicTo(x - 3.6, upper + 3, x + 0.6, mid - 4, x - 3.4, mid);
            brace.cubicTo(x + 0.6, mid + 4, x - 3.6, lower + 10, x, lower + 13);
            p.setPen(QPen(QColor(kBlack), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(brace);
        },
        kIconClefDarkening);
    icon.clef(BitmapId::GClef, 9, upper + 9, 2.2);
    icon.clef(BitmapId::FClef, 9, lower + 3, 3);
    QuarterNote(icon, 21, upper + 5, 7, kNavy);
    QuarterNote(icon, 23, lower + 6, 7, kNavy);
}

using K = DrillKind;
const ToolbarImage kImages[] = {
    {static_cast<int>(K::GrandStaff), GrandStaff},
};

// The family's pictures join the toolbar's lookup as the program starts.
[[maybe_unused]] const bool kJoined = AddToolbarImages(kImages);

}  // namespace

}  // namespace tonalis::art
