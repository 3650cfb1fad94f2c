#include "options/OptionsSheet.h"

#include <stdexcept>

namespace tonalis {

OptionsSheet::OptionsSheet(std::vector<std::unique_ptr<OptionsPage>> pages)
    : pages_(std::move(pages)), controls_(pages_.size(), nullptr), shown_(pages_.size(), false) {}

void OptionsSheet::attach(std::size_t index, PageControls& controls) { controls_.at(index) = &controls; }

void OptionsSheet::show(std::size_t index) {
    PageControls* c = controls_.at(index);
    // untranslated: a fault of the program, never shown
    if (!c) throw std::logic_error("options page shown before its controls were attached");
    current_ = index;
    if (!shown_[index]) {
        shown_[index] = true;
        pages_[index]->open(*c);
    }
    pages_[index]->activate(*c);
}

void OptionsSheet::start() {
    if (!pages_.empty()) show(0);
}

bool OptionsSheet::select(std::size_t index) {
    if (index == current_) return true;
    // A tab that does not exist must not cost the current page its leave.
    if (index >= pages_.size()) throw std::out_of_range("no such options page");  // untranslated: never shown
    if (shown_[current_] && !pages_[current_]->leave(*controls_[current_])) return false;
    show(index);
    return true;
}

// Before start() no page is shown: events have no page to go to, and OK
// has nothing to read back.
void OptionsSheet::handle(int id, ControlEvent event) {
    if (pages_.empty() || !shown_[current_]) return;
    pages_[current_]->handle(*controls_[current_], id, event);
}

void OptionsSheet::tick() {
    if (pages_.empty() || !shown_[current_]) return;
    pages_[current_]->tick(*controls_[current_]);
}

void OptionsSheet::closed() {
    for (const auto& p : pages_) p->closed();
}

bool OptionsSheet::accept() {
    if (pages_.empty() || !shown_[current_]) return true;
    return pages_[current_]->leave(*controls_[current_]);
}

void OptionsSheet::apply(Settings& settings) const {
    for (const auto& p : pages_) p->apply(settings);
}

}  // namespace tonalis
