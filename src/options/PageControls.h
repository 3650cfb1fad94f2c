#pragma once

// What an options page's rules see of its controls, by control id. The Qt
// page implements it on real widgets; tests implement it as a plain record.

#include <string>

namespace tonalis {

enum class ControlEvent {
    Clicked,   // a button, check box or radio button
    Selected,  // a drop-down list's item was chosen
    Edited,    // an edit's text changed
};

class PageControls {
public:
    virtual ~PageControls() = default;
    // Check boxes and radio buttons.
    virtual bool checked(int id) const = 0;
    virtual void setChecked(int id, bool on) = 0;
    // Edits and static texts; a drop-down list gives its selected item's text.
    virtual std::string text(int id) const = 0;
    virtual void setText(int id, const std::string& text) = 0;
    // Edits and static texts that hold a path or file name, in the file
    // system's bytes rather than the profile's 8-bit texts.
    virtual std::string path(int id) const = 0;
    virtual void setPath(int id, const std::string& bytes) = 0;
    // Drop-down lists: the selected index, -1 for none.
    virtual int selection(int id) const = 0;
    virtual void select(int id, int index) = 0;
    virtual bool enabled(int id) const = 0;
    virtual void setEnabled(int id, bool on) = 0;
    virtual void focus(int id) = 0;
    // Buttons that show a generated bitmap in place of their text.
    virtual void setBitmap(int id, int bitmapId) = 0;
    // Level meters: 0 to 100.
    virtual void setLevel(int id, int percent) = 0;
};

}  // namespace tonalis
