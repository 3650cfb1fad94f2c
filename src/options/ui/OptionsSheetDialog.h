#pragma once

// The options sheet on Qt: one tab per page, OK and Cancel, no Apply. The
// sheet core decides; this dialog shows its pages and forwards the user's
// actions to it.

#include <QDialog>
#include <cstddef>
#include <memory>
#include <vector>

#include "resources/DialogBuilder.h"

class QPushButton;
class QTabWidget;
class QTimer;

namespace tonalis {

class OptionsSheet;
class QtPageControls;

class OptionsSheetDialog final : public QDialog {
    Q_OBJECT
public:
    // Builds every page from its layout (the layout's caption is the tab's
    // text), attaches the pages' controls to the sheet and starts it, so the
    // first page is open. The sheet must outlive the dialog.
    explicit OptionsSheetDialog(OptionsSheet& sheet, QWidget* parent = nullptr);
    ~OptionsSheetDialog() override;

    QTabWidget* tabs() const { return tabs_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    // The widgets of page `index`, by control id.
    const BuiltDialog& page(std::size_t index) const;
    QWidget* pageWidget(std::size_t index) const;

    // OK: closes only when the current page agrees to be left.
    void accept() override;

private:
    struct Page;
    void tabChanged(int index);

    OptionsSheet& sheet_;
    std::vector<std::unique_ptr<Page>> pages_;
    QTabWidget* tabs_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool syncing_ = false;  // the tab is being moved by the dialog itself
    QTimer* ticks_ = nullptr;
};

}  // namespace tonalis
