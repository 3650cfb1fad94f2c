#include "FrenchViolinClef.h"

#include "drills/KindTable.h"
#include "drills/clef/ClefDrill.h"
#include "resources/BitmapIds.h"
#include "resources/artwork/ToolbarIcons.h"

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

// Its toolbar picture: the G clef a line lower than the treble's, a note in
// the top space.
void FrenchViolinIcon(art::ToolbarIcon& icon) {
    art::StaffLines(icon, 2, 30, art::kIconStaffTop, art::kIconStaffSpace);
    icon.clef(art::BitmapId::GClef, 4, art::IconStaffRow(4), 3.7);
    art::QuarterNote(icon, 20, art::IconStaffRow(0) + 1, 11, art::vga::kNavy);
}
const art::ToolbarImage kFrenchViolinImages[] = {{static_cast<int>(kFrenchViolinClef), FrenchViolinIcon}};

}  // namespace

void RegisterFrenchViolinClef() {
    [[maybe_unused]] static const bool pictured = art::AddToolbarImages(kFrenchViolinImages);
    RegisterKind({.kind = kFrenchViolinClef,
                  .name = "FrenchViolinClef",
                  .command = {.id = kCmdFrenchViolinClef,
                              .menu = "Fr&ench Violin Clef",
                              .key = "Alt+1",
                              .group = 0},
                  .prompt = "French violin clef note drill\nFrench Violin Clef",
                  .scores = {.topTenPage = "French Violin Clef"},
                  .help = "drill-french-violin-clef.html",
                  .helpTopic = "Reading notes on a staff",
                  .makeHooks = MakeFrenchViolin,
                  .layout = FrenchViolinLayout});
}

}  // namespace tonalis::testing
