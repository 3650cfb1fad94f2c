/*
 * Carries a page's fields into its controls or back again. Exchange picks the direction by whether
 * to_ is set and passes each field to the matching Put or Get function, so one list of calls
 * serves both ways. The list and radio Get functions write the field only when they find a choice.
 * CheckLength stands apart, for a page that may refuse to be left.
 */
#include "options/pages/PageSupport.h"

#include <algorithm>

#include "options/OptionsLayouts.h"
#include "options/pages/OptionsPages.h"
#include "settings/Messages.h"
#include "settings/Translate.h"

namespace tonalis {

std::string TooLongMessage(int limit) {
    return FillArgs(TrLatin1("Messages", "Please enter no more than %1 characters."), {std::to_string(limit)});
}

namespace page {

namespace {
std::vector<std::string> ItemsOf(const DialogTemplate& t, int id) {
    const ControlRow* row = FindControl(t, id);
    return row ? DropDownItems(*row) : std::vector<std::string>{};
}
}  // namespace

void PutListText(PageControls& c, const DialogTemplate& t, int id, const std::string& value) {
    const auto items = ItemsOf(t, id);
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Only the first value.size() characters are compared, so the value "Pia" selects "Piano",
        // while an item shorter than the value never matches.
        if (items[k].compare(0, value.size(), value) == 0) {
            c.select(id, static_cast<int>(k));
            return;
        }
    }
    c.select(id, -1);
}

void GetListText(const PageControls& c, int id, std::string& value) {
    if (c.selection(id) >= 0) value = c.text(id);
}

void PutListIndex(PageControls& c, const DialogTemplate& t, int id, std::int32_t index) {
    const auto count = static_cast<std::int32_t>(ItemsOf(t, id).size());
    // With 4 items, 0 to 3 are selected as they stand; -1 or 4 selects nothing, and GetListIndex
    // then leaves the field alone.
    c.select(id, index >= 0 && index < count ? static_cast<int>(index) : -1);
}

void GetListIndex(const PageControls& c, int id, std::int32_t& index) {
    const int sel = c.selection(id);
    if (sel >= 0) index = sel;
}

void PutRadio(PageControls& c, std::span<const int> ids, std::int32_t value, std::int32_t first) {
    // Sets each button, not just the matching one, so an earlier mark is cleared. With three ids
    // and first 1, value 3 checks ids[2] and value 0 checks none.
    for (std::size_t k = 0; k < ids.size(); ++k) c.setChecked(ids[k], value == first + static_cast<std::int32_t>(k));
}

void GetRadio(const PageControls& c, std::span<const int> ids, std::int32_t& value, std::int32_t first) {
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (c.checked(ids[k])) {
            value = first + static_cast<std::int32_t>(k);
            return;
        }
}

std::vector<std::string> WithChosen(std::vector<std::string> found, const std::string& chosen) {
    // An empty choice adds nothing, and going last keeps the indexes of the found entries
    // unchanged.
    if (!chosen.empty() && std::find(found.begin(), found.end(), chosen) == found.end()) found.push_back(chosen);
    return found;
}

void Exchange::check(int id, std::int32_t& flag) const {
    if (to_)
        PutCheck(*to_, id, flag);
    else
        GetCheck(*from_, id, flag);
}

void Exchange::listText(int id, std::string& value) const {
    if (to_)
        PutListText(*to_, *layout_, id, value);
    else
        GetListText(*from_, id, value);
}

void Exchange::listIndex(int id, std::int32_t& index) const {
    if (to_)
        PutListIndex(*to_, *layout_, id, index);
    else
        GetListIndex(*from_, id, index);
}

void Exchange::radio(std::span<const int> ids, std::int32_t& value, std::int32_t first) const {
    if (to_)
        PutRadio(*to_, ids, value, first);
    else
        GetRadio(*from_, ids, value, first);
}

void Exchange::text(int id, std::string& value) const {
    if (to_)
        to_->setText(id, value);
    else
        value = from_->text(id);
}

bool CheckLength(Messages& prompts, PageControls& c, int id, const std::string& text, int limit) {
    // A text of exactly limit still passes.
    if (text.size() <= static_cast<std::size_t>(limit)) return true;
    prompts.message(TooLongMessage(limit), MessageIcon::Warning, MessageButtons::Ok);
    c.focus(id);
    return false;
}

}  // namespace page
}  // namespace tonalis
