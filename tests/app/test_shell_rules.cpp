/*
 * Checks the rules behind the main window: what is asked at exit, when the profile is saved, and
 * what the menus, shortcuts, toolbar and wallpaper contain. Most tests walk a table whose rows
 * hold the inputs next to the expected results. Where a rule has side effects, fakes record the
 * questions, sound messages, saves or profile writes, and the test compares those records as well
 * as the outcome. The command tables refer to one another by numeric id, so a changed id has to be
 * followed through the menu, accelerator, toolbar and drill launch expectations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "../support/Fakes.h"
#include "app/Shell.h"
#include "app/Wallpaper.h"
#include "drills/CommandTable.h"
#include "drills/KindTable.h"
#include "drills/keysignature/KeySignatureLaunch.h"
#include "resources/Strings.h"
#include "scores/ScoreDocument.h"
#include "sound/SoundConfig.h"

namespace tonalis {
namespace {

using testing::MemoryProfileStore;
using testing::RecordingDocument;
using testing::RecordingSound;
using testing::ScriptedPrompts;
using Strings = std::vector<std::string>;
using R = MessageResult;

TEST(ExitSequence, QuestionsFollowTestModeModifiedAndConfirmExit) {
    const std::string save = kSaveScoresQuestion;
    const std::string exitQ = kExitQuestion;
    // The answers are given in the order the questions come, and asked lists the questions
    // expected. In the row {1, 1, 1, {No, Yes}} the save question comes first and is refused, so
    // saves stays 0; the exit question is then accepted and the program ends.
    struct Case {
        int testMode, modified, confirm;
        std::vector<R> answers;
        bool saveWorks;
        Strings asked;
        int saves;
        bool exits;
    } cases[] = {
        {0, 1, 0, {}, true, {}, 0, true},  // unsaved scores are lost outside test mode
        {0, 0, 1, {R::Yes}, true, {exitQ}, 0, true},
        {0, 0, 1, {R::No}, true, {exitQ}, 0, false},
        {1, 0, 1, {R::Yes}, true, {exitQ}, 0, true},  // nothing to save, no question
        {1, 1, 0, {R::No}, true, {save}, 0, true},
        {1, 1, 0, {R::Yes}, true, {save}, 1, true},
        {1, 1, 1, {R::Yes, R::No}, true, {save, exitQ}, 1, false},   // saved, still running
        {1, 1, 1, {R::Yes, R::Yes}, false, {save, exitQ}, 1, true},  // a failed save does not stop exit
        {1, 1, 1, {R::No, R::Yes}, true, {save, exitQ}, 0, true},
    };
    for (const auto& c : cases) {
        Settings s;
        s.TestMode = c.testMode;
        s.ConfirmExit = c.confirm;
        // New fakes are built per row, so counts and logs start empty and no answers are left over
        // from the row before.
        RecordingDocument doc;
        doc.modified = c.modified;
        doc.saveWorks = c.saveWorks;
        ScriptedPrompts prompts;
        prompts.answers.assign(c.answers.begin(), c.answers.end());
        RecordingSound backend;
        SoundOps sound(backend, s);
        const bool exits = RunExitSequence(s, doc, prompts, sound);
        // The label names the three inputs, since a failure inside the loop would not otherwise
        // show which row it belongs to.
        const std::string label = "test " + std::to_string(c.testMode) + " modified " + std::to_string(c.modified) +
                                  " confirm " + std::to_string(c.confirm);
        EXPECT_EQ(exits, c.exits) << label;
        EXPECT_EQ(prompts.messages, c.asked) << label;
        EXPECT_EQ(doc.saves, c.saves) << label;
        // The device closes only on a real exit; a refused one leaves it open.
        EXPECT_EQ(backend.midiOpen, !c.exits) << label;
        if (c.exits) {
            // In MIDI terms, b0 7b is All Notes Off and c0 a program change, both on the first
            // channel. Notes are silenced before each change, first to program 0x18, which is 24,
            // the one the guitar drills use, then to program 0. Closing comes last, because
            // nothing can be sent after it.
            EXPECT_EQ(backend.log,
                      (Strings{"midi b0 7b 00", "midi c0 18 00", "midi b0 7b 00", "midi c0 00 00", "midi closed"}))
                << label;
        } else {
            EXPECT_TRUE(backend.log.empty()) << label;
        }
    }
}

TEST(ExitSequence, SecondCloseSendsNothing) {
    Settings s;
    RecordingSound backend;
    SoundOps sound(backend, s);
    sound.closeMidiOut();
    // The first close has filled the log. Clearing it leaves only what the second close sends,
    // which must be nothing.
    backend.log.clear();
    sound.closeMidiOut();
    EXPECT_TRUE(backend.log.empty());
}

TEST(Shell, ScreenWarningBelowEightHundredBySixHundred) {
    // The limit itself passes. One side being a single pixel short is enough for the warning, even
    // when the other side fits.
    EXPECT_FALSE(ScreenBelowMinimum(800, 600));
    EXPECT_FALSE(ScreenBelowMinimum(1920, 1080));
    EXPECT_TRUE(ScreenBelowMinimum(799, 600));
    EXPECT_TRUE(ScreenBelowMinimum(800, 599));
    EXPECT_TRUE(ScreenBelowMinimum(640, 480));
}

TEST(Shell, TitleAndSystemKind) {
    EXPECT_EQ(FrameTitle("Untitled"), "Untitled - Tonalis Music Drills");
    // The system the tests run on must count as one that saves; of the kinds named here, only
    // Win32s does not.
    EXPECT_TRUE(SavesProfileAfterOptions(CurrentSystemKind()));
    EXPECT_TRUE(SavesProfileAfterOptions(SystemKind::WindowsNT));
    EXPECT_TRUE(SavesProfileAfterOptions(SystemKind::Windows95));
    EXPECT_FALSE(SavesProfileAfterOptions(SystemKind::Win32s));
}

TEST(KeySignatureLauncher, SavesTheProfileOnlyWhenClefOrModeChanged) {
    struct Case {
        int clef, mode;
        // All rows start from clef 2 and mode 1, set below. The first row returns the same pair
        // and must not save; the others change the clef, the mode or both.
        bool saves;
    } cases[] = {{2, 1, false}, {3, 1, true}, {2, 0, true}, {0, 0, true}};
    for (const auto& c : cases) {
        Settings s;
        s.KeySignatureDrillClef = 2;
        s.KeySignatureDrillScaleMode = 1;
        MemoryProfileStore store;
        ScriptedPrompts prompts;
        ProfileSaveWarning warning{prompts};
        // No row uses -1, so these values would remain visible if the callback were never called.
        int seenClef = -1, seenMode = -1;
        // The callback plays the user's part: it notes the choices it is offered, then overwrites
        // them through the reference, which is how the new pair gets back to the launcher.
        LaunchKeySignature(s, store, warning, [&](KeySignatureChoices& choices) {
            seenClef = choices.clef;
            seenMode = choices.mode;
            choices = {c.clef, c.mode};
        });
        EXPECT_EQ(seenClef, 2);
        EXPECT_EQ(seenMode, 1);
        EXPECT_EQ(s.KeySignatureDrillClef, c.clef);
        EXPECT_EQ(s.KeySignatureDrillScaleMode, c.mode);
        // A save writes 54 entries, far more than the two choices that can change here. Adding or
        // removing a saved profile key changes this number.
        EXPECT_EQ(store.writes.size(), c.saves ? 54u : 0u) << c.clef << "," << c.mode;
        if (c.saves) {
            // The default of -1 matches no clef in the table, so a missing key cannot pass for a
            // stored one.
            EXPECT_EQ(store.readInteger("Settings", "KeySignatureDrillClef", -1), c.clef);
        }
    }
}

TEST(CommandTable, EveryCommandHasItsTextsAndMenuPlace) {
    // In the menu text, & marks the letter that selects the entry, && shows a plain ampersand, and
    // the shortcut follows the tab. An empty prompt or tip is an expected value too, as for
    // Individual Scores.
    struct Case {
        int id;
        const char* menu;
        const char* prompt;
        const char* tip;
    } cases[] = {
        {57600, "&New...\tCtrl+N", "Create a new document", "New"},
        {57601, "&Open...\tCtrl+O", "Open an existing document", "Open"},
        {57603, "&Save\tCtrl+S", "Save the active document", "Save"},
        {57604, "Save &As...", "Save the active document with a new name", "Save As"},
        {57616, "Recent File", "Open this document", ""},
        {32781, "E&xit\tAlt+F4", "Quit the application", "Exit"},
        {32771, "&Treble Clef\t1", "Treble clef note drill", "Treble Clef"},
        {32772, "&Bass Clef\t2", "Bass clef note drill", "Bass Clef"},
        {32773, "&Grand Staff\t3", "Grand staff note drill", "Grand Staff"},
        {32783, "&Alto Clef\t4", "Alto clef note drill", "Alto Clef"},
        {32784, "&Tenor Clef\t5", "Tenor clef note drill", "Tenor Clef"},
        {32774, "&Keyboard-to-Note\t6", "Keyboard to note drill", "Keyboard to Note"},
        {32775, "&Note-to-Keyboard\tAlt+6", "Note to keyboard drill", "Note to Keyboard"},
        {32776, "&Guitar-to-Note\t7", "Guitar to note drill", "Guitar to Note"},
        {32777, "Note-to-Guitar\tAlt+7", "Note to guitar drill", "Note to Guitar"},
        {32803, "&Bass Guitar-To-Note\t8", "Bass Guitar to note drill", "Bass Guitar to Note"},
        {32804, "Note-To-Bass Guitar\tAlt+8", "Note to bass guitar drill", "Note to Bass Guitar"},
        {32820, "Key Signature\t9", "Key signature drill", "Key Signature"},
        {32778, "&Options...\tO", "Tonalis Options", "Options"},
        {59392, "&Toolbar", "Show or hide the toolbar", "Toggle ToolBar"},
        {59393, "&Status Bar", "Show or hide the status bar", "Toggle StatusBar"},
        {32798, "&Individual Scores...\tS", "", ""},
        {32827, "Top 10 Scores &&Times...\tT", "Display top ten scores and times", "Top Ten Scores"},
        {32840, "&Progress\tP", "Show the practice history of each drill", "Progress"},
        {32845, "&Fluency test", "Run the last drill used for one minute under fixed settings", "Fluency test"},
        {32850, "Open Ass&ignment...", "Open an assignment and run its drill", "Open Assignment"},
        {32851, "Save Assignm&ent...", "Save the drill with its settings as an assignment for a class",
         "Save Assignment"},
        {32852, "Class &Report...", "Show the results of a class's assignments in a folder", "Class Report"},
        {32779, "&Contents\tF1", "Help Table of Contents", "Help Contents"},
        {57668, "&Using Help...", "How to use Help", "Using Help"},
        {57664, "&About Tonalis...", "Display program information, version number and copyright", "About"},
    };
    // The sizes must agree, so a command added without a row here fails even though the loop below
    // would not notice it.
    EXPECT_EQ(Commands().size(), std::size(cases));
    // A multiset keeps repeated ids, so a count of exactly 1 catches a command that is missing
    // from the menus as well as one listed twice. Entries with id 0 belong to no command and are
    // left out.
    std::multiset<int> inMenus;
    for (const MenuDef& m : MenuBar())
        for (const MenuEntry& e : m.entries)
            if (e.id) inMenus.insert(e.id);
    for (const auto& c : cases) {
        const CommandRow* row = FindCommand(c.id);
        // The row is dereferenced next, so an unknown id has to end the test here.
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->menuText, c.menu);
        EXPECT_EQ(CommandPrompt(c.id), c.prompt) << c.id;
        EXPECT_EQ(CommandTip(c.id), c.tip) << c.id;
        EXPECT_EQ(inMenus.count(c.id), 1u) << c.id;
    }
    Strings titles;
    for (const MenuDef& m : MenuBar()) titles.emplace_back(m.title);
    EXPECT_EQ(titles, (Strings{"&File", "&Drill", "&View", "&Help"}));
}

TEST(CommandTable, AcceleratorsToolbarAndDrillPrograms) {
    Strings keys;
    // Key and id are joined into one text, such as "Alt+6=32775", so a mismatch shows both. The
    // order of the list is compared too.
    for (const auto& a : Accelerators()) keys.push_back(std::string(a.key) + "=" + std::to_string(a.id));
    EXPECT_EQ(keys, (Strings{"1=32771",     "2=32772",      "3=32773",      "4=32783",     "5=32784",
                             "6=32774",     "Alt+6=32775",  "7=32776",      "Alt+7=32777", "8=32803",
                             "Alt+8=32804", "9=32820",      "Ctrl+N=57600", "O=32778",     "Ctrl+O=57601",
                             "S=32798",     "Ctrl+S=57603", "T=32827",      "P=32840",     "F1=32779"}));

    std::vector<int> toolbar;
    for (const auto& b : ToolbarButtons()) toolbar.push_back(b.id);
    // The zeros separate groups of buttons and are part of the expected order, so moving a gap
    // fails the test just as moving a button does.
    EXPECT_EQ(toolbar,
              (std::vector<int>{57600, 57601, 57603, 0,     32771, 32772, 32773, 0, 32783, 32784, 0, 32774, 32775, 0,
                                32776, 32777, 0,     32803, 32804, 0,     32820, 0, 32778, 32779, 0, 32781}));

    // The loop takes references because the last check in it compares addresses: FindDrillLaunch
    // must return the very element of this table, and a copy would have another address.
    for (const auto& d : DrillLaunches()) {
        const bool guitar = d.kind == DrillKind::GuitarToNote || d.kind == DrillKind::NoteToGuitar ||
                            d.kind == DrillKind::BassGuitarToNote || d.kind == DrillKind::NoteToBassGuitar;
        // A drill kind without an entry in the kind table skips the instrument checks, but its
        // launch is still looked up by id below.
        if (const KindEntry* k = FindKind(d.kind)) {
            const Instrument instrument = k->makeHooks()->instrument();
            // Guitar and bass guitar drills share program 24; the rest use 0. The key signature
            // drill also has program 0 but is marked as making no sound.
            EXPECT_EQ(instrument.program, guitar ? 24 : 0) << d.id;
            EXPECT_EQ(instrument.sounds, d.kind != DrillKind::KeySignature) << d.id;
            // The program's own soundfont holds every instrument a drill plays.
            EXPECT_TRUE(
                std::any_of(std::begin(kPresetsPlayed), std::end(kPresetsPlayed),
                            [&](const SoundFontPreset& p) { return p.bank == 0 && p.program == instrument.program; }))
                << d.id;
        }
        EXPECT_EQ(FindDrillLaunch(d.id), &d);
    }
    // Twelve matches the drill buttons in the toolbar list above, from 32771 to 32820.
    EXPECT_EQ(DrillLaunches().size(), 12u);
}

// The valid values run from 0 to 10: 0 and 1 are built-in bitmaps, 2 to 9 plain colours and 10 a
// file. Values on either side, tested with -1 and 11, fall back to the same dark blue as 6. Text
// is white on all these colours except the white of value 2, where it is black.
TEST(Wallpaper, ElevenChoicesAndTheFallback) {
    struct Case {
        int value;
        WallpaperKind kind;
        Rgb background, text;
    } cases[] = {
        {2, WallpaperKind::Colour, {255, 255, 255}, {0, 0, 0}},
        {3, WallpaperKind::Colour, {0, 0, 0}, {255, 255, 255}},
        {4, WallpaperKind::Colour, {128, 0, 0}, {255, 255, 255}},
        {5, WallpaperKind::Colour, {0, 128, 0}, {255, 255, 255}},
        {6, WallpaperKind::Colour, {0, 0, 128}, {255, 255, 255}},
        {7, WallpaperKind::Colour, {0, 128, 128}, {255, 255, 255}},
        {8, WallpaperKind::Colour, {128, 0, 128}, {255, 255, 255}},
        {9, WallpaperKind::Colour, {128, 128, 0}, {255, 255, 255}},
        {-1, WallpaperKind::Colour, {0, 0, 128}, {255, 255, 255}},
        {11, WallpaperKind::Colour, {0, 0, 128}, {255, 255, 255}},
    };
    for (const auto& c : cases) {
        const Wallpaper w = WallpaperFor(c.value);
        EXPECT_EQ(w.kind, c.kind) << c.value;
        EXPECT_EQ(w.background, c.background) << c.value;
        EXPECT_EQ(w.text, c.text) << c.value;
    }
    // The bitmap choices are checked by resource id and the file choice by kind alone, as the
    // table above covers only colours.
    EXPECT_EQ(WallpaperFor(0).bitmapId, 176);
    EXPECT_EQ(WallpaperFor(1).bitmapId, 174);
    EXPECT_EQ(WallpaperFor(10).kind, WallpaperKind::File);
}

}  // namespace
}  // namespace tonalis
