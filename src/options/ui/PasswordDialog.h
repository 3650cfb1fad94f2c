#pragma once

// The options password dialog (254): one masked edit, OK and Cancel.

#include <QDialog>
#include <string>

#include "resources/DialogBuilder.h"
#include "resources/DialogLayouts.h"

class QLineEdit;

namespace tonalis {

class PasswordDialog final : public QDialog {
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget* parent = nullptr);

    QLineEdit* edit() const { return edit_; }
    // The typed text as Latin-1 bytes.
    std::string password() const;

private:
    DialogTemplate layout_;
    BuiltDialog built_;
    QLineEdit* edit_ = nullptr;
};

}  // namespace tonalis
