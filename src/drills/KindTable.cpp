/*
 * Keeps the table of drill kinds and answers lookups in it by kind and by command id. The constant
 * rows of kBuiltIn are copied once into a growable vector, and RegisterKind appends further rows
 * to that vector, so every walk and lookup sees both sorts alike. The rest turns a row into
 * something usable: its hooks with the saved fretboard setup applied, its practice hooks or its
 * plain title. Lookups hand out pointers and spans into the vector itself, so kinds have to be
 * registered before a caller keeps one of them.
 */
#include "drills/KindTable.h"

#include <array>
#include <vector>

#include "drills/CommandTable.h"
#include "drills/KindMakers.h"
#include "drills/clef/ClefDrill.h"
#include "drills/clef/ClefPractice.h"
#include "drills/grandstaff/GrandStaff.h"
#include "drills/grandstaff/GrandStaffPractice.h"
#include "drills/guitar/GuitarDrills.h"
#include "drills/guitar/GuitarPractice.h"
#include "drills/keyboard/Keyboard.h"
#include "drills/keyboard/KeyboardPractice.h"
#include "drills/keysignature/KeySignatureDrill.h"
#include "drills/keysignature/KeySignatureLaunch.h"
#include "drills/keysignature/KeySignaturePractice.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {

using K = DrillKind;
using namespace kinds;

// In menu order.
// clang-format off
const std::array kBuiltIn = {
    KindEntry{.kind = K::TrebleClef,
              .command = {.id = kCmdTrebleClef, .menu = "&Treble Clef", .key = "1", .group = 0},
              .prompt = "Treble clef note drill\nTreble Clef",
              .scores = {.label = "Treble Clef:", .statisticsPlace = 0, .percentId = 1102, .timeId = 1111, .topTenPage = "Treble Clef"},
              .help = "drill-treble-clef.html",
              .helpTopic = "Reading notes on a staff",
              .makeHooks = MakeClef<TrebleClefTraits>,
              .layout = ClefLayout<TrebleClefTraits>,
              .practice = TrebleClefPractice},
    KindEntry{.kind = K::BassClef,
              .command = {.id = kCmdBassClef, .menu = "&Bass Clef", .key = "2", .group = 0},
              .prompt = "Bass clef note drill\nBass Clef",
              .scores = {.label = "Bass Clef:", .statisticsPlace = 1, .percentId = 1103, .timeId = 1112, .topTenPage = "Bass Clef"},
              .help = "drill-bass-clef.html",
              .helpTopic = "Reading notes on a staff",
              .makeHooks = MakeClef<BassClefTraits>,
              .layout = ClefLayout<BassClefTraits>,
              .practice = BassClefPractice},
    KindEntry{.kind = K::GrandStaff,
              .command = {.id = kCmdGrandStaff, .menu = "&Grand Staff", .key = "3", .group = 0},
              .prompt = "Grand staff note drill\nGrand Staff",
              .scores = {.label = "Grand Staff:", .statisticsPlace = 4, .percentId = 1106, .timeId = 1115, .topTenPage = "Grand Staff"},
              .help = "drill-grand-staff.html",
              .helpTopic = "Reading notes on a staff",
              .makeHooks = Make<GrandStaffDrill>,
              .layout = GrandStaffDialogTemplate,
              .practice = GrandStaffPracticeHooks},
    KindEntry{.kind = K::AltoClef,
              .command = {.id = kCmdAltoClef, .menu = "&Alto Clef", .key = "4", .group = 1},
              .prompt = "Alto clef note drill\nAlto Clef",
              .scores = {.label = "Alto Clef:", .statisticsPlace = 2, .percentId = 1104, .timeId = 1113, .topTenPage = "Alto Clef"},
              .help = "drill-alto-clef.html",
              .helpTopic = "Reading notes on a staff",
              .makeHooks = MakeClef<AltoClefTraits>,
              .layout = ClefLayout<AltoClefTraits>,
              .practice = AltoClefPractice},
    KindEntry{.kind = K::TenorClef,
              .command = {.id = kCmdTenorClef, .menu = "&Tenor Clef", .key = "5", .group = 1},
              .prompt = "Tenor clef note drill\nTenor Clef",
              .scores = {.label = "Tenor Clef:", .statisticsPlace = 3, .percentId = 1105, .timeId = 1114, .topTenPage = "Tenor Clef"},
              .help = "drill-tenor-clef.html",
              .helpTopic = "Reading notes on a staff",
              .makeHooks = MakeClef<TenorClefTraits>,
              .layout = ClefLayout<TenorClefTraits>,
              .practice = TenorClefPractice},
    KindEntry{.kind = K::KeyboardToNote,
              .command = {.id = kCmdKeyboardToNote, .menu = "&Keyboard-to-Note", .key = "6", .group = 2},
              .prompt = "Keyboard to note drill\nKeyboard to Note",
              .scores = {.label = "Keyboard-To-Note:", .statisticsPlace = 5, .percentId = 1107, .timeId = 1116, .labelX = 0, .labelWidth = 74, .topTenPage = "Keyboard-to-Note"},
              .help = "drill-keyboard-to-note.html",
              .helpTopic = "The piano keyboard",
              .makeHooks = Make<KeyboardToNoteDrill>,
              .layout = KeyboardToNoteDialogTemplate,
              .practice = KeyboardToNotePracticeHooks},
    KindEntry{.kind = K::NoteToKeyboard,
              .command = {.id = kCmdNoteToKeyboard, .menu = "&Note-to-Keyboard", .key = "Alt+6", .group = 2},
              .prompt = "Note to keyboard drill\nNote to Keyboard",
              .scores = {.label = "Note-To-Keyboard:", .statisticsPlace = 6, .percentId = 1108, .timeId = 1117, .labelX = 0, .labelWidth = 74, .topTenPage = "Note-to-Keyboard"},
              .help = "drill-note-to-keyboard.html",
              .helpTopic = "The piano keyboard",
              .makeHooks = Make<NoteToKeyboardDrill>,
              .layout = NoteToKeyboardDialogTemplate,
              .practice = NoteToKeyboardPractice},
    KindEntry{.kind = K::GuitarToNote,
              .command = {.id = kCmdGuitarToNote, .menu = "&Guitar-to-Note", .key = "7", .group = 3},
              .prompt = "Guitar to note drill\nGuitar to Note",
              .scores = {.label = "Guitar-To-Note:", .statisticsPlace = 7, .percentId = 1109, .timeId = 1118, .topTenPage = "Guitar-to-Note"},
              .help = "drill-guitar-to-note.html",
              .helpTopic = "The guitar",
              .makeHooks = MakeFretboard<GuitarToNoteDrill, GuitarTraits, K::GuitarToNote>,
              .layout = GuitarToNoteTemplate,
              .launchWithChoices = LaunchWithFretboardSetup,
              .practice = GuitarToNotePracticeHooks},
    KindEntry{.kind = K::NoteToGuitar,
              .command = {.id = kCmdNoteToGuitar, .menu = "Note-to-Guitar", .key = "Alt+7", .group = 3},
              .prompt = "Note to guitar drill\nNote to Guitar",
              .scores = {.label = "Note-To-Guitar:", .statisticsPlace = 8, .percentId = 1110, .timeId = 1119, .topTenPage = "Note-to-Guitar"},
              .help = "drill-note-to-guitar.html",
              .helpTopic = "The guitar",
              .makeHooks = MakeFretboard<NoteToGuitarDrill, GuitarTraits, K::NoteToGuitar>,
              .layout = NoteToGuitarTemplate,
              .launchWithChoices = LaunchWithFretboardSetup,
              .practice = NoteToGuitarPracticeHooks},
    KindEntry{.kind = K::BassGuitarToNote,
              .command = {.id = kCmdBassGuitarToNote, .menu = "&Bass Guitar-To-Note", .key = "8", .group = 4},
              .prompt = "Bass Guitar to note drill\nBass Guitar to Note",
              .scores = {.label = "Bass Guitar-To-Note:", .statisticsPlace = 9, .percentId = 1120, .timeId = 1122, .labelX = 0, .labelWidth = 74, .topTenPage = "Bass Guitar-to-Note"},
              .help = "drill-bass-guitar-to-note.html",
              .helpTopic = "The bass guitar",
              .helpTitle = "Bass Guitar-to-Note",
              .makeHooks = MakeFretboard<GuitarToNoteDrill, BassGuitarTraits, K::BassGuitarToNote>,
              .layout = BassGuitarToNoteTemplate,
              .launchWithChoices = LaunchWithFretboardSetup,
              .practice = BassGuitarToNotePracticeHooks},
    KindEntry{.kind = K::NoteToBassGuitar,
              .command = {.id = kCmdNoteToBassGuitar, .menu = "Note-To-Bass Guitar", .key = "Alt+8", .group = 4},
              .prompt = "Note to bass guitar drill\nNote to Bass Guitar",
              .scores = {.label = "Note-To-Bass Guitar:", .statisticsPlace = 10, .percentId = 1121, .timeId = 1123, .labelX = 0, .labelWidth = 74, .topTenPage = "Note-to-Bass Guitar"},
              .help = "drill-note-to-bass-guitar.html",
              .helpTopic = "The bass guitar",
              .helpTitle = "Note-to-Bass Guitar",
              .makeHooks = MakeFretboard<NoteToGuitarDrill, BassGuitarTraits, K::NoteToBassGuitar>,
              .layout = NoteToBassGuitarTemplate,
              .launchWithChoices = LaunchWithFretboardSetup,
              .practice = NoteToBassGuitarPracticeHooks},
    KindEntry{.kind = K::KeySignature,
              .command = {.id = kCmdKeySignature, .menu = "Key Signature", .key = "9", .group = 5},
              .prompt = "Key signature drill\nKey Signature",
              .scores = {.label = "Key Signature:", .statisticsPlace = 11, .percentId = 1124, .timeId = 1125, .labelX = 0, .labelWidth = 74,
                         .topTenPage = "Key Signature"},
              .help = "drill-key-signature.html",
              .helpTopic = "Keys",
              .makeHooks = Make<KeySignatureDrill>,
              .layout = KeySignatureDialogTemplate,
              .launchWithChoices = LaunchWithKeySignatureChoices,
              .practice = KeySignaturePracticeHooks},
};

// clang-format on

std::vector<KindEntry>& Table() {
    // Filled from kBuiltIn on the first call, whichever function makes it, and kept for the rest
    // of the run. Later calls skip the copy, so rows appended in between stay.
    static std::vector<KindEntry> table(kBuiltIn.begin(), kBuiltIn.end());
    return table;
}

}  // namespace

// The span covers the rows present at the time of the call. Appending a row may move the vector's
// storage, so a span taken before a registration must not be used after it: it would still count
// the old number of rows and could point at freed memory.
std::span<const KindEntry> Kinds() { return Table(); }

// Appends a copy of the row, so its place in the table is the order of registration. The
// string_view members copy only pointer and length: the text behind them must live as long as the
// table does, as string literals do.
void RegisterKind(const KindEntry& entry) {
    // Only the kind is compared, not the command id or the name. The first row of a kind wins, and
    // returning here also keeps a refused duplicate from renaming the kind.
    if (FindKind(entry.kind)) return;
    // May reallocate, which invalidates row pointers that FindKind and FindKindCommand gave out
    // earlier.
    Table().push_back(entry);
    // The built-in rows leave the name empty, as the vocabulary already has theirs. A row for a
    // new kind has to bring one, since code such as LoadKindContents finds a kind's saved settings
    // through DrillKindName.
    if (!entry.name.empty()) NameDrillKind(entry.kind, entry.name);
}

// Gives a usable reference for a kind that is not in the table too, so callers need no test of
// their own.
const PracticeHooks& PracticeOf(DrillKind kind) {
    const KindEntry* e = FindKind(kind);
    // The function pointer is called untested: a row that leaves practice out gets
    // DefaultPracticeHooks from KindEntry's initializer, and a row must not set it to null.
    return e ? e->practice() : DefaultPracticeHooks();
}

// Walks the rows in table order and stops at the first match; RegisterKind relies on this to
// refuse duplicates. The pointer leads into the table's own storage, so it is good only until the
// next row is added.
const KindEntry* FindKind(DrillKind kind) {
    for (const KindEntry& e : Table())
        if (e.kind == kind) return &e;
    return nullptr;
}

// Builds the title from the command's menu text, so the two cannot drift apart: "&Treble Clef"
// gives "Treble Clef" when untranslated.
std::string KindTitle(const KindEntry& entry) {
    std::string title;
    // The text is looked up with its mark still in it, and the mark is removed only from the
    // result. A translation can thus put its mnemonic on another letter, or leave it out. Each "&"
    // is dropped wherever it stands, so a doubled "&&" would leave nothing behind.
    for (const char c : Tr("Commands", entry.command.menu))
        if (c != '&') title += c;
    return title;
}

// Gives the row whose command has this id, or nullptr for a command that launches no drill.
// RegisterKind does not compare ids, so each row needs its own: with two alike, the earlier row
// would answer for both. An id left out of a row is 0.
const KindEntry* FindKindCommand(int commandId) {
    for (const KindEntry& e : Table())
        if (e.command.id == commandId) return &e;
    return nullptr;
}

// Makes new hooks on each call and passes their ownership to the caller, who must be ready for
// null.
std::unique_ptr<DrillKindHooks> MakeHooksAsSetUp(DrillKind kind, const Settings& s) {
    const KindEntry* entry = FindKind(kind);
    // Tests the row before its maker, as an unknown kind has no row to look into, and a row may
    // leave makeHooks at its null default.
    if (!entry || !entry->makeHooks) return nullptr;
    std::unique_ptr<DrillKindHooks> hooks = entry->makeHooks();
    // The makers take no settings: MakeFretboard passes on just the traits and the kind. Hooks
    // straight from makeHooks() therefore know nothing of the student's tuning or hand, and the
    // saved setup has to be applied here, before the caller draws or asks anything with them.
    UseFretboardSetup(*hooks, s.Fretboards);
    return hooks;
}

}  // namespace tonalis
