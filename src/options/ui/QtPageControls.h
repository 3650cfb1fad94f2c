#pragma once

// PageControls over the widgets of a built page. Texts cross as Latin-1
// bytes, as the settings hold them; paths as the file system's bytes. Values set through this interface never
// come back as control events: only the user's own clicks, choices and edits
// are forwarded.

#include <QString>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "options/PageControls.h"
#include "resources/DialogBuilder.h"

namespace tonalis {

class QtPageControls final : public PageControls {
public:
    // `built` must outlive this object. An edit row's typing limit is taken
    // from the layout; unknown ids read as unchecked, empty, unselected and
    // disabled, and writes to them are ignored.
    explicit QtPageControls(const BuiltDialog& built);

    // Where the user's actions go: a click of a button, check box or radio
    // button (Clicked), an item chosen from a drop-down list (Selected), a
    // change typed into an edit (Edited). Set once.
    void forwardEvents(std::function<void(int id, ControlEvent event)> sink);

    bool checked(int id) const override;
    // Unchecking the checked radio button of a group leaves none checked.
    void setChecked(int id, bool on) override;
    // Edits and labels give their text, drop-down lists the selected item's.
    std::string text(int id) const override;
    // An edit takes the whole text even beyond its typing limit (a longer
    // value from the profile must reach the length check on leaving); typing
    // then cannot lengthen it until it is back within the limit. A drop-down
    // list selects the first item that begins with the text, and keeps its
    // selection when none does.
    void setText(int id, const std::string& text) override;
    // A path is shown by its characters in the file system's encoding, and
    // typed characters are stored as its bytes.
    std::string path(int id) const override;
    void setPath(int id, const std::string& bytes) override;
    int selection(int id) const override;
    void select(int id, int index) override;
    // Whether the control itself is enabled, whatever its page's state.
    bool enabled(int id) const override;
    void setEnabled(int id, bool on) override;
    // An edit given the focus has its text selected, ready to be retyped.
    void focus(int id) override;
    // The button shows the bitmap in place of its text, at its own size or
    // smaller to fit inside the button's frame.
    void setBitmap(int id, int bitmapId) override;
    void setLevel(int id, int percent) override;

private:
    QWidget* widget(int id) const;
    void show(int id, const QString& text);

    const BuiltDialog& built_;
    std::map<int, int> limits_;  // edit id -> typing limit
    // control id -> the path last set and the text it was shown as
    std::map<int, std::pair<std::string, QString>> shownPaths_;
};

}  // namespace tonalis
