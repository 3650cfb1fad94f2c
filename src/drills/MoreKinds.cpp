// The program's drills beyond the twelve. They join the table as the
// program starts (RegisterMoreKinds), with their help pages.

#include <QtGlobal>

#include <array>

#include "drills/CommandTable.h"
#include "drills/KindMakers.h"
#include "drills/KindTable.h"
#include "drills/clef/ClefPractice.h"
#include "drills/guitar/GuitarPractice.h"

// The help pages are compiled in with this file's code: a program without
// these kinds lists no page of theirs.
static void InitMoreDrillsHelp() { Q_INIT_RESOURCE(more_drills_help); }

namespace tonalis {

namespace {

using namespace kinds;

// In the More Drills submenu in this order, with no key and no toolbar
// button; never in a score file.
// clang-format off
const std::array kMore = {
    KindEntry{.kind = kSopranoClef,
              .name = "SopranoClef",
              .command = {.id = kCmdSopranoClef, .menu = "&Soprano Clef", .onToolbar = false, .moreDrills = true},
              .prompt = "Soprano clef note drill\nSoprano Clef",
              .scores = {.topTenPage = "Soprano Clef"},
              .help = "drill-soprano-clef.html",
              .helpTopic = "Reading notes on a staff",
              .makeHooks = MakeClef<SopranoClefTraits>,
              .layout = ClefLayout<SopranoClefTraits>,
              .practice = SopranoClefPractice},
    KindEntry{.kind = kMezzoSopranoClef,
              .name = "MezzoSopranoClef",
              .command = {.id = kCmdMezzoSopranoClef, .menu = "&Mezzo-Soprano Clef", .onToolbar = false, .moreDrills = true},
              .prompt = "Mezzo-soprano clef note drill\nMezzo-Soprano Clef",
              .scores = {.topTenPage = "Mezzo-Soprano Clef"},
              .help = "drill-mezzo-soprano-clef.html",
              .helpTopic = "Reading notes on a staff",
              .makeHooks = MakeClef<MezzoSopranoClefTraits>,
              .layout = ClefLayout<MezzoSopranoClefTraits>,
              .practice = MezzoSopranoClefPractice},
    KindEntry{.kind = kBaritoneClef,
              .name = "BaritoneClef",
              .command = {.id = kCmdBaritoneClef, .menu = "Ba&ritone Clef", .onToolbar = false, .moreDrills = true},
              .prompt = "Baritone clef note drill\nBaritone Clef",
              .scores = {.topTenPage = "Baritone Clef"},
              .help = "drill-baritone-clef.html",
              .helpTopic = "Reading notes on a staff",
              .makeHooks = MakeClef<BaritoneClefTraits>,
              .layout = ClefLayout<BaritoneClefTraits>,
              .practice = BaritoneClefPractice},
    KindEntry{.kind = kUkuleleToNote,
              .name = "UkuleleToNote",
              .command = {.id = kCmdUkuleleToNote, .menu = "&Ukulele-to-Note", .onToolbar = false, .moreDrills = true},
              .prompt = "Ukulele to note drill\nUkulele to Note",
              .scores = {.topTenPage = "Ukulele-to-Note"},
              .help = "drill-ukulele-to-note.html",
              .helpTopic = "The ukulele",
              .makeHooks = MakeFretboard<GuitarToNoteDrill, UkuleleTraits, kUkuleleToNote>,
              .layout = UkuleleToNoteTemplate,
              .launchWithChoices = LaunchWithFretboardSetup,
              .practice = UkuleleToNotePracticeHooks},
    KindEntry{.kind = kNoteToUkulele,
              .name = "NoteToUkulele",
              .command = {.id = kCmdNoteToUkulele, .menu = "N&ote-to-Ukulele", .onToolbar = false, .moreDrills = true},
              .prompt = "Note to ukulele drill\nNote to Ukulele",
              .scores = {.topTenPage = "Note-to-Ukulele"},
              .help = "drill-note-to-ukulele.html",
              .helpTopic = "The ukulele",
              .makeHooks = MakeFretboard<NoteToGuitarDrill, UkuleleTraits, kNoteToUkulele>,
              .layout = NoteToUkuleleTemplate,
              .launchWithChoices = LaunchWithFretboardSetup,
              .practice = NoteToUkulelePracticeHooks},
};
// clang-format on

}  // namespace

// Has to run before anything walks the table to read saved settings. LoadKindContents, for one,
// visits only the kinds that Kinds() lists at that moment, so the content saved for a drill
// registered later would not be loaded. It also has to come before a caller keeps a row pointer or
// a span of the table, because the rows added here can move the table's storage.
void RegisterMoreKinds() {
    // Goes through a function outside the namespace because Q_INIT_RESOURCE declares the
    // resource's initializer where it is used; inside tonalis the declaration would name a
    // function that does not exist, and the program would not link. Running it first means the
    // pages are there before a row refers to one.
    InitMoreDrillsHelp();
    // The order of kMore becomes the order in the table: with only the twelve there before,
    // Soprano Clef lands at index 12 and Note-to-Ukulele at 16. RegisterKind passes over a kind
    // already present and the loop goes on, so a second run adds no row twice. Each row's name
    // goes to the vocabulary on the way; saved content is looked up by it, so a changed name would
    // leave what was stored under the old one unread.
    for (const KindEntry& e : kMore) RegisterKind(e);
}

}  // namespace tonalis
