/*
 * Adds one drill kind to the program's table without a drill class of its own. The traits are a
 * copy of the alto clef's with a few values changed, and both the hooks and the dialog layout are
 * built from that copy. Registration hands over the toolbar picture first, then the row that
 * carries the two builder functions.
 */
#include "SopranoClef.h"

#include "drills/KindTable.h"
#include "drills/clef/ClefDrill.h"
#include "resources/BitmapIds.h"
#include "resources/artwork/ToolbarIcons.h"

namespace tonalis::testing {

namespace {

// Middle C on the bottom line; the alto clef's C drawn two lines lower.
const ClefTraits& SopranoTraits() {
    // Built on the first call and kept until the program ends, so each caller gets a reference to
    // the same object.
    static const ClefTraits traits = [] {
        ClefTraits t = AltoClefTraits();
        t.kind = kSopranoClef;
        t.caption = "Soprano Clef";
        t.clefY += 60;
        t.bottomLinePosition = 0;
        return t;
    }();
    return traits;
}

std::unique_ptr<DrillKindHooks> MakeSoprano() { return std::make_unique<ClefDrill>(SopranoTraits()); }
DialogTemplate SopranoLayout() { return ClefDialogTemplate(SopranoTraits()); }

// Its toolbar picture: the C clef on the bottom line, a note in the top space.
void SopranoIcon(art::ToolbarIcon& icon) {
    art::StaffLines(icon, 2, 30, art::kIconStaffTop, art::kIconStaffSpace);
    icon.clef(art::BitmapId::CClef, 4, art::IconStaffRow(4), art::kIconStaffSpace);
    art::QuarterNote(icon, 20, art::IconStaffRow(0) + 1, 11, art::vga::kNavy);
}
const art::ToolbarImage kSopranoImages[] = {{static_cast<int>(kSopranoClef), SopranoIcon}};

}  // namespace

void RegisterSopranoClef() {
    // A static local runs its initialiser on the first call only, so the picture is added once.
    [[maybe_unused]] static const bool pictured = art::AddToolbarImages(kSopranoImages);
    RegisterKind({.kind = kSopranoClef,
                  .name = "SopranoClef",
                  .command = {.id = kCmdSopranoClef, .menu = "S&oprano Clef", .key = "Alt+5", .group = 1},
                  .prompt = "Soprano clef note drill\nSoprano Clef",
                  .scores = {.topTenPage = "Soprano Clef"},
                  .help = "drill-soprano-clef.html",
                  .helpTopic = "Reading notes on a staff",
                  .makeHooks = MakeSoprano,
                  .layout = SopranoLayout});
}

}  // namespace tonalis::testing
