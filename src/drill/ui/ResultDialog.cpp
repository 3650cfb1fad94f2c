#include "drill/ui/ResultDialog.h"

#include <QFontMetrics>
#include <QPushButton>
#include <algorithm>

#include "drill/Ports.h"
#include "drill/ui/DrillDialog.h"

namespace tonalis {

DialogTemplate ResultDialogTemplate(bool withNote) {
    using K = ControlKind;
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
    setFixedSize(size());
    message_ = qobject_cast<CanvasWidget*>(built_.find(kResultMessageLine));
    second_ = qobject_cast<CanvasWidget*>(built_.find(kResultPercentLine));
    const QColor grey = ToQColor(kGrey);
    message_->resetCanvas(grey);
    second_->resetCanvas(grey);
    DrawTextBox(message_->canvas(), logicalDpiY(), metrics.resultMessagePoints, 700, false, false, ToQColor(kBlue),
                grey, QStringLiteral("Arial"), message);
    DrawTextBox(second_->canvas(), logicalDpiY(), metrics.resultPercentPoints, 400, false, false, Qt::black, grey,
                QStringLiteral("Arial"), second);
    message_->setAccessibleName(message);
    second_->setAccessibleName(second);
    setAccessibleDescription(message + QStringLiteral(" ") + second);
    if ((note_ = qobject_cast<CanvasWidget*>(built_.find(kResultNoteLine)))) {
        note_->resetCanvas(grey);
        // One line: the largest size up to 8 points at which it fits.
        int points = 8;
        for (; points > 5; --points) {
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(std::max(1, points * logicalDpiY() / 72));
            font.setItalic(true);
            if (QFontMetrics(font).horizontalAdvance(note) <= note_->width() - 4) break;
        }
        DrawTextBox(note_->canvas(), logicalDpiY(), points, 400, true, false, Qt::black, grey, QStringLiteral("Arial"),
                    note);
        note_->setAccessibleName(note);
        setAccessibleDescription(accessibleDescription() + QStringLiteral(" ") + note);
    }
    if (auto* ok = qobject_cast<QPushButton*>(built_.find(1))) {
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        ok->setFocus();
    }
    if (parent) {
        const QRect owner = parent->window()->geometry();
        move(owner.center() - rect().center());
    }
}

}  // namespace tonalis
