// The rules of the pages, each driven on a full sheet.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "OptionsFixture.h"
#include "options/pages/OptionsPages.h"
#include "resources/BitmapIds.h"
#include "settings/DataDirs.h"
#include "sound/listen/NoteTracker.h"

namespace tonalis::testing {
namespace {

// ---- General ---------------------------------------------------------------

using GeneralPageTest = SheetFixture;

// ToolbarAlign 2 is the left radio. A file kept from earlier stays in the record but is not shown
// while a plain colour is chosen; wallpaper 10, the BMP File item, brings out its name and enables
// the stretch box.
TEST_F(GeneralPageTest, OpensWithTheToolbarRadioAndTheFileNameOnlyForABmpWallpaper) {
    using namespace general_page;
    s.ToolbarAlign = 2;
    s.BMPFilePath = "/pictures/stars.bmp";
    s.BMPFileName = "stars.bmp";
    openSheet();
    EXPECT_TRUE(page().checked(kToolbarLeft));
    EXPECT_FALSE(page().checked(kToolbarTop));
    EXPECT_EQ(page().text(kWallpaper), "Blue");
    EXPECT_EQ(page().text(kFileName), "No BMP File Assigned");
    EXPECT_FALSE(page().enabled(kStretchImage));

    s.WallpaperBitmap = 10;
    openSheet();
    EXPECT_EQ(page().text(kFileName), "stars.bmp");
    EXPECT_TRUE(page().enabled(kStretchImage));
}

// The daily goal: a listed value shows, a value the list lacks shows as
// "None" and is kept unless another is chosen.
TEST_F(GeneralPageTest, TheDailyGoalShowsItsMinutesAndKeepsAnUnlistedValueLeftAlone) {
    using namespace general_page;
    // The value -7 is not in the list, so None shows and -7 is saved if left alone, while choosing
    // None over a listed 30 saves 0. The page must therefore tell a value it could not show from a
    // None the user chose.
    struct Case {
        std::int32_t stored;
        const char* shown;
        const char* chosen;  // nothing: left alone
        std::int32_t saved;
    } cases[] = {
        {0, "None", nullptr, 0}, {30, "30", nullptr, 30},   {30, "30", "None", 0},
        {0, "None", "45", 45},   {-7, "None", nullptr, -7}, {99999, "None", "120", 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        s.DailyGoal = c.stored;
        openSheet();
        EXPECT_EQ(page().text(kDailyGoal), c.shown);
        if (c.chosen) ui->choose(kDailyGoal, c.chosen);
        ASSERT_TRUE(ui->ok());
        EXPECT_EQ(applied().DailyGoal, c.saved);
    }
}

// Choosing the BMP File item opens the file dialog at once, and the scripted path answers it. The
// name shown is the part after the last slash, so the spaces in the folder do not matter.
TEST_F(GeneralPageTest, ChoosingABmpFileTakesItsPathAndName) {
    using namespace general_page;
    scripted.files.push_back("/home/teacher/My Pictures/staff.bmp");
    openSheet();
    ui->choose(kWallpaper, "BMP File");
    ASSERT_EQ(scripted.fileRequests.size(), 1u);
    EXPECT_EQ(scripted.fileRequests[0].mode, FileDialogMode::Open);
    EXPECT_EQ(scripted.fileRequests[0].initialName, "*.BMP");
    EXPECT_TRUE(scripted.fileRequests[0].filters.empty());
    EXPECT_EQ(page().text(kFileName), "staff.bmp");
    EXPECT_TRUE(page().enabled(kStretchImage));
    ui->click(kStretchImage);
    ASSERT_TRUE(ui->ok());
    const Settings out = applied();
    EXPECT_EQ(out.WallpaperBitmap, 10);
    EXPECT_EQ(out.StretchImage, 1);
    EXPECT_EQ(out.BMPFilePath, "/home/teacher/My Pictures/staff.bmp");
    EXPECT_EQ(out.BMPFileName, "staff.bmp");
}

// A cancelled dialog puts the list back to the colour it came from, here Blue, number 6, and
// empties the remembered path and name, so the old file is gone after OK.
TEST_F(GeneralPageTest, CancellingTheFileComingFromAColourGoesBackAndForgetsTheFile) {
    using namespace general_page;
    s.BMPFilePath = "/old.bmp";
    s.BMPFileName = "old.bmp";
    openSheet();
    ui->choose(kWallpaper, "BMP File");  // no file scripted: Cancel
    EXPECT_EQ(page().text(kWallpaper), "Blue");
    EXPECT_EQ(page().text(kFileName), "No BMP File Assigned");
    EXPECT_FALSE(page().enabled(kStretchImage));
    ASSERT_TRUE(ui->ok());
    const Settings out = applied();
    EXPECT_EQ(out.WallpaperBitmap, 6);
    EXPECT_EQ(out.BMPFilePath, "");
    EXPECT_EQ(out.BMPFileName, "");
}

// Here BMP File was already the choice before the dialog opened, so there is no colour to go back
// to, and Cancel leaves the item, the file and the stretching as they were.
TEST_F(GeneralPageTest, CancellingTheFileWithBmpAlreadyChosenKeepsThePreviousFile) {
    using namespace general_page;
    s.WallpaperBitmap = 10;
    s.StretchImage = 1;
    s.BMPFilePath = "/old.bmp";
    s.BMPFileName = "old.bmp";
    openSheet();
    ui->choose(kWallpaper, "BMP File");
    EXPECT_EQ(page().text(kFileName), "old.bmp");
    ASSERT_TRUE(ui->ok());
    const Settings out = applied();
    EXPECT_EQ(out.WallpaperBitmap, 10);
    EXPECT_EQ(out.StretchImage, 1);
    EXPECT_EQ(out.BMPFilePath, "/old.bmp");
}

// A plain colour clears and greys the stretch box but leaves path and name in the record, unlike a
// cancelled dialog. Magenta is stored as 8 and the right toolbar as 3.
TEST_F(GeneralPageTest, APlainColourUnstretchesButKeepsTheFileForLater) {
    using namespace general_page;
    s.WallpaperBitmap = 10;
    s.StretchImage = 1;
    s.BMPFilePath = "/old.bmp";
    s.BMPFileName = "old.bmp";
    openSheet();
    ui->choose(kWallpaper, "Magenta");
    EXPECT_FALSE(page().checked(kStretchImage));
    EXPECT_FALSE(page().enabled(kStretchImage));
    EXPECT_EQ(page().text(kFileName), "No BMP File Assigned");
    ui->click(kToolbarRight);
    ASSERT_TRUE(ui->ok());
    const Settings out = applied();
    EXPECT_EQ(out.WallpaperBitmap, 8);
    EXPECT_EQ(out.StretchImage, 0);
    EXPECT_EQ(out.ToolbarAlign, 3);
    EXPECT_EQ(out.BMPFilePath, "/old.bmp");
    EXPECT_EQ(out.BMPFileName, "old.bmp");
}

// With 12 no wallpaper item is selected, and OK must hand back the old number; turning selection
// -1 into a number would lose it. The toolbar value 7 has to come back in the same way.
TEST_F(GeneralPageTest, AWallpaperNumberNoItemMatchesSurvivesTheVisit) {
    s.WallpaperBitmap = 12;
    s.ToolbarAlign = 7;
    openSheet();
    EXPECT_EQ(page().selection(general_page::kWallpaper), -1);
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().WallpaperBitmap, 12);
    EXPECT_EQ(applied().ToolbarAlign, 7);
}

// ---- Drill -----------------------------------------------------------------

using DrillPageTest = SheetFixture;

// Ticking Test Mode writes s.TestMode straight away, copies the test count into Drill Items and
// swaps which of the two lists is greyed. The count of 20 set before is not brought back by
// unticking.
TEST_F(DrillPageTest, TestModeChangesTheSettingAtOnceAndCopiesTheTestCount) {
    using namespace drill_page;
    s.DrillItems = "20";
    s.TestItems = "75";
    openSheet(kDrill);
    EXPECT_TRUE(page().enabled(kDrillItems));
    EXPECT_FALSE(page().enabled(kTestItems));
    EXPECT_TRUE(page().checked(kFullRange));

    ui->click(kTestMode);
    EXPECT_EQ(s.TestMode, 1);
    EXPECT_EQ(page().text(kDrillItems), "75");
    EXPECT_FALSE(page().enabled(kDrillItems));
    EXPECT_TRUE(page().enabled(kTestItems));

    // Unticking leaves the test count in Drill Items.
    ui->click(kTestMode);
    EXPECT_EQ(s.TestMode, 0);
    EXPECT_EQ(page().text(kDrillItems), "75");
    EXPECT_TRUE(page().enabled(kDrillItems));
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().DrillItems, "75");
    EXPECT_TRUE(scripted.messages.empty());
}

// A new count is written to the record and copied to Drill Items whatever the answer; the answer
// decides just whether the top scores are cleared. Choosing the count already set asks nothing.
TEST_F(DrillPageTest, AnotherTestCountIsInForceAtOnceAndOffersToClearTheTopScores) {
    using namespace drill_page;
    s.TestMode = 1;
    s.TestItems = "50";
    openSheet(kDrill);

    ui->choose(kTestItems, "50");
    EXPECT_TRUE(prompts.entries.empty());

    scripted.answers.push_back(MessageResult::No);
    ui->choose(kTestItems, "100");
    EXPECT_EQ(s.TestItems, "100");
    EXPECT_EQ(page().text(kDrillItems), "100");
    ASSERT_EQ(prompts.entries.size(), 1u);
    EXPECT_EQ(prompts.entries[0].text,
              "You are about to change the count of test items which will affect\n"
              "the relationship of all new scores and previously saved scores.\n\n"
              "Do you want to clear all existing top scores?");
    EXPECT_EQ(prompts.entries[0].icon, MessageIcon::None);
    EXPECT_EQ(prompts.entries[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(topScoreClears, 0);

    scripted.answers.push_back(MessageResult::Yes);
    ui->choose(kTestItems, "10");
    EXPECT_EQ(s.TestItems, "10");
    EXPECT_EQ(topScoreClears, 1);
}

// Clicks toggle, so the results follow from the defaults: the note letter and keyboard input boxes
// start ticked and come back as 0, while kDisableStop starts clear and comes back as 1.
TEST_F(DrillPageTest, RangeAndBoxesComeBackOnOk) {
    using namespace drill_page;
    openSheet(kDrill);
    ui->click(kInStaff);
    ui->click(kShowNoteLetter);
    ui->click(kDisableStop);
    ui->click(kKeyboardInput);
    ui->choose(kDrillItems, "300");
    ASSERT_TRUE(ui->ok());
    const Settings out = applied();
    EXPECT_EQ(out.Range, 1);
    EXPECT_EQ(out.ShowNoteName, 0);
    EXPECT_EQ(out.DisableStop, 1);
    EXPECT_EQ(out.KeyboardAccelerator, 0);
    EXPECT_EQ(out.DrillItems, "300");
}

// Items are matched by their beginning: "1" finds "10", the first item in the list, and OK then
// saves "10". No item begins with "999", so nothing is selected and the old text stays.
TEST_F(DrillPageTest, ACountIsShownByTheFirstItemThatBeginsWithIt) {
    s.DrillItems = "1";
    s.TestItems = "999";
    openSheet(kDrill);
    EXPECT_EQ(page().text(drill_page::kDrillItems), "10");
    EXPECT_EQ(page().selection(drill_page::kTestItems), -1);
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().DrillItems, "10");
    EXPECT_EQ(applied().TestItems, "999");  // matched nothing: kept
}

// ---- Timer -----------------------------------------------------------------

using TimerPageTest = SheetFixture;

// Each box opens the next: the limit box needs Time Drills, and the time list and the bar need
// both. The trace number joins the two flags, so 10 means timing on without a limit.
TEST_F(TimerPageTest, OpensEnabledByTheTimingBoxes) {
    using namespace timer_page;
    struct Case {
        int timeDrills, setTimeLimit;
        bool limitEnabled, listAndBarEnabled;
    } cases[] = {{0, 0, false, false}, {1, 0, true, false}, {1, 1, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeDrills * 10 + c.setTimeLimit);
        s.TimeDrills = c.timeDrills;
        s.SetTimeLimit = c.setTimeLimit;
        openSheet(kTimer);
        EXPECT_TRUE(page().enabled(kTimeDrills));
        EXPECT_EQ(page().enabled(kSetTimeLimit), c.limitEnabled);
        EXPECT_EQ(page().enabled(kDrillTime), c.listAndBarEnabled);
        EXPECT_EQ(page().enabled(kShowTimeBar), c.listAndBarEnabled);
        EXPECT_EQ(page().text(kAnswerPause), "0:00");
    }
}

// A pause and timing exclude each other. Choosing 0:03 in any of the three lists clears and greys
// the timing boxes and switches the note letter on in the record. Back at 0:00, Time Drills can be
// ticked again but is not ticked for the user, so the limit stays grey.
TEST_F(TimerPageTest, AnyPauseGreysAndClearsTheTimingBoxesUntilAllAreBackAtZero) {
    using namespace timer_page;
    for (int pause : {kAnswerPause, kErrorPause, kFlashPause}) {
        SCOPED_TRACE(pause);
        // Set again for each pause, because the choice below changes this field in s itself.
        s.ShowNoteName = 0;
        s.TimeDrills = 1;
        s.SetTimeLimit = 1;
        s.ShowTimeBar = 1;
        openSheet(kTimer);
        ui->choose(pause, "0:03");
        EXPECT_EQ(s.ShowNoteName, 1);  // at once
        for (int id : {kTimeDrills, kSetTimeLimit, kDrillTime, kShowTimeBar}) {
            EXPECT_FALSE(page().enabled(id)) << id;
            if (id != kDrillTime) {
                EXPECT_FALSE(page().checked(id)) << id;
            }
        }
        ui->choose(pause, "0:00");
        EXPECT_TRUE(page().enabled(kTimeDrills));
        EXPECT_FALSE(page().checked(kTimeDrills));
        EXPECT_FALSE(page().enabled(kSetTimeLimit));
    }
}

// Clearing runs down the chain and is not undone on the way up: unticking the limit clears the
// bar, and ticking it again leaves the bar clear, so ShowTimeBar ends as 0. The time chosen
// before, 4:00, is kept while its list is grey.
TEST_F(TimerPageTest, UntickingTimeDrillsUnticksTheLimitAndTheBar) {
    using namespace timer_page;
    s.TimeDrills = 1;
    s.SetTimeLimit = 1;
    s.ShowTimeBar = 1;
    openSheet(kTimer);
    ui->click(kTimeDrills);
    EXPECT_FALSE(page().checked(kSetTimeLimit));
    EXPECT_FALSE(page().checked(kShowTimeBar));
    EXPECT_FALSE(page().enabled(kSetTimeLimit));
    EXPECT_FALSE(page().enabled(kDrillTime));

    ui->click(kTimeDrills);
    ui->click(kSetTimeLimit);
    EXPECT_TRUE(page().enabled(kDrillTime));
    ui->click(kShowTimeBar);
    ui->choose(kDrillTime, "4:00");
    ui->click(kSetTimeLimit);
    EXPECT_FALSE(page().checked(kShowTimeBar));
    EXPECT_FALSE(page().enabled(kShowTimeBar));
    ui->click(kSetTimeLimit);
    ASSERT_TRUE(ui->ok());
    const Settings out = applied();
    EXPECT_EQ(out.TimeDrills, 1);
    EXPECT_EQ(out.SetTimeLimit, 1);
    EXPECT_EQ(out.ShowTimeBar, 0);
    EXPECT_EQ(out.DrillTime, "4:00");
}

// The Timer page looks at test mode when it is opened, so a tick on the Drill page reaches it
// without OK. It then shows timing on, the limit off and the error and flash pauses at 0:00,
// greyed, though the record began with 0:04 and 0:02. The answer pause stays free.
TEST_F(TimerPageTest, InTestModeTheTabShowsATimedRunWithoutPauses) {
    using namespace timer_page;
    s.TimeDrills = 0;
    s.ErrorPause = "0:04";
    s.FlashPause = "0:02";
    openSheet(kDrill);
    ui->click(drill_page::kTestMode);
    ASSERT_TRUE(ui->tab(kTimer));
    EXPECT_TRUE(page().checked(kTimeDrills));
    EXPECT_FALSE(page().checked(kSetTimeLimit));
    EXPECT_FALSE(page().checked(kShowTimeBar));
    EXPECT_EQ(page().text(kErrorPause), "0:00");
    EXPECT_EQ(page().text(kFlashPause), "0:00");
    for (int id : {kTimeDrills, kSetTimeLimit, kDrillTime, kShowTimeBar, kErrorPause, kFlashPause})
        EXPECT_FALSE(page().enabled(id)) << id;
    EXPECT_TRUE(page().enabled(kAnswerPause));

    // Out of test mode the pause lists come back on the next visit.
    ASSERT_TRUE(ui->tab(kDrill));
    ui->click(drill_page::kTestMode);
    ASSERT_TRUE(ui->tab(kTimer));
    EXPECT_TRUE(page().enabled(kErrorPause));
    EXPECT_TRUE(page().enabled(kFlashPause));
    EXPECT_TRUE(page().enabled(kTimeDrills));
}

// ---- Sound -----------------------------------------------------------------

using SoundPageTest = SheetFixture;

// The choice of wave or MIDI needs Play Sounds; the volume and the bonk radios need that and the
// MIDI type. A stored type of 1 with sounds off, trace number 1, must leave them all greyed.
TEST_F(SoundPageTest, TheTypeFollowsPlaySoundsAndTheMidiControlsFollowTheType) {
    using namespace sound_page;
    struct Case {
        int play, type;
        bool typeOn, midiOn;
    } cases[] = {{0, 0, false, false}, {0, 1, false, false}, {1, 0, true, false}, {1, 1, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play * 10 + c.type);
        s.PlaySounds = c.play;
        s.SoundType = c.type;
        openSheet(kSound);
        EXPECT_EQ(page().enabled(kWave), c.typeOn);
        EXPECT_EQ(page().enabled(kMidi), c.typeOn);
        for (int id : {kMidiVolume, kBonkHigh, kBonkLow}) EXPECT_EQ(page().enabled(id), c.midiOn) << id;
    }
}

TEST_F(SoundPageTest, TickingPlaySoundsWithWaveEnablesOnlyTheTypeThenMidiEnablesTheRest) {
    using namespace sound_page;
    openSheet(kSound);
    ui->click(kPlaySounds);
    EXPECT_TRUE(page().enabled(kWave));
    EXPECT_TRUE(page().enabled(kMidi));
    EXPECT_FALSE(page().enabled(kMidiVolume));
    ui->click(kMidi);
    EXPECT_TRUE(page().enabled(kMidiVolume));
    EXPECT_TRUE(page().enabled(kBonkLow));
    ui->choose(kMidiVolume, "Loud");
    ui->click(kBonkLow);
    ASSERT_TRUE(ui->ok());
    const Settings out = applied();
    EXPECT_EQ(out.PlaySounds, 1);
    EXPECT_EQ(out.SoundType, 1);
    // The place in the list is stored: Loud is the last of five items, so 4.
    EXPECT_EQ(out.MidiVolume, 4);
    EXPECT_EQ(out.MidiBonk, 1);
}

// ---- Messages --------------------------------------------------------------

using MessagesPageTest = SheetFixture;

// The edits run opposite to the record: row r shows Score[5 - r], so the first edit is Score[5]
// and the last Score[0]. A text typed in row 1 therefore comes back in Score[4].
TEST_F(MessagesPageTest, RowsRunFromTheTopBandDownAndDefaultRestoresThem) {
    using namespace messages_page;
    s.Score = {"low", "sixty", "seventy", "eighty", "ninety", "full marks"};
    openSheet(kMessages);
    EXPECT_EQ(page().text(kFirstEdit), "full marks");
    EXPECT_EQ(page().text(kFirstEdit + 5), "low");
    ui->click(kDefault);
    EXPECT_EQ(page().text(kFirstEdit), "PERFECT SCORE!");
    EXPECT_EQ(page().text(kFirstEdit + 4), "You Can Do Better!");
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().Score, Settings{}.Score);

    ui->click(kClearAll);
    ui->type(kFirstEdit + 1, "Nearly!");
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().Score, (std::array<std::string, 6>{"", "", "", "", "Nearly!", ""}));
}

// The record is loaded without a cut, so 26 characters reach the page, and both a tab change and
// OK are refused. Score[2] is in row 5 - 2 = 3, which gets the focus. Typing goes through the
// edit's limit, so 26 characters become 25 and pass.
TEST_F(MessagesPageTest, AMessageLongerThan25CharactersKeepsThePageUntilShortened) {
    using namespace messages_page;
    s.Score[2] = std::string(26, 'x');  // the 70 - 79% band, fourth row
    openSheet(kMessages);
    EXPECT_FALSE(ui->tab(kFanfares));
    EXPECT_EQ(sheet->current(), kMessages);
    ASSERT_EQ(prompts.texts(), std::vector<std::string>{"Please enter no more than 25 characters."});
    EXPECT_EQ(page().focused, kFirstEdit + 3);
    EXPECT_FALSE(ui->ok());

    ui->type(kFirstEdit + 3, std::string(26, 'y'));  // the edit takes 25
    EXPECT_TRUE(ui->ok());
    EXPECT_EQ(applied().Score[2], std::string(25, 'y'));
}

// ---- Fanfares --------------------------------------------------------------

class FanfaresPageTest : public SheetFixture {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side from sharing or deleting one
        // another's file.
        wave = (std::filesystem::temp_directory_path() / ("fanfare-" + std::to_string(::getpid()) + ".wav")).string();
        // The file needs to exist, not to hold sound: the fixture's player just records the path.
        // The temporary stream closes it at the end of this statement.
        std::ofstream(wave) << "RIFF";
    }
    void TearDown() override { std::filesystem::remove(wave); }
    std::string wave;
};

// A Test button plays what its row shows now, before any OK, and ignores PlaySounds. An empty row
// does nothing, and a path without a file gives a message in place of a sound.
TEST_F(FanfaresPageTest, TestButtonsCarryTheIconAndPlayEvenWithSoundOff) {
    using namespace fanfares_page;
    s.PlaySounds = 0;
    s.Sound[5] = wave;
    openSheet(kFanfares);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(page().bitmap(kFirstTest + r), bmp::kFanfareTestIcon);
    EXPECT_EQ(page().text(kFirstEdit), wave);
    ui->click(kFirstTest);
    EXPECT_EQ(played, std::vector<std::string>{wave});

    // An empty row is the silent fanfare; a missing file says so, one the
    // file dialog named in UTF-8 with its own letters.
    ui->click(kFirstTest + 1);
    ui->type(kFirstEdit + 2, "/no/such/fanfare.wav");
    ui->click(kFirstTest + 2);
    // The dialog hands over UTF-8, while the message carries Latin-1: ü arrives there as the
    // single byte FC and ë as EB.
    scripted.files.push_back("/no/such/Klasse Müller/zoë.wav");
    ui->click(kFirstBrowse + 3);
    ui->click(kFirstTest + 3);
    EXPECT_EQ(played.size(), 1u);
    ASSERT_EQ(prompts.texts(),
              (std::vector<std::string>{"The sound file cannot be found:\n/no/such/fanfare.wav",
                                        "The sound file cannot be found:\n/no/such/Klasse M\xFCller/zo\xEB.wav"}));
}

// Sound[1] stands in row 5 - 1 = 4. Its path, not the one typed in the first row, is offered to
// the dialog, and the new file goes back to that row alone.
TEST_F(FanfaresPageTest, BrowseStartsAtTheRowsPathAndCancelKeepsIt) {
    using namespace fanfares_page;
    s.Sound[1] = "/sounds/old.wav";  // 60 - 69%, fifth row
    openSheet(kFanfares);
    ui->type(kFirstEdit, "/typed/top.wav");
    ui->click(kFirstBrowse + 4);
    ASSERT_EQ(scripted.fileRequests.size(), 1u);
    const auto& r = scripted.fileRequests[0];
    EXPECT_EQ(r.mode, FileDialogMode::Open);
    EXPECT_EQ(r.initialName, "/sounds/old.wav");
    // The program's own fanfares are where the dialog starts.
    EXPECT_EQ(r.directory, FanfareDirectory());
    ASSERT_EQ(r.filters.size(), 3u);
    EXPECT_EQ(r.filters[0].description, "Sound Files (*.wav)");
    EXPECT_EQ(r.filters[0].pattern, "*.wav");
    EXPECT_EQ(r.filters[1].pattern, "*.wav *.flac *.ogg *.oga *.mp3");
    EXPECT_EQ(r.filters[2].description, "All Files (*.*)");
    EXPECT_EQ(r.filters[2].pattern, "*.*");
    EXPECT_EQ(page().text(kFirstEdit + 4), "/sounds/old.wav");

    scripted.files.push_back("/sounds/new.wav");
    ui->click(kFirstBrowse + 4);
    EXPECT_EQ(page().text(kFirstEdit + 4), "/sounds/new.wav");
    EXPECT_EQ(page().text(kFirstEdit), "/typed/top.wav");
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().Sound[1], "/sounds/new.wav");
    EXPECT_EQ(applied().Sound[5], "/typed/top.wav");

    ui->click(kClearAll);
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().Sound, (std::array<std::string, 6>{}));
}

// ---- Key Signature ---------------------------------------------------------

using KeySignaturePageTest = SheetFixture;

// KeySignatureRangeCount is stored one below the number shown: 6 is the item 7, and choosing 1
// saves 0. The scope decides which preview is drawn; the other gets the blank bitmap.
TEST_F(KeySignaturePageTest, PreviewsFollowScopeAndRange) {
    using namespace key_signature_page;
    s.KeySignatureScope = 3;
    s.KeySignatureRangeCount = 6;
    openSheet(kKeySignature);
    EXPECT_TRUE(page().checked(kBoth));
    EXPECT_EQ(page().bitmap(kSharpPreview), 264);
    EXPECT_EQ(page().bitmap(kFlatPreview), 259);

    // The steps build on each other, so their order matters: the range 4 chosen under flats still
    // counts when sharps are clicked. The flat pictures here are 252 plus the count, so 256 for
    // four and 259 for seven. The sharps do not follow one such sum: one has 251, but four has 261
    // and seven 264.
    struct Step {
        int radio;  // 0: choose the range instead
        const char* range;
        int sharp, flat;
    } steps[] = {
        {kFlats, nullptr, bmp::kBlankPreview, 259},
        {0, "4", bmp::kBlankPreview, 256},
        {kSharps, nullptr, 261, bmp::kBlankPreview},
        {0, "1", 251, bmp::kBlankPreview},
        {kBoth, nullptr, 251, 253},
    };
    for (const auto& st : steps) {
        // A radio of 0 marks a step that chooses the range, so no radio in the table may have that
        // id.
        if (st.radio)
            ui->click(st.radio);
        else
            ui->choose(kRangeCount, st.range);
        EXPECT_EQ(page().bitmap(kSharpPreview), st.sharp);
        EXPECT_EQ(page().bitmap(kFlatPreview), st.flat);
    }
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().KeySignatureScope, 3);
    EXPECT_EQ(applied().KeySignatureRangeCount, 0);
}

// ---- Note Names ------------------------------------------------------------

using NoteNamesPageTest = SheetFixture;

// A system button fills the seven labels and sets style and rotation together. Typing over one
// label, Ti to Si, changes that label and leaves the style at 1 and the rotation at 5. The letters
// button brings back the default labels.
TEST_F(NoteNamesPageTest, SystemButtonsSetStyleRotateAndLabelsAndEditsKeepTheSystem) {
    using namespace note_names_page;
    openSheet(kNoteNames);
    ui->click(kSolfege);
    EXPECT_EQ(page().text(kLabelEdits[0]), "Do");  // LabelA
    EXPECT_EQ(page().text(kLabelEdits[6]), "Ti");
    ui->type(kLabelEdits[6], "Si");
    ASSERT_TRUE(ui->ok());
    Settings out = applied();
    EXPECT_EQ(out.NoteNameStyle, 1);
    EXPECT_EQ(out.NoteNameRotateIndex, 5);
    EXPECT_EQ(out.Label, (std::array<std::string, 7>{"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"}));

    ui->click(kNumbers);
    ASSERT_TRUE(ui->ok());
    out = applied();
    EXPECT_EQ(out.NoteNameStyle, 2);
    EXPECT_EQ(out.Label[0], "1");
    ui->click(kLetters);
    ASSERT_TRUE(ui->ok());
    out = applied();
    EXPECT_EQ(out.NoteNameStyle, 0);
    EXPECT_EQ(out.NoteNameRotateIndex, 0);
    EXPECT_EQ(out.Label, Settings{}.Label);
}

// The German preset names the B natural H and is judged as the letters are;
// the defaults stay the plain letters.
TEST_F(NoteNamesPageTest, TheGermanPresetNamesTheBNaturalH) {
    using namespace note_names_page;
    openSheet(kNoteNames);
    ui->click(kGerman);
    ASSERT_TRUE(ui->ok());
    const Settings out = applied();
    EXPECT_EQ(out.NoteNameStyle, 0);
    EXPECT_EQ(out.NoteNameRotateIndex, 0);
    EXPECT_EQ(out.Label, (std::array<std::string, 7>{"A", "H", "C", "D", "E", "F", "G"}));
    // The style decides which slot a letter means, not the label: B still leads to slot 1, which
    // is now shown as H.
    EXPECT_EQ(LetterToSlot('B', out.NoteNameStyle), 1);
    EXPECT_EQ(Settings{}.Label[1], "B");
}

// Latin-1 has one byte for each character, so this label counts as four and is refused; the edit's
// limit does not stop it because it comes from the record. The focus goes to the label that is too
// long, and a shorter text lets the user leave.
TEST_F(NoteNamesPageTest, ALabelLongerThanThreeCharactersKeepsThePage) {
    using namespace note_names_page;
    s.Label[3] = "R\xE9#b";  // LabelD: four Latin-1 characters
    openSheet(kNoteNames);
    EXPECT_FALSE(ui->tab(kSecurity));
    ASSERT_EQ(prompts.texts(), std::vector<std::string>{"Please enter no more than 3 characters."});
    EXPECT_EQ(page().focused, kLabelEdits[3]);
    ui->type(kLabelEdits[3], "Re");
    EXPECT_TRUE(ui->tab(kSecurity));
}

// ---- Security --------------------------------------------------------------

using SecurityPageTest = SheetFixture;

// Each field depends on the one before: the box enables the password, and a password that is not
// empty enables the re-entry. Emptying the password greys the re-entry again. Unticking clears
// both fields, so no typed text waits behind an empty box.
TEST_F(SecurityPageTest, TheFieldsFollowTheBoxAndThePassword) {
    using namespace security_page;
    openSheet(kSecurity);
    EXPECT_FALSE(page().checked(kEnable));
    EXPECT_EQ(page().text(kPassword), "");
    EXPECT_FALSE(page().enabled(kPassword));
    EXPECT_FALSE(page().enabled(kReEntry));

    ui->click(kEnable);
    EXPECT_TRUE(page().enabled(kPassword));
    EXPECT_FALSE(page().enabled(kReEntry));
    EXPECT_EQ(page().focused, kPassword);
    ui->type(kPassword, "secret");
    EXPECT_TRUE(page().enabled(kReEntry));
    ui->type(kReEntry, "secret");
    ui->type(kPassword, "");
    EXPECT_FALSE(page().enabled(kReEntry));
    ui->type(kPassword, "secret");

    ui->click(kEnable);
    EXPECT_EQ(page().text(kPassword), "");
    EXPECT_EQ(page().text(kReEntry), "");
    EXPECT_FALSE(page().enabled(kPassword));
    EXPECT_FALSE(page().enabled(kReEntry));
}

// The checks run on leaving, and the first does not stop the second: bass9 against bass gives both
// warnings, mismatch first. Treble against treble shows that case counts, and a space or an
// exclamation mark is allowed.
TEST_F(SecurityPageTest, LeavingChecksTheFieldsMismatchFirstThenDigits) {
    using namespace security_page;
    const char* mismatch = "WARNING: Passwords do not match.\nPlease re-enter your password";
    const char* digits = "WARNING: Password contains numbers.\nPlease re-enter your password";
    struct Case {
        const char* password;
        const char* reEntry;
        std::vector<std::string> warnings;
    } cases[] = {
        {"Treble", "treble", {mismatch}},
        {"clef4", "clef4", {digits}},
        {"bass9", "bass", {mismatch, digits}},
        {"Alto Clef!", "Alto Clef!", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        // The log belongs to the fixture and outlives each sheet, so it is emptied for every case.
        prompts.entries.clear();
        openSheet(kSecurity);
        ui->click(kEnable);
        ui->type(kPassword, c.password);
        ui->type(kReEntry, c.reEntry);
        EXPECT_EQ(ui->tab(kGeneral), c.warnings.empty());
        EXPECT_EQ(prompts.texts(), c.warnings);
        for (const auto& e : prompts.entries) {
            EXPECT_EQ(e.icon, MessageIcon::Information);
            EXPECT_EQ(e.buttons, MessageButtons::Ok);
        }
        // After a warning the current page is still Security; without one the tab has changed and
        // page() would be General.
        if (!c.warnings.empty()) {
            EXPECT_EQ(page().text(kPassword), "");
            EXPECT_EQ(page().text(kReEntry), "");
            EXPECT_EQ(page().focused, kPassword);
            EXPECT_TRUE(page().checked(kEnable));
            // The emptied fields then leave with the lock off.
            EXPECT_TRUE(ui->ok());
            EXPECT_EQ(applied().SecurityCheck, 0);
        }
    }
}

// The tick is judged on leaving: with no password typed and no lock in force it has nothing to
// keep, so the page comes back unticked and greyed, and no message is shown.
TEST_F(SecurityPageTest, ATickedBoxWithNoPasswordDoesNotSurviveLeavingWhileTheLockIsOff) {
    using namespace security_page;
    openSheet(kSecurity);
    ui->click(kEnable);
    ASSERT_TRUE(ui->tab(kGeneral));
    ASSERT_TRUE(ui->tab(kSecurity));
    EXPECT_FALSE(page().checked(kEnable));
    EXPECT_FALSE(page().enabled(kPassword));
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().SecurityCheck, 0);
    EXPECT_TRUE(prompts.entries.empty());
}

// ---- MIDI Input --------------------------------------------------------------

using MidiInputPageTest = SheetFixture;

// The item for all devices is offered even when nothing is found, and a notice says so beside it.
// A sheet opened anew asks for the sources again, so the test changes midiSources and opens
// another.
TEST_F(MidiInputPageTest, ListsTheSourcesFoundAndSaysWhenThereIsNone) {
    using namespace midi_input_page;
    openSheet(kMidiInput);
    EXPECT_EQ(sheet->page(kMidiInput).layout().caption, "MIDI Input");
    EXPECT_TRUE(page().checked(kEnabled));
    EXPECT_EQ(page().text(kSource), kAllDevices);
    EXPECT_EQ(DropDownItems(*FindControl(sheet->page(kMidiInput).layout(), kSource)),
              (std::vector<std::string>{kAllDevices}));
    EXPECT_EQ(page().text(kNoneFound), kNoneFoundText);

    midiSources = {"Keystation 49: Keystation 49 MIDI 1", "USB Piano"};
    openSheet(kMidiInput);
    EXPECT_EQ(page().text(kNoneFound), "");
    ui->choose(kSource, "USB Piano");
    ui->click(kExactOctave);
    ui->click(kEcho);
    ASSERT_TRUE(ui->ok());
    const Settings out = applied();
    EXPECT_EQ(out.MidiInput.Source, "USB Piano");
    EXPECT_EQ(out.MidiInput.ExactOctave, 1);
    EXPECT_EQ(out.MidiInput.Echo, 1);
    EXPECT_EQ(out.MidiInput.Enabled, 1);
}

// A stored source missing from those found is still put in the list and selected, so that OK does
// not swap it for another. The choice of all devices is stored as an empty name.
TEST_F(MidiInputPageTest, KeepsAChosenSourceThatIsNotPluggedIn) {
    using namespace midi_input_page;
    s.MidiInput.Source = "USB Piano";
    midiSources = {"Keystation 49"};
    openSheet(kMidiInput);
    EXPECT_EQ(page().text(kSource), "USB Piano");
    EXPECT_EQ(page().text(kNoneFound), "");
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().MidiInput.Source, "USB Piano");

    openSheet(kMidiInput);
    ui->choose(kSource, kAllDevices);
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().MidiInput.Source, "");
}

// The first sheet opens on General, so its MIDI page has not been shown and must hand back the
// record's values, not blank controls. On the second, the greyed controls become free with the
// click alone, before OK.
TEST_F(MidiInputPageTest, InputOffGreysTheRestAndAPageNeverShownKeepsItsValues) {
    using namespace midi_input_page;
    s.MidiInput = {0, 1, 1, "USB Piano"};
    openSheet();
    ASSERT_TRUE(ui->ok());
    const Settings kept = applied();
    EXPECT_EQ(kept.MidiInput.Enabled, 0);
    EXPECT_EQ(kept.MidiInput.ExactOctave, 1);
    EXPECT_EQ(kept.MidiInput.Echo, 1);
    EXPECT_EQ(kept.MidiInput.Source, "USB Piano");

    openSheet(kMidiInput);
    for (int id : {kSource, kExactOctave, kEcho}) EXPECT_FALSE(page().enabled(id)) << id;
    ui->click(kEnabled);
    for (int id : {kSource, kExactOctave, kEcho}) EXPECT_TRUE(page().enabled(id)) << id;
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().MidiInput.Enabled, 1);
}

// ---- Instruments -------------------------------------------------------------

using InstrumentsPageTest = SheetFixture;

// The page shows the fretboards' setup and OK hands back what was chosen:
// the tuning by its place in the list, the bass's strings as a count.
TEST_F(InstrumentsPageTest, ShowsTheSetupAndHandsBackTheChoices) {
    using namespace instruments_page;
    openSheet(kInstruments);
    EXPECT_EQ(sheet->page(kInstruments).layout().caption, "Instruments");
    EXPECT_EQ(page().text(kTuning), "Standard (E A D G B E)");
    EXPECT_EQ(page().text(kBassStrings), "4");
    EXPECT_FALSE(page().checked(kGuitarClef));
    EXPECT_FALSE(page().checked(kLeftHanded));
    ui->choose(kTuning, "Open G (D G D G B D)");
    ui->choose(kBassStrings, "5 (low B)");
    ui->click(kGuitarClef);
    ui->click(kLeftHanded);
    ASSERT_TRUE(ui->ok());
    // Open G is index 3 in the tuning list, while the item "5 (low B)" is saved as 5 strings and
    // not as its index.
    EXPECT_EQ(applied().Fretboards, (FretboardSetup{.Tuning = 3, .BassStrings = 5, .LeftHanded = 1, .GuitarClef = 1}));

    s.Fretboards = {.Tuning = 5, .BassStrings = 5};
    openSheet(kInstruments);
    EXPECT_EQ(page().text(kTuning), "Half a step down (Eb Ab Db Gb Bb Eb)");
    EXPECT_EQ(page().text(kBassStrings), "5 (low B)");
    ui->choose(kBassStrings, "4");
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().Fretboards, (FretboardSetup{.Tuning = 5}));
}

// ---- Microphone --------------------------------------------------------------

using MicrophonePageTest = SheetFixture;

// Listening is off until the user ticks it, and the page starts from the default device,
// sensitivity 5 and the octave box clear. The sensitivity is saved as the number shown, so
// choosing "8" gives 8.
TEST_F(MicrophonePageTest, OffByDefaultAndOkStoresWhatWasChosen) {
    using namespace microphone_page;
    microphone.found = {"USB Audio Mic", "Webcam"};
    openSheet(kMicrophone);
    EXPECT_EQ(sheet->page(kMicrophone).layout().caption, "Microphone");
    EXPECT_FALSE(page().checked(kListen));
    EXPECT_FALSE(page().checked(kExactOctave));
    EXPECT_EQ(page().text(kDevice), kDefaultDevice);
    EXPECT_EQ(page().text(kSensitivity), "5");
    EXPECT_EQ(DropDownItems(*FindControl(sheet->page(kMicrophone).layout(), kSensitivity)).size(), 10u);

    ui->click(kListen);
    ui->choose(kDevice, "Webcam");
    ui->choose(kSensitivity, "8");
    ui->click(kExactOctave);
    ASSERT_TRUE(ui->ok());
    const Settings out = applied();
    EXPECT_EQ(out.Microphone.Listen, 1);
    EXPECT_EQ(out.Microphone.Device, "Webcam");
    EXPECT_EQ(out.Microphone.Sensitivity, 8);
    EXPECT_EQ(out.Microphone.ExactOctave, 1);
}

// The first sheet stays on General, so the Microphone page hands back the record's values
// untouched. Once shown, the page keeps the missing device in its list; choosing the default
// device saves an empty name.
TEST_F(MicrophonePageTest, KeepsADeviceThatIsNotThereAndValuesOfAPageNeverShown) {
    using namespace microphone_page;
    s.Microphone = {1, 10, 1, "USB Audio Mic"};
    openSheet();
    ASSERT_TRUE(ui->ok());
    const Settings kept = applied();
    EXPECT_EQ(kept.Microphone.Listen, 1);
    EXPECT_EQ(kept.Microphone.Sensitivity, 10);
    EXPECT_EQ(kept.Microphone.ExactOctave, 1);
    EXPECT_EQ(kept.Microphone.Device, "USB Audio Mic");
    // Never shown: the meter never captured.
    EXPECT_TRUE(microphone.log.empty());

    openSheet(kMicrophone);
    EXPECT_EQ(page().text(kDevice), "USB Audio Mic");
    ui->choose(kDevice, kDefaultDevice);
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().Microphone.Device, "");
}

// The meter captures only while the page is on show, on the device and
// sensitivity the page shows, and follows a new choice at once.
TEST_F(MicrophonePageTest, TheMeterCapturesOnlyWhileThePageIsOnShow) {
    using namespace microphone_page;
    microphone.found = {"Webcam"};
    openSheet(kMicrophone);
    EXPECT_EQ(microphone.log, (std::vector<std::string>{"start '' 5"}));
    ui->choose(kDevice, "Webcam");
    ui->choose(kSensitivity, "3");
    ASSERT_TRUE(ui->tab(kGeneral));
    EXPECT_FALSE(microphone.on);
    sheet->tick();  // another page on show: nothing asked of the meter
    ASSERT_TRUE(ui->tab(kMicrophone));
    EXPECT_TRUE(microphone.on);
    // Coming back starts the meter with the choices made before, though they have not been through
    // OK.
    EXPECT_EQ(microphone.log.back(), "start 'Webcam' 3");
    // Cancel: the sheet is closed without leaving the page.
    sheet->closed();
    EXPECT_FALSE(microphone.on);
    // The sheet goes first, while the fakes its pages are attached to still live in ui. The driver
    // keeps a reference to the sheet, so it must not be used after this.
    sheet.reset();
    EXPECT_EQ(microphone.log.back(), "stop");
}

// The page takes a new reading on each tick. Each dB below full scale takes 1.25 off the
// percentage, so -20 gives 75, and -120 is held at 0. The note 69.12 is note 69, A4, plus 12
// hundredths of a semitone. With no note the heard text is emptied and the problem is shown.
TEST_F(MicrophonePageTest, TheMeterShowsTheLevelTheNoteHeardOrWhyNothingIsHeard) {
    using namespace microphone_page;
    openSheet(kMicrophone);
    microphone.reading = {-20, 69.12, ""};
    sheet->tick();
    EXPECT_EQ(page().level(kMeter), 75);
    EXPECT_EQ(page().text(kHeard), "Heard: A4 +12 cents");
    EXPECT_EQ(page().text(kProblem), "");

    microphone.reading = {-120, std::nullopt, "No microphone was found, so nothing is heard."};
    sheet->tick();
    EXPECT_EQ(page().level(kMeter), 0);
    EXPECT_EQ(page().text(kHeard), "");
    EXPECT_EQ(page().text(kProblem), "No microphone was found, so nothing is heard.");
    // Nothing to measure the room by: the button says so instead.
    ui->click(kMeasure);
    // Measuring needs an open microphone, so the button gives the message and no measure entry
    // follows the start in the log.
    EXPECT_EQ(microphone.log.back(), "start '' 5");
    EXPECT_EQ(scripted.messages,
              (std::vector<std::string>{"The microphone could not be opened, so the room cannot be measured."}));
    EXPECT_EQ(page().text(kHeard), "");
}

// "Measure the room" listens through the meter, then sets the sensitivity
// from the floor it found and says so; the floor stands under the meter.
TEST_F(MicrophonePageTest, MeasuringTheRoomSetsTheSensitivityAndSaysWhatItFound) {
    using namespace microphone_page;
    openSheet(kMicrophone);
    microphone.reading.floorDb = -47.4;
    sheet->tick();
    EXPECT_EQ(page().text(kFloor), "Room noise: -47 dB");
    // The click merely asks the probe to measure; the page learns the result from a later tick,
    // when roomFloorDb holds a value.
    ui->click(kMeasure);
    EXPECT_EQ(microphone.log.back(), "measure");
    sheet->tick();
    EXPECT_EQ(page().text(kHeard), "Measuring the room: keep quiet for three seconds.");
    EXPECT_TRUE(scripted.messages.empty());

    // A floor of -62 dB calls for sensitivity 6. The page selects it in the list, tells the user,
    // and starts the meter again at 6, so that the meter runs with the value now shown.
    microphone.reading.roomFloorDb = -62.0;
    sheet->tick();
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_EQ(scripted.messages[0], "The room's noise is at -62 dB below full scale, so the sensitivity is now 6.");
    EXPECT_EQ(page().text(kSensitivity), "6");
    EXPECT_EQ(microphone.log.back(), "start '' 6");
    sheet->tick();  // told once
    EXPECT_EQ(scripted.messages.size(), 1u);
    ui->click(kHeadphones);
    ASSERT_TRUE(ui->ok());
    EXPECT_EQ(applied().Microphone.Sensitivity, 6);
    EXPECT_EQ(applied().Microphone.Headphones, 1);
}

// At -60 dB the level wanted is -45, which sensitivity 6 still meets; at -59.9 it is -44.9 and the
// answer drops to 5. The ends are held at 10 and 1, so -120 and -80 agree, as do -35 and -10.
TEST(MicrophoneMeter, TheSensitivityForAMeasuredRoom) {
    struct Case {
        double floorDb;
        int sensitivity;
    };
    // The sensitivity's level stays 15 dB above the room; a room too loud
    // for any gets 1, and a silent one at most 10.
    for (const Case c :
         {Case{-120, 10}, Case{-80, 10}, Case{-62, 6}, Case{-60, 6}, Case{-59.9, 5}, Case{-35, 1}, Case{-10, 1}})
        EXPECT_EQ(NoteTracker::SensitivityForFloor(c.floorDb), c.sensitivity) << c.floorDb;
    EXPECT_NE(RoomMeasuredText(-30, 1).find("The room is loud"), std::string::npos);
}

// The note is rounded to the nearest semitone and the rest given in cents: 60.96 is 61, C#4, less
// 4. A half goes up, so 95.5 is 96, C7, less 50, and an exact note shows no cents. The meter's
// percentage stops at 0 and 100.
TEST(MicrophoneMeter, NotesAndLevels) {
    EXPECT_EQ(HeardNoteText(28), "E1");
    EXPECT_EQ(HeardNoteText(60.96), "C#4 -4 cents");
    EXPECT_EQ(HeardNoteText(95.5), "C7 -50 cents");
    EXPECT_EQ(MeterPercent(0), 100);
    EXPECT_EQ(MeterPercent(12), 100);
    EXPECT_EQ(MeterPercent(-40), 50);
    EXPECT_EQ(MeterPercent(-200), 0);
}

}  // namespace
}  // namespace tonalis::testing

// ---- Content -------------------------------------------------------------------

namespace tonalis::testing {
namespace {

using ContentPageTest = SheetFixture;

// Each drill's choices are held apart while the sheet is open: the test changes Treble Clef, goes
// on to Grand Staff and Keyboard-to-Note, and comes back to find them. They reach the settings
// with OK.
TEST_F(ContentPageTest, EachDrillKeepsItsOwnContentUntilOk) {
    using namespace content_page;
    openSheet(kContent);
    EXPECT_EQ(sheet->page(kContent).layout().caption, "Content");
    // The note drills in menu order; no key-signature drill.
    const std::vector<std::string> drills =
        DropDownItems(*FindControl(sheet->page(kContent).layout(), content_page::kDrill));
    ASSERT_GE(drills.size(), 11u);
    EXPECT_EQ(drills.front(), "Treble Clef");
    EXPECT_EQ(std::count(drills.begin(), drills.end(), "Key Signature"), 0);
    EXPECT_EQ(page().text(kAccidentals), "None");
    for (int id : {kLowest, kHighest, kBassLowest, kBassHighest}) EXPECT_FALSE(page().enabled(id)) << id;

    ui->choose(kAccidentals, "Sharps and flats");
    ui->click(kCustomRange);
    // Switched on, the range starts at the drill's own: the full treble range.
    EXPECT_EQ(page().text(kLowest), "A3");
    EXPECT_EQ(page().text(kHighest), "C6");
    // One staff: the lower staff's greyed lists show no note.
    EXPECT_EQ(page().selection(kBassLowest), -1);
    EXPECT_EQ(page().selection(kBassHighest), -1);
    ui->choose(kHighest, "B6");
    // Read in a key the sharps and flats setting asks nothing: it greys,
    // keeping its value, until the key is None again.
    EXPECT_TRUE(page().enabled(kAccidentals));
    ui->choose(kKey, "D major (2 sharps)");
    EXPECT_FALSE(page().enabled(kAccidentals));
    ui->choose(kKey, "None");
    EXPECT_TRUE(page().enabled(kAccidentals));
    ui->choose(kKey, "D major (2 sharps)");
    scripted.pickedNotes.push_back("C5 F#4");
    ui->click(kChooseNotes);
    ASSERT_EQ(scripted.pickerCalls.size(), 1u);
    EXPECT_EQ(scripted.pickerCalls[0].content.Highest, "B6");

    // Grand Staff: both staves' ranges; the treble's choice stays aside.
    ui->choose(content_page::kDrill, "Grand Staff");
    EXPECT_EQ(page().text(kAccidentals), "None");
    EXPECT_EQ(page().text(kRangeLabel), kUpperStaffLabel);
    ui->click(kCustomRange);
    EXPECT_TRUE(page().enabled(kBassLowest));
    EXPECT_EQ(page().text(kBassLowest), "C2");
    ui->choose(kBassLowest, "D2");
    // A range given upside down is turned round.
    ui->choose(kLowest, "G5");
    ui->choose(kHighest, "C4");
    // The keyboard reads no key.
    ui->choose(content_page::kDrill, "Keyboard-to-Note");
    EXPECT_FALSE(page().enabled(kKey));
    EXPECT_TRUE(page().enabled(kAccidentals));
    // Written with its namespace because the tests' own Tab values include a kDrill too.
    ui->choose(content_page::kDrill, "Treble Clef");
    EXPECT_EQ(page().text(kAccidentals), "Sharps and flats");
    ASSERT_TRUE(ui->ok());

    const Settings out = applied();
    const DrillContent& treble = ContentOf(out, "TrebleClef");
    EXPECT_EQ(treble.Accidentals, 3);
    EXPECT_EQ(treble.Lowest, "A3");
    EXPECT_EQ(treble.Highest, "B6");
    EXPECT_EQ(treble.Key, 10);
    EXPECT_EQ(treble.Notes, "C5 F#4");
    const DrillContent& grand = ContentOf(out, "GrandStaff");
    // G5 was chosen as the lowest note and C4 as the highest; they come back exchanged, so that
    // Lowest is the lower of the two.
    EXPECT_EQ(grand.Lowest, "C4");
    EXPECT_EQ(grand.Highest, "G5");
    EXPECT_EQ(grand.BassLowest, "D2");
    // The user did not choose this one: with the range on, the lower staff's own top note is saved
    // beside the chosen D2.
    EXPECT_EQ(grand.BassHighest, "E4");
    // A drill left at the defaults keeps no record.
    EXPECT_EQ(out.Content.count("KeyboardToNote"), 0u);
}

// An empty Lowest and Highest mean the drill's own range, so unticking the box is saved by
// emptying both. Cancel in the picker leaves the notes at E2, and switching the range off does not
// touch them.
TEST_F(ContentPageTest, SwitchingOffTheRangeAndCancellingThePickerKeepWhatWasThere) {
    using namespace content_page;
    DrillContent bass;
    bass.Lowest = "D1";
    bass.Highest = "D5";
    bass.Notes = "E2";
    s.Content["BassClef"] = bass;
    openSheet(kContent);
    ui->choose(content_page::kDrill, "Bass Clef");
    // The box opens ticked because the record holds a range, D1 to D5; no flag for it is set
    // above.
    EXPECT_TRUE(page().checked(kCustomRange));
    EXPECT_EQ(page().text(kLowest), "D1");
    ui->click(kChooseNotes);  // Cancel
    ui->click(kCustomRange);
    ASSERT_TRUE(ui->ok());
    const Settings out = applied();
    const DrillContent& bassClef = ContentOf(out, "BassClef");
    EXPECT_TRUE(bassClef.Lowest.empty() && bassClef.Highest.empty());
    EXPECT_EQ(bassClef.Notes, "E2");
}

}  // namespace
}  // namespace tonalis::testing
