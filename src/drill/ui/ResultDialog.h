#pragma once

// The end-of-run result: the band's message in bold blue over the percent line.

#include <QDialog>

#include "drill/AnswerButtons.h"
#include "resources/Canvas.h"
#include "resources/DialogBuilder.h"

namespace tonalis {

// The end-of-run result dialog (162).
// With a note: a third line under the second, and the OK button lower.
DialogTemplate ResultDialogTemplate(bool withNote = false);

inline constexpr int kResultMessageLine = 1017;
inline constexpr int kResultPercentLine = 1047;
inline constexpr int kResultNoteLine = 1049;

class ResultDialog : public QDialog {
    Q_OBJECT
public:
    ResultDialog(const QString& message, const QString& second, const DrillMetrics& metrics, QWidget* parent = nullptr,
                 const QString& note = {});
    CanvasWidget* messageLine() const { return message_; }
    CanvasWidget* secondLine() const { return second_; }
    // Null without a note.
    CanvasWidget* noteLine() const { return note_; }

private:
    DialogTemplate layout_;
    BuiltDialog built_;
    CanvasWidget* message_ = nullptr;
    CanvasWidget* second_ = nullptr;
    CanvasWidget* note_ = nullptr;
};

}  // namespace tonalis
