/*
 * Drives the drills added by RegisterMoreKinds() through a real MainWindow over fake services. The
 * first test checks the submenu, then launches each table row, answers a whole run and looks for
 * its traces in Progress and the profile; the second launches a fretboard drill under two tunings
 * and reads its lowest note. Launching blocks in a modal dialog, so both tests queue a zero timer
 * before runCommand(): it fires inside the dialog's event loop, works the engine and ends with
 * done(), after which runCommand() returns and the results are checked.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "../../support/FakeApp.h"
#include "../../support/Fakes.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/help/HelpContents.h"
#include "app/help/HelpPages.h"
#include "drill/ui/DrillDialog.h"
#include "drills/CommandTable.h"
#include "drills/KindTable.h"
#include "drills/clef/ClefDrill.h"
#include "drills/guitar/GuitarDrills.h"
#include "history/ui/ProgressWindow.h"
#include "scores/ScoreTables.h"
#include "scores/TonalisDoc.h"
#include "scores/TopScores.h"
#include "settings/FretboardSetup.h"

namespace tonalis::testing {
namespace {

struct NewKind {
    int command;
    const char* menu;
    const char* title;
    const char* section;
};
// The order is part of the test: row n must be action n of the submenu and top-ten page 12 + n.
const NewKind kNewKinds[] = {
    {kCmdSopranoClef, "&Soprano Clef", "Soprano Clef", "TopScores\\SopranoClef"},
    {kCmdMezzoSopranoClef, "&Mezzo-Soprano Clef", "Mezzo-Soprano Clef", "TopScores\\MezzoSopranoClef"},
    {kCmdBaritoneClef, "Ba&ritone Clef", "Baritone Clef", "TopScores\\BaritoneClef"},
    {kCmdUkuleleToNote, "&Ukulele-to-Note", "Ukulele-to-Note", "TopScores\\UkuleleToNote"},
    {kCmdNoteToUkulele, "N&ote-to-Ukulele", "Note-to-Ukulele", "TopScores\\NoteToUkulele"},
};

// A right answer by the kind's own way in: its button, or a click on the
// place that plays the note.
void AnswerRight(DrillEngine& engine) {
    const DrillKindHooks& kind = engine.kind();
    if (kind.pointingControl() == 0) {
        // Slots count from the letter A, so an expected 'C' is slot 2.
        engine.submit(Answer::Slot(engine.expectedAnswer() - 'A'));
        return;
    }
    // Places are matched by the position asked, and the click goes to the middle of the first
    // match; another place playing the same note is not tried.
    for (const PointingTarget& t : kind.pointingTargets())
        if (t.answer == engine.currentPosition()) {
            engine.submit(Answer::Click((t.x1 + t.x2) / 2, (t.y1 + t.y2) / 2));
            return;
        }
    ADD_FAILURE() << "no place plays " << engine.currentPosition();
    // Without this the caller's loop would never end, since a question left unanswered keeps the
    // engine in Running.
    engine.stop();
}

// The drills beyond the twelve: in the More Drills submenu below a
// separator, keyless and off the toolbar; each runs through its dialog,
// records its run for Progress and its top ten in its own section, and
// leaves the score document's twelve records alone.
TEST(MoreKinds, SitInTheSubmenuAndRunWithoutTouchingTheScoreFile) {
    // A history of its own, so that the runs counted are this test's alone.
    ScopedDataHome history;
    RegisterMoreKinds();
    FakeApp fake;
    AppServices& app = fake.app;
    UseTenItemTests(app.settings);
    // A copy, not a reference, so that the runs below can't change it before the final comparison.
    const ScoreRecord before = app.doc.record;

    MainWindow window(app);
    QMenu* drills = window.menuBar()->actions().at(1)->menu();
    const QList<QAction*> entries = drills->actions();
    const qsizetype last = entries.indexOf(window.action(kCmdKeySignature));
    const auto sub = std::find_if(entries.begin(), entries.end(), [](QAction* a) { return a->menu() != nullptr; });
    ASSERT_NE(sub, entries.end());
    QMenu* more = (*sub)->menu();
    EXPECT_EQ((*sub)->text(), QStringLiteral("More Drills"));
    // With Key Signature at index 14, the separator must be at 15 and the submenu at 16.
    EXPECT_EQ(sub - entries.begin(), last + 2) << "after the Parts' drills, under a separator";
    EXPECT_TRUE(entries.at(last + 1)->isSeparator());
    ASSERT_NE(more, nullptr);
    ASSERT_EQ(more->actions().size(), static_cast<qsizetype>(std::size(kNewKinds)));

    const auto toolbar = ToolbarButtons();
    std::vector<std::string> pages;
    for (const TopTenPageRow& p : TopTenPages()) pages.emplace_back(p.caption);
    // Guards the indexing below: the five new kinds read pages 12 to 16, so at least 17 are
    // needed.
    ASSERT_GE(pages.size(), 12u + std::size(kNewKinds));
    EXPECT_EQ(pages[11], "Key Signature");

    for (std::size_t n = 0; n < std::size(kNewKinds); ++n) {
        const NewKind& c = kNewKinds[n];
        SCOPED_TRACE(c.title);
        const KindEntry* entry = FindKindCommand(c.command);
        ASSERT_NE(entry, nullptr);
        QAction* action = window.action(c.command);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(more->actions().at(static_cast<qsizetype>(n)), action);
        EXPECT_EQ(action->text().toStdString(), c.menu);
        EXPECT_TRUE(action->shortcut().isEmpty());
        EXPECT_TRUE(
            std::none_of(toolbar.begin(), toolbar.end(), [&](const MenuEntry& e) { return e.id == c.command; }));
        EXPECT_EQ(pages[12 + n], c.title);
        EXPECT_FALSE(InScoreFile(entry->kind));
        EXPECT_TRUE(
            HelpPageExists(QStringLiteral(":/help/") + QString::fromUtf8(entry->help.data(), entry->help.size())));
        EXPECT_TRUE(HelpDrillList().contains(QString::fromLatin1(c.title) + QStringLiteral(" drill")));

        // Stays false if the timer finds no drill dialog, because a failed ASSERT inside the
        // lambda returns from the lambda alone and the test goes on.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<DrillDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->engine().kind().kind(), entry->kind);
            // A fixed seed keeps the questions the same from one test run to the next.
            d->engine().start(5);
            while (d->engine().state() == DrillState::Running) AnswerRight(d->engine());
            // Ten right answers make a full run under the ten-item setting chosen above.
            ran = d->engine().correct() == 10;
            d->engine().done();
        });
        window.runCommand(c.command);
        EXPECT_TRUE(ran);

        ProgressWindow progress(app.history, *app.prompts, app.settings, [] { return std::int64_t{4102444800}; });
        EXPECT_GE(progress.drillChooser()->findText(QString::fromLatin1(c.title)), 0);
        progress.selectPeriod(ProgressPeriod::All);
        progress.selectDrill(entry->kind);
        EXPECT_EQ(progress.data().runs.size(), 1u);
        EXPECT_EQ(TopScoreSection(entry->kind), c.section);
        EXPECT_EQ(fake.profile->sections.count(c.section), 1u) << "its top ten, in its own section";
    }
    EXPECT_TRUE(app.doc.record == before) << "no score-file record";
}

// The fretboard drills launch strung as the Fretboards settings say: a
// drop-D guitar asks its low D, a standard one never does.
TEST(MoreKinds, FretboardDrillsLaunchWithTheProfilesSetup) {
    for (const GuitarTuning tuning : {GuitarTuning::Standard, GuitarTuning::DropD}) {
        FakeApp fake;
        AppServices& app = fake.app;
        // Set before the launch, as the drill's range has to follow it.
        app.settings.Fretboards.Tuning = static_cast<std::int32_t>(tuning);
        MainWindow window(app);
        int first = 0;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<DrillDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            first = d->engine().kind().range(0).first;
            d->engine().done();
        });
        window.runCommand(kCmdNoteToGuitar);
        // Counted in note names, not semitones: from middle C down to the low E is five steps (B,
        // A, G, F, E), and the low D is one more.
        EXPECT_EQ(first, kMiddleC + (tuning == GuitarTuning::DropD ? -6 : -5));
    }
}

}  // namespace
}  // namespace tonalis::testing
