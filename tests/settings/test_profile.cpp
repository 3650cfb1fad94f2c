/*
 * Checks how the settings, the MIDI input section, the recent files and the text of the ini file
 * are read and written. An in-memory store logs its writes and flushes, which lets the tests
 * compare the exact keys and their order with kProfileOrder. The recent files have a section that
 * is rewritten as a whole, and their menu names are shortened separately. SpliceIni works on plain
 * text: it merges changed entries into a file and leaves the bytes it was not asked to change.
 */
#include <gtest/gtest.h>

#include "../support/Fakes.h"
#include "settings/IniSplice.h"
#include "settings/ProfileStore.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using testing::MemoryProfileStore;
using Strings = std::vector<std::string>;

// The 54 keys in the order both walks take them.
const Strings kProfileOrder = {
    "Version/SecurityCode",
    "Version/OptionsSecurity",
    "Settings/DrillTime",
    "Settings/DrillItems",
    "Settings/TestItems",
    "Settings/ErrorPause",
    "Settings/FlashPause",
    "Settings/BMPFilePath",
    "Settings/BMPFileName",
    "Settings/ConfirmExit",
    "Settings/DisableStop",
    "Settings/LargeLetters",
    "Settings/Range",
    "Settings/SetTimeLimit",
    "Settings/ShowNote",
    "Settings/ShowNoteName",
    "Settings/ShowTimeBar",
    "Settings/TimeDrills",
    "Settings/ToolbarAlign",
    "Settings/WallpaperBitmap",
    "Settings/TestMode",
    "Settings/StretchImage",
    "Settings/KeySignatureDrillClef",
    "Settings/KeySignatureDrillScaleMode",
    "Settings/KeySignatureRangeCount",
    "Settings/KeySignatureScope",
    "Settings/NoteNameStyle",
    "Settings/SecurityCheck",
    "Settings/KeyboardAccelerator",
    "Sound/PlaySounds",
    "Sound/SoundType",
    "Sound/MidiVolume",
    "Sound/MidiBonk",
    "Messages/Score_50",
    "Messages/Score_60",
    "Messages/Score_70",
    "Messages/Score_80",
    "Messages/Score_90",
    "Messages/Score_100",
    "Messages/Sound_50",
    "Messages/Sound_60",
    "Messages/Sound_70",
    "Messages/Sound_80",
    "Messages/Sound_90",
    "Messages/Sound_100",
    "NoteNames/LabelA",
    "NoteNames/LabelB",
    "NoteNames/LabelC",
    "NoteNames/LabelD",
    "NoteNames/LabelE",
    "NoteNames/LabelF",
    "NoteNames/LabelG",
    "NoteNames/SetIndex",
    "NoteNames/NoteNameRotateIndex",
};

TEST(Profile, EmptyStoreGivesEveryDefaultAndCreatesNothing) {
    MemoryProfileStore store;
    Settings loaded;
    // Junk is put in first, so the test fails if loading skips a missing key and leaves the old
    // value standing.
    loaded.DrillTime = "junk";
    loaded.WallpaperBitmap = 3;
    loaded.Label[6] = "x";
    LoadProfile(store, loaded);
    const Settings defaults;
    EXPECT_EQ(loaded.DrillTime, defaults.DrillTime);
    EXPECT_EQ(loaded.WallpaperBitmap, 6);
    EXPECT_EQ(loaded.Label[6], "G");
    EXPECT_EQ(loaded.Score[3], "Good Job!");
    EXPECT_EQ(loaded.KeyboardAccelerator, 1);
    // Reading a missing key must not create its section.
    EXPECT_TRUE(store.sections.empty());
    EXPECT_TRUE(store.writes.empty());
}

TEST(Profile, SaveWritesTheFiftyFourValuesOnceEachInOrder) {
    MemoryProfileStore store;
    SaveProfile(store, Settings{});
    // Comparing the whole list also rules out extra and repeated writes. The single flush means
    // the values go out together at the end of the walk.
    EXPECT_EQ(store.writes, kProfileOrder);
    EXPECT_EQ(store.flushes, 1);
}

TEST(Profile, EveryValueRoundTripsWithItsKind) {
    Settings s;
    // Above 2147483647, so it can survive only as text, not as a 32-bit integer.
    s.SecurityCode = "4000000000";
    // Seven bytes with control characters, a line break and values above 0x7f, all of which must
    // come back unchanged.
    s.OptionsSecurity = std::string("\x01\x1f\x7f\x80\xff\t\n", 7);
    s.DrillTime = "2:30";
    s.BMPFilePath = "/home/pupil/walls/wood.bmp";
    s.ConfirmExit = 0;
    s.WallpaperBitmap = 10;
    s.KeyboardAccelerator = 0;
    s.MidiVolume = 6;  // out of the page's range, kept as read
    s.Score[0] = "Try again";
    s.Sound[5] = "/usr/share/sounds/win.wav";
    s.Label[2] = "Do";
    s.SetIndex = 2;
    s.NoteNameRotateIndex = -1;
    MemoryProfileStore store;
    SaveProfile(store, s);

    // Integers are stored as numbers and texts as texts.
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(store.sections["Settings"]["WallpaperBitmap"]));
    EXPECT_TRUE(std::holds_alternative<std::string>(store.sections["Settings"]["DrillItems"]));

    Settings r;
    LoadProfile(store, r);
    EXPECT_EQ(r.SecurityCode, s.SecurityCode);
    EXPECT_EQ(r.OptionsSecurity, s.OptionsSecurity);
    EXPECT_EQ(r.DrillTime, "2:30");
    EXPECT_EQ(r.BMPFilePath, s.BMPFilePath);
    EXPECT_EQ(r.ConfirmExit, 0);
    EXPECT_EQ(r.WallpaperBitmap, 10);
    EXPECT_EQ(r.KeyboardAccelerator, 0);
    EXPECT_EQ(r.MidiVolume, 6);
    EXPECT_EQ(r.Score[0], "Try again");
    EXPECT_EQ(r.Sound[5], s.Sound[5]);
    EXPECT_EQ(r.Label[2], "Do");
    EXPECT_EQ(r.SetIndex, 2);
    EXPECT_EQ(r.NoteNameRotateIndex, -1);
}

// MIDI input has its own load and save pair. Its section is not part of kProfileOrder, so
// SaveProfile must leave it alone.
TEST(Profile, TheMidiInputSectionStandsApartFromTheWalk) {
    MemoryProfileStore store;
    Settings s;
    LoadMidiInputProfile(store, s);
    EXPECT_EQ(s.MidiInput.Enabled, 1);
    EXPECT_EQ(s.MidiInput.ExactOctave, 0);
    EXPECT_EQ(s.MidiInput.Echo, 0);
    EXPECT_EQ(s.MidiInput.Source, "");
    EXPECT_TRUE(store.sections.empty());

    // The reverse of each default, so a field that is lost on the way shows up below.
    s.MidiInput = {0, 1, 1, "Keystation 49: Keystation 49 MIDI 1"};
    SaveMidiInputProfile(store, s);
    EXPECT_EQ(store.writes,
              (Strings{"MidiInput/Enabled", "MidiInput/ExactOctave", "MidiInput/Echo", "MidiInput/Source"}));
    Settings r;
    LoadMidiInputProfile(store, r);
    EXPECT_EQ(r.MidiInput.Enabled, 0);
    EXPECT_EQ(r.MidiInput.ExactOctave, 1);
    EXPECT_EQ(r.MidiInput.Echo, 1);
    EXPECT_EQ(r.MidiInput.Source, s.MidiInput.Source);
    // The other sections' walk neither reads nor writes it.
    store.writes.clear();
    // An exact match with the 54 keys shows that no MidiInput key slipped into the walk.
    SaveProfile(store, Settings{});
    EXPECT_EQ(store.writes, kProfileOrder);

    // A hand-edited flag out of range reads as on.
    store.writeInteger("MidiInput", "ExactOctave", 7);
    LoadMidiInputProfile(store, r);
    EXPECT_EQ(r.MidiInput.ExactOctave, 1);
}

// The stored numbers are just positions. Loading closes the gaps between File1, File3 and File9,
// and saving numbers the entries again from File1.
TEST(RecentFiles, LoadSkipsGapsAndSaveRewritesTheSectionCompactly) {
    MemoryProfileStore store;
    store.writeText(kRecentFileSection, "File1", "/a.tlx");
    store.writeText(kRecentFileSection, "File3", "/c.tlx");
    store.writeText(kRecentFileSection, "File9", "/i.tlx");
    RecentFileList list;
    list.load(store);
    EXPECT_EQ(list.entries(), (Strings{"/a.tlx", "/c.tlx", "/i.tlx"}));

    list.add("/c.tlx");  // moves to the top, no duplicate
    // Nine new paths on top of three old ones would make twelve. The list keeps nine, so the old
    // ones have all dropped out, and the last one added is at the front.
    for (int i = 0; i < 9; ++i) list.add("/n" + std::to_string(i) + ".tlx");
    EXPECT_EQ(list.entries().size(), 9u);
    EXPECT_EQ(list.entries().front(), "/n8.tlx");

    // A fresh list, while the store still holds File1, File3 and File9 from the start of the test.
    list = RecentFileList();
    list.add("/x.tlx");
    list.add("/y.tlx");
    store.writes.clear();
    list.save(store);
    EXPECT_EQ(store.writes, (Strings{"Recent File List/File1", "Recent File List/File2"}));
    EXPECT_EQ(store.readText(kRecentFileSection, "File1", ""), "/y.tlx");
    // The fallback text comes back, so the save removed the old File3. Otherwise a shorter list
    // would bring old files back at the next load.
    EXPECT_EQ(store.readText(kRecentFileSection, "File3", "gone"), "gone");
}

TEST(RecentFiles, DisplayNamesFitThirtyCharacters) {
    struct Case {
        const char* path;
        const char* here;
        const char* shown;
    } cases[] = {
        {"/home/ann/a.tlx", "", "/home/ann/a.tlx"},
        {"/home/ann/a.tlx", "/home/ann", "a.tlx"},
        {"/home/ann/music/scores/2026/term1/ann.tlx", "", "/home/.../2026/term1/ann.tlx"},
        {"/home/ann/music/scores/a-very-long-file-name.tlx", "", "a-very-long-file-name.tlx"},
        {"/srv/a-file-name-far-too-long-for-any-menu.tlx", "", "a-file-name-far-too-long-fo..."},
    };
    for (const auto& c : cases) {
        const std::string shown = RecentFileList::displayName(c.path, c.here);
        EXPECT_EQ(shown, c.shown) << c.path;
        // The limit includes the dots: the last case uses all 30 characters.
        EXPECT_LE(shown.size(), RecentFileList::kDisplayLength);
    }
}

TEST(IniSplice, ChangedKeysReplaceTheirLinesAndEveryOtherByteStays) {
    // A hand-edited file: a comment, an 8-bit value, spaces around '=', a
    // key written twice, and a section a second copy added.
    const std::string disk =
        "; kept by hand\n[NoteNames]\nLabelA=\xe9\nLabelB = H\n\n[Settings]\nDrillTime=1:00\nRange=1\n"
        "DrillTime=2:00\n\n[Recent%20File%20List]\nFile1=/a.tlx\nFile2=/b.tlx\n";
    // The last field of an entry is the complete new line, and section names are given in the
    // escaped form the file uses. Removals are applied before the new values, so a key named in
    // both lists ends up set. A replaced key takes the place of its first line and loses its later
    // ones, yet the doubled DrillTime stays where that key was not changed.
    const struct {
        const char* what;
        std::vector<IniEntry> removed;
        std::vector<IniEntry> set;
        std::string expected;
    } cases[] = {
        {"nothing changed", {}, {}, disk},
        {"a key in place, its duplicate gone",
         {},
         {{"Settings", "DrillTime", "DrillTime=5:00"}},
         "; kept by hand\n[NoteNames]\nLabelA=\xe9\nLabelB = H\n\n[Settings]\nDrillTime=5:00\nRange=1\n"
         "\n[Recent%20File%20List]\nFile1=/a.tlx\nFile2=/b.tlx\n"},
        {"a key matched through its spaces, one added to its section",
         {},
         {{"NoteNames", "LabelB", "LabelB=B"}, {"NoteNames", "SetIndex", "SetIndex=2"}},
         "; kept by hand\n[NoteNames]\nLabelA=\xe9\nLabelB=B\nSetIndex=2\n\n[Settings]\nDrillTime=1:00\nRange=1\n"
         "DrillTime=2:00\n\n[Recent%20File%20List]\nFile1=/a.tlx\nFile2=/b.tlx\n"},
        {"a section emptied loses its header, a new one goes at the end",
         {{"Recent%20File%20List", "File1", ""}, {"Recent%20File%20List", "File2", ""}},
         {{"Sound", "PlaySounds", "PlaySounds=1"}},
         "; kept by hand\n[NoteNames]\nLabelA=\xe9\nLabelB = H\n\n[Settings]\nDrillTime=1:00\nRange=1\n"
         "DrillTime=2:00\n\n[Sound]\nPlaySounds=1\n"},
        {"a key of the same name in another section is not touched",
         {{"Other", "Range", ""}},
         {{"Other", "Range", "Range=7"}},
         disk + "\n[Other]\nRange=7\n"},
    };
    // Full texts are compared, so a lost comment, blank line or changed 8-bit value fails the
    // case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SpliceIni(disk, c.removed, c.set), c.expected);
    }
    // An empty file gets no blank line before its first section, unlike a section added after
    // existing text.
    EXPECT_EQ(SpliceIni("", {}, {{"Settings", "Range", "Range=1"}}), "[Settings]\nRange=1\n");
    const std::vector<IniEntry> entries = ParseIniEntries(disk);
    // Seven key lines: both copies of DrillTime count, while the comment, the headers and the
    // blank lines do not.
    ASSERT_EQ(entries.size(), 7u);
    // The key is trimmed for matching, but the line keeps its spaces as they stand in the file.
    EXPECT_EQ(entries[1].key, "LabelB");
    EXPECT_EQ(entries[1].line, "LabelB = H");
    EXPECT_EQ(entries[6].section, "Recent%20File%20List");
}

}  // namespace
}  // namespace tonalis
