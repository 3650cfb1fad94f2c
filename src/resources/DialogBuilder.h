#pragma once

// Turns a dialog template into widgets. Positions come from dialog units with
// the base units of the template's font, as dialog resources are laid out.

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <map>
#include <vector>

#include "resources/DialogLayouts.h"

class QTabWidget;

namespace tonalis {

struct BuiltControl {
    const ControlRow* row;
    QWidget* widget;
};

struct BuiltDialog {
    std::vector<BuiltControl> controls;  // in window order
    std::map<int, QWidget*> byId;        // controls with an id
    QWidget* find(int id) const {
        const auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    }
};

// A text of a dialog layout (a control's text, a caption, a page's tab) in
// the user's language, in the sense its row gives (ControlRow::disambiguation).
QString LayoutText(const std::string& text, const char* disambiguation = nullptr);

// Horizontal and vertical dialog base units of a font, in pixels.
QSize DialogBaseUnits(const QFont& font);
QRect DialogUnitsToPixels(const QRect& du, QSize base);
// The font a template names, with its point size.
QFont TemplateFont(const DialogTemplate& t);

// Gives each label whose text has an access key ("&Password:") the next
// focusable control as its buddy, so the key moves there as in a dialog
// resource and the letter is underlined rather than shown as "&".
void ConnectLabelBuddies(const BuiltDialog& built);

// Creates the controls as children of dialog, sizes the dialog, gives each
// control its id as the object name "id<N>", and connects the labels' access
// keys. The texts are shown in the user's language.
BuiltDialog BuildDialog(QWidget* dialog, const DialogTemplate& t);

// Scales every child's rectangle and the dialog's size by fx, fy, rounding
// halves upwards.
QRect ScaleRect(const QRect& r, double fx, double fy);

// The least width of a window whose title bar shows `title` whole beside the
// window manager's icon and buttons.
int TitleBarWidth(const QString& title);

// Ctrl+Tab and Ctrl+Shift+Tab anywhere in `window` show the next and the
// previous page of `tabs`, wrapping round, wherever the focus is (the tab
// widget itself answers them only while it holds the focus).
void CycleTabsByKeys(QWidget* window, QTabWidget* tabs);

}  // namespace tonalis
