/*
 * Asks for the options password in a fixed-size dialog built from a layout, and gives the typed
 * text back as profile bytes.
 */
#include "options/ui/PasswordDialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "options/OptionsLayouts.h"
#include "resources/DialogBuilder.h"
#include "settings/ProfileText.h"

namespace tonalis {

PasswordDialog::PasswordDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      layout_(PasswordDialogTemplate()) {
    setWindowTitle(LayoutText(layout_.caption));
    // The built controls hold pointers to the rows inside layout_, so layout_ has to live as long
    // as built_ does.
    built_ = BuildDialog(this, layout_);
    // Fixed only now, because BuildDialog has just set the size.
    setFixedSize(size());
    edit_ = qobject_cast<QLineEdit*>(built_.find(password_dialog::kPassword));
    Q_ASSERT(edit_);
    if (auto* ok = qobject_cast<QPushButton*>(built_.find(password_dialog::kOk)))
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    if (auto* cancel = qobject_cast<QPushButton*>(built_.find(password_dialog::kCancel)))
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    edit_->setFocus();
}

std::string PasswordDialog::password() const { return ToProfileText(edit_->text()); }

}  // namespace tonalis
