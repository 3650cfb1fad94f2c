#pragma once

// The options sheet's flow over its pages: which page is current, which
// have been shown, and the leave check before another tab or OK. The host
// (the Qt sheet, or a test) attaches each page's controls, starts the
// sheet, and forwards tab changes, control events and OK.

#include <cstddef>
#include <memory>
#include <vector>

#include "options/OptionsPage.h"

namespace tonalis {

class OptionsSheet {
public:
    explicit OptionsSheet(std::vector<std::unique_ptr<OptionsPage>> pages);

    std::size_t size() const { return pages_.size(); }
    OptionsPage& page(std::size_t index) { return *pages_.at(index); }
    std::size_t current() const { return current_; }
    bool shown(std::size_t index) const { return shown_.at(index); }

    // The controls of a page, before the sheet starts.
    void attach(std::size_t index, PageControls& controls);
    // Shows the first page.
    void start();
    // Another tab: false when the current page refuses to be left.
    bool select(std::size_t index);
    // A control event on the current page.
    void handle(int id, ControlEvent event);
    // The host's periodic tick, to the current page once it is shown.
    void tick();
    // The sheet has closed: to every page.
    void closed();
    // OK: false when the current page refuses to be left.
    bool accept();
    // OK has been taken: every page's copy into the settings.
    void apply(Settings& settings) const;

private:
    void show(std::size_t index);

    std::vector<std::unique_ptr<OptionsPage>> pages_;
    std::vector<PageControls*> controls_;
    std::vector<bool> shown_;
    std::size_t current_ = 0;
};

}  // namespace tonalis
