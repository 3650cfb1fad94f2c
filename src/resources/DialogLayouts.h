#pragma once

// Dialog layouts as data, in dialog units. One builder turns a template into
// widgets; every control keeps its id.

#include <string>
#include <vector>

namespace tonalis {

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    IconButton,  // shows a bitmap in place of its text
    DefaultIconButton,
    Label,  // centred static text
    ReadOnlyEdit,
    EtchedFrame,    // picture controls and the progress bar
    PaintedEdit,    // a read-only box whose content is painted (the Note box)
    PaintedStatic,  // a static text whose content is painted (result lines)
    LeftLabel,      // left-aligned static text; "\n" breaks the line
    RightLabel,     // right-aligned static text
    Edit,           // a one-line edit that scrolls horizontally
    CentredEdit,
    PasswordEdit,  // masked input
    CheckBox,
    RadioButton,  // consecutive radio rows form one exclusive group
    GroupBox,
    DropDownList,  // the items are the text's lines
    LevelMeter,    // a bar that shows a level from 0 to 100
};

inline constexpr int kStaticId = -1;

struct ControlRow {
    int id;
    ControlKind kind;
    std::string text;
    int x, y, width, height;
    int maxLength = 0;  // edits: the most characters typing accepts; 0 = no limit
    // For the catalogue: which sense the texts have here, where the same
    // English words want other words in another language elsewhere (a
    // daily goal's "None" is French "Aucun", a list of sharps and flats'
    // "Aucune"). Nothing for the usual one.
    const char* disambiguation = nullptr;
};

struct DialogTemplate {
    int id;
    std::string caption;
    int width, height;
    std::string fontFace;
    int fontPoints;
    std::vector<ControlRow> controls;  // in window order
};

// The face every drill dialog is laid out in.
inline constexpr const char* kDrillDialogFont = "MS Sans Serif";

}  // namespace tonalis
