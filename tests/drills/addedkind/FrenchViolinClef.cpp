#include "FrenchViolinClef.h"

#include "drills/KindTable.h"
#include "drills/clef/ClefDrill.h"
#include "resources/BitmapIds.h"

namespace tonalis::testing {

namespace {

// G4 on the bottom line; the treble clef's G drawn a line lower, its range
// moved up with it.
const ClefTraits& FrenchViolinTraits() {
    static const ClefTraits traits = [] {
        ClefTraits t = TrebleClefTraits();
        t.kind = kFrenchViolinClef;
        t.caption = "French Violin Clef";
        t.clefY += 30;
        t.bottomLinePosition = 4;
        t.fullRange = {14, 17};
        t.inStaffRange = {18, 9};
        return t;
    }();
    return traits;
}

std::unique_ptr<DrillKindHooks> MakeFrenchViolin() { return std::make_unique<ClefDrill>(FrenchViolinTraits()); }
DialogTemplate FrenchViolinLayout() { return ClefDialogTemplate(FrenchViolinTraits()); }

}  // namespace

void RegisterFrenchViolinClef() {
    RegisterKind({.kind = kFrenchViolinClef,
                  .name = "FrenchViolinClef",
                  .command = {.id = kCmdFrenchViolinClef,
                              .menu = "Fr&ench Violin Clef",
                              .key = "Alt+1",
                              .group = 0,
                              .onToolbar = false},
                  .prompt = "French violin clef note drill\nFrench Violin Clef",
                  .scores = {.topTenPage = "French Violin Clef"},
                  .help = "drill-french-violin-clef.html",
                  .helpTopic = "Reading notes on a staff",
                  .makeHooks = MakeFrenchViolin,
                  .layout = FrenchViolinLayout});
}

}  // namespace tonalis::testing
