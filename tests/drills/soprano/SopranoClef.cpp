#include "SopranoClef.h"

#include "drills/KindTable.h"
#include "drills/clef/ClefDrill.h"
#include "resources/BitmapIds.h"

namespace tonalis::testing {

namespace {

// Middle C on the bottom line; the alto clef's C drawn two lines lower.
const ClefTraits& SopranoTraits() {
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

}  // namespace

void RegisterSopranoClef() {
    RegisterKind(
        {.kind = kSopranoClef,
         .name = "SopranoClef",
         .command = {.id = kCmdSopranoClef, .menu = "S&oprano Clef", .key = "Alt+5", .group = 1, .onToolbar = false},
         .prompt = "Soprano clef note drill\nSoprano Clef",
         .scores = {.topTenPage = "Soprano Clef"},
         .help = "drill-soprano-clef.html",
         .helpTopic = "Reading notes on a staff",
         .makeHooks = MakeSoprano,
         .layout = SopranoLayout});
}

}  // namespace tonalis::testing
