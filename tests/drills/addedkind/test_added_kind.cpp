#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>

#include "../../support/FakeApp.h"
#include "../../support/Fakes.h"
#include "FrenchViolinClef.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/help/HelpPages.h"
#include "app/help/HelpViewer.h"
#include "drill/ui/DrillDialog.h"
#include "drills/CommandTable.h"
#include "drills/ToolbarStrip.h"
#include "history/ui/ProgressWindow.h"
#include "scores/TopScores.h"

namespace tonalis::testing {
namespace {

std::vector<std::string> MenuTexts(QMenu* menu) {
    std::vector<std::string> texts;
    for (QAction* a : menu->actions()) texts.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return texts;
}

// The kind added by its row alone: in the Drill menu beside the other G
// and F clefs, launched by its command, its run in the practice history and in
// Progress, its top ten in the profile under its own name, and the score
// document untouched.
TEST(AddedKind, ARowAndAFolderMakeADrill) {
    // A history of its own, so that the runs counted are this test's alone.
    ScopedDataHome data;
    RegisterFrenchViolinClef();
    FakeApp fake;
    AppServices& app = fake.app;
    UseTenItemTests(app.settings);
    const ScoreRecord before = app.doc.record;

    MainWindow window(app);
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_GE(menus.size(), 2);
    const std::vector<std::string> drills = MenuTexts(menus[1]->menu());
    const std::vector<std::string> clefs = {"&Grand Staff\t3", "Fr&ench Violin Clef\tAlt+1", "-", "&Alto Clef\t4"};
    EXPECT_NE(std::search(drills.begin(), drills.end(), clefs.begin(), clefs.end()), drills.end());
    ASSERT_NE(window.action(kCmdFrenchViolinClef), nullptr);
    EXPECT_EQ(window.action(kCmdFrenchViolinClef)->statusTip(), QStringLiteral("French violin clef note drill"));
    const auto* toolBar = window.findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    EXPECT_TRUE(toolBar->actions().contains(window.action(kCmdFrenchViolinClef)));
    EXPECT_FALSE(window.action(kCmdFrenchViolinClef)->icon().isNull());

    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<DrillDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->engine().kind().kind(), kFrenchViolinClef);
        d->engine().start(5);
        while (d->engine().state() == DrillState::Running)
            d->engine().submit(Answer::Slot(d->engine().expectedAnswer() - 'A'));
        ran = d->engine().correct() == 10;
        d->engine().done();
    });
    window.runCommand(kCmdFrenchViolinClef);
    EXPECT_TRUE(ran);

    ProgressWindow progress(app.history, *app.prompts, app.settings, [] { return std::int64_t{4102444800}; });
    const int row = progress.drillChooser()->findText(QStringLiteral("French Violin Clef"));
    ASSERT_GE(row, 0);
    progress.selectPeriod(ProgressPeriod::All);
    progress.selectDrill(kFrenchViolinClef);
    ASSERT_EQ(progress.data().runs.size(), 1u);

    EXPECT_EQ(TopScoreSection(kFrenchViolinClef), "TopScores\\FrenchViolinClef");
    EXPECT_EQ(fake.profile->sections.count(TopScoreSection(kFrenchViolinClef)), 1u)
        << "its top ten, in its own section";
    EXPECT_TRUE(app.doc.record == before) << "no score-file record";
}

// Its page ships in its folder, and the help's contents list it on the line
// of the other staves.
TEST(AddedKind, ItsHelpPageIsInTheContents) {
    RegisterFrenchViolinClef();
    const QString page = QStringLiteral(":/help/drill-french-violin-clef.html");
    ASSERT_TRUE(HelpPageExists(page));
    HelpViewer viewer;
    ASSERT_TRUE(viewer.showPage(HelpPagePath(HelpRequest::Contents)));
    const QString shown = viewer.browser()->document()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Tenor Clef drill, French Violin Clef drill"))) << shown.toStdString();
    EXPECT_TRUE(viewer.browser()->document()->toHtml().contains(QStringLiteral("drill-french-violin-clef.html")));
    ASSERT_TRUE(viewer.showPage(page));
    EXPECT_EQ(viewer.browser()->documentTitle(),
              QStringLiteral("French Violin Clef drill - Tonalis Music Drills Help"));
}

// Its picture, drawn in its folder, gets a button after the Grand Staff's,
// and the pictures beside it stay as they are drawn alone.
TEST(AddedKind, ItsToolbarPictureStandsAfterTheGrandStaff) {
    RegisterFrenchViolinClef();
    const std::vector<art::ToolbarImage> images = ToolbarImages();
    ASSERT_EQ(ToolbarButtonCount(), 19);
    constexpr int kAt = 6;  // New, Open, Save, Treble, Bass, Grand Staff
    EXPECT_EQ(images[kAt - 1].key, static_cast<int>(DrillKind::GrandStaff));
    EXPECT_EQ(images[kAt].key, static_cast<int>(kFrenchViolinClef));
    EXPECT_EQ(images[kAt + 1].key, static_cast<int>(DrillKind::AltoClef));
    for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        for (int i = kAt - 1; i <= kAt + 1; ++i) {
            SCOPED_TRACE(i);
            const QImage alone =
                art::ToolbarButton(art::DrawToolbarStrip({&images[i], 1}, art::MusicFontFamily(), dpr), 0);
            EXPECT_EQ(ToolbarButtonImage(i, dpr), alone);
        }
    }
    EXPECT_NE(ToolbarButtonImage(kAt), ToolbarButtonImage(kAt - 1)) << "a picture of its own";
}

}  // namespace
}  // namespace tonalis::testing
