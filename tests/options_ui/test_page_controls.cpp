// The page controls over real widgets: what the pages' rules read and write,
// and which changes come back to them as events.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestPages.h"
#include "options/ui/OptionsSheetDialog.h"
#include "options/ui/QtPageControls.h"
#include "resources/artwork/Artwork.h"

namespace tonalis {
namespace {

using namespace testing::sample;

struct Controls : ::testing::Test {
    Controls() : layout(testing::SamplePage("Sample")) {
        built = BuildDialog(&page, layout);
        controls = std::make_unique<QtPageControls>(built);
        controls->forwardEvents([this](int id, ControlEvent e) { events.emplace_back(id, e); });
        page.show();
    }
    template <class W>
    W* at(int id) {
        return qobject_cast<W*>(built.find(id));
    }

    DialogTemplate layout;
    QWidget page;
    BuiltDialog built;
    std::unique_ptr<QtPageControls> controls;
    std::vector<std::pair<int, ControlEvent>> events;
};

TEST_F(Controls, ChecksAndRadiosIncludingAGroupWithNoneChecked) {
    controls->setChecked(kCheck, true);
    EXPECT_TRUE(controls->checked(kCheck));
    EXPECT_TRUE(at<QCheckBox>(kCheck)->isChecked());

    controls->setChecked(kRadioA, true);
    controls->setChecked(kRadioB, true);
    EXPECT_FALSE(controls->checked(kRadioA));
    EXPECT_TRUE(controls->checked(kRadioB));
    // A value no radio stands for: none checked, though the group is exclusive.
    controls->setChecked(kRadioB, false);
    EXPECT_FALSE(controls->checked(kRadioA));
    EXPECT_FALSE(controls->checked(kRadioB));
    // ... and it still is: the user's click checks one and only one.
    QTest::mouseClick(at<QRadioButton>(kRadioA), Qt::LeftButton);
    controls->setChecked(kRadioB, true);
    EXPECT_FALSE(controls->checked(kRadioA));

    // Push buttons and unknown ids are never checked.
    controls->setChecked(kButton, true);
    EXPECT_FALSE(controls->checked(kButton));
    controls->setChecked(999, true);
    EXPECT_FALSE(controls->checked(999));
}

TEST_F(Controls, TextsCrossAsLatin1AndLabelsShowThemPlainly) {
    const std::string accented = "Caf\xe9 \xa9";  // "Café ©" in Latin-1
    controls->setText(kEdit, "Caf\xe9");
    EXPECT_EQ(at<QLineEdit>(kEdit)->text(), QString::fromUtf8("Caf\u00e9"));
    EXPECT_EQ(controls->text(kEdit), "Caf\xe9");
    controls->setText(kLabel, accented);
    EXPECT_EQ(controls->text(kLabel), accented);
    // A file name that looks like markup is shown as it is.
    controls->setText(kLabel, "<b>tune</b>.bmp");
    EXPECT_EQ(at<QLabel>(kLabel)->textFormat(), Qt::PlainText);
    EXPECT_EQ(controls->text(kLabel), "<b>tune</b>.bmp");
    // A masked edit gives the real text.
    controls->setText(kPassword, "secret");
    EXPECT_EQ(controls->text(kPassword), "secret");
    EXPECT_EQ(controls->text(999), "");
    controls->setText(999, "ignored");
}

TEST_F(Controls, DropDownListsBySelectionAndByText) {
    EXPECT_EQ(controls->selection(kList), 0);
    controls->select(kList, 2);
    EXPECT_EQ(controls->selection(kList), 2);
    EXPECT_EQ(controls->text(kList), "1:00");
    controls->select(kList, -1);
    EXPECT_EQ(controls->selection(kList), -1);
    EXPECT_EQ(controls->text(kList), "");
    controls->select(kList, 3);  // past the end: nothing
    EXPECT_EQ(controls->selection(kList), -1);

    // Text selects the first item it begins; an empty text the first item;
    // a text no item begins keeps the selection.
    const std::vector<std::pair<std::string, int>> cases = {{"1", 2}, {"0:0", 0}, {"", 0}, {"9", 0}, {"0:01", 1}};
    for (const auto& [text, index] : cases) {
        controls->setText(kList, text);
        EXPECT_EQ(controls->selection(kList), index) << text;
    }
    EXPECT_EQ(controls->selection(999), -1);
}

TEST_F(Controls, AnOverLongValueIsKeptButTypingCannotLengthenIt) {
    auto* edit = at<QLineEdit>(kEdit);
    // A value from the profile longer than the edit's limit reaches the
    // page's length check whole.
    controls->setText(kEdit, "1234567");
    EXPECT_EQ(controls->text(kEdit), "1234567");
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, "8");
    EXPECT_EQ(controls->text(kEdit), "1234567");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(controls->text(kEdit), "12345");
    // Back within the limit, the limit holds again.
    QTest::keyClicks(edit, "xy");
    EXPECT_EQ(controls->text(kEdit), "12345");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "xy");
    EXPECT_EQ(controls->text(kEdit), "1234x");

    // The masked edit has no limit.
    const std::string longer(200, 'p');
    controls->setText(kPassword, longer);
    QTest::keyClicks(at<QLineEdit>(kPassword), "q");
    EXPECT_EQ(controls->text(kPassword).size(), 201u);
}

TEST_F(Controls, EnablingIsTheControlsOwnAndFocusSelectsAnEditsText) {
    controls->setEnabled(kList, false);
    EXPECT_FALSE(controls->enabled(kList));
    EXPECT_FALSE(at<QComboBox>(kList)->isEnabled());
    controls->setEnabled(kList, true);
    EXPECT_TRUE(controls->enabled(kList));
    // A page that is greyed as a whole does not change what its rules read.
    page.setEnabled(false);
    EXPECT_TRUE(controls->enabled(kEdit));
    page.setEnabled(true);
    EXPECT_FALSE(controls->enabled(999));

    controls->setText(kEdit, "abc");
    controls->focus(kEdit);
    EXPECT_EQ(page.focusWidget(), at<QLineEdit>(kEdit));
    EXPECT_EQ(at<QLineEdit>(kEdit)->selectedText(), QStringLiteral("abc"));
    controls->focus(999);
}

TEST_F(Controls, BitmapsStandInForCaptionsAndFitTheirButtons) {
    auto* test = at<QPushButton>(kIconButton);
    controls->setBitmap(kIconButton, bmp::kFanfareTestIcon);
    EXPECT_FALSE(test->icon().isNull());
    EXPECT_TRUE(test->text().isEmpty());
    EXPECT_EQ(test->accessibleName(), QStringLiteral("!"));
    EXPECT_EQ(test->iconSize(), art::kFanfareTestIconSize);

    auto* preview = at<QPushButton>(kPreview);
    controls->setBitmap(kPreview, bmp::kSharpPreviews[3]);
    EXPECT_EQ(preview->iconSize(), art::kPreviewSize);
    const QImage shown = preview->icon().pixmap(art::kPreviewSize, 1.0).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), art::DrillBitmap(bmp::kSharpPreviews[3]));
    // On a denser screen the button shows the picture drawn for it.
    if (const qreal dpr = preview->devicePixelRatioF(); dpr > 1) {
        const QImage dense = preview->icon().pixmap(art::kPreviewSize, dpr).toImage();
        EXPECT_EQ(dense.convertToFormat(QImage::Format_RGB32), art::DrillBitmap(bmp::kSharpPreviews[3], dpr));
    }
    // The picture is what the button shows: the blank one replaces it.
    controls->setBitmap(kPreview, bmp::kBlankPreview);
    EXPECT_EQ(preview->icon().pixmap(art::kPreviewSize, 1.0).toImage().convertToFormat(QImage::Format_RGB32),
              art::DrillBitmap(bmp::kBlankPreview));

    // On a button too small for it the picture shrinks, keeping its shape.
    preview->resize(30, 30);
    controls->setBitmap(kPreview, bmp::kFlatPreviews[0]);
    const QSize s = preview->iconSize();
    EXPECT_LT(s.width(), 30);
    EXPECT_NEAR(double(s.width()) / s.height(), double(art::kPreviewSize.width()) / art::kPreviewSize.height(), 0.1);

    controls->setBitmap(kButton, 12345);  // no such bitmap: no picture
    EXPECT_TRUE(at<QPushButton>(kButton)->icon().isNull());
    controls->setBitmap(kEdit, bmp::kBlankPreview);  // not a button: ignored
}

TEST_F(Controls, TheUsersActionsAreForwardedWithTheirIdsAndKinds) {
    QTest::mouseClick(at<QCheckBox>(kCheck), Qt::LeftButton);
    QTest::mouseClick(at<QRadioButton>(kRadioB), Qt::LeftButton);
    QTest::mouseClick(at<QPushButton>(kButton), Qt::LeftButton);
    QTest::mouseClick(at<QPushButton>(kIconButton), Qt::LeftButton);
    QTest::keyClick(at<QComboBox>(kList), Qt::Key_Down);  // chooses the next item
    QTest::keyClicks(at<QLineEdit>(kEdit), "ab");
    QTest::keyClicks(at<QLineEdit>(kPassword), "x");
    const std::vector<std::pair<int, ControlEvent>> expected = {
        {kCheck, ControlEvent::Clicked},      {kRadioB, ControlEvent::Clicked},  {kButton, ControlEvent::Clicked},
        {kIconButton, ControlEvent::Clicked}, {kList, ControlEvent::Selected},   {kEdit, ControlEvent::Edited},
        {kEdit, ControlEvent::Edited},        {kPassword, ControlEvent::Edited},
    };
    EXPECT_EQ(events, expected);
    // The check box had changed by the time its click arrived.
    EXPECT_TRUE(controls->checked(kCheck));
    EXPECT_EQ(controls->selection(kList), 1);
}

TEST_F(Controls, ChangesMadeByTheRulesAreNotEchoedAsEvents) {
    controls->setChecked(kCheck, true);
    controls->setChecked(kCheck, false);
    controls->setChecked(kRadioA, true);
    controls->setChecked(kRadioA, false);
    controls->select(kList, 2);
    controls->setText(kList, "0:01");
    controls->setText(kEdit, "hello");
    controls->setText(kPassword, "pw");
    controls->setText(kLabel, "label");
    controls->setEnabled(kButton, false);
    controls->focus(kEdit);
    controls->setBitmap(kIconButton, bmp::kFanfareTestIcon);
    EXPECT_TRUE(events.empty());
}

TEST_F(Controls, ALabelsAccessKeyMovesToTheControlAfterIt) {
    auto* name = qobject_cast<QLabel*>(built.controls[5].widget);
    ASSERT_NE(name, nullptr);
    ASSERT_EQ(name->text(), QStringLiteral("&Name:"));
    ConnectLabelBuddies(built);
    EXPECT_EQ(name->buddy(), at<QLineEdit>(kEdit));
}

}  // namespace
}  // namespace tonalis
