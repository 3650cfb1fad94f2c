/*
 * Supplies the user interface tests with a known page layout and a page that records calls.
 * SamplePage() builds the layout, and RecordingPage serves it through the OptionsPage interface.
 * The sheet's calls end up as text in the log, which tests compare whole, so both the order and
 * the number of calls count. The two hooks let a test look or act in the middle of a call.
 */
#pragma once

// A small page of every control kind the options pages use, and a page that
// records what the sheet asks of it.

#include <functional>
#include <string>
#include <vector>

#include "options/OptionsPage.h"
#include "resources/DialogLayouts.h"

namespace tonalis::testing {

namespace sample {
// Events are logged with these numbers as text: a click on kCheck reads "10 clicked".
inline constexpr int kCheck = 10;
inline constexpr int kRadioA = 11;
inline constexpr int kRadioB = 12;
inline constexpr int kList = 13;
inline constexpr int kEdit = 14;  // typing limit 5
inline constexpr int kLabel = 15;
inline constexpr int kButton = 16;
inline constexpr int kIconButton = 17;  // caption "!"
inline constexpr int kPassword = 18;
inline constexpr int kPreview = 19;  // 32 x 26, as the key-signature previews
inline constexpr int kEditLimit = 5;
}  // namespace sample

inline DialogTemplate SamplePage(const std::string& caption) {
    using K = ControlKind;
    using namespace sample;
    // Tests rely on the order of the controls: the "&Name:" label is looked up as entry 5, and its
    // edit must come next to become its buddy.
    return {900,
            caption,
            212,
            121,
            "MS Sans Serif",
            8,
            {
                {kCheck, K::CheckBox, "&Check", 10, 10, 60, 10},
                {kStaticId, K::GroupBox, "Group", 10, 24, 70, 40},
                {kRadioA, K::RadioButton, "Radio &A", 16, 34, 50, 10},
                {kRadioB, K::RadioButton, "Radio &B", 16, 48, 50, 10},
                {kList, K::DropDownList, "0:00\n0:01\n1:00", 100, 10, 50, 50},
                {kStaticId, K::LeftLabel, "&Name:", 100, 30, 30, 8},
                {kEdit, K::Edit, "", 130, 28, 60, 12, kEditLimit},
                {kLabel, K::Label, "", 100, 44, 100, 10},
                {kButton, K::PushButton, "Push", 100, 60, 40, 14},
                {kIconButton, K::IconButton, "!", 150, 60, 12, 12},
                {kPassword, K::PasswordEdit, "", 100, 80, 80, 12},
                {kPreview, K::IconButton, "", 10, 80, 32, 26},
            }};
}

// Logs open, activate, leave and each event as text; leave() refuses while
// `refuse` is set.
class RecordingPage final : public OptionsPage {
public:
    explicit RecordingPage(std::string caption) : layout_(SamplePage(caption)) {}
    const DialogTemplate& layout() const override { return layout_; }
    void open(PageControls&) override { log.push_back("open"); }
    void activate(PageControls&) override { log.push_back("activate"); }
    void handle(PageControls& c, int id, ControlEvent event) override {
        const char* kind = event == ControlEvent::Clicked    ? "clicked"
                           : event == ControlEvent::Selected ? "selected"
                                                             : "edited";
        log.push_back(std::to_string(id) + " " + kind);
        // The event is logged before the hook runs, so whatever the hook sets off is logged after
        // it.
        if (onEvent) onEvent(c, id);
    }
    bool leave(PageControls&) override {
        log.push_back("leave");
        if (onLeave) onLeave();
        // Read after onLeave, so the hook can still change the answer.
        return !refuse;
    }
    void apply(Settings&) const override { ++applied; }

    std::vector<std::string> log;
    bool refuse = false;
    std::function<void()> onLeave;
    std::function<void(PageControls&, int)> onEvent;
    // Mutable because apply() is const yet has to count its calls.
    mutable int applied = 0;

private:
    DialogTemplate layout_;
};

}  // namespace tonalis::testing
