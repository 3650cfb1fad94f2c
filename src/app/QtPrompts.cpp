#include "app/QtPrompts.h"

#include <QApplication>
#include <QMessageBox>

#include "drill/ui/DrillDialog.h"
#include "drill/ui/ResultDialog.h"
#include "resources/Strings.h"

namespace tonalis {

namespace {
QWidget* Owner() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}
}  // namespace

MessageResult QtPrompts::message(const std::string& text, MessageIcon icon, MessageButtons buttons) {
    QMessageBox box(Owner());
    box.setWindowTitle(QString::fromStdString(LoadString(kIdsAppTitle)));
    box.setText(FromProfileText(text));
    switch (icon) {
        case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MessageIcon::Stop: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
        case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return MessageResult::Yes;
        case QMessageBox::No: return MessageResult::No;
        case QMessageBox::Cancel: return MessageResult::Cancel;
        default: return MessageResult::Ok;
    }
}

void QtPrompts::showResult(const std::string& message, const std::string& second) {
    ResultDialog dialog(FromProfileText(message), FromProfileText(second), CurrentDrillMetrics(), Owner());
    dialog.exec();
}

}  // namespace tonalis
