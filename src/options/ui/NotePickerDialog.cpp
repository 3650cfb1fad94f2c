/*
 * Shows a NotePicker as a clickable picture above a set of buttons. The constructor builds the
 * button rows from a layout, puts the canvas over them and connects the quick sets. Clicks on the
 * canvas arrive through eventFilter, and both they and the quick sets change the picker first and
 * then call repaintPicture, which redraws the notes, the count and the state of OK from it.
 */
#include "options/ui/NotePickerDialog.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "drill/ui/CanvasPicture.h"
#include "options/OptionsLayouts.h"
#include "resources/Canvas.h"

namespace tonalis {

namespace {
// The picture's margin inside the dialog, and its frame.
constexpr int kMargin = 10;
constexpr int kFrame = 2;
}  // namespace

NotePickerDialog::NotePickerDialog(NotePicker& picker, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picker_(picker) {
    using namespace note_picker;
    const DialogTemplate layout = NotePickerTemplate();
    setWindowTitle(LayoutText(layout.caption));
    built_ = BuildDialog(this, layout);
    // Taken before the dialog is resized below, while it is still the size of the button rows
    // alone.
    const QSize rows = size();
    const PixelSize p = picker.size();

    canvas_ = new CanvasWidget(this);
    canvas_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    canvas_->setLineWidth(kFrame);
    // The frame is added on both sides so that the inside stays exactly the picture's size: 200 by
    // 100 needs a widget of 204 by 104.
    canvas_->setGeometry(kMargin, kMargin, p.width + 2 * kFrame, p.height + 2 * kFrame);
    canvas_->setAccessibleName(tr("Notes of the drill"));
    canvas_->setCursor(Qt::PointingHandCursor);
    canvas_->installEventFilter(this);
    // The rows go under the picture; the dialog is as wide as the wider.
    const int top = canvas_->geometry().bottom() + 1;
    // QRect's bottom() is the last row inside, hence the 1 added to top. A picture 100 high ends
    // at 113, so the rows move down by 114.
    for (const BuiltControl& c : built_.controls) c.widget->move(c.widget->x(), c.widget->y() + top);
    setFixedSize(std::max(rows.width(), p.width + 2 * (kMargin + kFrame)), rows.height() + top);

    const std::pair<int, QuickSet> sets[] = {{kAll, QuickSet::All},
                                             {kNone, QuickSet::None},
                                             {kLines, QuickSet::Lines},
                                             {kSpaces, QuickSet::Spaces},
                                             {kLegerLines, QuickSet::LegerLines},
                                             {kWeakNotes, QuickSet::WeakNotes}};
    for (const auto& [id, set] : sets)
        if (auto* b = qobject_cast<QPushButton*>(built_.find(id))) {
            // The set is captured by value, because the click comes long after the loop variable
            // is gone.
            connect(b, &QPushButton::clicked, this, [this, set = set] {
                picker_.apply(set);
                repaintPicture();
            });
            // Otherwise Enter would press the quick set that has the focus instead of the default
            // button.
            b->setAutoDefault(false);
        }
    if (QWidget* weak = built_.find(kWeakNotes)) weak->setEnabled(picker.hasWeakNotes());
    if (auto* ok = qobject_cast<QPushButton*>(built_.find(kOk)))
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    if (auto* cancel = qobject_cast<QPushButton*>(built_.find(kCancel)))
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    repaintPicture();
}

void NotePickerDialog::repaintPicture() {
    canvas_->resetCanvas(ToQColor(kGrey));
    CanvasPicture port(*canvas_);
    picker_.paint(port);
    if (auto* count = qobject_cast<QLabel*>(built_.find(note_picker::kCount)))
        count->setText(QString::fromStdString(
            NotePickerCountText(picker_.tickedCount(), static_cast<int>(picker_.notes().size()))));
    // No notes at all would ask nothing: OK waits for one.
    if (QWidget* ok = built_.find(note_picker::kOk)) ok->setEnabled(picker_.acceptable());
}

bool NotePickerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas_ && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            // The press is measured from the widget's corner, frame included, but the picker
            // counts from the picture's. With a frame of 2, a press at (12, 7) becomes (10, 5).
            const QPoint at = press->position().toPoint() - canvas_->contentsRect().topLeft();
            if (picker_.click(at.x(), at.y())) repaintPicture();
            // A left press ends here even when it changes nothing; other buttons go on to QDialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The dialog works on the caller's picker directly, and Cancel restores nothing here, so a caller
// that gets false must drop the changes itself.
bool RunNotePickerDialog(NotePicker& picker, QWidget* owner) {
    NotePickerDialog dialog(picker, owner);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace tonalis
