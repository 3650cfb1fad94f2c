/*
 * Builds the result dialog from a small layout table and paints its text lines onto canvases. The
 * constructor works in a fixed order: it measures the message and the second line, enlarges the
 * second line's box if its text must wrap, freezes the dialog's size, and then draws. A note is
 * optional and decides both the layout and whether a third line is fitted and drawn. Painted text
 * is also set as an accessible name, as a picture alone tells a screen reader nothing.
 */
#include "drill/ui/ResultDialog.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "drill/Ports.h"
#include "drill/ui/DrillDialog.h"

namespace tonalis {

DialogTemplate ResultDialogTemplate(bool withNote) {
    using K = ControlKind;
    // With a note the dialog is 117 high instead of 101 and OK starts at 92 instead of 76, which
    // clears the note's box, 62 to 86.
    const int below = withNote ? 16 : 0;
    DialogTemplate d{162,
                     "",
                     200,
                     101 + below,
                     kDrillDialogFont,
                     8,
                     {
                         {kResultMessageLine, K::PaintedStatic, "", 6, 14, 188, 20},
                         {kResultPercentLine, K::PaintedStatic, "", 6, 42, 188, 15},
                         {kDoneButton, K::DefaultPushButton, "OK", 75, 76 + below, 50, 14},
                     }};
    if (withNote) d.controls.insert(d.controls.begin() + 2, {kResultNoteLine, K::PaintedStatic, "", 6, 62, 188, 24});
    return d;
}

ResultDialog::ResultDialog(const QString& message, const QString& second, const DrillMetrics& metrics, QWidget* parent,
                           const QString& note)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      layout_(ResultDialogTemplate(!note.isEmpty())) {
    UseDrillPalette(this);
    setWindowTitle(QString());
    built_ = BuildDialog(this, layout_);
    message_ = qobject_cast<CanvasWidget*>(built_.find(kResultMessageLine));
    second_ = qobject_cast<CanvasWidget*>(built_.find(kResultPercentLine));
    // A second line wider than its box (a fluency test's comparison) is
    // wrapped onto the lines it needs, and the box, OK and the dialog move
    // down by as much; a line that fits is drawn as it always was.
    const auto arial = [this](int points, bool bold) {
        QFont f(QStringLiteral("Arial"));
        // Points become pixels by the screen's dpi: 12 points at 96 dpi give 16 pixels. The floor
        // of 1 is there because Qt rejects a pixel size of 0.
        f.setPixelSize(std::max(1, points * logicalDpiY() / 72));
        f.setBold(bold);
        return f;
    };
    // The band's message, a teacher's own of up to 25 letters, is drawn as
    // much smaller as it must be to show whole on its one line.
    int messagePoints = metrics.resultMessagePoints;
    const int messageRoom = message_->contentsRect().width() - 2;
    // Stops at 6 points even if the message is still too wide; a starting size of 6 or less is
    // kept.
    while (messagePoints > 6 && QFontMetrics(arial(messagePoints, true)).horizontalAdvance(message) > messageRoom)
        --messagePoints;
    const QFont secondFont = arial(metrics.resultPercentPoints, false);
    const QFontMetrics fm(secondFont);
    const int room = second_->contentsRect().width() - 2;
    const bool wraps = fm.horizontalAdvance(second) > room;
    if (wraps) {
        // Measured 10 narrower than the contents box, matching the 5 pixels left free on each side
        // when the wrapped text is drawn; otherwise the lines could break differently there and
        // need more height.
        const int needed =
            fm.boundingRect(QRect(0, 0, room - 8, 0), Qt::AlignHCenter | Qt::TextWordWrap, second).height() + 4;
        const int extra = std::max(0, needed - second_->contentsRect().height());
        second_->resize(second_->width(), second_->height() + extra);
        if (QWidget* ok = built_.find(kDoneButton)) ok->move(ok->x(), ok->y() + extra);
        resize(width(), height() + extra);
    }
    // Must follow the growth above, as a fixed size would keep resize from changing the height.
    setFixedSize(size());
    const QColor grey = ToQColor(kGrey);
    message_->resetCanvas(grey);
    second_->resetCanvas(grey);
    DrawTextBox(message_->canvas(), logicalDpiY(), messagePoints, 700, false, false, ToQColor(kBlue), grey,
                QStringLiteral("Arial"), message);
    if (wraps) {
        QPainter p(&second_->canvas());
        p.setFont(secondFont);
        p.setPen(Qt::black);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.drawText(LogicalRect(second_->canvas()).adjusted(5, 1, -5, -1),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, second);
    } else {
        DrawTextBox(second_->canvas(), logicalDpiY(), metrics.resultPercentPoints, 400, false, false, Qt::black, grey,
                    QStringLiteral("Arial"), second);
    }
    message_->setAccessibleName(message);
    second_->setAccessibleName(second);
    setAccessibleDescription(message + QStringLiteral(" ") + second);
    if ((note_ = qobject_cast<CanvasWidget*>(built_.find(kResultNoteLine)))) {
        note_->resetCanvas(grey);
        // The largest size up to 8 points at which it fits on one line, or
        // else on the two lines its box holds: the longer words of another
        // language wrap rather than run off both ends.
        const auto italic = [this](int points) {
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(std::max(1, points * logicalDpiY() / 72));
            font.setItalic(true);
            return font;
        };
        const QRect wrapRoom = LogicalRect(note_->canvas()).adjusted(3, 1, -3, -1);
        int points = 8;
        bool wrapped = false;
        // Tries 8, 7 and 6 points, one line before wrapping at each size, so a note that wraps at
        // 8 is preferred to one line at 7. If none fits, points ends at 5 with wrapped false and
        // the note is drawn on one line at that size.
        for (; points > 5; --points) {
            const QFontMetrics noteMetrics(italic(points));
            if (noteMetrics.horizontalAdvance(note) <= note_->width() - 4) break;
            const QRect need =
                noteMetrics.boundingRect(QRect(0, 0, wrapRoom.width(), 0), Qt::AlignHCenter | Qt::TextWordWrap, note);
            // The width is checked too, because a single word longer than the room is not broken
            // and widens the rectangle.
            if (need.width() <= wrapRoom.width() && need.height() <= wrapRoom.height()) {
                wrapped = true;
                break;
            }
        }
        if (wrapped) {
            QPainter p(&note_->canvas());
            p.setFont(italic(points));
            p.setPen(Qt::black);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.drawText(wrapRoom, Qt::AlignCenter | Qt::TextWordWrap, note);
        } else {
            DrawTextBox(note_->canvas(), logicalDpiY(), points, 400, true, false, Qt::black, grey,
                        QStringLiteral("Arial"), note);
        }
        note_->setAccessibleName(note);
        setAccessibleDescription(accessibleDescription() + QStringLiteral(" ") + note);
    }
    if (auto* ok = qobject_cast<QPushButton*>(built_.find(1))) {
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        ok->setFocus();
    }
    if (parent) {
        // Centres on the whole window holding parent: an owner centre of (500, 400) and an own
        // centre of (100, 60) put the corner at (400, 340).
        const QRect owner = parent->window()->geometry();
        move(owner.center() - rect().center());
    }
}

}  // namespace tonalis
