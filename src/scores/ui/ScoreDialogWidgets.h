#pragma once

// The widgets behind the score dialogs, exposed so tests can build them
// without running them modally.

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "resources/DialogBuilder.h"
#include "scores/ScorePrompts.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tonalis {

// The least width at which the name prompt's title bar shows the program's
// name whole.
int NameEntryTitleWidth();

// Dialog 230: one name, never accepted empty. A title bar with no text and no
// close box, centred over its owner.
class NameEntryDialog : public QDialog {
    Q_OBJECT
public:
    NameEntryDialog(const std::string& initial, Messages& prompts, QWidget* parent = nullptr);

    QLineEdit* edit() const { return edit_; }
    QPushButton* okButton() const { return ok_; }
    // What the dialog gives back: the typed name after OK, else the initial one.
    NameEntry entry() const;

private:
    void tryAccept();

    DialogTemplate layout_;
    BuiltDialog built_;
    Messages& prompts_;
    std::string initial_;
    QLineEdit* edit_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Shows the texts of a FieldTexts in the static fields of a built layout.
// Ids the layout lacks are ignored; fields without a text stay empty.
void ShowFieldTexts(const BuiltDialog& built, const FieldTexts& texts);

// Dialog 232, captioned by the texts it is given.
class ScoreStatisticsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScoreStatisticsDialog(const FieldTexts& texts, QWidget* parent = nullptr);
    QWidget* control(int id) const { return built_.find(id); }

private:
    DialogTemplate layout_;
    BuiltDialog built_;
};

// One page of dialog 233.
class TopTenPage : public QWidget {
    Q_OBJECT
public:
    explicit TopTenPage(const FieldTexts& texts, QWidget* parent = nullptr);
    QWidget* control(int id) const { return built_.find(id); }

private:
    DialogTemplate layout_;
    BuiltDialog built_;
};

// The Top Ten Scores sheet: one tab per page, OK and Cancel, no Apply.
// It edits nothing, so both buttons simply close it.
class TopTenSheet : public QDialog {
    Q_OBJECT
public:
    explicit TopTenSheet(const std::vector<FieldTexts>& pages, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    TopTenPage* page(int index) const;
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QTabWidget* tabs_ = nullptr;
    std::vector<TopTenPage*> pages_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// A tab takes at most this many characters of its caption.
inline constexpr int kTopTenTabCaptionRoom = 31;

}  // namespace tonalis
