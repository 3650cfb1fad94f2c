/*
 * Drives the main window and the commands behind it from end to end, with recording fakes in place
 * of sound, prompts, profile and score files. Most tests build a Shell, put profile values in its
 * store, call start(), run commands, and then read what the fakes and the window's widgets show.
 * Profile values have to be written before start(), which loads them; later changes go straight
 * into app->settings. Answers to prompts are queued before the command that asks. Where a command
 * opens a real modal dialog, a zero timer queued beforehand presses its buttons, because the call
 * does not return until the dialog closes. Tests that reach the practice history or real files
 * work in temporary folders.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "../support/FakeApp.h"
#include "../support/Fakes.h"
#include "app/Application.h"
#include "app/Classroom.h"
#include "app/ClassroomDialogs.h"
#include "app/FluencyTest.h"
#include "app/MainWindow.h"
#include "drill/ui/DrillDialog.h"
#include "drills/CommandTable.h"
#include "drills/clef/ClefDrill.h"
#include "history/ui/ProgressWindow.h"
#include "options/OptionsSheet.h"
#include "options/PasswordHash.h"
#include "resources/Strings.h"
#include "scores/Assignment.h"
#include "scores/ClassReport.h"
#include "scores/FluencyScores.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreTables.h"
#include "settings/ProfileText.h"

namespace tonalis {
namespace {

using testing::MemoryProfileStore;
using testing::MemoryScoreFiles;
using testing::RecordingDocument;
using testing::RecordingSound;
using testing::ScopedDataHome;
using testing::ScriptedPrompts;
using Strings = std::vector<std::string>;

// One program instance for a test, built on fakes. AppServices takes ownership of the parts, and
// the raw pointers here only let the test script them and read them back, so they are valid as
// long as app lives. Without a document argument a null pointer is passed on, and app->document
// can still be used, as the top ten test does.
struct Shell {
    explicit Shell(std::unique_ptr<ScoreDocument> doc = nullptr) {
        auto b = std::make_unique<RecordingSound>();
        auto p = std::make_unique<ScriptedPrompts>();
        auto st = std::make_unique<MemoryProfileStore>();
        auto f = std::make_unique<MemoryScoreFiles>();
        // The addresses are taken before the moves below, which leave these unique_ptrs null.
        files = f.get();
        sound = b.get();
        prompts = p.get();
        store = st.get();
        // With the fake port closed at first, a true midiOpen later shows that the startup steps
        // opened it.
        sound->midiOpen = false;
        app = std::make_unique<AppServices>(
            AppParts{std::move(b), std::move(p), std::move(st), std::move(f), std::move(doc)});
    }
    // Loads the state from the store, then builds and shows the window on it. A profile value
    // written after this call is not picked up by the load. The window is made active because Qt
    // delivers keyboard shortcuts to the active window, which the accelerator test depends on.
    MainWindow& start() {
        LoadStartupState(*app);
        window = std::make_unique<MainWindow>(*app);
        window->show();
        QApplication::setActiveWindow(window.get());
        return *window;
    }
    RecordingSound* sound;
    ScriptedPrompts* prompts;
    MemoryProfileStore* store;
    MemoryScoreFiles* files;
    std::unique_ptr<AppServices> app;
    // Declared after app, so it is destroyed first: the window is built from *app and must not
    // outlive it.
    std::unique_ptr<MainWindow> window;
};

// The visible texts of a menu, "-" for a separator.
Strings MenuTexts(QMenu* menu) {
    // Hidden actions are left out, so the result matches what a user would see and an index into
    // it counts visible entries and separators only. The text keeps its mnemonic mark and the
    // shortcut after the tab, as in "&Save\tCtrl+S".
    Strings texts;
    for (QAction* a : menu->actions())
        if (a->isVisible()) texts.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return texts;
}

TEST(MainWindow, MenusFollowTheCommandTable) {
    Shell shell;
    MainWindow& w = shell.start();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled - Tonalis Music Drills"));
    const QList<QAction*> menus = w.menuBar()->actions();
    // An assertion rather than an expectation, because the indexing below would run past the list
    // if a menu were missing.
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(MenuTexts(menus[0]->menu()), (Strings{"&New...\tCtrl+N", "&Open...\tCtrl+O", "-", "&Save\tCtrl+S",
                                                    "Save &As...", "-", "Open Ass&ignment...", "Save Assignm&ent...",
                                                    "Class &Report...", "-", "Recent File", "-", "E&xit\tAlt+F4"}));
    EXPECT_EQ(MenuTexts(menus[1]->menu()), (Strings{"&Treble Clef\t1",
                                                    "&Bass Clef\t2",
                                                    "&Grand Staff\t3",
                                                    "-",
                                                    "&Alto Clef\t4",
                                                    "&Tenor Clef\t5",
                                                    "-",
                                                    "&Keyboard-to-Note\t6",
                                                    "&Note-to-Keyboard\tAlt+6",
                                                    "-",
                                                    "&Guitar-to-Note\t7",
                                                    "Note-to-Guitar\tAlt+7",
                                                    "-",
                                                    "&Bass Guitar-To-Note\t8",
                                                    "Note-To-Bass Guitar\tAlt+8",
                                                    "-",
                                                    "Key Signature\t9",
                                                    "-",
                                                    "&Options...\tO",
                                                    "-",
                                                    "&Fluency test"}));
    EXPECT_EQ(MenuTexts(menus[2]->menu()), (Strings{"&Toolbar", "&Status Bar", "-", "&Individual Scores...\tS",
                                                    "Top 10 Scores &&Times...\tT", "&Progress\tP"}));
    EXPECT_EQ(MenuTexts(menus[3]->menu()), (Strings{"&Contents\tF1", "&Using Help...", "-", "&About Tonalis..."}));

    // Prompts and tips come from the string table.
    EXPECT_EQ(w.action(kCmdTrebleClef)->statusTip(), QStringLiteral("Treble clef note drill"));
    EXPECT_EQ(w.action(kCmdTrebleClef)->toolTip(), QStringLiteral("Treble Clef"));
    EXPECT_EQ(w.action(kCmdViewToolbar)->statusTip(), QStringLiteral("Show or hide the toolbar"));

    // Every drill has its dialog; the recent-file placeholder is always greyed.
    for (int id : {kCmdTrebleClef, kCmdBassClef, kCmdGrandStaff, kCmdAltoClef, kCmdTenorClef, kCmdKeyboardToNote,
                   kCmdNoteToKeyboard, kCmdGuitarToNote, kCmdNoteToGuitar, kCmdBassGuitarToNote, kCmdNoteToBassGuitar,
                   kCmdKeySignature})
        EXPECT_TRUE(w.action(id)->isEnabled()) << id;
    EXPECT_TRUE(w.action(kCmdSave)->isEnabled());
    EXPECT_TRUE(w.action(kCmdTopTenScores)->isEnabled());
    EXPECT_FALSE(w.action(kCmdRecentFile)->isEnabled());
    EXPECT_TRUE(w.action(kCmdExit)->isEnabled());
}

// Checks the toolbar against its button table, then the status bar's label and practice time, and
// last the two View toggles. The toggles are run both as commands and through their actions, and
// both ways must move the bar and the check mark together.
TEST(MainWindow, ToolbarAndStatusBar) {
    Shell shell;
    MainWindow& w = shell.start();
    QToolBar* bar = w.toolBar();
    std::vector<int> seen;
    // Turns the buttons back into command ids by comparing action pointers, so the toolbar has to
    // hold the very same QAction objects as w.action() returns. A separator counts as 0, which
    // means the list matches only if the button table also marks its separators with id 0.
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) {
            seen.push_back(0);
            continue;
        }
        for (const CommandRow& row : Commands())
            if (w.action(row.id) == a) seen.push_back(row.id);
    }
    std::vector<int> expected;
    for (const MenuEntry& e : ToolbarButtons()) expected.push_back(e.id);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(bar->iconSize(), QSize(32, 30));
    EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(bar->isFloatable());

    // The first label found under the status bar is taken to be the message, so a label added in
    // front of it would break this check.
    auto* ready = w.statusBar()->findChild<QLabel*>();
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->text(), QStringLiteral("Ready"));
    // The practice time waits for the history's first use.
    EXPECT_TRUE(w.practiceStatus().isEmpty());
    // The call itself makes the practice time appear; before it the text is empty, as the line
    // above proves.
    w.updatePracticeStatus();
    EXPECT_TRUE(w.practiceStatus().startsWith(QStringLiteral("Today: "))) << w.practiceStatus().toStdString();

    // The View toggles show and hide the bars and carry the check mark.
    QAction* toolbarToggle = w.action(kCmdViewToolbar);
    QAction* statusToggle = w.action(kCmdViewStatusBar);
    EXPECT_TRUE(toolbarToggle->isChecked());
    EXPECT_TRUE(statusToggle->isChecked());
    w.runCommand(kCmdViewToolbar);
    w.runCommand(kCmdViewStatusBar);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_TRUE(w.statusBar()->isHidden());
    EXPECT_FALSE(toolbarToggle->isChecked());
    EXPECT_FALSE(statusToggle->isChecked());
    // Triggering the action is the path a menu click takes, while the lines above call runCommand
    // directly. The bar was hidden by then, so this one step has to bring it back.
    statusToggle->trigger();
    EXPECT_FALSE(w.statusBar()->isHidden());
}

TEST(MainWindow, ToolbarDocksByToolbarAlign) {
    struct Case {
        int align;
        Qt::ToolBarArea area;
    } cases[] = {
        {0, Qt::TopToolBarArea}, {1, Qt::BottomToolBarArea}, {2, Qt::LeftToolBarArea}, {3, Qt::RightToolBarArea}};
    for (const auto& c : cases) {
        // Each alignment gets its own Shell, because the profile value is read once, in start().
        Shell shell;
        shell.store->writeInteger("Settings", "ToolbarAlign", c.align);
        MainWindow& w = shell.start();
        EXPECT_EQ(w.toolBarArea(w.toolBar()), c.area) << c.align;
    }
    // Any other value leaves the bar where it is; re-docking keeps it hidden if hidden.
    Shell shell;
    MainWindow& w = shell.start();
    // From here the setting is changed in memory and settingsChanged() applies it to the running
    // window, with no new load of the profile.
    shell.app->settings.ToolbarAlign = 2;
    w.settingsChanged();
    EXPECT_EQ(w.toolBarArea(w.toolBar()), Qt::LeftToolBarArea);
    // The bar is on the left at this point, so a fallback to the top for the unknown value 7 would
    // show up as a change.
    shell.app->settings.ToolbarAlign = 7;
    w.settingsChanged();
    EXPECT_EQ(w.toolBarArea(w.toolBar()), Qt::LeftToolBarArea);
    w.toolBar()->hide();
    shell.app->settings.ToolbarAlign = 1;
    w.settingsChanged();
    EXPECT_EQ(w.toolBarArea(w.toolBar()), Qt::BottomToolBarArea);
    EXPECT_TRUE(w.toolBar()->isHidden());
}

// The program's style reads the toolbar's overflow arrows from Qt's files
// itself; they must be the base style's own at any size, ratio and mode.
TEST(MainWindow, TheToolbarOverflowArrowsAreTheBaseStylesOwn) {
    // The cast also proves that the test binary runs under a proxy style; under a plain style
    // there would be nothing to compare.
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    // A fresh style made by name, not style->baseStyle() itself: a base style held by a proxy
    // sends its own sub-calls back through that proxy, so its answers could contain the proxy's
    // changes.
    const std::unique_ptr<QStyle> base(QStyleFactory::create(style->baseStyle()->name()));
    ASSERT_NE(base, nullptr);
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon ours = style->standardIcon(which);
        const QIcon theirs = base->standardIcon(which);
        EXPECT_EQ(ours.availableSizes(), theirs.availableSizes());
        for (const qreal ratio : {1.0, 1.5, 2.0, 3.0})
            for (const int size : {5, 8, 12, 16, 20, 24, 32, 40})
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                    const QPixmap a = ours.pixmap(QSize(size, size), ratio, mode);
                    const QPixmap b = theirs.pixmap(QSize(size, size), ratio, mode);
                    // The ratio is compared separately because QImage's equality, used on the next
                    // line, looks at size, format and pixels but not at the device pixel ratio.
                    EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio());
                    EXPECT_EQ(a.toImage(), b.toImage()) << which << " " << ratio << " " << size << " " << mode;
                    // Paints the icon through QIcon::paint as a widget would, which is a second
                    // route beside the ready-made pixmap above. The canvas is 44 by 44 logical
                    // units: the largest icon, 40, placed at (1, 2) ends at 41 and 42 and so fits.
                    // At ratio 1.5 that makes an image of 66 by 66 pixels.
                    const auto drawn = [&](const QIcon& icon) {
                        QImage image(QSize(44, 44) * ratio, QImage::Format_ARGB32_Premultiplied);
                        image.setDevicePixelRatio(ratio);
                        image.fill(Qt::transparent);
                        QPainter painter(&image);
                        icon.paint(&painter, QRect(1, 2, size, size), Qt::AlignCenter, mode);
                        // The painter has to finish before the image it paints on is handed back.
                        painter.end();
                        return image;
                    };
                    EXPECT_EQ(drawn(ours), drawn(theirs)) << which << " " << ratio << " " << size << " " << mode;
                }
    }
}

// Where two pictures first differ, for a failure's message.
std::string FirstDifference(const QImage& a, const QImage& b) {
    // Compared first, since reading a pixel of the second image by the first one's coordinates
    // could fall outside it.
    if (a.size() != b.size()) return "sizes differ";
    int count = 0;
    QPoint first(-1, -1);
    // Scans row by row from the top left. The counter goes up on each difference, but the position
    // is stored only while it is still 0, so a result such as "3 pixels differ, the first at 5,0"
    // names the topmost row's leftmost difference and the total over the whole picture.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0) first = QPoint(x, y);
    return std::to_string(count) + " pixels differ, the first at " + std::to_string(first.x()) + "," +
           std::to_string(first.y());
}

// The program's style draws the toolbar's frame in strips, so Qt does not
// start its painting threads for the frame's edge lines; the frame must be
// the base style's own wherever the toolbar sits, at any ratio, and the
// painter's own clip must hold.
TEST(MainWindow, TheToolbarFrameIsTheBaseStylesOwnAndStartsNoPaintingThreads) {
    // Linux lists one directory per thread under /proc/self/task, so the number of entries is the
    // number of threads in this process.
    const auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const std::unique_ptr<QStyle> base(QStyleFactory::create(style->baseStyle()->name()));
    ASSERT_NE(base, nullptr);
    // Draws the toolbar frame alone with the given style and returns the picture. The style is
    // passed by reference, so the proxy and the plain base style go through exactly the same steps
    // and differ only in their own drawing.
    const auto drawn = [](const QStyle& by, const QStyleOptionToolBar& option, QSize size, qreal ratio,
                          const QRect& clip) {
        QImage image(size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        // A solid background colour makes untouched pixels comparable too: paint that strays
        // outside the frame or the clip changes them.
        image.fill(QColor(30, 60, 90));
        QPainter painter(&image);
        // A default QRect is null and stands for no clip; setting it as a clip would instead cut
        // away the whole drawing.
        if (!clip.isNull()) painter.setClipRect(clip);
        by.drawControl(QStyle::CE_ToolBar, &option, &painter, nullptr);
        painter.end();
        return image;
    };
    QStyleOptionToolBar option;
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    option.toolBarArea = Qt::TopToolBarArea;
    option.positionOfLine = QStyleOptionToolBar::OnlyOne;
    option.rect = QRect(0, 0, 1280, 40);

    // This has to come before the comparisons below. They draw with the base style as well, and
    // threads started there could stay in the pool and hide that the program's own style had
    // started some.
    const qsizetype before = threads();
    drawn(*style, option, QSize(1280, 48), 1.0, {});
    EXPECT_EQ(threads(), before);

    // Goes through 3 areas, 4 line positions, 8 ratios, 3 rectangles and 2 clips, which makes 576
    // pairs of pictures. Fractional ratios such as 1.1 and 4/3 are included because there the
    // frame's edges do not fall on whole pixels.
    for (const Qt::ToolBarArea area : {Qt::TopToolBarArea, Qt::BottomToolBarArea, Qt::LeftToolBarArea})
        for (const auto line : {QStyleOptionToolBar::Beginning, QStyleOptionToolBar::Middle, QStyleOptionToolBar::End,
                                QStyleOptionToolBar::OnlyOne})
            for (const qreal ratio : {1.0, 1.1, 1.25, 4.0 / 3.0, 1.5, 1.75, 2.0, 3.0})
                for (const QRect rect : {QRect(0, 0, 800, 40), QRect(3, 5, 333, 37), QRect(7, 1, 41, 700)})
                    for (const QRect clip : {QRect(), QRect(100, 0, 150, 30)}) {
                        option.toolBarArea = area;
                        option.positionOfLine = line;
                        option.rect = rect;
                        // Set afresh in each round, because the line below only adds a flag: a
                        // horizontal bit left from an earlier round would otherwise stay on for
                        // the left area, whose toolbar is vertical.
                        option.state = QStyle::State_Enabled;
                        if (area != Qt::LeftToolBarArea) option.state |= QStyle::State_Horizontal;
                        // Leaves a margin to the right and below, so that drawing past the frame
                        // is caught. QRect::right() is the last column inside, so the rectangle at
                        // x 7 and 41 wide gives 47 and an image 57 wide. The clip starting at x
                        // 100 then lies wholly outside it, and neither style may paint anything.
                        const QSize size(rect.right() + 10, rect.bottom() + 10);
                        const QImage ours = drawn(*style, option, size, ratio, clip);
                        const QImage theirs = drawn(*base, option, size, ratio, clip);
                        // The plain comparison leaves the message to FirstDifference, which runs
                        // only on failure, since gtest evaluates the streamed text only then.
                        EXPECT_TRUE(ours == theirs)
                            << FirstDifference(ours, theirs) << " at area " << area << ", line " << line << ", ratio "
                            << ratio << ", width " << rect.width() << ", clip " << clip.width();
                    }
}

TEST(MainWindow, AcceleratorsRunTheirCommandsOnlyWithoutAModalDialog) {
    Shell shell(std::make_unique<RecordingDocument>());
    MainWindow& w = shell.start();
    std::vector<int> ran;
    // Records the id of each command that arrives. The test relies on the returned true to keep
    // the command from going further: several of these commands open modal dialogs, which would
    // block the loop below.
    w.setCommandObserver([&](int id) {
        ran.push_back(id);
        return true;
    });
    for (const AcceleratorRow& row : Accelerators()) {
        // Emptied for each row, so the comparison demands exactly one command per key, neither a
        // missing one nor a second.
        ran.clear();
        // Built from pointer and length, so the table's key text does not have to end in a null
        // character.
        const QKeySequence seq(QString::fromUtf8(row.key.data(), static_cast<qsizetype>(row.key.size())));
        QTest::keySequence(&w, seq);
        EXPECT_EQ(ran, std::vector<int>{row.id}) << row.key;
    }

    // Keys the table does not hold do nothing.
    ran.clear();
    // 9 alone is the Key Signature command, so Ctrl+9 checks that a modifier is not ignored when a
    // key is matched.
    QTest::keyClick(&w, Qt::Key_0);
    QTest::keyClick(&w, Qt::Key_9, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_X);
    EXPECT_TRUE(ran.empty());

    // show() rather than exec(), so the test keeps running while the dialog blocks the main
    // window.
    QDialog modal(&w);
    modal.setModal(true);
    modal.show();
    QApplication::setActiveWindow(&modal);
    for (const AcceleratorRow& row : Accelerators()) {
        const QKeySequence seq(QString::fromUtf8(row.key.data(), static_cast<qsizetype>(row.key.size())));
        QTest::keySequence(&w, seq);
    }
    // Calls the command directly, past the keyboard, so the window itself must refuse it while a
    // dialog is modal. The list was empty before the dialog opened and is not cleared since, so
    // one check at the end covers all the keys and this call.
    w.runCommand(kCmdTrebleClef);
    EXPECT_TRUE(ran.empty());
}

// Runs the exit through its questions. Each row lists the answers in the order they are asked. In
// the third, test mode with a modified document, Yes saves once and No to the exit question keeps
// the window open, so saves is 1 and closes is false. In the first two, the document is modified
// too, but outside test mode just one answer is needed and nothing is saved.
TEST(MainWindow, CloseRunsTheExitSequence) {
    struct Case {
        int testMode, modified, confirm;
        std::vector<MessageResult> answers;
        bool closes;
        int saves;
    } cases[] = {
        {0, 1, 1, {MessageResult::No}, false, 0},
        {0, 1, 1, {MessageResult::Yes}, true, 0},
        {1, 1, 1, {MessageResult::Yes, MessageResult::No}, false, 1},
        {1, 1, 0, {MessageResult::No}, true, 0},
        {0, 0, 0, {}, true, 0},
    };
    for (const auto& c : cases) {
        auto doc = std::make_unique<RecordingDocument>();
        // Kept before the move, since the document belongs to the app afterwards and its save
        // count is still read here.
        RecordingDocument* d = doc.get();
        d->modified = c.modified;
        Shell shell(std::move(doc));
        shell.store->writeInteger("Settings", "TestMode", c.testMode);
        shell.store->writeInteger("Settings", "ConfirmExit", c.confirm);
        MainWindow& w = shell.start();
        FinishStartup(*shell.app, 1024, 768);
        // Queued after the startup steps, so that the exit's questions are the ones to receive
        // them.
        shell.prompts->answers.assign(c.answers.begin(), c.answers.end());
        shell.sound->log.clear();
        w.runCommand(kCmdExit);
        EXPECT_EQ(w.isVisible(), !c.closes);
        EXPECT_EQ(d->saves, c.saves);
        // The port is closed only by an exit that goes through; a refused one must leave it open
        // for the running program.
        EXPECT_EQ(shell.sound->midiOpen, !c.closes);
        // The close box takes the same road.
        if (!c.closes) {
            // The answers are queued again because the first attempt used them up.
            shell.prompts->answers.assign(c.answers.begin(), c.answers.end());
            EXPECT_FALSE(w.close());
            EXPECT_TRUE(w.isVisible());
        }
        w.hide();
    }
    // Exit asked the application to quit, and every event loop started after
    // would end at once: the later cases of this binary run their dialogs in
    // such loops. A loop of the application's own takes the request.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
}

TEST(MainWindow, HelpCommandsOpenTheHelpWindow) {
    Shell shell;
    MainWindow& w = shell.start();
    // Both commands must end with one help window on show: the second one may not add another
    // beside the window left open by the first.
    for (const int id : {kCmdHelpContents, kCmdUsingHelp}) {
        w.runCommand(id);
        int helpWindows = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            helpWindows += top->isVisible() && top->windowTitle() == QStringLiteral("Tonalis Music Drills Help");
        EXPECT_EQ(helpWindows, 1) << id;
    }
    EXPECT_TRUE(shell.prompts->messages.empty());
    // Top-level windows belong to the whole application and not to this Shell, so a help window
    // left open would still be found by later tests.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowTitle() == QStringLiteral("Tonalis Music Drills Help")) top->close();
}

// 800 by 600 is the smallest screen without a warning, and being one short in either direction is
// enough to bring it. The warning does not stop the startup: the sound log is the same in all
// three cases. It holds 3 entries by then, and the shutdown adds 5 more to reach 8.
TEST(Startup, OrderOfTheStepsAfterTheWindowIsShown) {
    for (const QSize screen : {QSize(800, 600), QSize(799, 600), QSize(800, 599)}) {
        Shell shell;
        shell.start();
        FinishStartup(*shell.app, screen.width(), screen.height());
        const bool warned = screen != QSize(800, 600);
        EXPECT_EQ(shell.prompts->messages, warned ? Strings{LoadString(kIdsScreenWarning)} : Strings{});
        EXPECT_EQ(shell.sound->log, (Strings{"load bonks", "midi opened", "midi c9 00 00"}));
        ShutDown(*shell.app);
        EXPECT_EQ(shell.sound->log.size(), 8u);  // two resets, then the close
        EXPECT_EQ(shell.sound->log.back(), "midi closed");
    }
}

// A file named on the command line opens as File > Open opens a chosen one:
// the title and the recent files follow, and a damaged file says so.
TEST(Startup, TheCommandLinesScoreFileOpensAsFileOpenWould) {
    Shell shell;
    ScoreRecord ann;
    ann.StudentName = "Ann";
    shell.files->files["/scores/ann.tlx"] = EncodeScoreFile(ann);
    // Three bytes that are no score file, for the damaged case.
    shell.files->files["/scores/bad.tlx"] = {1, 2, 3};
    MainWindow& w = shell.start();

    w.openFile("/scores/ann.tlx");
    EXPECT_EQ(w.windowTitle().toStdString(), "ann.tlx - Tonalis Music Drills");
    EXPECT_TRUE(shell.prompts->messages.empty());
    QMenu* file = w.menuBar()->actions()[0]->menu();
    // Runs what the window does as the menu opens, without popping the menu up.
    emit file->aboutToShow();
    // Ten visible entries come before the recent files, separators included, so index 10 is the
    // first recent file.
    EXPECT_EQ(MenuTexts(file)[10], "&1 /scores/ann.tlx");

    w.openFile("/scores/bad.tlx");
    EXPECT_EQ(shell.prompts->messages, Strings{"Unexpected file format."});
    // The failed open does not fall back to ann.tlx, which was open until now: the title returns
    // to that of an untitled document.
    EXPECT_EQ(w.windowTitle().toStdString(), "Untitled - Tonalis Music Drills");
}

// Recent files replace the greyed placeholder and are numbered from 1 with the digit as mnemonic.
// The short path is shown whole, while the long one keeps its first folder, its last folder and
// the file name: in "/home/bob/music/scores/this-term/bob.tlx" the folders bob, music and scores
// become "...".
TEST(Startup, RecentFilesShowInTheFileMenu) {
    Shell shell(std::make_unique<RecordingDocument>());
    shell.store->writeText(kRecentFileSection, "File1", "/home/ann/ann.tlx");
    shell.store->writeText(kRecentFileSection, "File2", "/home/bob/music/scores/this-term/bob.tlx");
    MainWindow& w = shell.start();
    QMenu* file = w.menuBar()->actions()[0]->menu();
    emit file->aboutToShow();
    const Strings texts = MenuTexts(file);
    EXPECT_EQ(texts, (Strings{"&New...\tCtrl+N", "&Open...\tCtrl+O", "-", "&Save\tCtrl+S", "Save &As...", "-",
                              "Open Ass&ignment...", "Save Assignm&ent...", "Class &Report...", "-",
                              "&1 /home/ann/ann.tlx", "&2 /home/.../this-term/bob.tlx", "-", "E&xit\tAlt+F4"}));
}

}  // namespace
}  // namespace tonalis

namespace tonalis {
namespace {

// A student's name of 10 MB read from a score file: each run's row in the
// practice history takes its first 255 characters.
TEST(ScoreFlow, AHugeNameReachesTheHistoryCut) {
    // Declared before the Shell so that it outlives it: the history's database lies in this
    // folder, as the path check below confirms, and must be finished with before the folder goes.
    ScopedDataHome data;
    {
        Shell shell;
        ScoreRecord huge;
        // The part to keep is all n and the rest all x, so a cut even one character too late would
        // put an x in the stored name.
        huge.StudentName = std::string(kShownNameLength, 'n') + std::string(10 * 1024 * 1024, 'x');
        shell.files->files["/s/huge.tlx"] = EncodeScoreFile(huge);
        MainWindow& w = shell.start();
        w.openFile("/s/huge.tlx");
        EXPECT_TRUE(shell.prompts->messages.empty());
        EXPECT_EQ(w.windowTitle().toStdString(), "huge.tlx - Tonalis Music Drills");

        PracticeHistory& history = shell.app->history;
        const ClefDrill kind(TrebleClefTraits());
        // Plays one run by hand in the order a drill would report it: start, answer, end. That
        // gives a single row, so the export below must return exactly one student.
        history.runStarted(kind, shell.app->settings);
        history.itemAnswered({14, AnswerInput::Button, 'C', Verdict::Right, 900});
        history.runEnded(RunOutcome::Finished, 900);
        HistoryDb* db = history.database();
        ASSERT_NE(db, nullptr);
        // rfind with position 0 tests for a prefix. It also proves that the test writes to its
        // temporary folder and not to the real history of whoever runs it.
        ASSERT_EQ(db->path().rfind(data.path().toStdString(), 0), 0u) << db->path();
        std::vector<std::optional<std::string>> students;
        db->exportRows([&](const ExportRow& row) { students.push_back(row.student); });
        EXPECT_EQ(students, (std::vector<std::optional<std::string>>{std::string(kShownNameLength, 'n')}));
    }
}

TEST(ScoreFlow, APerfectTestEntersTheTopTenAndTheStudentsFile) {
    Shell shell;
    MainWindow& w = shell.start();
    shell.app->settings.TestMode = 1;
    shell.app->settings.TestItems = "20";
    // Two names, because two steps ask for one: the result entering the top ten, and then Save As.
    shell.prompts->names = {std::string("Ann"), std::string("Ann")};
    // What a clef drill hands over at the end of a perfect test.
    shell.app->context.recorder.recordTestResult(DrillKind::TrebleClef, 20, 42);
    EXPECT_TRUE(shell.app->document->isModified());

    w.runCommand(kCmdTopTenScores);
    ASSERT_EQ(shell.prompts->topTen.size(), 1u);
    EXPECT_EQ(shell.prompts->topTen[0][0].fields.at(TopTenNameId(1)), "Ann");
    EXPECT_EQ(shell.prompts->topTen[0][0].fields.at(TopTenTimeId(1)), "0:42");

    shell.prompts->files = {std::string("/s/ann.tlx")};
    w.runCommand(kCmdSaveAs);
    EXPECT_EQ(shell.prompts->nameInitials.back(), "Ann");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ann.tlx - Tonalis Music Drills"));
    EXPECT_EQ(shell.files->files.at("/s/ann.tlx").size(), 1u + 3u + 48u);
    EXPECT_FALSE(shell.app->document->isModified());
    // The file joins the recent entries at once.
    bool listed = false;
    // Looks at the actions directly, without sending the menu's aboutToShow first, so the entry
    // must have been set by the save itself.
    for (QAction* a : w.findChildren<QAction*>()) listed = listed || a->text() == QStringLiteral("&1 /s/ann.tlx");
    EXPECT_TRUE(listed);

    w.runCommand(kCmdIndividualScores);
    ASSERT_EQ(shell.prompts->statistics.size(), 1u);
    EXPECT_EQ(shell.prompts->statistics[0].caption, "Individual Score Statistics - Ann");
    EXPECT_EQ(shell.prompts->statistics[0].fields.at(1102), "100");
    EXPECT_EQ(shell.prompts->statistics[0].fields.at(1111), "0:42");
}

}  // namespace
}  // namespace tonalis

namespace tonalis {
namespace {

// Runs the drill's engine under the context, on a fake clock and timers
// that `body` moves on.
template <class Body>
void InVirtualTime(const DrillKindHooks& hooks, DrillContext& ctx, Body body) {
    testing::FakeTime time;
    testing::RecordingSurface surface;
    // Copies the context field by field and swaps in the fake clock. The settings, sound, prompts,
    // recorder and the rest remain those of the caller, so results still reach the program's own
    // recorder and prompts.
    DrillContext c{ctx.settings, ctx.shared,  time,         ctx.sound,  ctx.prompts,
                   ctx.recorder, ctx.options, ctx.observer, ctx.planner};
    DrillEngine engine(hooks, c, surface, time);
    // Connected before initDialog() so that no timer the engine starts can fire unheard. After
    // this, time passes only when the body calls advance(), which delivers the timers that are due
    // straight to the engine.
    time.setSink([&](int id) { engine.onTimer(id); });
    engine.initDialog();
    body(engine, time);
}

// Two fluency minutes of the Treble Clef in virtual time, through the
// program's own set-up: one answer a second, every `wrongEvery`th wrong.
TEST(FluencyFlow, AMinuteUnderFixedSettingsIsScoredComparedAndKeptWithTheUsersSettingsUntouched) {
    // Runs a good minute and a poor one through RunFluencyTest and follows the results into the
    // result message, the ranking, the store, the history and the Progress window's chart, with
    // the user's own settings compared before and after.
    ScopedDataHome data;
    Shell shell;
    shell.start();
    Settings& user = shell.app->settings;
    // These values differ from the fixed ones checked inside the runner, so a minute that used the
    // user's settings, or wrote its own back into them, would be noticed.
    user.Range = 2;
    user.ErrorPauseSeconds = 2;
    user.FlashPauseSeconds = 3;
    user.DrillItemCount = 20;
    const Settings before = user;
    shell.app->doc.StudentName() = "Bea";
    // One name is enough for two minutes, since the second earns no place and must not ask.
    shell.prompts->names = {std::string("Bea")};
    // A profile that cannot be written: the place is kept in memory and the
    // user told once.
    shell.store->flushFailure = "The disk is full.";
    const std::size_t messagesBefore = shell.prompts->messages.size();

    struct Minute {
        int wrongEvery;
        const char* comparison;
        bool ranked;  // asks a name and takes a place
    };
    // With every 10th answer wrong, 60 answers hold 6 wrong and 54 right, hence the best of 54.0.
    // With every 2nd wrong, 30 are right, and 54 less 30 gives the "24.0 fewer" of the second
    // message.
    for (const Minute& m : {Minute{10, "This is your first fluency test", true},
                            Minute{2, "Your best is 54.0. 24.0 fewer than last time.", false}}) {
        SCOPED_TRACE(m.wrongEvery);
        const std::size_t names = shell.prompts->nameInitials.size();
        int answered = 0;
        // The callback takes the place of the drill dialog. It is handed a context with the
        // minute's settings in it, and RunFluencyTest goes on to score the run once it returns.
        RunFluencyTest(DrillKind::TrebleClef, *shell.app, [&](const DrillKindHooks& hooks, DrillContext& ctx) {
            EXPECT_EQ(ctx.settings.Range, 0);
            EXPECT_EQ(ctx.settings.ErrorPauseSeconds, 0);
            EXPECT_EQ(ctx.settings.FlashPauseSeconds, 0);
            EXPECT_EQ(ctx.settings.DrillTimeSeconds, 60);
            InVirtualTime(hooks, ctx, [&](DrillEngine& engine, testing::FakeTime& time) {
                engine.start(7);
                // The bound of 1000 ends the loop even if the engine never became idle, so a
                // broken time limit fails the count below instead of hanging the test.
                for (int k = 1; engine.state() != DrillState::Idle && k < 1000; ++k) {
                    time.advance(1000);
                    // The minute can run out inside advance(), and an answer submitted after that
                    // would be counted in answered although the run is over.
                    if (engine.state() == DrillState::Idle) break;
                    // Answers are slots 0 to 6 for the letters A to G. The next slot is always a
                    // wrong answer, and the remainder brings G, slot 6, round to A, slot 0.
                    const int slot = engine.expectedAnswer() - 'A';
                    engine.submit(Answer::Slot(k % m.wrongEvery == 0 ? (slot + 1) % 7 : slot));
                    ++answered;
                }
            });
        });
        // One answer a second gives about 60; the tolerance of 1 allows for the second in which
        // the minute ends.
        EXPECT_NEAR(answered, 60, 1);
        ASSERT_FALSE(shell.prompts->results.empty());
        EXPECT_EQ(shell.prompts->results.back().message, kFluencyResultTitle);
        EXPECT_NE(shell.prompts->results.back().second.find(m.comparison), std::string::npos)
            << shell.prompts->results.back().second;
        // The poor minute must leave the number of name questions as it was, since nobody is asked
        // for a name without a place.
        EXPECT_EQ(shell.prompts->nameInitials.size(), names + (m.ranked ? 1 : 0));
    }
    // Just one message after two minutes, although the store still refused to flush during the
    // second.
    ASSERT_EQ(shell.prompts->messages.size(), messagesBefore + 1);
    EXPECT_NE(shell.prompts->messages.back().find("The disk is full."), std::string::npos);
    shell.store->flushFailure.clear();
    FluencyTable table;
    // Reads the table back from the store itself, so the place must have been written there even
    // though flushing failed.
    LoadFluency(*shell.store, DrillKind::TrebleClef, table);
    EXPECT_EQ(table.rows[0].name, "Bea");
    EXPECT_GE(table.rows[0].percent, 90);
    EXPECT_TRUE(table.rows[1].empty());  // half right earns no place
    EXPECT_EQ(shell.app->doc.StudentName(), "Bea");

    EXPECT_EQ(user.Range, before.Range);
    EXPECT_EQ(user.ErrorPauseSeconds, before.ErrorPauseSeconds);
    EXPECT_EQ(user.FlashPauseSeconds, before.FlashPauseSeconds);
    EXPECT_EQ(user.DrillItemCount, before.DrillItemCount);
    EXPECT_EQ(user.DrillTimeSeconds, before.DrillTimeSeconds);

    // The Progress window charts both tests with the best of them.
    shell.window->runCommand(kCmdProgress);
    ProgressWindow* progress = shell.window->progressWindow();
    ASSERT_NE(progress, nullptr);
    progress->selectDrill(DrillKind::TrebleClef);
    // The same chart pointer is used after the drill is changed below, so selectDrill() has to
    // refill this chart and not replace it.
    const RunChart* chart = progress->fluencyChart();
    ASSERT_EQ(chart->values().size(), 2u);
    // Values are in the order the tests were taken, so the good minute comes first and is also the
    // best.
    EXPECT_GT(chart->values()[0], chart->values()[1]);
    EXPECT_EQ(chart->best(), chart->values()[0]);
    // No test was taken for this drill, so both the points and the best value must go when it is
    // selected.
    progress->selectDrill(DrillKind::BassClef);
    EXPECT_TRUE(chart->values().empty());
    EXPECT_FALSE(chart->best());
    progress->close();
}

// The menu runs the last drill used (the first of the menu before any); the
// Progress window's button runs the drill it shows. Each opens the drill's
// dialog under the minute's settings.
TEST(FluencyFlow, TheMenuAndTheProgressButtonOpenTheirDrillsDialog) {
    ScopedDataHome data;
    Shell shell;
    MainWindow& w = shell.start();
    std::vector<DrillKind> opened;
    // To be called before each command that opens a drill: the command blocks in the dialog's own
    // event loop, which is where this zero timer fires. It notes the dialog's drill and presses
    // Done, so that the command returns. Each call serves one dialog.
    const auto closeTheDialog = [&] {
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<DrillDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            opened.push_back(d->engine().kind().kind());
            static_cast<QPushButton*>(d->control(kDoneButton))->click();
        });
    };
    closeTheDialog();
    w.runCommand(kCmdFluencyTest);
    closeTheDialog();
    // Makes Bass Clef the last drill used, so the next fluency command has to follow it and no
    // longer take the menu's first.
    w.runCommand(kCmdBassClef);
    closeTheDialog();
    w.runCommand(kCmdFluencyTest);

    // Needs no timer, as the Progress window is not modal and the command returns with it open.
    w.runCommand(kCmdProgress);
    ASSERT_NE(w.progressWindow(), nullptr);
    w.progressWindow()->selectDrill(DrillKind::AltoClef);
    closeTheDialog();
    w.progressWindow()->fluencyButton()->click();
    EXPECT_EQ(opened, (std::vector<DrillKind>{DrillKind::TrebleClef, DrillKind::BassClef, DrillKind::BassClef,
                                              DrillKind::AltoClef}));
    w.progressWindow()->close();
}

TEST(OptionsFlow, OkStoresTheSettingsAndRedocksTheToolbar) {
    Shell shell;
    MainWindow& w = shell.start();
    EXPECT_TRUE(w.action(kCmdOptions)->isEnabled());
    // The sheet takes its copies when it opens; OK hands them back.
    shell.app->settings.ToolbarAlign = 2;
    // Stands for the user: it is called with the open sheet, and true means OK. The cancel test
    // returns false from the same hook.
    shell.prompts->onSheet = [](OptionsSheet& sheet) {
        EXPECT_EQ(sheet.size(), 13u);  // the nine, then MIDI Input, Microphone, Instruments and Content
        return true;
    };
    shell.store->writes.clear();
    w.runCommand(kCmdOptions);
    EXPECT_EQ(shell.prompts->sheetRuns, 1);
    EXPECT_EQ(w.toolBarArea(w.toolBar()), Qt::LeftToolBarArea);
    // The -1 is what the read gives if the key is absent, so 2 proves that the value was written.
    EXPECT_EQ(shell.store->readInteger("Settings", "ToolbarAlign", -1), 2);
    EXPECT_GT(shell.store->flushes, 0);
}

// OK writes the daily goal where the status bar reads it, and only a change.
TEST(OptionsFlow, OkWritesAChangedDailyGoalToThePracticeSection) {
    Shell shell;
    MainWindow& w = shell.start();
    shell.prompts->onSheet = [](OptionsSheet&) { return true; };
    shell.app->settings.DailyGoal = 20;
    w.runCommand(kCmdOptions);
    EXPECT_EQ(shell.store->readInteger("Practice", "DailyGoal", -1), 20);
    EXPECT_EQ(shell.app->history.practiceStatus().goalMinutes, 20);
    // Drops the writes of the first OK, so the loop below looks only at the second, where the goal
    // is still 20 and its key must not appear.
    shell.store->writes.clear();
    w.runCommand(kCmdOptions);
    for (const auto& write : shell.store->writes) EXPECT_EQ(write.find("DailyGoal"), std::string::npos) << write;
}

TEST(OptionsFlow, CancelWritesNothing) {
    Shell shell;
    MainWindow& w = shell.start();
    shell.prompts->onSheet = [](OptionsSheet&) { return false; };
    // Clears what startup may have written, so that the list shows the command's writes alone.
    shell.store->writes.clear();
    w.runCommand(kCmdOptions);
    EXPECT_EQ(shell.prompts->sheetRuns, 1);
    EXPECT_TRUE(shell.store->writes.empty());
}

// The classroom in virtual time, through the program's own set-up: the
// teacher saves an assignment behind the options lock, a student opens it
// and makes two attempts, a third is refused, a hand-edited line shows in
// the teacher's report, and the profile's settings never change.
TEST(ClassroomFlow, SaveAnAssignmentAttemptItTwiceAndReportTheClass) {
    ScopedDataHome data;
    QTemporaryDir classDir;
    const std::string folder = classDir.path().toStdString();
    Shell shell;
    shell.start();
    AppServices& app = *shell.app;
    ScriptedPrompts& prompts = *shell.prompts;
    // With the lock on, saving an assignment asks for the password whose hash is stored on the
    // next line.
    app.settings.SecurityCheck = 1;
    app.settings.SecurityCode = *PasswordHasher(1000).hash("clef");
    // A content setting that is easy to trace: it must turn up in the saved file and again in the
    // settings each attempt runs under.
    app.settings.Content["TrebleClef"].Key = 10;
    app.settings.DrillItemCount = 20;
    const Settings before = app.settings;

    // The teacher: a wrong password saves nothing; the right one opens the dialog.
    prompts.passwords = {std::string("treble")};
    SaveAssignmentCommand(app, DrillKind::TrebleClef);
    // No initial values were recorded, so the assignment dialog was never reached with the wrong
    // password.
    EXPECT_TRUE(prompts.assignmentInitials.empty());
    prompts.passwords = {std::string("clef")};
    // Plays the teacher's dialog: it receives the assignment as proposed from the settings and
    // returns the edited one. The short run of 6 items replaces the user's 20, and the limit of 2
    // attempts is what the refusal further down depends on.
    prompts.onAssignment = [](Assignment a) {
        a.title = "Week 3";
        a.items = 6;
        a.passPercent = 70;
        a.attempts = 2;
        return std::optional(a);
    };
    const std::string assignmentPath = folder + "/Week 3.tlxa";
    prompts.files = {assignmentPath};
    SaveAssignmentCommand(app, DrillKind::TrebleClef);
    ASSERT_EQ(prompts.assignmentInitials.size(), 1u);
    // The name offered in the file dialog is made from the title just entered, with the assignment
    // extension added.
    EXPECT_EQ(prompts.fileRequests.back().initialName, "Week 3.tlxa");
    const auto saved = ReadAssignment(*ReadSmallFile(assignmentPath, 1 << 16));
    ASSERT_TRUE(saved.assignment);
    EXPECT_EQ(saved.assignment->content.Key, 10);
    EXPECT_EQ(saved.assignment->items, 6);

    // Ann, with her score file in the class folder; Bob has not started.
    app.doc.StudentName() = "Ann";
    app.doc.path = folder + "/ann.tlx";
    // Bob has a score file in the class folder but no results, which must give him a row with 0
    // attempts in the report rather than leave him out.
    ScoreRecord bob;
    bob.StudentName = "Bob";
    const std::vector<std::uint8_t> bobBytes = EncodeScoreFile(bob);
    ASSERT_TRUE(ReplaceFile(folder + "/bob.tlx", std::string(bobBytes.begin(), bobBytes.end())).ok());

    std::vector<std::optional<std::string>> titles;
    int runs = 0;
    // The two callbacks stand for the window: the first runs the drill, the second sets the title,
    // which gets the assignment's name at the start and an empty optional at the end.
    const AssignmentRunner runner{
        [&](const DrillKindHooks& hooks, DrillContext& ctx) {
            ++runs;
            EXPECT_EQ(ctx.settings.DrillItemCount, 6);
            EXPECT_EQ(ContentOf(ctx.settings, "TrebleClef").Key, 10);
            EXPECT_EQ(ctx.planner, nullptr);
            // Two attempts in the one dialog: all right, then every other one wrong.
            InVirtualTime(hooks, ctx, [&](DrillEngine& engine, testing::FakeTime& time) {
                // In the first attempt 0 means no wrong answers, and the test of wrongEvery below
                // must come before the remainder to avoid dividing by zero. In the second, answers
                // 2, 4 and 6 are wrong, so 3 of 6 are right: 50 percent, under the pass mark of
                // 70.
                for (const int wrongEvery : {0, 2}) {
                    engine.start(11);
                    for (int k = 1; engine.state() != DrillState::Idle && k < 100; ++k) {
                        time.advance(700);
                        const int slot = engine.expectedAnswer() - 'A';
                        engine.submit(Answer::Slot(wrongEvery && k % wrongEvery == 0 ? (slot + 1) % 7 : slot));
                    }
                }
            });
        },
        [&](const std::optional<std::string>& title) { titles.push_back(title); }};
    OpenAssignment(app, assignmentPath, runner);
    // One call of the runner covers both attempts, because they are made in the same dialog.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(titles, (std::vector<std::optional<std::string>>{"Week 3", std::nullopt}));
    ASSERT_EQ(prompts.results.size(), 2u);
    EXPECT_NE(prompts.results[0].second.find("Pass mark of 70% reached."), std::string::npos);
    EXPECT_NE(prompts.results[1].second.find("Pass mark of 70% not reached."), std::string::npos);
    EXPECT_EQ(app.settings.DrillItemCount, before.DrillItemCount);
    EXPECT_EQ(app.settings.Content, before.Content);
    ASSERT_NE(app.history.database(), nullptr);
    EXPECT_EQ(app.history.database()->students(), Strings{"Ann"}) << "the runs are kept under their student";

    // Every attempt used: a third is refused before the drill.
    const std::string resultsPath = folder + "/Ann - Week 3.tlxr";
    OpenAssignment(app, assignmentPath, runner);
    // Still 1, so the refusal came before the runner was called again.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(prompts.messages.back(), "Every attempt this assignment allows (2) has been made.");

    // Ann makes her failed attempt a pass by hand.
    std::string results = *ReadSmallFile(resultsPath, 1 << 20);
    // Searching from the end finds the second attempt, the failed one.
    const auto at = results.rfind("\"passed\":false");
    ASSERT_NE(at, std::string::npos);
    // Old and new text are both 14 characters long, thanks to the space after true, which JSON
    // permits between tokens. The file keeps its length and still parses, so the report has the
    // changed value alone to notice.
    results.replace(at, 14, "\"passed\":true ");
    ASSERT_TRUE(ReplaceFile(resultsPath, results).ok());

    prompts.files = {folder};
    ClassReportCommand(app);
    ASSERT_EQ(prompts.reports.size(), 1u);
    const ClassReport& report = prompts.reports[0];
    EXPECT_EQ(prompts.fileRequests.back().mode, FileDialogMode::Folder);
    EXPECT_TRUE(report.problems.empty());
    ASSERT_EQ(report.rows.size(), 2u);
    // The first attempt reached 100 percent, so Ann passes with or without the edited line. The
    // edit shows only in altered, and her two attempts both stay in the count.
    const ReportRow& ann = report.rows[0];
    EXPECT_EQ(ann.student, "Ann");
    EXPECT_EQ(ann.assignment, "Week 3");
    EXPECT_EQ(ann.attempts, 2);
    EXPECT_EQ(ann.bestPercent, 100);
    EXPECT_TRUE(ann.passed);
    EXPECT_TRUE(ann.altered);
    EXPECT_FALSE(ann.unchecked);
    EXPECT_EQ(report.rows[1].student, "Bob");
    EXPECT_EQ(report.rows[1].attempts, 0);
    EXPECT_EQ(report.busiestDrill(), "TrebleClef");
    int answers = 0;
    for (const ItemTally& t : report.items.at("TrebleClef")) answers += t.answers;
    // Two attempts of 6 items each; Bob adds none.
    EXPECT_EQ(answers, 12);
}

// The report window offscreen: its table, the files it could not use, and
// the CSV and PDF it saves through the file dialog.
TEST(ClassroomFlow, TheReportWindowShowsTheTableAndSavesCsvAndPdf) {
    QTemporaryDir out;
    ClassReport report;
    // The second row has an empty name and no attempts, for the "(no name)" text in the table. The
    // first supplies the shown forms: 90 becomes "90%", the time is cut to its date "2027-01-21",
    // and the two true flags become "yes" and "altered".
    report.rows = {{"Ann", "Week 3", "0123456789abcdef", 2, 90, "2027-01-21T10:00:00Z", true, true, false},
                   {"", "Week 3", "0123456789abcdef", 0, 0, "", false, false, false}};
    report.problems = {{"photo.tlxr", "not a results file"}};
    report.items["TrebleClef"] = {{"E4 treble", 10, 4}, {"F4 treble", 6, 0}};
    ScriptedPrompts prompts;
    const std::string csv = out.filePath(QStringLiteral("class.csv")).toStdString();
    const std::string pdf = out.filePath(QStringLiteral("class.pdf")).toStdString();
    // Taken in this order by the two save dialogs, so the CSV button has to be found and pressed
    // before the PDF one.
    prompts.files = {csv, pdf};
    QStringList cells, problems;
    // Queued before the dialog is opened, and run by the dialog's own event loop. It reads the
    // table first, then saves both files, and presses Close last, since that ends the loop and
    // lets RunClassReportDialog return.
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        auto* table = d->findChild<QTableWidget*>(QStringLiteral("reportTable"));
        ASSERT_NE(table, nullptr);
        for (int c = 0; c < table->columnCount(); ++c) cells << table->item(0, c)->text();
        cells << table->item(1, 0)->text();
        auto* list = d->findChild<QListWidget*>(QStringLiteral("reportProblems"));
        // If the list is missing, problems stays empty and the comparison after the dialog fails,
        // without a null pointer being used here.
        for (int i = 0; list && i < list->count(); ++i) problems << list->item(i)->text();
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (const QString t = b->text().remove(QLatin1Char('&'));
                t.contains(QLatin1String("CSV")) || t.contains(QLatin1String("PDF")))
                b->click();
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Close")) b->click();
    });
    Settings settings;
    // No Shell loads a profile in this test, so the settings are prepared directly.
    ApplyStartupSettings(settings);
    RunClassReportDialog(report, settings, prompts, nullptr);
    EXPECT_EQ(cells, (QStringList{"Ann", "Week 3", "90%", "2", "2027-01-21", "yes", "altered", "(no name)"}));
    EXPECT_EQ(problems, QStringList{"photo.tlxr: not a results file"});
    EXPECT_EQ(ReadSmallFile(csv, 1 << 16), ClassReportCsv(report));
    const auto pdfBytes = ReadSmallFile(pdf, 1 << 24);
    ASSERT_TRUE(pdfBytes);
    // PDF files begin with this signature; the text comparison is left to the CSV, whose bytes are
    // fully determined by the report.
    EXPECT_EQ(pdfBytes->substr(0, 5), "%PDF-");
    EXPECT_TRUE(prompts.messages.empty());
}

// Print without its module (a partial install) says so and prints nothing.
TEST(ClassroomFlow, PrintWithoutThePrintModuleSaysPrintingIsNotAvailable) {
    QTemporaryDir dir;
    ClassReport report;
    report.rows = {{"Ann", "Week 3", "0123456789abcdef", 1, 90, "2027-01-21T10:00:00Z", true, false, false}};
    ScriptedPrompts prompts;
    QTimer::singleShot(0, [] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text().remove(QLatin1Char('&')) == QLatin1String("Print...")) b->click();
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Close")) b->click();
    });
    Settings settings;
    ApplyStartupSettings(settings);
    // The last argument lists where to look for the print module. It names a file in a fresh,
    // empty folder, so loading must fail whatever is installed on the machine.
    RunClassReportDialog(report, settings, prompts, nullptr,
                         {dir.filePath(QStringLiteral("tonalis-print.so")).toStdString()});
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].find("print module could not be loaded"), std::string::npos) << prompts.messages[0];
}

// A path with letters beyond ASCII (a teacher's "Klasse Müller") shows in
// every classroom message that names it as the file system spells it.
TEST(ClassroomFlow, MessagesShowPathsWithTheirOwnLetters) {
    ScopedDataHome data;
    QTemporaryDir dir;
    // Folders that do not exist, so that every write and read fails.
    const std::string missing = dir.path().toStdString() + "/zoë/Klasse Müller/";
    Shell shell;
    shell.start();
    AppServices& app = *shell.app;
    ScriptedPrompts& prompts = *shell.prompts;
    // Accepts the proposed assignment unchanged, so that saving gets as far as writing the file.
    prompts.onAssignment = [](Assignment a) { return std::optional(a); };
    ClassReport report;
    report.rows = {{"Ann", "Week 3", "0123456789abcdef", 1, 90, "2027-01-21T10:00:00Z", true, false, false}};
    // Each case pairs a path that cannot be used with the action that runs into it. The action
    // receives the path as an argument and has to cause exactly one message. Opening needs no real
    // callbacks, since the file cannot be read and no drill is reached.
    const struct {
        const char* what;
        std::string path;
        std::function<void(const std::string&)> fail;
    } cases[] = {
        {"Save Assignment", missing + "Woche 3.tlxa",
         [&](const std::string& path) {
             prompts.files = {path};
             SaveAssignmentCommand(app, DrillKind::TrebleClef);
         }},
        {"Open Assignment", missing + "Woche 3.tlxa", [&](const std::string& path) { OpenAssignment(app, path, {}); }},
        {"the report's CSV", missing + "Klassenbericht.csv",
         [&](const std::string& path) {
             prompts.files = {path};
             // Queued before the report dialog blocks, like the timers above; Close is pressed
             // even though the save has failed.
             QTimer::singleShot(0, [] {
                 QWidget* d = QApplication::activeModalWidget();
                 ASSERT_NE(d, nullptr);
                 for (QPushButton* b : d->findChildren<QPushButton*>())
                     if (b->text().remove(QLatin1Char('&')).contains(QLatin1String("CSV"))) b->click();
                 for (QPushButton* b : d->findChildren<QPushButton*>())
                     if (b->text() == QLatin1String("Close")) b->click();
             });
             RunClassReportDialog(report, app.settings, prompts, nullptr);
         }},
    };
    for (const auto& c : cases) {
        prompts.messages.clear();
        c.fail(c.path);
        ASSERT_EQ(prompts.messages.size(), 1u) << c.what;
        // Both sides are compared as QString: the message through FromProfileText, the path from
        // UTF-8. A message that had lost or doubled the bytes of ë or ü on the way would no longer
        // contain the path.
        EXPECT_TRUE(FromProfileText(prompts.messages[0]).contains(QString::fromStdString(c.path)))
            << c.what << ": " << prompts.messages[0];
    }
}

// An assignment handed over by a file manager opens its drill's dialog
// under the assignment's title, which goes when the dialog closes.
TEST(ClassroomFlow, AnAssignmentFileOpenedByNameRunsItsDrillUnderItsTitle) {
    ScopedDataHome data;
    QTemporaryDir dir;
    // Built by hand and written to disk, so the test needs no teacher's dialog and covers opening
    // alone.
    Assignment a;
    a.id = "0123456789abcdef";
    a.title = "Week 4";
    a.drill = DrillKind::BassClef;
    a.key = std::string(64, 'd');
    const std::string path = dir.filePath(QStringLiteral("week4.tlxa")).toStdString();
    ASSERT_TRUE(ReplaceFile(path, WriteAssignment(a)).ok());
    Shell shell;
    MainWindow& w = shell.start();
    QString titleWhileOpen;
    // Optional, so a dialog that never opened is told apart from one that opened with the wrong
    // drill.
    std::optional<DrillKind> opened;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<DrillDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        opened = d->engine().kind().kind();
        // Read before Done is pressed, because the assignment's title is gone once the dialog has
        // closed.
        titleWhileOpen = w.windowTitle();
        static_cast<QPushButton*>(d->control(kDoneButton))->click();
    });
    // Returns only after the timer above has closed the drill, so the title checked afterwards is
    // the restored one.
    w.openFile(path);
    EXPECT_EQ(opened, DrillKind::BassClef);
    EXPECT_EQ(titleWhileOpen, QStringLiteral("Week 4 - Tonalis Music Drills"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled - Tonalis Music Drills"));
    EXPECT_TRUE(shell.prompts->messages.empty());
}

}  // namespace
}  // namespace tonalis
