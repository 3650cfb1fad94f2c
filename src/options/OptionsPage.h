#pragma once

// One page of the options sheet: its layout, its own copy of the values it
// shows, and the rules its controls follow. Plain C++, driven through
// PageControls.

#include "options/PageControls.h"
#include "resources/DialogLayouts.h"

namespace tonalis {

struct Settings;

class OptionsPage {
public:
    virtual ~OptionsPage() = default;
    // The page's dialog; its caption is the tab's text.
    virtual const DialogTemplate& layout() const = 0;
    // First shown: the copy into the controls, then the page's opening rules.
    virtual void open(PageControls& controls) = 0;
    // Each time the page becomes the current tab, after open() the first time.
    virtual void activate(PageControls&) {}
    // About twenty times a second while the page is on show.
    virtual void tick(PageControls&) {}
    // The sheet has closed, by OK or Cancel, whether the page was left or not.
    virtual void closed() {}
    // A control of this page was clicked, chosen from or edited.
    virtual void handle(PageControls& controls, int id, ControlEvent event) = 0;
    // Leaving the page (another tab, or OK): the controls back into the copy.
    // False refuses: the page stays current and OK does not take effect.
    virtual bool leave(PageControls& controls) = 0;
    // OK: the copy into the settings, whether the page was shown or not.
    virtual void apply(Settings& settings) const = 0;
};

}  // namespace tonalis
