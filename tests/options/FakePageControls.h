#pragma once

// A page's controls as a plain record, built from the page's layout so that
// it knows the lists' items, the radio groups and the edits' limits; and a
// driver that acts as the user on a whole sheet.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "options/OptionsLayouts.h"
#include "options/OptionsSheet.h"
#include "options/PageControls.h"

namespace tonalis::testing {

class FakePageControls final : public PageControls {
public:
    explicit FakePageControls(const DialogTemplate& layout) : layout_(layout) {
        int group = 0;
        bool inGroup = false;
        for (const auto& row : layout_.controls) {
            const bool radio = row.kind == ControlKind::RadioButton;
            if (radio && !inGroup) ++group;
            inGroup = radio;
            if (row.id == kStaticId) continue;
            auto& st = state_[row.id];
            st.row = &row;
            st.items = DropDownItems(row);
            if (radio) st.group = group;
            if (row.kind != ControlKind::DropDownList && row.kind != ControlKind::Edit &&
                row.kind != ControlKind::CentredEdit && row.kind != ControlKind::PasswordEdit)
                st.text = row.text;
        }
    }

    bool checked(int id) const override { return at(id).checked; }
    void setChecked(int id, bool on) override { at(id).checked = on; }
    std::string text(int id) const override {
        const auto& st = at(id);
        if (!st.items.empty()) return st.selection >= 0 ? st.items[static_cast<std::size_t>(st.selection)] : "";
        return st.text;
    }
    void setText(int id, const std::string& t) override { at(id).text = t; }
    // A record keeps bytes as they are, so paths are plain texts here.
    std::string path(int id) const override { return text(id); }
    void setPath(int id, const std::string& p) override { setText(id, p); }
    int selection(int id) const override { return at(id).selection; }
    void select(int id, int index) override {
        auto& st = at(id);
        st.selection = index >= 0 && index < static_cast<int>(st.items.size()) ? index : -1;
    }
    bool enabled(int id) const override { return at(id).enabled; }
    void setEnabled(int id, bool on) override { at(id).enabled = on; }
    void focus(int id) override {
        at(id);
        focused = id;
    }
    void setBitmap(int id, int bitmapId) override { at(id).bitmap = bitmapId; }
    int bitmap(int id) const { return at(id).bitmap; }
    void setLevel(int id, int percent) override { at(id).level = percent; }
    int level(int id) const { return at(id).level; }

    // What the user does before the page hears of it; false when the control
    // is greyed and so takes nothing.
    bool userClick(int id) {
        auto& st = at(id);
        if (!st.row || !st.enabled) return false;
        if (st.row->kind == ControlKind::CheckBox) st.checked = !st.checked;
        if (st.row->kind == ControlKind::RadioButton)
            for (auto& [other, os] : state_)
                if (os.group == st.group) os.checked = other == id;
        return true;
    }
    bool userChoose(int id, const std::string& item) {
        auto& st = at(id);
        if (!st.row || !st.enabled) return false;
        for (std::size_t k = 0; k < st.items.size(); ++k)
            if (st.items[k] == item) {
                st.selection = static_cast<int>(k);
                return true;
            }
        ADD_FAILURE() << "no item \"" << item << "\" in list " << id;
        return false;
    }
    // Typing replaces the text; an edit takes no more than its limit.
    bool userType(int id, const std::string& t) {
        auto& st = at(id);
        if (!st.row || !st.enabled) return false;
        const int limit = st.row->maxLength;
        st.text =
            limit > 0 && t.size() > static_cast<std::size_t>(limit) ? t.substr(0, static_cast<std::size_t>(limit)) : t;
        return true;
    }

    int focused = 0;

private:
    struct State {
        const ControlRow* row = nullptr;
        std::vector<std::string> items;
        int group = 0;  // radio group, 0 for none
        bool checked = false;
        bool enabled = true;
        int selection = -1;
        std::string text;
        int bitmap = 0;
        int level = 0;
    };
    // Every use names a control of the page's layout.
    State& at(int id) {
        const auto it = state_.find(id);
        if (it == state_.end()) {
            ADD_FAILURE() << "control " << id << " is not on page " << layout_.caption;
            return stray_;
        }
        return it->second;
    }
    const State& at(int id) const { return const_cast<FakePageControls*>(this)->at(id); }

    const DialogTemplate& layout_;
    std::map<int, State> state_;
    State stray_;
};

// Attaches a fake to every page and starts the sheet, then acts as the user
// on the current page.
class SheetDriver {
public:
    explicit SheetDriver(OptionsSheet& sheet) : sheet_(sheet) {
        for (std::size_t i = 0; i < sheet.size(); ++i) pages_.emplace_back(sheet.page(i).layout());
        for (std::size_t i = 0; i < sheet.size(); ++i) sheet.attach(i, pages_[i]);
        sheet.start();
    }
    FakePageControls& page(std::size_t index) { return pages_.at(index); }
    FakePageControls& current() { return pages_.at(sheet_.current()); }

    bool tab(std::size_t index) { return sheet_.select(index); }
    bool ok() { return sheet_.accept(); }
    void click(int id) {
        ASSERT_TRUE(current().userClick(id)) << id << " is greyed";
        sheet_.handle(id, ControlEvent::Clicked);
    }
    void choose(int id, const std::string& item) {
        ASSERT_TRUE(current().userChoose(id, item)) << id << " is greyed";
        sheet_.handle(id, ControlEvent::Selected);
    }
    void type(int id, const std::string& t) {
        ASSERT_TRUE(current().userType(id, t)) << id << " is greyed";
        sheet_.handle(id, ControlEvent::Edited);
    }

private:
    OptionsSheet& sheet_;
    std::deque<FakePageControls> pages_;  // stable addresses
};

// Tab indexes of the pages.
enum Tab : std::size_t {
    kGeneral,
    kDrill,
    kTimer,
    kSound,
    kMessages,
    kFanfares,
    kKeySignature,
    kNoteNames,
    kSecurity,
    kMidiInput,
    kMicrophone,
    kInstruments,
    kContent
};

}  // namespace tonalis::testing
