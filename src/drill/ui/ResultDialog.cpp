#include "drill/ui/ResultDialog.h"

#include <QPushButton>

#include "drill/Ports.h"
#include "drill/ui/DrillDialog.h"

namespace tonalis {

DialogTemplate ResultDialogTemplate() {
    using K = ControlKind;
    return {162,
            "",
            200,
            101,
            kDrillDialogFont,
            8,
            {
                {kResultMessageLine, K::PaintedStatic, "", 6, 14, 188, 20},
                {kResultPercentLine, K::PaintedStatic, "", 6, 42, 188, 15},
                {kDoneButton, K::DefaultPushButton, "OK", 75, 76, 50, 14},
            }};
}

ResultDialog::ResultDialog(const QString& message, const QString& second, const DrillMetrics& metrics, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), layout_(ResultDialogTemplate()) {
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
