/*
 * Checks that profile values survive a trip through an INI file on disk. Typically values go in
 * through one store and are read by another opened later on the same path, so the expectations
 * describe the file and not what a store remembers. Where a test needs bytes in a particular raw
 * form, it writes them with QFile before a store opens the file. Settings, recent files and top
 * scores have their own save and load functions, which take the store as an argument. The files
 * live in temporary folders, so runs do not affect one another.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "../support/Fakes.h"
#include "app/Application.h"
#include "scores/TopScores.h"
#include "settings/ProfileStore.h"
#include "settings/QtProfileStore.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

TEST(QtProfileStore, TextsKeepEveryByteFromOneTo255) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("profile.ini"));
    std::string all;
    // The counter is an int because an unsigned char could never exceed 255 and the loop would not
    // end. The result holds 255 bytes, control bytes and invalid UTF-8 among them.
    for (int b = 1; b <= 255; ++b) all.push_back(static_cast<char>(b));
    {
        // The writer has its own block so that it is gone before the second store opens the file.
        QtProfileStore store(file);
        store.writeText("Version", "OptionsSecurity", all);
        // Comma, quotes and semicolon are syntax in an INI value, so this text comes back
        // unchanged only if the store protects them when writing.
        store.writeText("Messages", "Score_50", "Well, well = \"quoted\" ; [x] @odd");
        // Handling this as a number would give back 7 and lose the zeros.
        store.writeText("Settings", "DrillItems", "007");
        store.writeText("TopScores\\TrebleClef", "TopName01", "Ann");
        store.flush();
    }
    QtProfileStore store(file);
    EXPECT_EQ(store.readText("Version", "OptionsSecurity", ""), all);
    EXPECT_EQ(store.readText("Messages", "Score_50", ""), "Well, well = \"quoted\" ; [x] @odd");
    EXPECT_EQ(store.readText("Settings", "DrillItems", ""), "007");
    EXPECT_EQ(store.readText("TopScores\\TrebleClef", "TopName01", ""), "Ann");
    // The nested section is its own group, not a key of the outer one.
    EXPECT_EQ(store.readText("TopScores", "TopName01", "none"), "none");
}

// Every text of the profile, the recent-file list and a top-ten name set to
// one hostile value, stored, read back and put to use.
TEST(QtProfileStore, LongOrControlByteTextsComeBackWholeAndAreUsedSafely) {
    std::string controls;
    // The bytes run from 1 to 31 and start again: i = 30 gives 31, i = 31 gives 1. Zero never
    // occurs, but tab, line feed and carriage return do.
    for (int i = 0; i < 64 * 1024; ++i) controls.push_back(static_cast<char>(1 + i % 31));
    // The loop below adds two bytes per step, so it stops at exactly 65536 bytes, a path 32768
    // folders deep.
    std::string slashes;
    while (slashes.size() < 64 * 1024) slashes += "/d";
    // The last text is split into two literals because a hex escape takes in all hex digits that
    // follow it: joined, \x7f and 00 would be read as one value too large for a char.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"64 KiB of digits", std::string(64 * 1024, '9')},
        {"64 KiB of folders", slashes + "/x.tlx"},
        {"64 KiB of control bytes", controls},
        {"control bytes and a time",
         "\x1b[2J\r\n1:\x7f"
         "00\t"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("profile.ini"));
        Settings s;
        // The list holds pointers, so the assignment reaches the members of s; a list of strings
        // would only change copies.
        for (std::string* t :
             {&s.SecurityCode, &s.OptionsSecurity, &s.DrillTime, &s.DrillItems, &s.TestItems, &s.ErrorPause,
              &s.FlashPause, &s.BMPFilePath, &s.BMPFileName, &s.AnswerPause, &s.MidiInput.Source})
            *t = c.text;
        for (auto& t : s.Score) t = c.text;
        for (auto& t : s.Sound) t = c.text;
        for (auto& t : s.Label) t = c.text;
        {
            QtProfileStore store(file);
            ASSERT_EQ(SaveProfile(store, s), "") << c.what;
            ASSERT_EQ(SaveMidiInputProfile(store, s), "") << c.what;
            RecentFileList recent;
            // The digit at the end keeps the three entries distinct. The last one added belongs at
            // the front, which is why the check after loading expects the text ending in 2.
            for (int i = 0; i < 3; ++i) recent.add(c.text + std::to_string(i));
            recent.save(store);
            TopScoreTable table;
            InsertTopScore(table, 0, 12, c.text);
            ASSERT_EQ(SaveTopScores(store, DrillKind::BassClef, table), "") << c.what;
        }
        QtProfileStore store(file);
        Settings back;
        LoadProfile(store, back);
        LoadMidiInputProfile(store, back);
        EXPECT_EQ(back.BMPFilePath, c.text) << c.what;
        EXPECT_EQ(back.Score, s.Score) << c.what;
        EXPECT_EQ(back.Sound, s.Sound) << c.what;
        EXPECT_EQ(back.Label, s.Label) << c.what;
        EXPECT_EQ(back.DrillTime, c.text) << c.what;
        EXPECT_EQ(back.MidiInput.Source, c.text) << c.what;
        // Nothing is compared after these two calls; they only have to get through such texts
        // without crashing.
        ApplyStartupSettings(back);
        ApplyDerivedSettings(back, true);

        RecentFileList recent;
        recent.load(store);
        ASSERT_EQ(recent.entries().size(), 3u) << c.what;
        EXPECT_EQ(recent.entries().front(), c.text + "2") << c.what;
        // The stored entries exceed 64 KiB, yet the form meant for display must stay within the
        // fixed limit.
        for (const std::string& e : recent.entries())
            EXPECT_LE(RecentFileList::displayName(e, "/home").size(), RecentFileList::kDisplayLength) << c.what;
        TopScoreTable table;
        LoadTopScores(store, DrillKind::BassClef, table);
        EXPECT_EQ(table.name[0], c.text) << c.what;
        EXPECT_EQ(table.time[0], 12) << c.what;
    }
}

TEST(QtProfileStore, IntegersAreNumbersAndBadOnesKeepTheDefault) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("profile.ini"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "[Settings]\nWallpaperBitmap=9\nToolbarAlign=left\nRange=99999999999\nTestMode= 1\n"
            "[Messages]\nScore_50=Keep going, you are close\n");
    }
    QtProfileStore store(file);
    EXPECT_EQ(store.readInteger("Settings", "WallpaperBitmap", 6), 9);
    // "left" is no number and 99999999999 is beyond a 32-bit int, whose largest value is
    // 2147483647, so both reads give the default. The space before the 1 of TestMode does no harm.
    EXPECT_EQ(store.readInteger("Settings", "ToolbarAlign", 0), 0);
    EXPECT_EQ(store.readInteger("Settings", "Range", 0), 0);
    EXPECT_EQ(store.readInteger("Settings", "TestMode", 0), 1);
    // A hand-written comma does not lose the rest of the message.
    EXPECT_EQ(store.readText("Messages", "Score_50", ""), "Keep going,you are close");
    store.writeInteger("Settings", "Range", -5);
    EXPECT_EQ(store.readInteger("Settings", "Range", 0), -5);
}

TEST(QtProfileStore, ReadingAMissingStoreCreatesNothing) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("profile.ini"));
    {
        QtProfileStore store(file);
        Settings s;
        LoadProfile(store, s);
        EXPECT_EQ(s.DrillTime, "1:00");
        EXPECT_EQ(store.readInteger("NoSuchSection", "Key", 42), 42);
        // With nothing written, even an explicit flush must not create the file. The check comes
        // after the block, so the store's destruction is covered too.
        store.flush();
    }
    EXPECT_FALSE(QFile::exists(file));
}

TEST(QtProfileStore, ACorruptOrUnwritableFileGivesDefaultsAndNoCrash) {
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("garbage.ini"));
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray bytes;
        // 7919 is odd, so any 256 steps in a row yield all 256 byte values once: 13, then 252, and
        // so on. The damage therefore includes zero bytes and stray line ends, and is the same on
        // each run.
        for (int i = 0; i < 4096; ++i) bytes.append(static_cast<char>((i * 7919 + 13) % 256));
        // The leading line end puts the section header on a line of its own, apart from the
        // damage.
        bytes.append("\n[Settings]\nWallpaperBitmap=4\n");
        f.write(bytes);
    }
    {
        QtProfileStore store(garbage);
        Settings s;
        LoadProfile(store, s);
        EXPECT_EQ(s.DrillItems, "20");
        // The default is 6, as the blocked store below shows, so a 4 can only come from the file.
        EXPECT_EQ(s.WallpaperBitmap, 4) << "the readable section after the damage";
    }
    // A folder where the file should be: reads give defaults, writes are dropped.
    QtProfileStore blocked(dir.path());
    Settings s;
    LoadProfile(blocked, s);
    EXPECT_EQ(s.WallpaperBitmap, 6);
    SaveProfile(blocked, s);
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

TEST(QtProfileStore, StartingAndQuittingWritesOnlyTheRecentFileList) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("profile.ini"));
    {
        QtProfileStore seed(file);
        seed.writeInteger("Settings", "WallpaperBitmap", 3);
        // Only the second slot is filled. Loading and saving closes the gap, so the entry must end
        // up as File1 and File2 must disappear.
        seed.writeText(kRecentFileSection, "File2", "/scores/ann.tlx");
        seed.flush();
    }
    {
        AppParts parts{std::make_unique<testing::RecordingSound>(), std::make_unique<testing::ScriptedPrompts>(),
                       std::make_unique<QtProfileStore>(file), nullptr, nullptr};
        AppServices app(std::move(parts));
        LoadStartupState(app);
        EXPECT_EQ(app.settings.WallpaperBitmap, 3);
        app.settings.WallpaperBitmap = 5;  // changed during the run, never saved at exit
        app.settings.DrillTime = "9:00";
        ShutDown(app);
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("WallpaperBitmap=3")) << text.constData();
    // The seed never wrote DrillTime, so finding it here would mean that the exit had saved the
    // settings as well.
    EXPECT_FALSE(text.contains("DrillTime")) << text.constData();
    EXPECT_TRUE(text.contains("File1=/scores/ann.tlx")) << text.constData();
    EXPECT_FALSE(text.contains("File2")) << text.constData();
}

TEST(QtProfileStore, AWriteChangesOnlyItsOwnKeysAndKeepsWhatOthersWrote) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("profile.ini"));
    // The lambda uses EXPECT_TRUE because ASSERT_TRUE returns without a value, which does not
    // compile in a function that returns the bytes.
    const auto slurp = [&] {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    {
        // Hand-edited: a Latin-1 byte QSettings cannot read as UTF-8, and a comment.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "; the teacher's\n[NoteNames]\nLabelA=\xe9\n[Settings]\nDrillTime=1:00\n"
            "[Recent%20File%20List]\nFile1=/scores/ann.tlx\n");
    }
    // Two copies read the same file at their starts.
    QtProfileStore a(file);
    QtProfileStore b(file);
    Settings sa;
    LoadProfile(a, sa);
    sa.DrillTime = "3:00";
    sa.TestItems = "40";
    EXPECT_EQ(SaveProfile(a, sa), "");
    TopScoreTable table;
    table.time[0] = 12;
    table.name[0] = "Ann";
    SaveTopScores(a, DrillKind::TrebleClef, table);
    EXPECT_EQ(a.flush(), "");

    // The second copy saves its own options and its recent files at exit,
    // from what it read before the first copy wrote.
    Settings sb;
    LoadProfile(b, sb);
    sb.MidiVolume = 3;
    // Only the volume differs from what b loaded. If b wrote all its settings, its older DrillTime
    // of 1:00 would replace the 3:00 saved through a.
    EXPECT_EQ(SaveProfile(b, sb), "");
    RecentFileList recent;
    recent.load(b);
    recent.save(b);
    {
        QtProfileStore back(file);
        Settings s;
        LoadProfile(back, s);
        EXPECT_EQ(s.DrillTime, "3:00");
        EXPECT_EQ(s.TestItems, "40");
        EXPECT_EQ(s.MidiVolume, 3);
        TopScoreTable t;
        LoadTopScores(back, DrillKind::TrebleClef, t);
        EXPECT_EQ(t.time[0], 12);
        EXPECT_EQ(t.name[0], "Ann");
        EXPECT_EQ(back.readText(kRecentFileSection, "File1", ""), "/scores/ann.tlx");
    }
    const QByteArray text = slurp();
    // The comparison is on raw bytes: the comment line and the 0xE9 byte must survive several
    // rewrites of other sections.
    EXPECT_TRUE(text.startsWith("; the teacher's\n[NoteNames]\nLabelA=\xe9\n")) << text.constData();

    // A removed key goes, and its neighbours stay.
    b.writeText(kRecentFileSection, "File1", "/scores/bea.tlx");
    // The list starts empty and loads the new entry, then loses it, so the save has no entries
    // left and must delete the File1 key.
    recent = RecentFileList();
    recent.load(b);
    recent.remove("/scores/bea.tlx");
    recent.save(b);
    QtProfileStore after(file);
    EXPECT_EQ(after.readText(kRecentFileSection, "File1", "none"), "none");
    EXPECT_EQ(after.readText("Settings", "DrillTime", ""), "3:00");
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".lock")));
}

}  // namespace
}  // namespace tonalis
