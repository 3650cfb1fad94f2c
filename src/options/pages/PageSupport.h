#pragma once

// Data exchange between a page's controls and its copy. A list or radio
// group with nothing selected (a value from the profile that no item
// matches) leaves the copy as it was rather than losing it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "options/PageControls.h"
#include "resources/DialogLayouts.h"

namespace tonalis {

class Messages;

namespace page {

inline void PutCheck(PageControls& c, int id, std::int32_t flag) { c.setChecked(id, flag != 0); }
inline void GetCheck(const PageControls& c, int id, std::int32_t& flag) { flag = c.checked(id) ? 1 : 0; }

// Selects the first item that begins with the value (any item for an empty one).
void PutListText(PageControls& c, const DialogTemplate& t, int id, const std::string& value);
void GetListText(const PageControls& c, int id, std::string& value);
void PutListIndex(PageControls& c, const DialogTemplate& t, int id, std::int32_t index);
void GetListIndex(const PageControls& c, int id, std::int32_t& index);

// Radio k of the group stands for value first + k.
void PutRadio(PageControls& c, std::span<const int> ids, std::int32_t value, std::int32_t first = 0);
void GetRadio(const PageControls& c, std::span<const int> ids, std::int32_t& value, std::int32_t first = 0);

// The devices found, with the chosen one added at the end when it is not
// among them (not plugged in now), so the choice survives the sheet.
std::vector<std::string> WithChosen(std::vector<std::string> found, const std::string& chosen);

// One pass over a page's fields, to its controls or back from them, so that
// a page lists each control and the field it shows once for both ways.
class Exchange {
public:
    static Exchange toControls(PageControls& c, const DialogTemplate& t) { return Exchange(&c, &c, &t); }
    static Exchange fromControls(const PageControls& c) { return Exchange(nullptr, &c, nullptr); }

    void check(int id, std::int32_t& flag) const;
    void listText(int id, std::string& value) const;
    void listIndex(int id, std::int32_t& index) const;
    void radio(std::span<const int> ids, std::int32_t& value, std::int32_t first = 0) const;
    // An edit's whole text.
    void text(int id, std::string& value) const;

private:
    Exchange(PageControls* to, const PageControls* from, const DialogTemplate* layout)
        : to_(to), from_(from), layout_(layout) {}
    PageControls* to_;  // null when reading the controls back
    const PageControls* from_;
    const DialogTemplate* layout_;
};

// The text-length check of leaving a page: false (after the message and with
// the focus back in the edit) when the text is longer than limit.
bool CheckLength(Messages& prompts, PageControls& c, int id, const std::string& text, int limit);

}  // namespace page
}  // namespace tonalis
