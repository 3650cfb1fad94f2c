// The options sheet dialog: its tabs, the leave check before another tab or
// OK, the events it forwards, and the nine real pages on it.

#include <gtest/gtest.h>

#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

#include <QLabel>

#include <QGroupBox>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../support/Fakes.h"
#include "ModalHelper.h"
#include "TestPages.h"
#include "options/OptionsController.h"
#include "options/OptionsLayouts.h"
#include "options/OptionsSheet.h"
#include "options/ui/OptionsDialogs.h"
#include "options/ui/OptionsSheetDialog.h"
#include "resources/artwork/Artwork.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using testing::RecordingPage;
using Log = std::vector<std::string>;

// A sheet of three recording pages.
struct Sheet : ::testing::Test {
    Sheet() {
        std::vector<std::unique_ptr<OptionsPage>> list;
        for (const char* caption : {"One", "Two", "Three"}) {
            auto p = std::make_unique<RecordingPage>(caption);
            // The raw pointer is taken before the page is moved into the list. The sheet then owns
            // the pages, and these pointers stay good as long as the sheet lives.
            pages.push_back(p.get());
            list.push_back(std::move(p));
        }
        sheet = std::make_unique<OptionsSheet>(std::move(list));
    }
    // The dialog works on the fixture's sheet by reference, so it must go before the sheet does. A
    // test's local dialog does, since the fixture outlives the test body.
    std::unique_ptr<OptionsSheetDialog> makeDialog() {
        auto d = std::make_unique<OptionsSheetDialog>(*sheet);
        d->show();
        return d;
    }
    template <class W>
    static W* at(OptionsSheetDialog& d, std::size_t page, int id) {
        // Gives null both for an id the page lacks and for a control of another class than W.
        return qobject_cast<W*>(d.page(page).find(id));
    }

    std::vector<RecordingPage*> pages;
    std::unique_ptr<OptionsSheet> sheet;
};

TEST_F(Sheet, OneTabPerPageCaptionedByItsLayoutWithOkAndCancelOnly) {
    auto d = makeDialog();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Tonalis Options"));
    ASSERT_EQ(d->tabs()->count(), 3);
    EXPECT_EQ(d->tabs()->tabText(0), QStringLiteral("One"));
    EXPECT_EQ(d->tabs()->tabText(2), QStringLiteral("Three"));
    for (std::size_t i = 0; i < 3; ++i) {
        // The tab's own widget may wrap the page, so the test asks for an ancestor and not for the
        // same widget.
        EXPECT_TRUE(d->tabs()->widget(static_cast<int>(i))->isAncestorOf(d->pageWidget(i)));
        EXPECT_NE(d->page(i).find(testing::sample::kEdit), nullptr);
        // The whole page fits in the tab.
        EXPECT_GE(d->pageWidget(i)->width(),
                  DialogUnitsToPixels(QRect(0, 0, 212, 121), DialogBaseUnits(d->font())).width());
    }
    // Outside the pages: OK (the default) and Cancel, no Apply.
    std::vector<QString> buttons;
    // The search goes through all descendants and so also finds the push buttons of the sample
    // pages; those inside a page are left out below.
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
        bool inPage = false;
        for (std::size_t i = 0; i < 3; ++i) inPage = inPage || d->pageWidget(i)->isAncestorOf(b);
        if (!inPage) buttons.push_back(b->text());
    }
    // The whole list is compared, so an extra button or a changed order fails.
    EXPECT_EQ(buttons, (std::vector<QString>{QStringLiteral("OK"), QStringLiteral("Cancel")}));
    EXPECT_TRUE(d->okButton()->isDefault());
}

TEST_F(Sheet, TheFirstPageIsOpenedAtOnceAndEachOtherWhenFirstShown) {
    auto d = makeDialog();
    EXPECT_EQ(d->tabs()->currentIndex(), 0);
    EXPECT_EQ(pages[0]->log, (Log{"open", "activate"}));
    EXPECT_TRUE(pages[1]->log.empty());

    // A change of tab runs through the sheet: the old page is asked to leave, then the new one is
    // opened if this is its first time, then activated.
    d->tabs()->setCurrentIndex(1);
    EXPECT_EQ(sheet->current(), 1u);
    EXPECT_EQ(pages[0]->log, (Log{"open", "activate", "leave"}));
    EXPECT_EQ(pages[1]->log, (Log{"open", "activate"}));
    d->tabs()->setCurrentIndex(0);
    // Shown again: activated, not opened twice.
    EXPECT_EQ(pages[0]->log, (Log{"open", "activate", "leave", "activate"}));
    EXPECT_EQ(pages[1]->log, (Log{"open", "activate", "leave"}));
    EXPECT_TRUE(pages[2]->log.empty());
}

TEST_F(Sheet, APageThatRefusesToBeLeftKeepsItsTabAndBlocksOk) {
    auto d = makeDialog();
    pages[0]->refuse = true;
    // While it decides (and warns), the page being left is the one on show.
    int shownWhileDeciding = -1;
    // Notes which tab is on show at the moment the page is asked, since a warning raised there
    // must appear over the page it is about.
    pages[0]->onLeave = [&] { shownWhileDeciding = d->tabs()->currentIndex(); };

    // A real click on the tab bar, so the tab widget's own switching has to be held back too and
    // not just a call from code.
    QTest::mouseClick(d->tabs()->tabBar(), Qt::LeftButton, {}, d->tabs()->tabBar()->tabRect(2).center());
    EXPECT_EQ(shownWhileDeciding, 0);
    EXPECT_EQ(d->tabs()->currentIndex(), 0);
    EXPECT_TRUE(d->tabs()->currentWidget()->isAncestorOf(d->pageWidget(0)));
    EXPECT_EQ(sheet->current(), 0u);
    // The refusal comes before the target page is touched: it is neither opened nor activated.
    EXPECT_TRUE(pages[2]->log.empty());

    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    // Rejected is also the result of a dialog that has not been closed, so it is the visibility
    // above that shows OK was held back.
    EXPECT_EQ(d->result(), QDialog::Rejected);

    pages[0]->refuse = false;
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // Three leaves, one for each attempt: the tab click, the refused OK and the accepted OK.
    EXPECT_EQ(pages[0]->log, (Log{"open", "activate", "leave", "leave", "leave"}));
}

TEST_F(Sheet, CancelEscapeAndTheCloseBoxAskNoPage) {
    // Each pass builds a new dialog on the same sheet, since the one before has been closed.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        auto d = makeDialog();
        d->tabs()->setCurrentIndex(1);
        // Drops what the change of tab logged, so that anything found afterwards comes from the
        // closing.
        pages[1]->log.clear();
        if (way == 0) QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
        if (way == 1) QTest::keyClick(d.get(), Qt::Key_Escape);
        if (way == 2) d->close();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_TRUE(pages[1]->log.empty());
    }
}

TEST_F(Sheet, EventsReachTheCurrentPageAndTheRulesChangesAreNotEchoed) {
    using namespace testing::sample;
    auto d = makeDialog();
    d->tabs()->setCurrentIndex(1);
    // The page's rule answers a click by setting other controls.
    pages[1]->onEvent = [](PageControls& c, int id) {
        // Reacts to the check box alone; the later clicks in this test must leave the other
        // controls as the user set them.
        if (id != kCheck) return;
        c.setChecked(kRadioB, true);
        c.select(kList, 2);
        c.setText(kEdit, "set");
    };
    pages[1]->log.clear();
    QTest::mouseClick(at<QCheckBox>(*d, 1, kCheck), Qt::LeftButton);
    QTest::mouseClick(at<QRadioButton>(*d, 1, kRadioA), Qt::LeftButton);
    // Up has somewhere to go because the rule has chosen item 2: the list moves to item 1 and
    // reports it. From item 0 the key would change nothing and no event would come.
    QTest::keyClick(at<QComboBox>(*d, 1, kList), Qt::Key_Up);
    QTest::keyClicks(at<QLineEdit>(*d, 1, kEdit), "x");
    QTest::mouseClick(at<QPushButton>(*d, 1, kButton), Qt::LeftButton);
    // Five user actions give five entries. The radio button, list and edit that the rule set in
    // answer to the first click add none, and neither does Radio B when Radio A unchecks it.
    EXPECT_EQ(pages[1]->log, (Log{"10 clicked", "11 clicked", "13 selected", "14 edited", "16 clicked"}));
    // The first page holds just open, activate and leave from the change of tab; the third was
    // never shown.
    EXPECT_TRUE(pages[0]->log.size() == 3u && pages[2]->log.empty());
}

TEST_F(Sheet, CtrlTabTurnsThePagesBothWaysWhereverTheFocusIs) {
    auto d = makeDialog();
    QApplication::setActiveWindow(d.get());
    // OK lies outside the tab widget, so the keys must work at the level of the dialog and not
    // only within the tabs.
    d->okButton()->setFocus();
    // Starting at page 0, the steps wrap backwards to 2, forwards to 0, on to 1 and back to 0.
    // Backwards is tried both as Backtab and as Tab with Shift, the two forms in which the key may
    // arrive.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[] = {
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_Tab, Qt::ControlModifier, 0},
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 0},
    };
    for (const auto& s : steps) {
        QTest::keyClick(d->okButton(), s.key, s.modifiers);
        EXPECT_EQ(d->tabs()->currentIndex(), s.page);
        // The sheet has to follow the tabs, as it decides which page gets the events and the leave
        // check.
        EXPECT_EQ(sheet->current(), static_cast<std::size_t>(s.page));
    }
}

TEST_F(Sheet, RunReturnsTrueOnOkAndFalseOnCancel) {
    // Set up first, because the call below blocks until the dialog is closed. The same sheet then
    // serves a second run.
    testing::WhenModal([](QWidget* w) { static_cast<OptionsSheetDialog*>(w)->okButton()->click(); });
    EXPECT_TRUE(RunOptionsSheetDialog(*sheet, nullptr));
    testing::WhenModal([](QWidget* w) { static_cast<OptionsSheetDialog*>(w)->cancelButton()->click(); });
    EXPECT_FALSE(RunOptionsSheetDialog(*sheet, nullptr));
}

// ---- The nine pages ---------------------------------------------------------

struct RealSheet : ::testing::Test {
    RealSheet() {
        settings.Score[5] = std::string(26, 'x');  // one over the limit, as a profile may hold
        // The sheet is made after the over-long message is in the settings, so the Messages page
        // starts out with it. One iteration keeps hashing quick, as its strength does not matter
        // here.
        sheet = MakeOptionsSheet(settings, prompts, {}, {}, PasswordHasher(1));
        dialog = std::make_unique<OptionsSheetDialog>(*sheet);
        dialog->show();
    }
    template <class W>
    W* at(std::size_t page, int id) {
        return qobject_cast<W*>(dialog->page(page).find(id));
    }

    Settings settings;
    testing::ScriptedPrompts prompts;
    std::unique_ptr<OptionsSheet> sheet;
    // Declared last and so destroyed first: the dialog uses the sheet, which in turn was made with
    // the prompts and settings above.
    std::unique_ptr<OptionsSheetDialog> dialog;
};

// Positions of the tabs, counted from 0 in the order that the first test below checks by name.
constexpr std::size_t kMessages = 4, kFanfares = 5, kKeySignature = 6, kSecurity = 8;

TEST_F(RealSheet, ThirteenTabsInOrderEachShowingItsPage) {
    const char* names[] = {"General",    "Drill",         "Timer",      "Sound",    "Messages",
                           "Fanfares",   "Key Signature", "Note Names", "Security", "MIDI Input",
                           "Microphone", "Instruments",   "Content"};
    ASSERT_EQ(dialog->tabs()->count(), 13);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(dialog->tabs()->tabText(i), QString::fromLatin1(names[i]));
        // Messages is left last: its over-long message would hold the sheet.
        if (i == static_cast<int>(kMessages)) continue;
        // Each step also leaves the page before it, so a page that refused its own default values
        // would show up here as a tab that did not change.
        dialog->tabs()->setCurrentIndex(i);
        EXPECT_EQ(dialog->tabs()->currentIndex(), i);
    }
    EXPECT_TRUE(prompts.messages.empty());
    // With thirteen tabs in one row the sheet still fits a 1024 x 768 screen,
    // with room for a window frame; at twice the ratio (run so too) 1920 x 1080.
    const double ratio = dialog->devicePixelRatioF();
    const QSize screen = ratio > 1.5 ? QSize(1920, 1080) : QSize(1024, 768);
    // The dialog's size is in logical pixels and is scaled to the screen's own before comparing.
    // At ratio 1 the limit is 1008 x 720; at ratio 2 it is 1888 x 984.
    const QSize size = dialog->size() * ratio;
    EXPECT_LE(size.width(), screen.width() - 16 * ratio) << size.width();
    EXPECT_LE(size.height(), screen.height() - 48 * ratio) << size.height();
}

// Nothing sits on a group's edge or against its neighbour, and each label
// stands on the line of its list.
TEST_F(RealSheet, ControlsKeepClearOfFramesAndNeighbours) {
    constexpr std::size_t kGeneral = 0, kMicrophone = 10;
    dialog->tabs()->setCurrentIndex(static_cast<int>(kGeneral));
    auto* top = at<QRadioButton>(kGeneral, general_page::kToolbarTop);
    ASSERT_TRUE(top);
    const QGroupBox* group = nullptr;
    // The group is found by position: group and radio button share a parent, so their geometries
    // are in the same coordinates, and the group holding the button's centre is its frame.
    for (const QGroupBox* g : top->parentWidget()->findChildren<QGroupBox*>())
        if (g->geometry().contains(top->geometry().center())) group = g;
    ASSERT_TRUE(group);
    // The style draws the frame and title, so it is asked where they go, with the same kind of
    // option the group box would pass when painting itself.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    // The style's rectangles are relative to the group, hence its top is added. With the group at
    // 100, frame top 8 and title bottom 14, the button must start at 116 or lower.
    EXPECT_GT(top->geometry().top(), group->geometry().top() + std::max(frame.top(), title.bottom()) + 1);

    dialog->tabs()->setCurrentIndex(static_cast<int>(kMicrophone));
    using namespace microphone_page;
    auto* device = at<QComboBox>(kMicrophone, kDevice);
    auto* sensitivity = at<QComboBox>(kMicrophone, kSensitivity);
    ASSERT_TRUE(device && sensitivity);
    // bottom() is the last row inside the rectangle, so a difference of 4 means three free rows: a
    // list ending at 39 and the next starting at 43 leave 40 to 42 clear.
    EXPECT_GE(sensitivity->geometry().top() - device->geometry().bottom(), 4);
    for (const QComboBox* list : {device, sensitivity}) {
        const QLabel* label = nullptr;
        // A label belongs to the list if it is its buddy, or if it ends left of the list with its
        // centre less than 12 pixels above or below the list's.
        for (const QLabel* l : list->parentWidget()->findChildren<QLabel*>())
            if (l->buddy() == list || (l->geometry().right() < list->geometry().left() &&
                                       std::abs(l->geometry().center().y() - list->geometry().center().y()) < 12))
                label = l;
        ASSERT_TRUE(label);
        // Both texts centred on one line, within a pixel or two.
        const int labelLine = label->geometry().top() + label->fontMetrics().height() / 2;
        // The label's text is taken to start at its top, so the middle of its first line lies half
        // a font height down: top 50 and height 16 give 58, and a list centred from 56 to 60
        // passes.
        EXPECT_LE(std::abs(labelLine - list->geometry().center().y()), 2) << label->text().toStdString();
    }
}

// On every page each text shows whole: a label's in its width, a box's
// beside its mark, every entry of a list beside its arrow; no control lies
// over another; and nothing sits on the title or top edge of a group.
TEST_F(RealSheet, EveryPageShowsItsTextsWholeAndApart) {
    // Gives the text as drawn, without access key marks. A doubled ampersand is set aside first so
    // that it survives as one: "&Cut && Paste" becomes "Cut & Paste".
    const auto shown = [](const QString& text) {
        return QString(text)
            .replace(QStringLiteral("&&"), QStringLiteral("\x01"))
            .remove(QLatin1Char('&'))
            .replace(QLatin1Char('\x01'), QLatin1Char('&'));
    };
    for (int i = 0; i < dialog->tabs()->count(); ++i) {
        dialog->tabs()->setCurrentIndex(i);
        SCOPED_TRACE(dialog->tabs()->tabText(i).toStdString());
        std::vector<QWidget*> controls;
        std::vector<const QGroupBox*> groups;
        for (const BuiltControl& c : dialog->page(static_cast<std::size_t>(i)).controls) {
            QWidget* w = c.widget;
            if (w->isHidden()) continue;
            if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
                // Groups are kept apart because they enclose their controls and would fail the
                // overlap check below.
                groups.push_back(g);
                continue;
            }
            const QFontMetrics fm = w->fontMetrics();
            if (const auto* l = qobject_cast<QLabel*>(w)) {
                if (l->text().isEmpty()) continue;
                // A label that wraps is limited by its height at the given width; others are
                // measured line by line against their width.
                if (l->wordWrap())
                    EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
                else
                    for (const QString& line : shown(l->text()).split(QLatin1Char('\n')))
                        EXPECT_LE(fm.horizontalAdvance(line), l->contentsRect().width()) << line.toStdString();
            } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QPushButton*>(w)) {
                // The size hint of a check box or radio button takes in its mark and the gap after
                // it, so comparing it with the width covers more than the text.
                EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
            } else if (auto* list = qobject_cast<QComboBox*>(w)) {
                // The edit field is what the style leaves beside the arrow. Every entry is
                // measured and not just the chosen one, since the user may pick another.
                QStyleOptionComboBox option;
                option.initFrom(list);
                const QRect field =
                    list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
                // The style draws the text a pixel in from each side of the field.
                for (int k = 0; k < list->count(); ++k)
                    EXPECT_LE(fm.horizontalAdvance(list->itemText(k)), field.width() - 2)
                        << list->itemText(k).toStdString();
            }
            controls.push_back(w);
        }
        // Starting b after a compares each pair once and no control with itself.
        for (std::size_t a = 0; a < controls.size(); ++a)
            for (std::size_t b = a + 1; b < controls.size(); ++b)
                EXPECT_FALSE(controls[a]->geometry().intersects(controls[b]->geometry()))
                    << controls[a]->metaObject()->className() << " " << controls[a]->objectName().toStdString()
                    << " and " << controls[b]->metaObject()->className() << " "
                    << controls[b]->objectName().toStdString();
        // The frame's top line is drawn along the top of the group's contents.
        for (const QGroupBox* g : groups) {
            if (g->title().isEmpty()) continue;
            for (const QWidget* w : controls) {
                // A control counts as inside a group when its centre is, so one that strays over
                // the title line is still tested against that group.
                if (!g->geometry().contains(w->geometry().center())) continue;
                EXPECT_GT(w->geometry().top(), g->geometry().top() + g->contentsRect().top() + 1)
                    << g->title().toStdString() << ": " << w->objectName().toStdString();
            }
        }
    }
}

// Why the microphone cannot be heard shows whole inside the page, however
// long the system's reason.
TEST_F(RealSheet, TheMicrophoneProblemShowsWholeOnItsPage) {
    constexpr std::size_t kMicrophone = 10;
    dialog->tabs()->setCurrentIndex(static_cast<int>(kMicrophone));
    auto* label = at<QLabel>(kMicrophone, microphone_page::kProblem);
    ASSERT_TRUE(label);
    QWidget* tab = dialog->tabs()->widget(static_cast<int>(kMicrophone));
    // One short reason and one with a long path, so the label must hold both a brief text and one
    // that needs more lines.
    for (const char* why : {"Couldn't open sdlaudio-in.raw",
                            "Couldn't open /home/somebody/.local/state/capture/sdlaudio-in.raw: No such file"}) {
        SCOPED_TRACE(why);
        label->setText(QStringLiteral("The microphone could not be opened, so nothing is heard: ") +
                       QString::fromUtf8(why));
        // The label wraps, so its fit is a matter of height: what the text needs at the present
        // width may not exceed what the label has.
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
        // The label's own geometry is relative to its parent; mapping it to the tab allows
        // comparison with widgets nested at other depths.
        const QRect onTab(label->mapTo(tab, QPoint(0, 0)), label->size());
        EXPECT_TRUE(tab->contentsRect().contains(onTab));
        for (QWidget* w : tab->findChildren<QWidget*>()) {
            // The label's ancestors contain it and would count as overlaps; other labels are left
            // out of this check too.
            if (w == label || w->isAncestorOf(label) || qobject_cast<QLabel*>(w)) continue;
            EXPECT_FALSE(QRect(w->mapTo(tab, QPoint(0, 0)), w->size()).intersects(onTab))
                << w->metaObject()->className();
        }
    }
}

TEST_F(RealSheet, PicturesReachTheirButtons) {
    dialog->tabs()->setCurrentIndex(static_cast<int>(kFanfares));
    // The test buttons of the six rows have consecutive ids, so row r is kFirstTest + r.
    for (int r = 0; r < 6; ++r) {
        auto* test = at<QPushButton>(kFanfares, fanfares_page::kFirstTest + r);
        EXPECT_FALSE(test->icon().isNull());
        EXPECT_TRUE(test->text().isEmpty());
        // The picture fits the button.
        EXPECT_LE(test->iconSize().width(), test->width());
        EXPECT_LE(test->iconSize().height(), test->height());
    }
    // Defaults: both signatures, range index 6 (seven accidentals).
    dialog->tabs()->setCurrentIndex(static_cast<int>(kKeySignature));
    auto* sharps = at<QPushButton>(kKeySignature, key_signature_page::kSharpPreview);
    auto* flats = at<QPushButton>(kKeySignature, key_signature_page::kFlatPreview);
    // Compares pixels at ratio 1, whatever the screen, and brings the icon to RGB32 first because
    // images of different formats do not compare equal.
    const auto shows = [](QPushButton* b, int bitmap) {
        return b->icon().pixmap(art::kPreviewSize, 1.0).toImage().convertToFormat(QImage::Format_RGB32) ==
               art::DrillBitmap(bitmap);
    };
    EXPECT_TRUE(shows(sharps, bmp::kSharpPreviews[6]));
    EXPECT_TRUE(shows(flats, bmp::kFlatPreviews[6]));
    EXPECT_EQ(sharps->iconSize(), art::kPreviewSize);
    // The user picks Flats and a range of four.
    QTest::mouseClick(at<QRadioButton>(kKeySignature, key_signature_page::kFlats), Qt::LeftButton);
    auto* range = at<QComboBox>(kKeySignature, key_signature_page::kRangeCount);
    // Three steps up take the list from index 6 to 3. Index k stands for k + 1 accidentals, so the
    // text reads 4 while the picture is number 3.
    for (int k = 0; k < 3; ++k) QTest::keyClick(range, Qt::Key_Up);
    EXPECT_EQ(range->currentText(), QStringLiteral("4"));
    // With Flats chosen, the sharps button goes blank instead of keeping its old picture.
    EXPECT_TRUE(shows(sharps, bmp::kBlankPreview));
    EXPECT_TRUE(shows(flats, bmp::kFlatPreviews[3]));
}

TEST_F(RealSheet, AnOverLongMessageFromTheProfileHoldsThePageUntilShortened) {
    dialog->tabs()->setCurrentIndex(static_cast<int>(kMessages));
    auto* edit = at<QLineEdit>(kMessages, messages_page::kFirstEdit);
    // Score[5] is shown in the first edit, all 26 characters of it, as text set by the program is
    // not cut to the typing limit.
    EXPECT_EQ(edit->text().size(), 26);
    dialog->tabs()->setCurrentIndex(0);
    // The page refused to be left, so the tab went back to Messages.
    EXPECT_EQ(dialog->tabs()->currentIndex(), static_cast<int>(kMessages));
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{"Please enter no more than 25 characters."}));
    EXPECT_EQ(dialog->pageWidget(kMessages)->focusWidget(), edit);

    // Moves the cursor to the end and drops the selection. Focusing an edit selects its text, and
    // Backspace would then delete the whole message instead of its last character.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    dialog->okButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // OK only closes the dialog; the values reach the settings through this call.
    sheet->apply(settings);
    EXPECT_EQ(settings.Score[5], std::string(25, 'x'));
}

TEST_F(RealSheet, MismatchedPasswordsKeepTheSecurityTabAndOkWaits) {
    dialog->tabs()->setCurrentIndex(static_cast<int>(kSecurity));
    QTest::mouseClick(at<QCheckBox>(kSecurity, security_page::kEnable), Qt::LeftButton);
    auto* password = at<QLineEdit>(kSecurity, security_page::kPassword);
    auto* again = at<QLineEdit>(kSecurity, security_page::kReEntry);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // Ticking the box takes the user straight to the first password.
    EXPECT_EQ(dialog->pageWidget(kSecurity)->focusWidget(), password);
    QTest::keyClicks(password, "abc");
    // The second edit opens once the first has text in it.
    EXPECT_TRUE(again->isEnabled());
    QTest::keyClicks(again, "abd");

    dialog->okButton()->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->tabs()->currentIndex(), static_cast<int>(kSecurity));
    // Stops the test here if no message came, since the next line reads the first one.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].rfind("WARNING: Passwords do not match.", 0), 0u);
    // Both edits are emptied after a mismatch, so the passwords typed below start afresh and are
    // not added to "abc" and "abd".
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_TRUE(again->text().isEmpty());

    QTest::keyClicks(password, "tune");
    QTest::keyClicks(again, "tune");
    dialog->okButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    sheet->apply(settings);
    EXPECT_EQ(settings.SecurityCheck, 1);
    EXPECT_FALSE(settings.SecurityCode.empty());
    // What is stored is a salted hash that differs from run to run, so it is checked with verify()
    // and not against a fixed text.
    EXPECT_TRUE(PasswordHasher::verify("tune", settings.SecurityCode));
}

TEST_F(RealSheet, AChoiceOnAPageReachesTheSettingsOnOk) {
    QTest::mouseClick(at<QRadioButton>(0, general_page::kToolbarLeft), Qt::LeftButton);
    dialog->tabs()->setCurrentIndex(static_cast<int>(kMessages));
    // OK asks the current page whether it may be left, and the 26 character message would make it
    // refuse.
    at<QLineEdit>(kMessages, messages_page::kFirstEdit)->clear();
    dialog->okButton()->click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    sheet->apply(settings);
    // The radio button chosen on the General page is stored as a number: left is 2.
    EXPECT_EQ(settings.ToolbarAlign, 2);
}

TEST_F(RealSheet, PathsShowTheirOwnLettersAndTypedOnesAreFound) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string folder = tmp.path().toStdString() + "/zo\xc3\xab/Kl\xc3\xa4nge/";  // UTF-8, as on disk
    std::filesystem::create_directories(folder);
    const std::string chosen = folder + "Tusch.wav", typed = folder +
                                                             "J\xc3\xbc"
                                                             "bel.wav";
    // Both files are really created, so that the path typed below leads to a file that exists.
    std::ofstream(chosen) << "x";
    std::ofstream(typed) << "x";
    // In UTF-8 the byte E9 must be followed by two continuation bytes; here a full stop follows,
    // so the path cannot be read as UTF-8.
    const std::string older = "/sounds/caf\xe9.wav";  // not UTF-8: what typing used to store
    settings.Sound = {"", "/sounds/tada.wav", older, "", "", ""};
    std::vector<std::string> played;
    // The old dialog refers to the old sheet and must be gone before that sheet is replaced.
    dialog.reset();
    sheet = MakeOptionsSheet(
        settings, prompts, {}, [&](const std::string& p) { played.push_back(p); }, PasswordHasher(1));
    dialog = std::make_unique<OptionsSheetDialog>(*sheet);
    dialog->show();

    // The wallpaper's file name, shown on the General page.
    prompts.files = {folder +
                     "Gr\xc3\xbc\xc3\x9f"
                     "e.bmp"};
    auto* wallpaper = at<QComboBox>(0, general_page::kWallpaper);
    wallpaper->setCurrentIndex(general_page::kBmpFileIndex);
    // Setting the index from code does not emit activated, which stands for a choice by the user,
    // so it is sent by hand, after the index is in place.
    emit wallpaper->activated(general_page::kBmpFileIndex);
    // Only the file name is shown, without the folder it was chosen from.
    EXPECT_EQ(at<QLabel>(0, general_page::kFileName)->text(), QString::fromUtf8("Gr\u00fc\u00dfe.bmp"));

    dialog->tabs()->setCurrentIndex(static_cast<int>(kFanfares));
    // Row 0 (the top band) by Browse; row 1 typed.
    prompts.files = {chosen};
    at<QPushButton>(kFanfares, fanfares_page::kFirstBrowse)->click();
    EXPECT_EQ(at<QLineEdit>(kFanfares, fanfares_page::kFirstEdit)->text(), QString::fromStdString(chosen));
    auto* edit = at<QLineEdit>(kFanfares, fanfares_page::kFirstEdit + 1);
    edit->clear();
    // Typed key by key; QTest's own key clicks take ASCII only.
    for (const QChar ch : QString::fromStdString(typed)) {
        // The letter travels as the event's text, which is what the line edit inserts; the key
        // code plays no part.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(edit, &press);
    }
    ASSERT_EQ(edit->text(), QString::fromStdString(typed));
    at<QPushButton>(kFanfares, fanfares_page::kFirstTest + 1)->click();
    EXPECT_TRUE(prompts.messages.empty()) << prompts.messages.front();
    // The path handed to the player has the same UTF-8 bytes as the file on disk, although it went
    // through the edit as Unicode text.
    EXPECT_EQ(played, std::vector<std::string>{typed});

    dialog->okButton()->click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    sheet->apply(settings);
    // The rows run against the array: row 0 is stored in Sound[5] and row 1 in Sound[4].
    EXPECT_EQ(settings.Sound[5], chosen);
    EXPECT_EQ(settings.Sound[4], typed);
    // Paths from the profile, untouched, keep their bytes.
    EXPECT_EQ(settings.Sound[2], older);
    EXPECT_EQ(settings.Sound[1], "/sounds/tada.wav");
    EXPECT_EQ(settings.BMPFileName,
              "Gr\xc3\xbc\xc3\x9f"
              "e.bmp");
}

}  // namespace
}  // namespace tonalis
