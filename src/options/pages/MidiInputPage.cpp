// The MIDI Input page.

#include <algorithm>

#include "options/OptionsLayouts.h"
#include "options/pages/OptionsPages.h"
#include "options/pages/PageSupport.h"
#include "settings/Settings.h"

namespace tonalis {

using namespace page;

// Edits a copy of the MIDI input settings, read back on leaving and handed over by apply().
// noneFound_ looks at found rather than items_, which can hold a chosen source that is absent.
// items_ must be declared before layout_, which is built from it.
MidiInputPage::MidiInputPage(const Settings& s, std::vector<std::string> found)
    : items_(WithChosen(found, s.MidiInput.Source)),
      noneFound_(found.empty()),
      layout_(MidiInputPageTemplate(items_)),
      enabled_(s.MidiInput.Enabled),
      exactOctave_(s.MidiInput.ExactOctave),
      echo_(s.MidiInput.Echo),
      source_(s.MidiInput.Source) {}

void MidiInputPage::open(PageControls& c) {
    using namespace midi_input_page;
    PutCheck(c, kEnabled, enabled_);
    PutCheck(c, kExactOctave, exactOctave_);
    PutCheck(c, kEcho, echo_);
    const auto it = std::find(items_.begin(), items_.end(), source_);
    // Row 0 means all devices, stored as an empty name; the first item is row 1. A name not in the
    // list also shows row 0.
    c.select(kSource, source_.empty() || it == items_.end() ? 0 : static_cast<int>(it - items_.begin()) + 1);
    c.setText(kNoneFound, noneFound_ ? kNoneFoundText : "");
    enable(c);
}

void MidiInputPage::enable(PageControls& c) const {
    using namespace midi_input_page;
    // The other controls are usable only while MIDI input is on; their values are kept either way.
    for (const int id : {kSource, kExactOctave, kEcho}) c.setEnabled(id, enabled_ != 0);
}

void MidiInputPage::handle(PageControls& c, int id, ControlEvent event) {
    if (id == midi_input_page::kEnabled && event == ControlEvent::Clicked) {
        // Reads just the box that was clicked; the rest waits for leave().
        GetCheck(c, id, enabled_);
        enable(c);
    }
}

void MidiInputPage::fromControls(const PageControls& c) {
    using namespace midi_input_page;
    GetCheck(c, kEnabled, enabled_);
    GetCheck(c, kExactOctave, exactOctave_);
    GetCheck(c, kEcho, echo_);
    const int sel = c.selection(kSource);
    // Row 0 clears the name, row 2 takes items_[1], and no selection keeps the old source.
    if (sel == 0)
        source_.clear();
    else if (sel > 0 && static_cast<std::size_t>(sel) <= items_.size())
        source_ = items_[static_cast<std::size_t>(sel - 1)];
}

bool MidiInputPage::leave(PageControls& c) {
    fromControls(c);
    return true;
}

void MidiInputPage::apply(Settings& s) const {
    s.MidiInput.Enabled = enabled_;
    s.MidiInput.ExactOctave = exactOctave_;
    s.MidiInput.Echo = echo_;
    s.MidiInput.Source = source_;
}

}  // namespace tonalis
