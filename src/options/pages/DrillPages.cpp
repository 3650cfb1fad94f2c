// The General, Drill and Timer pages.

#include "options/OptionsLayouts.h"
#include "options/pages/OptionsPages.h"
#include "options/pages/PageSupport.h"
#include "settings/Messages.h"
#include "settings/ProfileStore.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {

using namespace page;

// ---- General ---------------------------------------------------------------

namespace {
// The order matters: a button's position here is the value kept in toolbar_, so top is 0, bottom
// 1, left 2 and right 3.
constexpr int kToolbarRadios[] = {general_page::kToolbarTop, general_page::kToolbarBottom, general_page::kToolbarLeft,
                                  general_page::kToolbarRight};
constexpr const char* kNoBmpFile = TONALIS_TEXT("Layouts", "No BMP File Assigned");
// The daily goal's list after "None".
constexpr int kDailyGoalMinutes[] = {10, 15, 20, 30, 45, 60, 90, 120};

// A goal the list does not offer (a hand-edited profile) shows as "None".
std::int32_t DailyGoalIndex(std::int32_t minutes) {
    // Row 0 is "None", so the minutes start at row 1: 45 stands at position 4 and gives 5, while
    // 25 is not offered and gives 0.
    for (std::size_t i = 0; i < std::size(kDailyGoalMinutes); ++i)
        if (kDailyGoalMinutes[i] == minutes) return static_cast<std::int32_t>(i + 1);
    return 0;
}
// The way back: row 5 gives entry 4, which is 45 minutes. Row 0 and any row outside the list give
// 0, no goal.
std::int32_t DailyGoalMinutes(std::int32_t index) {
    return index >= 1 && index <= static_cast<std::int32_t>(std::size(kDailyGoalMinutes)) ? kDailyGoalMinutes[index - 1]
                                                                                          : 0;
}
}  // namespace

// The goal is kept twice, as a list row and as the stored minutes, so that apply() can tell an
// untouched goal from a changed one.
GeneralPage::GeneralPage(const Settings& s, FilePrompts& prompts)
    : layout_(GeneralPageTemplate()),
      prompts_(prompts),
      wallpaper_(s.WallpaperBitmap),
      confirmExit_(s.ConfirmExit),
      largeLetters_(s.LargeLetters),
      showNote_(s.ShowNote),
      stretch_(s.StretchImage),
      toolbar_(s.ToolbarAlign),
      dailyGoal_(DailyGoalIndex(s.DailyGoal)),
      storedGoal_(s.DailyGoal),
      path_(s.BMPFilePath),
      name_(s.BMPFileName) {}

// The file name is left out because it goes through setPath() and is not always shown;
// showFileName() and chooseWallpaper() write it.
void GeneralPage::exchange(const Exchange& x) {
    using namespace general_page;
    x.listIndex(kWallpaper, wallpaper_);
    x.check(kConfirmExit, confirmExit_);
    x.check(kLargeLetters, largeLetters_);
    x.check(kShowNote, showNote_);
    x.check(kStretchImage, stretch_);
    x.radio(kToolbarRadios, toolbar_);
    x.listIndex(kDailyGoal, dailyGoal_);
}

// name_ may hold a file while a plain colour is chosen, so the wallpaper row decides what is
// shown, not whether name_ is empty.
void GeneralPage::showFileName(PageControls& c) const {
    if (wallpaper_ == general_page::kBmpFileIndex)
        c.setPath(general_page::kFileName, name_);
    else
        c.setText(general_page::kFileName, TrLatin1("Layouts", kNoBmpFile));
}

void GeneralPage::open(PageControls& c) {
    toControls(c);
    showFileName(c);
    c.setEnabled(general_page::kStretchImage, wallpaper_ == general_page::kBmpFileIndex);
}

void GeneralPage::chooseWallpaper(PageControls& c) {
    using namespace general_page;
    // Has to be saved before fromControls() overwrites wallpaper_ with the new row; it is what a
    // cancelled file dialog goes back to.
    const std::int32_t previous = wallpaper_;
    fromControls(c);
    if (wallpaper_ == kBmpFileIndex) {
        c.setEnabled(kStretchImage, true);
        FileDialogRequest request;
        request.mode = FileDialogMode::Open;
        request.initialName = "*.BMP";
        if (const auto chosen = prompts_.chooseFile(request)) {
            path_ = *chosen;
            name_ = FileNameOf(*chosen);
            c.setPath(kFileName, name_);
            return;
        }
        // Cancelling while a file was already in use changes nothing: its path, name and stretch
        // setting stay.
        if (previous == kBmpFileIndex) return;
        // Cancelling on the way from a plain colour restores that colour and drops any remembered
        // file, then goes on below so that the list shows the old row again.
        wallpaper_ = previous;
        path_.clear();
        name_.clear();
    }
    // A plain colour keeps the file it had, for a later return to "BMP File".
    stretch_ = 0;
    // Writes the members out again, which clears the stretch box and, after a cancel, moves the
    // list back.
    toControls(c);
    c.setEnabled(kStretchImage, false);
    c.setText(kFileName, TrLatin1("Layouts", kNoBmpFile));
}

void GeneralPage::handle(PageControls& c, int id, ControlEvent event) {
    using namespace general_page;
    if (id == kWallpaper && event == ControlEvent::Selected) {
        chooseWallpaper(c);
        return;
    }
    for (std::size_t k = 0; k < std::size(kToolbarRadios); ++k)
        if (id == kToolbarRadios[k] && event == ControlEvent::Clicked) toolbar_ = static_cast<std::int32_t>(k);
}

bool GeneralPage::leave(PageControls& c) {
    fromControls(c);
    return true;
}

// A stored goal of 25 opens as row 0; if the row is still 0 at OK, 25 is written back. Choosing
// row 3 instead writes 20.
void GeneralPage::apply(Settings& s) const {
    s.WallpaperBitmap = wallpaper_;
    s.ConfirmExit = confirmExit_;
    s.LargeLetters = largeLetters_;
    s.ShowNote = showNote_;
    s.StretchImage = stretch_;
    s.ToolbarAlign = toolbar_;
    // Left alone, a goal the list does not offer stays as it was; the status
    // bar treats a value out of range as no goal.
    s.DailyGoal = dailyGoal_ == DailyGoalIndex(storedGoal_) ? storedGoal_ : DailyGoalMinutes(dailyGoal_);
    s.BMPFilePath = path_;
    s.BMPFileName = name_;
}

// ---- Drill -----------------------------------------------------------------

namespace {
// Positions are the values of range_: 0 for the full range, 1 for in the staff.
constexpr int kRangeRadios[] = {drill_page::kFullRange, drill_page::kInStaff};
constexpr const char* kClearTopScoresQuestion =
    TONALIS_TEXT("Messages",
                 "You are about to change the count of test items which will affect\n"
                 "the relationship of all new scores and previously saved scores.\n\n"
                 "Do you want to clear all existing top scores?");
}  // namespace

// The page keeps references to the live settings and the prompts, so both must outlive it. The
// values are copied, but handle() also writes the test mode and test count straight to the live
// settings, before OK.
DrillPage::DrillPage(Settings& live, FilePrompts& prompts, std::function<void()> clearAllTopScores)
    : layout_(DrillPageTemplate()),
      live_(live),
      prompts_(prompts),
      clearAllTopScores_(std::move(clearAllTopScores)),
      drillItems_(live.DrillItems),
      testItems_(live.TestItems),
      showNoteName_(live.ShowNoteName),
      disableStop_(live.DisableStop),
      testMode_(live.TestMode),
      keyboard_(live.KeyboardAccelerator),
      range_(live.Range) {}

void DrillPage::exchange(const Exchange& x) {
    using namespace drill_page;
    x.listText(kDrillItems, drillItems_);
    x.check(kShowNoteLetter, showNoteName_);
    x.check(kDisableStop, disableStop_);
    x.check(kTestMode, testMode_);
    x.listText(kTestItems, testItems_);
    x.check(kKeyboardInput, keyboard_);
    x.radio(kRangeRadios, range_);
}

// Just one of the two counts can be changed at a time: the test count in test mode, the drill
// count otherwise.
void DrillPage::enableLists(PageControls& c) const {
    c.setEnabled(drill_page::kDrillItems, testMode_ == 0);
    c.setEnabled(drill_page::kTestItems, testMode_ != 0);
}

void DrillPage::open(PageControls& c) {
    toControls(c);
    enableLists(c);
}

void DrillPage::handle(PageControls& c, int id, ControlEvent event) {
    using namespace drill_page;
    if (id == kTestMode && event == ControlEvent::Clicked) {
        // The controls are read first because testMode_ still holds the state before the click,
        // and toControls() below would otherwise undo other edits on the page.
        fromControls(c);
        // Written at once because TimerPage::activate() looks at TestMode in its live settings
        // when its tab is chosen, while the sheet is still open.
        live_.TestMode = testMode_;
        // A test always has as many items as the Test Items count.
        drillItems_ = testItems_;
        toControls(c);
        enableLists(c);
    } else if (id == kTestItems && event == ControlEvent::Selected) {
        fromControls(c);
        // Choosing the present count again must not bring up the question about scores. The live
        // value is updated before asking, so the same count is not asked about twice in a row.
        if (testItems_ == live_.TestItems) return;
        live_.TestItems = testItems_;
        drillItems_ = testItems_;
        toControls(c);
        // The answer decides only about the scores; the new count stays either way. The callback
        // is tested because calling an empty std::function throws.
        if (prompts_.message(kClearTopScoresQuestion, MessageIcon::None, MessageButtons::YesNo) == MessageResult::Yes &&
            clearAllTopScores_)
            clearAllTopScores_();
    } else if (event == ControlEvent::Clicked) {
        for (std::size_t k = 0; k < std::size(kRangeRadios); ++k)
            if (id == kRangeRadios[k]) range_ = static_cast<std::int32_t>(k);
    }
}

bool DrillPage::leave(PageControls& c) {
    fromControls(c);
    return true;
}

void DrillPage::apply(Settings& s) const {
    s.DrillItems = drillItems_;
    s.ShowNoteName = showNoteName_;
    s.DisableStop = disableStop_;
    s.TestMode = testMode_;
    s.TestItems = testItems_;
    s.KeyboardAccelerator = keyboard_;
    s.Range = range_;
}

// ---- Timer -----------------------------------------------------------------

namespace {
// Pauses are kept and compared as text, so only this exact spelling counts as no pause.
constexpr const char* kNoPause = "0:00";
}

TimerPage::TimerPage(Settings& live)
    : layout_(TimerPageTemplate()),
      live_(live),
      drillTime_(live.DrillTime),
      flashPause_(live.FlashPause),
      answerPause_(live.AnswerPause),
      errorPause_(live.ErrorPause),
      timeDrills_(live.TimeDrills),
      setTimeLimit_(live.SetTimeLimit),
      showTimeBar_(live.ShowTimeBar) {}

void TimerPage::exchange(const Exchange& x) {
    using namespace timer_page;
    x.listText(kDrillTime, drillTime_);
    x.check(kTimeDrills, timeDrills_);
    x.check(kSetTimeLimit, setTimeLimit_);
    x.check(kShowTimeBar, showTimeBar_);
    x.listText(kFlashPause, flashPause_);
    x.listText(kAnswerPause, answerPause_);
    x.listText(kErrorPause, errorPause_);
}

// The time and its bar mean something only with a limit set, so both follow that one box.
void TimerPage::enableLimit(PageControls& c) const {
    c.setEnabled(timer_page::kDrillTime, setTimeLimit_ != 0);
    c.setEnabled(timer_page::kShowTimeBar, setTimeLimit_ != 0);
}

// A drill with any pause is never timed.
void TimerPage::ruleE(PageControls& c) {
    using namespace timer_page;
    // Starts by reading the controls, so a caller that has changed members must call toControls()
    // first or its changes are lost.
    fromControls(c);
    // One pause is enough: an answer pause of "0:01" alone turns off timing, the limit and the
    // bar.
    if (errorPause_ != kNoPause || flashPause_ != kNoPause || answerPause_ != kNoPause) {
        for (int id : {kTimeDrills, kSetTimeLimit, kDrillTime, kShowTimeBar}) c.setEnabled(id, false);
        timeDrills_ = 0;
        setTimeLimit_ = 0;
        showTimeBar_ = 0;
        // The cleared values must reach the controls, or the next fromControls() would read the
        // old ticks back in.
        toControls(c);
    } else {
        // The boxes form a chain: the limit needs timing, and the time and bar need the limit.
        // Timing that a pause switched off is not ticked again when the pause goes; the user has
        // to do that.
        c.setEnabled(kTimeDrills, true);
        c.setEnabled(kSetTimeLimit, timeDrills_ != 0);
        enableLimit(c);
    }
}

void TimerPage::open(PageControls& c) {
    toControls(c);
    ruleE(c);
}

void TimerPage::activate(PageControls& c) {
    using namespace timer_page;
    // Asked at each visit, not only in open(), because the test mode can change on another page
    // while the sheet is open.
    if (live_.TestMode != 0) {
        // A test always runs timed, without a limit and without pauses.
        timeDrills_ = 1;
        setTimeLimit_ = 0;
        showTimeBar_ = 0;
        flashPause_ = kNoPause;
        errorPause_ = kNoPause;
        // Without this, leave() would read the earlier choices back over the values just set.
        toControls(c);
        for (int id : {kTimeDrills, kSetTimeLimit, kDrillTime, kShowTimeBar, kErrorPause, kFlashPause})
            c.setEnabled(id, false);
    } else {
        // Only the enabling is undone here. The error and flash pauses set to "0:00" for a test
        // stay so until the user picks others, and ruleE() settles the remaining controls.
        c.setEnabled(kErrorPause, true);
        c.setEnabled(kFlashPause, true);
        ruleE(c);
    }
}

void TimerPage::handle(PageControls& c, int id, ControlEvent event) {
    using namespace timer_page;
    if (id == kTimeDrills && event == ControlEvent::Clicked) {
        fromControls(c);
        // The order carries the change down: with timing cleared the limit goes, and the next line
        // then sees no limit and clears the bar.
        if (timeDrills_ == 0) setTimeLimit_ = 0;
        if (setTimeLimit_ == 0) showTimeBar_ = 0;
        toControls(c);
        ruleE(c);
    } else if (id == kSetTimeLimit && event == ControlEvent::Clicked) {
        fromControls(c);
        if (setTimeLimit_ == 0) showTimeBar_ = 0;
        toControls(c);
        // The pauses have not changed, so only the two controls below the limit need setting.
        enableLimit(c);
    } else if ((id == kErrorPause || id == kFlashPause || id == kAnswerPause) && event == ControlEvent::Selected) {
        live_.ShowNoteName = 1;
        ruleE(c);
    }
}

bool TimerPage::leave(PageControls& c) {
    // Nothing is checked again or refused: handle() applies the rules as the choices are made.
    fromControls(c);
    return true;
}

void TimerPage::apply(Settings& s) const {
    // Stored even with no limit set, so the chosen time is still there when the limit is ticked
    // again.
    s.DrillTime = drillTime_;
    s.TimeDrills = timeDrills_;
    s.SetTimeLimit = setTimeLimit_;
    s.ShowTimeBar = showTimeBar_;
    s.FlashPause = flashPause_;
    s.AnswerPause = answerPause_;
    s.ErrorPause = errorPause_;
}

}  // namespace tonalis
