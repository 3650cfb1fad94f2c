// The Instruments page: how the fretboard drills are strung and drawn.

#include "options/OptionsLayouts.h"
#include "options/pages/OptionsPages.h"
#include "settings/Settings.h"

namespace tonalis {

// Edits a private copy of the fretboard settings, with the string count held as a list index: 4
// strings become 0 and 5 become 1. exchange() moves the fields either way and apply() turns the
// index back.
InstrumentsPage::InstrumentsPage(const Settings& s)
    : layout_(InstrumentsPageTemplate()), setup_(s.Fretboards), bassStrings_(s.Fretboards.BassStrings - 4) {}

void InstrumentsPage::exchange(const page::Exchange& x) {
    using namespace instruments_page;
    x.listIndex(kTuning, setup_.Tuning);
    x.check(kGuitarClef, setup_.GuitarClef);
    x.listIndex(kBassStrings, bassStrings_);
    x.check(kLeftHanded, setup_.LeftHanded);
}

bool InstrumentsPage::leave(PageControls& c) {
    exchange(page::Exchange::fromControls(c));
    return true;
}

void InstrumentsPage::apply(Settings& s) const {
    s.Fretboards = setup_;
    // Must follow the whole-struct copy, which carries the old count.
    s.Fretboards.BassStrings = bassStrings_ == 1 ? 5 : 4;
}

}  // namespace tonalis
