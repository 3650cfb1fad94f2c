// The options password dialog: masked input, the typed text on OK, nothing
// on Cancel or the close box.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ModalHelper.h"
#include "options/OptionsLayouts.h"
#include "options/ui/OptionsDialogs.h"
#include "options/ui/PasswordDialog.h"

namespace tonalis {
namespace {

// Relies on the controls being named "id" plus their number, so id 1 is looked up as "id1"; gives
// null if no push button has that name.
QPushButton* Button(QWidget* dialog, int id) { return dialog->findChild<QPushButton*>(QStringLiteral("id%1").arg(id)); }

TEST(PasswordDialog, AsksForAMaskedPasswordWithNoLengthLimit) {
    PasswordDialog d;
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Options Password"));
    // The layout's 160 x 75 is in dialog units, which scale with the font, so the expected pixels
    // are worked out from the dialog's own font.
    EXPECT_EQ(d.size(), DialogUnitsToPixels(QRect(0, 0, 160, 75), DialogBaseUnits(d.font())).size());
    EXPECT_EQ(d.edit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.focusWidget(), d.edit());
    ASSERT_NE(Button(&d, password_dialog::kOk), nullptr);
    EXPECT_TRUE(Button(&d, password_dialog::kOk)->isDefault());
    const QString longer(100, QLatin1Char('k'));
    QTest::keyClicks(d.edit(), longer);
    EXPECT_EQ(d.password(), longer.toStdString());
    // What is typed is not what is shown.
    EXPECT_EQ(d.edit()->displayText().size(), 100);
    // The masked text keeps its length of 100 but shows none of the typed letters.
    EXPECT_FALSE(d.edit()->displayText().contains(QLatin1Char('k')));
}

TEST(PasswordDialog, OkGivesTheTypedTextEnterToo) {
    // Must be set up before RunPasswordDialog, which does not return until the dialog closes; the
    // timer fires inside the dialog's own event loop.
    testing::WhenModal([](QWidget* w) {
        auto* d = static_cast<PasswordDialog*>(w);
        QTest::keyClicks(d->edit(), "Sol Fa");
        Button(d, password_dialog::kOk)->click();
    });
    EXPECT_EQ(RunPasswordDialog(nullptr), std::optional<std::string>("Sol Fa"));
    testing::WhenModal([](QWidget* w) {
        auto* d = static_cast<PasswordDialog*>(w);
        QTest::keyClicks(d->edit(), "abc");
        // Return goes to the edit, not the button, so this covers the way from the edit to the
        // default OK.
        QTest::keyClick(d->edit(), Qt::Key_Return);
    });
    EXPECT_EQ(RunPasswordDialog(nullptr), std::optional<std::string>("abc"));
    // Nothing typed is a text too: the empty one.
    testing::WhenModal([](QWidget* w) { Button(w, password_dialog::kOk)->click(); });
    // An empty string is still an answer, unlike the nullopt that Cancel gives.
    EXPECT_EQ(RunPasswordDialog(nullptr), std::optional<std::string>(""));
}

TEST(PasswordDialog, CancelEscapeAndCloseGiveNothing) {
    testing::WhenModal([](QWidget* w) {
        // Text is typed first to show that Cancel drops it.
        QTest::keyClicks(static_cast<PasswordDialog*>(w)->edit(), "typed");
        Button(w, password_dialog::kCancel)->click();
    });
    EXPECT_EQ(RunPasswordDialog(nullptr), std::nullopt);
    testing::WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(RunPasswordDialog(nullptr), std::nullopt);
    testing::WhenModal([](QWidget* w) { w->close(); });
    EXPECT_EQ(RunPasswordDialog(nullptr), std::nullopt);
}

}  // namespace
}  // namespace tonalis
