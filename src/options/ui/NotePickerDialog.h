#pragma once

// The note picker on Qt widgets: the instrument's picture over the quick
// sets. Every rule is NotePicker's; the dialog paints it and passes the
// clicks on.

#include <QDialog>

#include "drills/NotePicker.h"
#include "resources/DialogBuilder.h"

namespace tonalis {

class CanvasWidget;

class NotePickerDialog final : public QDialog {
    Q_OBJECT
public:
    NotePickerDialog(NotePicker& picker, QWidget* parent = nullptr);
    CanvasWidget* picture() const { return canvas_; }
    QWidget* control(int id) const { return built_.find(id); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void repaintPicture();

    NotePicker& picker_;
    BuiltDialog built_;
    CanvasWidget* canvas_ = nullptr;
};

bool RunNotePickerDialog(NotePicker& picker, QWidget* owner);

}  // namespace tonalis
