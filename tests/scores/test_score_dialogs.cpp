/*
 * Drives the name entry box, the statistics dialog and the top ten sheet as live Qt widgets, by
 * keys and mouse clicks, and checks what they show and return. Where a call blocks in a modal
 * loop, the test first queues a script with WhenModal; the script runs inside that loop, acts on
 * the dialog and leaves its findings in captured locals, which are checked after the call returns.
 * Other tests build a dialog, show it without blocking and query it directly. The last test
 * measures label texts against their boxes with the metrics of the font in use.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "../support/Fakes.h"
#include "app/QtPrompts.h"
#include "resources/DialogBuilder.h"
#include "scores/ScoreLayouts.h"
#include "scores/ScoreTables.h"
#include "scores/ui/ScoreDialogWidgets.h"
#include "scores/ui/ScoreDialogs.h"

namespace tonalis {
namespace {

using testing::ScriptedPrompts;

// A null pointer or a widget of another class gives a marker text, so a wrong id shows up as a
// failed comparison instead of a crash.
QString LabelText(QWidget* w) {
    auto* label = qobject_cast<QLabel*>(w);
    return label ? label->text() : QStringLiteral("<not a label>");
}

// Runs `script` on the modal dialog of type D once it is up.
template <typename D>
void WhenModal(std::function<void(D&)> script) {
    // The zero timer fires once an event loop runs, which here is the one the modal dialog starts.
    // WhenModal must therefore be called before the blocking call. The script itself is copied
    // into the timer's lambda, but whatever it captures by reference has to live until it has run.
    QTimer::singleShot(0, [script] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        // ASSERT_NE returns from this lambda alone, not from the test that queued it, so tests
        // also record in a local that their script ran.
        ASSERT_NE(d, nullptr) << "no modal dialog";
        // The offscreen platform activates windows late; a user's keys would
        // reach the dialog they just saw open.
        QApplication::setActiveWindow(d);
        script(*d);
        // A script that left the dialog open closes it, so the test goes on.
        if (d->isVisible()) d->done(QDialog::Rejected);
    });
}

// Keys go where a user's keys go: to the widget holding the focus.
void Press(Qt::Key key) {
    // QApplication::focusWidget() is null as long as no window of the program is active. In
    // scripts WhenModal has activated the dialog beforehand.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key);
}
// Sends one key click per character, which suits the plain ASCII names of the scripts; TypeInto is
// there for characters such as U+0141. If the box's text is selected, the first character replaces
// all of it.
void Type(const QString& text) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, text);
}

// Typing of any character, as a keyboard layout that has it would send it.
void TypeInto(QWidget* target, const QString& text) {
    // A line edit inserts the text an event carries, so the key code can stay unknown. sendEvent
    // delivers before it returns, which lets both events live on the stack.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// ---- Name entry -------------------------------------------------------------

TEST(NameEntryDialog, OpensWithTheNameSelectedInTheFocusedBox) {
    ScriptedPrompts prompts;
    // The owner is declared before the dialog so that it is destroyed after it. In the reverse
    // order the owner, as parent, would try to delete a dialog that lives on the stack.
    QWidget owner;
    owner.setGeometry(100, 80, 600, 400);
    owner.show();
    NameEntryDialog dialog("Ann Lee", prompts, &owner);
    dialog.show();
    EXPECT_EQ(dialog.edit()->text(), "Ann Lee");
    EXPECT_EQ(dialog.edit()->selectedText(), "Ann Lee");
    // This asks the dialog for its own focus child, which is set even if the platform has not made
    // the window active; QApplication::focusWidget() would depend on that.
    EXPECT_EQ(dialog.focusWidget(), dialog.edit());
    EXPECT_TRUE(dialog.okButton()->isDefault());
    EXPECT_EQ(dialog.objectName(), "");
    EXPECT_EQ(dialog.edit()->objectName(), "id1097");
    // A title bar without text or close box, centred over the owner.
    EXPECT_EQ(dialog.windowTitle(), "");
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The Manhattan length adds the offsets of both axes, so 2 leaves room for one pixel of
    // integer rounding on each.
    EXPECT_LE((dialog.geometry().center() - owner.geometry().center()).manhattanLength(), 2);
    // Wide enough for the program's name in the title bar, the box and OK
    // along with it.
    QApplication::setApplicationDisplayName(QStringLiteral("Tonalis Music Drills"));
    // Built after the display name is set, because the width is expected to allow for it. The name
    // is application-wide and stays set after this test ends.
    NameEntryDialog named("", prompts);
    EXPECT_GE(named.width(), NameEntryTitleWidth());
    // An equal gap to the right of OK in both dialogs shows that the button keeps its margin to
    // the edge, whatever width the title asks for.
    EXPECT_EQ(named.width() - named.okButton()->geometry().right(),
              dialog.width() - dialog.okButton()->geometry().right());
    // In the layout the box ends at 36 + 104 = 140 and OK at 104 + 36 = 140, so their right edges
    // are flush and have to remain so in a widened dialog.
    EXPECT_EQ(named.edit()->geometry().right(), named.okButton()->geometry().right());
}

TEST(NameEntryDialog, EmptyOkAsksForANameAndKeepsTheFocusInTheBox) {
    ScriptedPrompts prompts;
    NameEntryDialog dialog("", prompts);
    dialog.show();
    // Clicking moves the focus to the button; the refusal brings it back.
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{"Please enter a name!"}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), dialog.edit());
    // entry() can be read while the dialog is still open; a refused OK must not leave it marked as
    // accepted.
    EXPECT_FALSE(dialog.entry().accepted);

    // The keys go straight to the box, since this dialog is shown but not activated and Type needs
    // an application-wide focus widget.
    QTest::keyClicks(dialog.edit(), QStringLiteral("Cy"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // The count is still 1 from the first, refused click: an OK with a name adds no message.
    EXPECT_EQ(prompts.messages.size(), 1u);
    const NameEntry e = dialog.entry();
    EXPECT_TRUE(e.accepted);
    EXPECT_EQ(e.name, "Cy");
}

TEST(NameEntryDialog, KeyboardFlowsThroughTheModalDialog) {
    struct Case {
        const char* what;
        std::string initial;
        QString typed;  // typed over the selected initial name, before the key
        Qt::Key key;
        NameEntry expected;
    } cases[] = {
        {"Enter keeps the offered name", "Ann", {}, Qt::Key_Return, {true, "Ann"}},
        {"typing replaces it", "Ann", QStringLiteral("Bob"), Qt::Key_Enter, {true, "Bob"}},
        {"Escape gives back the initial name", "Ann", QStringLiteral("Bob"), Qt::Key_Escape, {false, "Ann"}},
        {"Escape with nothing offered", "", QStringLiteral("Bob"), Qt::Key_Escape, {false, ""}},
        {"a byte beyond ASCII survives", "Zo\xEB", {}, Qt::Key_Return, {true, "Zo\xEB"}},
    };
    // Each case opens a dialog of its own. In the second, "Bob" goes over the selected "Ann" and
    // comes back accepted; in the third the same typing is dropped by Escape, which returns "Ann"
    // and accepted as false. The last checks that the single byte 0xEB survives the way into the
    // box's Unicode text and back.
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        bool focused = false;
        // Capturing locals by reference works because the modal call further down, in the same
        // scope, does not return before the script has dealt with the dialog.
        WhenModal<NameEntryDialog>([&](NameEntryDialog& d) {
            // Read before any key is sent, so it tells where the focus was when the dialog opened.
            focused = QApplication::focusWidget() == d.edit();
            if (!c.typed.isEmpty()) Type(c.typed);
            Press(c.key);
        });
        const NameEntry e = RunNameEntryDialog(c.initial, prompts, nullptr);
        EXPECT_TRUE(focused) << c.what;
        EXPECT_EQ(e.accepted, c.expected.accepted) << c.what;
        EXPECT_EQ(e.name, c.expected.name) << c.what;
        EXPECT_TRUE(prompts.messages.empty()) << c.what;
    }
}

TEST(NameEntryDialog, EnterOnAnEmptyBoxStaysOpenUntilANameIsTyped) {
    ScriptedPrompts prompts;
    bool stayedOpen = false, focusBack = false;
    WhenModal<NameEntryDialog>([&](NameEntryDialog& d) {
        Press(Qt::Key_Return);
        // Both facts have to be gathered inside the script: d is a valid reference only while the
        // modal call is running. The scripted prompts open no window of their own, so the dialog
        // itself must still be the active modal widget.
        stayedOpen = d.isVisible() && QApplication::activeModalWidget() == &d;
        focusBack = QApplication::focusWidget() == d.edit();
        Type(QStringLiteral("Dee"));
        Press(Qt::Key_Return);
    });
    const NameEntry e = RunNameEntryDialog("", prompts, nullptr);
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{"Please enter a name!"}));
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(focusBack);
    EXPECT_TRUE(e.accepted);
    EXPECT_EQ(e.name, "Dee");
}

TEST(NameEntryDialog, TheProgramsPromptsRefuseAnEmptyNameInAMessageBoxOverTheDialog) {
    QtPrompts prompts;
    QString boxText;
    bool noIcon = false, overDialog = false, focusBack = false;
    WhenModal<NameEntryDialog>([&](NameEntryDialog& d) {
        // The inner script has to be queued before Return is pressed. That key press opens the
        // message box and blocks in the box's own loop, where the inner script runs and clicks OK;
        // only then does Press return and the outer script go on.
        WhenModal<QMessageBox>([&](QMessageBox& box) {
            boxText = box.text();
            noIcon = box.icon() == QMessageBox::NoIcon && box.buttons().size() == 1;
            overDialog = box.parentWidget() == &d;
            box.button(QMessageBox::Ok)->click();
        });
        Press(Qt::Key_Return);
        QApplication::setActiveWindow(&d);  // as the closed box hands activation back
        focusBack = QApplication::focusWidget() == d.edit();
        Type(QStringLiteral("Eve"));
        Press(Qt::Key_Return);
    });
    // Blocks until the second Return closes the dialog, so both nested scripts have finished when
    // the checks below read the captured values.
    const NameEntry e = prompts.enterName("");
    EXPECT_EQ(boxText, "Please enter a name!");
    EXPECT_TRUE(noIcon);
    EXPECT_TRUE(overDialog);
    EXPECT_TRUE(focusBack);
    EXPECT_TRUE(e.accepted);
    EXPECT_EQ(e.name, "Eve");
}

// Every message box shows the program's name whole in its title bar, the
// shortest text as much as a longer one.
TEST(QtPromptsMessage, TheBoxIsAtLeastAsWideAsItsTitle) {
    QtPrompts prompts;
    for (const char* text : {"Unexpected file format.", "OK"}) {
        SCOPED_TRACE(text);
        QString title;
        int width = 0;
        // Title and width are taken while the box is up, before the click closes it. Each message
        // needs a newly queued script, as a single-shot timer fires once.
        WhenModal<QMessageBox>([&](QMessageBox& box) {
            title = box.windowTitle();
            width = box.width();
            box.button(QMessageBox::Ok)->click();
        });
        prompts.message(text, MessageIcon::Warning, MessageButtons::Ok);
        EXPECT_EQ(title, "Tonalis Music Drills");
        EXPECT_GE(width, TitleBarWidth(title));
    }
}

TEST(NameEntryDialog, RefusesCharactersANameCannotStore) {
    ScriptedPrompts prompts;
    NameEntryDialog dialog("", prompts);
    dialog.show();
    TypeInto(dialog.edit(), QString::fromUtf8("Zo\xC3\xAB \xC5\x81uk"));  // "Zoë Łuk"
    // The box drops just the character it cannot store, U+0141, and takes those after it: seven
    // characters typed, six kept.
    EXPECT_EQ(dialog.edit()->text(), QString::fromUtf8("Zo\xC3\xAB uk"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    // The two UTF-8 bytes C3 AB typed for the one letter come back as the single byte 0xEB, the
    // form in which a name is stored.
    EXPECT_EQ(dialog.entry().name, "Zo\xEB uk");
}

// ---- Individual Score Statistics ------------------------------------------

TEST(ScoreStatisticsDialog, ShowsEachTextInItsFieldUnderTheGivenCaption) {
    FieldTexts texts{"Individual Score Statistics - Ann", {}};
    // Gives each field a text made from its own id, so that two swapped fields cannot go
    // unnoticed: 1102 becomes "102" and 1111 becomes "1:11".
    for (const StatisticsRow& row : StatisticsRows()) {
        texts.fields[row.percentId] = std::to_string(row.percentId - 1000);
        texts.fields[row.timeId] = "1:" + std::to_string(row.timeId - 1100);
    }
    texts.fields[9999] = "nowhere";  // an id the dialog lacks is ignored
    ScoreStatisticsDialog dialog(texts);
    EXPECT_EQ(dialog.windowTitle(), "Individual Score Statistics - Ann");
    for (const StatisticsRow& row : StatisticsRows()) {
        EXPECT_EQ(LabelText(dialog.control(row.percentId)), QString::fromStdString(texts.fields[row.percentId]));
        EXPECT_EQ(LabelText(dialog.control(row.timeId)), QString::fromStdString(texts.fields[row.timeId]));
    }
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // 226 by 199 is the template's size in dialog units. Converting it with the base units of the
    // template's font makes the expected pixels follow whatever font the platform supplies.
    EXPECT_EQ(
        dialog.size(),
        DialogUnitsToPixels(QRect(0, 0, 226, 199), DialogBaseUnits(TemplateFont(StatisticsDialogTemplate()))).size());
}

TEST(ScoreStatisticsDialog, MissingTextsLeaveFieldsEmptyAndAnEmptyCaptionFallsBack) {
    FieldTexts texts;
    texts.fields[1102] = "55";
    ScoreStatisticsDialog dialog(texts);
    EXPECT_EQ(dialog.windowTitle(), "Individual Score Statistics");
    EXPECT_EQ(LabelText(dialog.control(1102)), "55");
    // 1102 and 1111 are the percent and time of the same row, so a row may be filled on one side
    // only.
    EXPECT_EQ(LabelText(dialog.control(1111)), "");
}

TEST(ScoreStatisticsDialog, OkAndEscapeCloseTheModalDialog) {
    for (const bool byOk : {true, false}) {
        bool seen = false;
        QString title;
        WhenModal<ScoreStatisticsDialog>([&](ScoreStatisticsDialog& d) {
            seen = true;
            title = d.windowTitle();
            // Id 1 is the OK button in the statistics layout. Escape instead goes through the
            // focus, like a user's key.
            if (byOk)
                QTest::mouseClick(static_cast<QPushButton*>(d.control(1)), Qt::LeftButton);
            else
                Press(Qt::Key_Escape);
            // Must be checked inside the script: WhenModal closes a dialog left open, and the
            // modal call would then return normally even if the button or key had done nothing.
            EXPECT_FALSE(d.isVisible()) << (byOk ? "OK" : "Escape");
        });
        RunScoreStatisticsDialog({"Individual Score Statistics", {{1102, "100"}}}, nullptr);
        EXPECT_TRUE(seen);
        EXPECT_EQ(title, "Individual Score Statistics");
    }
}

// ---- Top Ten Scores ---------------------------------------------------------

std::vector<FieldTexts> AllPages() {
    // Makes one page for each drill in tab order, with a placeholder time and an empty name in all
    // ten ranks. Ranks count from 1, not 0. The vector is returned by value, so a test can
    // overwrite single fields for itself.
    std::vector<FieldTexts> pages;
    for (const TopTenPageRow& p : TopTenPages()) {
        FieldTexts page{std::string(p.caption), {}};
        for (int k = 1; k <= 10; ++k) {
            page.fields[TopTenTimeId(k)] = "- - : - -";
            page.fields[TopTenNameId(k)] = "";
        }
        pages.push_back(page);
    }
    return pages;
}

TEST(TopTenSheet, TwelveTabsInOrderWithOkAndCancelOnly) {
    std::vector<FieldTexts> pages = AllPages();
    // Index 3 is Alto Clef because the sheet puts Grand Staff at index 2. The statistics dialog
    // orders its rows differently, with Alto Clef at index 2.
    pages[3].fields[TopTenTimeId(1)] = "0:42";
    pages[3].fields[TopTenNameId(1)] = "Ann";
    pages[3].fields[TopTenTimeId(2)] = "1:15";
    pages[3].fields[TopTenNameId(2)] = "<b>Bo</b> & Co";
    TopTenSheet sheet(pages);
    EXPECT_EQ(sheet.windowTitle(), "Top Ten Scores");
    ASSERT_EQ(sheet.tabs()->count(), 12);
    // fromLatin1 gets a bare pointer and reads up to a zero byte, so each caption in the table has
    // to be zero-terminated.
    for (int p = 0; p < 12; ++p)
        EXPECT_EQ(sheet.tabs()->tabText(p),
                  QString::fromLatin1(TopTenPages()[static_cast<std::size_t>(p)].caption.data()));
    EXPECT_EQ(sheet.tabs()->tabText(3), "Alto Clef");
    EXPECT_EQ(sheet.tabs()->currentIndex(), 0);

    // findChildren searches the whole tree, so an extra button on a page would turn up here as
    // well. Sorting makes the comparison independent of the order in which the buttons were
    // created.
    QStringList buttons;
    for (const QPushButton* b : sheet.findChildren<QPushButton*>()) buttons << b->text();
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")}));
    EXPECT_TRUE(sheet.okButton()->isDefault());

    TopTenPage* alto = sheet.page(3);
    ASSERT_NE(alto, nullptr);
    EXPECT_EQ(LabelText(alto->control(TopTenTimeId(1))), "0:42");
    EXPECT_EQ(LabelText(alto->control(TopTenNameId(1))), "Ann");
    EXPECT_EQ(LabelText(alto->control(TopTenNameId(2))), "<b>Bo</b> & Co");
    // A typed name is text, never markup.
    EXPECT_EQ(static_cast<QLabel*>(alto->control(TopTenNameId(2)))->textFormat(), Qt::PlainText);
    // The pages share the same ids, so these two checks show that a text stays in its own rank and
    // on its own page: rank 10 keeps its placeholder and page 0 has no "Ann".
    EXPECT_EQ(LabelText(alto->control(TopTenTimeId(10))), "- - : - -");
    EXPECT_EQ(LabelText(sheet.page(0)->control(TopTenNameId(1))), "");
    // Each page has the size of its layout.
    EXPECT_EQ(alto->size(),
              DialogUnitsToPixels(QRect(0, 0, 208, 167), DialogBaseUnits(TemplateFont(TopTenPageTemplate()))).size());
}

// Every caption shows whole, with no scrolling, on a 1024 x 768 screen.
TEST(TopTenSheet, EveryTabShowsWholeWithinA1024WideScreen) {
    TopTenSheet sheet(AllPages());
    sheet.show();
    const QTabBar* bar = sheet.tabs()->tabBar();
    EXPECT_LE(sheet.frameGeometry().width(), 1024);
    // A tab bar that scrolls has tabs reaching outside its own rectangle, and one that shortens
    // captions has tabs narrower than their text. The two checks rule out one each.
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        EXPECT_TRUE(bar->rect().contains(tab)) << i;
        EXPECT_GE(tab.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i))) << i;
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages both ways, wrapping round, with
// the focus on OK as the sheet opens.
TEST(TopTenSheet, CtrlTabTurnsThePagesBothWaysFromOk) {
    TopTenSheet sheet(AllPages());
    sheet.show();
    // Without an active window the application has no focus widget, and the key clicks below would
    // have no target.
    QApplication::setActiveWindow(&sheet);
    ASSERT_EQ(QApplication::focusWidget(), sheet.okButton());
    // The steps build on each other, starting from page 0: back wraps to 11, forward wraps to 0,
    // forward goes to 1, back returns to 0. Backward is sent both as Backtab and as Tab with
    // Shift, since either form may arrive.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[] = {
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 11},
        {Qt::Key_Tab, Qt::ControlModifier, 0},
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 0},
    };
    for (const auto& s : steps) {
        // The focus widget is looked up anew for each step, because turning a page may move the
        // focus.
        QTest::keyClick(QApplication::focusWidget(), s.key, s.modifiers);
        EXPECT_EQ(sheet.tabs()->currentIndex(), s.page);
    }
}

TEST(TopTenSheet, TabCaptionsHoldAtMostThirtyOneCharacters) {
    // The first caption is nine letters over the limit and keeps its first 31; the second is below
    // it and stays as it is.
    TopTenSheet sheet({{std::string(40, 'x'), {}}, {"Short", {}}});
    EXPECT_EQ(sheet.tabs()->tabText(0), QString(31, QLatin1Char('x')));
    EXPECT_EQ(sheet.tabs()->tabText(1), "Short");
}

TEST(TopTenSheet, OkCancelAndEscapeAllCloseIt) {
    for (const int how : {0, 1, 2}) {
        bool seen = false;
        WhenModal<TopTenSheet>([&](TopTenSheet& s) {
            seen = true;
            if (how == 0) QTest::mouseClick(s.okButton(), Qt::LeftButton);
            if (how == 1) QTest::mouseClick(s.cancelButton(), Qt::LeftButton);
            if (how == 2) Press(Qt::Key_Escape);
            // As in the statistics test, this has to be seen before WhenModal closes a sheet that
            // stayed open.
            EXPECT_FALSE(s.isVisible()) << how;
        });
        RunTopTenSheet(AllPages(), nullptr);
        EXPECT_TRUE(seen) << how;
    }
}

// ---- Texts fit their boxes --------------------------------------------------

// Every fixed text of a layout, in the dialog font, within its box.
void ExpectStaticTextsFit(const DialogTemplate& t) {
    // The host is never shown; building the controls on it is enough to give them a font and a
    // size.
    QWidget host;
    const BuiltDialog built = BuildDialog(&host, t);
    for (const BuiltControl& c : built.controls) {
        auto* label = qobject_cast<QLabel*>(c.widget);
        // Edits, buttons and empty labels are passed over, so a field that is filled at run time
        // counts only if the caller has put a text in it.
        if (!label || label->text().isEmpty()) continue;
        const QFontMetrics fm(label->font());
        // The rectangle is far larger than any of these texts, so nothing limits the measurement
        // and the width is that of the longest line.
        const QRect need = fm.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, label->text());
        EXPECT_LE(need.width(), label->width()) << t.id << " " << label->text().toStdString();
        // Height is counted in lines: "Best Score\n (by percent)" has one line break and so needs
        // two font heights. One pixel over is tolerated.
        EXPECT_LE(fm.height() * (label->text().count(QLatin1Char('\n')) + 1), label->height() + 1)
            << t.id << " " << label->text().toStdString();
    }
}

TEST(ScoreDialogs, FixedTextsAndTypicalFieldsFitTheirBoxes) {
    ExpectStaticTextsFit(NameEntryDialogTemplate());
    ExpectStaticTextsFit(StatisticsDialogTemplate());
    ExpectStaticTextsFit(TopTenPageTemplate());
    // The widest text a percent or time field carries.
    for (DialogTemplate t : {StatisticsDialogTemplate(), TopTenPageTemplate()}) {
        // t is a copy, so filling it changes no other test's template. Labels with an id of their
        // own are the fields that the layout leaves empty, which ExpectStaticTextsFit would
        // otherwise skip.
        for (ControlRow& row : t.controls)
            if (row.kind == ControlKind::Label && row.id != kStaticId) row.text = "- - : - -";
        ExpectStaticTextsFit(t);
    }
}

}  // namespace
}  // namespace tonalis
