#pragma once

// The About box: the program's name, its version and what it is for.

#include <QDialog>

class QLabel;

namespace tonalis {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // Left empty unless the application has a window icon; the shell may
    // set a picture of its own.
    QLabel* iconLabel() const { return icon_; }

private:
    QLabel* icon_ = nullptr;
};

// Runs the About box modally over parent.
void ShowAboutBox(QWidget* parent);

}  // namespace tonalis
