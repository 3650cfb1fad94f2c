/*
 * Runs the Progress window against a real history database in a temporary folder, with a fixed
 * clock and scripted prompts in place of the user. Seeded writes the runs that most tests start
 * from; a test then adds runs of its own, opens the window, selects a drill, period or student,
 * and reads the charts, labels and map pixels back. Data written straight to the database shows up
 * only once the window is built, switched or refreshed. Further tests cover practice modes, Learn
 * counts, CSV export with failing file steps, and clearing the history.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "../support/FailingFileSteps.h"
#include "../support/Fakes.h"
#include "HistoryFixture.h"
#include "drills/KindTable.h"
#include "drills/clef/ClefPractice.h"
#include "drills/grandstaff/GrandStaffPractice.h"
#include "drills/guitar/GuitarPractice.h"
#include "drills/keyboard/Keyboard.h"
#include "history/PracticeHistory.h"
#include "history/ui/ProgressWindow.h"
#include "resources/BitmapIds.h"
#include "settings/ProfileStore.h"
#include "settings/ProfileText.h"

namespace tonalis {
namespace {

using testing::MakeRun;
using testing::TempFolder;

// The present for both the history and the window, in seconds since 1970. All run times are
// counted back from it, so the periods contain the same runs whenever the tests are run.
constexpr std::int64_t kNow = 1'800'000'000;

// Members are built in the order they are declared, not as the constructor lists them. The history
// takes a path from dir and a pointer to profile, so both must stay above it; it is then also
// destroyed before them.
struct Seeded {
    Seeded() : history({dir.file("history.sqlite"), {}, [] { return kNow; }, [] { return std::nullopt; }, &profile}) {
        ApplyStartupSettings(settings);
        HistoryDb& db = *history.database();
        std::vector<RunRecord> runs;
        // Bass Clef, last week: C3 always read as D; G3 right and quick.
        for (int day = 1; day <= 3; ++day) {
            // MakeRun is asked for no answers, so the totals have to be set by hand below to match
            // the eight that are added.
            RunRecord r = MakeRun("BassClef", IsoUtc(kNow - day * 86400), 0);
            for (int i = 0; i < 4; ++i) {
                r.answers.push_back({"C3 bass", "C3", "D", false, 3000, "button"});
                r.answers.push_back({"G3 bass", "G3", "G", true, 800, "key"});
            }
            r.items = 8;
            // The percent chart works from these totals: 4 of 8 correct is the 50 expected for
            // each Bass Clef run.
            r.correct = 4;
            runs.push_back(r);
        }
        // Treble Clef, long ago.
        runs.push_back(MakeRun("TrebleClef", IsoUtc(kNow - 90 * 86400), 10, 2));
        EXPECT_TRUE(db.write(runs));
    }
    TempFolder dir;
    testing::MemoryProfileStore profile;
    Settings settings;
    PracticeHistory history;
    testing::ScriptedPrompts prompts;
};

// Draws the map once more into a throwaway picture just to learn where the item's cell is, then
// reads the window's own image two pixels inside the corner. Cells are in logical pixels, so at a
// ratio of 2 a cell at x 100 is read at (100 + 2) * 2 = 204.
QColor CellColour(const ProgressWindow& w, const std::string& item) {
    for (const PracticeCell& c : BassClefPractice().drawMap(*std::make_unique<testing::RecordingPicture>(), Settings{}))
        if (c.item == item) {
            const QImage& map = w.instrument()->image();
            return map.pixelColor(QPointF(QPointF(c.x1 + 2, c.y1 + 2) * map.devicePixelRatio()).toPoint());
        }
    // An item without a cell gives an invalid colour with all parts 0. It fails the red and green
    // tests, since 0 is not greater than twice 0.
    return {};
}

TEST(ProgressWindow, ShowsTheLastPractisedDrillChartedColouredAndItsConfusions) {
    Seeded h;
    ProgressWindow w(h.history, h.prompts, h.settings, [] { return kNow; });
    w.show();
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Progress"));
    // The newest run decides: Bass Clef was practised a day ago, Treble Clef 90 days ago.
    EXPECT_EQ(w.drill(), DrillKind::BassClef);
    EXPECT_EQ(w.drillChooser()->currentText(), QStringLiteral("Bass Clef"));
    EXPECT_EQ(w.percentChart()->values(), (std::vector<double>{50, 50, 50}));
    EXPECT_EQ(w.timeChart()->values(), (std::vector<double>{0, 0, 0}));  // MakeRun's seconds: 0 answers
    ASSERT_GE(w.confusionList()->count(), 1);
    // Four misreadings on each of three days make 12.
    EXPECT_EQ(w.confusionList()->item(0)->text(), QStringLiteral("C3 read as D: 12 times"));

    // The missed note's cell is red on the staff, the known one green.
    const QColor missed = CellColour(w, "C3 bass");
    const QColor known = CellColour(w, "G3 bass");
    EXPECT_GT(missed.red(), 2 * missed.green());
    EXPECT_GT(known.green(), 2 * known.red());
    // An unanswered note keeps the staff's grey.
    EXPECT_EQ(CellColour(w, "C2 bass"), QColor(192, 192, 192));

    // Another drill and period.
    w.selectDrill(DrillKind::TrebleClef);
    // The period shown at first does not reach back 90 days, so the only Treble Clef run is left
    // out until All is chosen.
    EXPECT_TRUE(w.percentChart()->values().empty());
    w.selectPeriod(ProgressPeriod::All);
    EXPECT_EQ(w.percentChart()->values(), (std::vector<double>{50}));
    EXPECT_EQ(w.confusionList()->item(0)->text(), QStringLiteral("E4 read as F: 5 times"));
}

// The map is drawn in logical pixels at the screen's ratio (run at twice the
// ratio too): each coloured box covers its note and each label lies under
// it, inked at no less than the window's text size.
TEST(ProgressWindow, MapBoxesAndLabelsSitUnderTheirNotes) {
    Seeded h;
    // An hour before now, so this run is the newest and lies inside the period the window opens
    // with.
    RunRecord keys = MakeRun("NoteToKeyboard", IsoUtc(kNow - 3600), 0);
    keys.answers.push_back({"C4 treble", "C4", "D4", false, 2000, "button"});
    keys.answers.push_back({"G4 treble", "G4", "G4", true, 700, "button"});
    keys.items = 2;
    ASSERT_TRUE(h.history.database()->write(std::vector<RunRecord>{keys}));
    ProgressWindow w(h.history, h.prompts, h.settings, [] { return kNow; });
    w.show();
    const int fontPixels = QFontInfo(w.font()).pixelSize();
    for (const auto& [kind, missed, known] : {std::tuple{DrillKind::BassClef, "C3 bass", "G3 bass"},
                                              std::tuple{DrillKind::NoteToKeyboard, "C4 treble", "G4 treble"}}) {
        w.selectDrill(kind);
        const InstrumentMap& map = *w.instrument();
        const QImage& image = map.image();
        const PracticeHooks& hooks = PracticeOf(kind);
        EXPECT_DOUBLE_EQ(image.devicePixelRatio(), w.devicePixelRatioF());
        EXPECT_EQ(map.logicalSize(), QSize(hooks.mapSize().width, hooks.mapSize().height));
        const qreal r = image.devicePixelRatio();
        // Reads the image at a logical position, whatever the screen's ratio.
        auto at = [&](int x, int y) { return image.pixelColor(QPointF(QPointF(x, y) * r).toPoint()); };
        testing::RecordingPicture sink;
        int checked = 0;
        for (const PracticeCell& c : hooks.drawMap(sink, h.settings)) {
            if (c.item != missed && c.item != known) continue;
            ++checked;
            SCOPED_TRACE(c.item);
            // Both corners of the box carry its colour.
            for (const QColor colour : {at(c.x1 + 2, c.y1 + 2), at(c.x2 - 3, c.y2 - 3)}) {
                if (c.item == missed)
                    EXPECT_GT(colour.red(), 2 * colour.green());
                else
                    EXPECT_GT(colour.green(), 2 * colour.red());
            }
            // The label's ink spans at least a letter of the window's text
            // and lies under the box.
            int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
            for (int y = c.labelY1; y < c.labelY2; ++y)
                for (int x = c.labelX1; x < c.labelX2; ++x)
                    if (qGray(at(x, y).rgb()) < 80) {
                        top = std::min(top, y), bottom = std::max(bottom, y);
                        left = std::min(left, x), right = std::max(right, x);
                    }
            ASSERT_GE(bottom, 0);
            // Both rows count, hence the + 1: ink from row 40 to row 51 is 12 pixels high.
            EXPECT_GE(bottom - top + 1, fontPixels);
            const int middle = (left + right) / 2;
            // A box narrower than a key's pitch is widened to one pitch on either side, a wider
            // one is taken as it is. With a pitch of 20, say, a box from 100 to 112 allows a
            // middle between 92 and 120.
            EXPECT_GE(middle, std::min(c.x1, c.x2 - kKeyPitch)) << middle;
            EXPECT_LE(middle, std::max(c.x2, c.x1 + kKeyPitch)) << middle;
        }
        EXPECT_EQ(checked, kind == DrillKind::BassClef ? 2 : 4);  // a key per note and staff
        if (kind != DrillKind::NoteToKeyboard) continue;
        // The keyboard's ink spans the staff's: the treble's top line, and
        // the keyboard's row above its black keys' ends.
        auto inkSpan = [&](int y) {
            // A row without ink keeps this start value, so two empty rows would compare equal. The
            // width check at the end rules that out.
            std::pair<int, int> span{INT_MAX, -1};
            for (int x = 0; x < map.logicalSize().width(); ++x)
                if (qGray(at(x, y).rgb()) < 128) span = {std::min(span.first, x), std::max(span.second, x)};
            return span;
        };
        const auto staff = inkSpan(kGrandMapLabelHeight + 8 + 48);
        const auto keyboard = inkSpan(kGrandMapKeyboardTop + kKeyboardY + 8);
        EXPECT_EQ(keyboard, staff);
        EXPECT_GT(staff.second - staff.first, 800);
    }
}

namespace {
// Every name stays readable: none runs into another.
void ExpectNoLabelsOverlap(const std::vector<PracticeCell>& cells) {
    auto label = [](const PracticeCell& c) {
        return QRect(c.labelX1, c.labelY1, c.labelX2 - c.labelX1, c.labelY2 - c.labelY1);
    };
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            EXPECT_FALSE(label(cells[i]).intersects(label(cells[j]))) << cells[i].name << " and " << cells[j].name;
}
}  // namespace

// A sharp and a flat in the history get cells of their own beside the
// naturals: coloured by their answers, the sharp or flat inked beside its
// note, the black key's cell on its key; the naturals keep theirs.
TEST(ProgressWindow, AccidentalItemsGetCellsOnTheirMap) {
    Seeded h;
    struct Case {
        DrillKind kind;
        const char *drill, *missed, *known;
        bool grows;  // the chart has a cell for every fret already
        // How many cells of the map show one item.
        int cellsEach;
    };
    // Fret 11 stands 30 pixels from its neighbours; Note-to-Keyboard shows
    // a note on its staff and on its key.
    const Case cases[] = {{DrillKind::BassClef, "BassClef", "F#3 bass", "Bb2 bass", true, 1},
                          {DrillKind::GrandStaff, "GrandStaff", "F#4 treble", "Bb2 bass", true, 1},
                          {DrillKind::KeyboardToNote, "KeyboardToNote", "C#4 key", "Eb3 key", true, 1},
                          {DrillKind::GuitarToNote, "GuitarToNote", "string 3 fret 1", "string 1 fret 11", true, 1},
                          {DrillKind::NoteToGuitar, "NoteToGuitar", "F#4", "Bb3", false, 1},
                          {DrillKind::NoteToKeyboard, "NoteToKeyboard", "F#4 treble", "Bb2 bass", true, 2}};
    std::vector<RunRecord> runs;
    for (const Case& k : cases) {
        RunRecord r = MakeRun(k.drill, IsoUtc(kNow - 3600), 0);
        r.answers.push_back({k.missed, "X", "G", false, 2000, "button"});
        r.answers.push_back({k.known, "Y", "Y", true, 700, "button"});
        // Goes into every run, also for drills that name their items differently, such as by
        // string and fret. The window's map must still have the size that the hooks give for this
        // whole set of items.
        r.answers.push_back({"G3 bass", "G3", "G3", true, 700, "button"});
        r.items = 3;
        runs.push_back(r);
    }
    ASSERT_TRUE(h.history.database()->write(runs));
    ProgressWindow w(h.history, h.prompts, h.settings, [] { return kNow; });
    w.show();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.drill);
        w.selectDrill(k.kind);
        const QImage& image = w.instrument()->image();
        const PracticeHooks& hooks = PracticeOf(k.kind);
        const std::set<std::string> held{k.missed, k.known, "G3 bass"};
        // The size depends on the items in the history: without any it is the plain map. The areas
        // are compared because a map may grow in width or in height.
        const PixelSize grown = hooks.mapSize(held), plain = hooks.mapSize();
        EXPECT_EQ(w.instrument()->logicalSize(), QSize(grown.width, grown.height));
        EXPECT_EQ(grown.height * grown.width > plain.height * plain.width, k.grows);
        const qreal r = image.devicePixelRatio();
        auto at = [&](int x, int y) { return image.pixelColor(QPointF(QPointF(x, y) * r).toPoint()); };
        testing::RecordingPicture sink;
        const std::vector<PracticeCell> cells = hooks.drawMap(sink, h.settings, held);
        ExpectNoLabelsOverlap(cells);
        std::map<std::string, int> found;
        for (const PracticeCell& c : cells) {
            // A cell can stand for several items, so all of them are looked at, not just the one
            // it is named by.
            std::vector<std::string> items{c.item};
            items.insert(items.end(), c.moreItems.begin(), c.moreItems.end());
            for (const std::string& item : items) {
                if (item != k.missed && item != k.known) continue;
                ++found[item];
                // The corner right of a note head and its sharp, the middle of a black key's slot.
                const bool coloured = std::ranges::any_of(
                    std::array{at(c.x2 - 3, c.y1 + 2), at((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2)}, [&](QColor colour) {
                        return item == k.missed ? colour.red() > 2 * colour.green() : colour.green() > 2 * colour.red();
                    });
                EXPECT_TRUE(coloured) << item;
            }
        }
        // Compares the whole map, so an item without a cell fails as well as one with a cell too
        // many.
        EXPECT_EQ(found, (std::map<std::string, int>{{k.missed, k.cellsEach}, {k.known, k.cellsEach}}));
    }
    // The ukulele's C string has naturals on frets 11 and 12, closer than a name is wide.
    for (const PracticeHooks* fretboard : {&PracticeOf(DrillKind::GuitarToNote),
                                           &PracticeOf(DrillKind::BassGuitarToNote), &UkuleleToNotePracticeHooks()}) {
        testing::RecordingPicture naturals;
        ExpectNoLabelsOverlap(fretboard->drawMap(naturals, h.settings, {}));
    }
    // Either spelling of a chart's sharp cell counts into it, named by the sharp.
    testing::RecordingPicture chart;
    // One key under two names: Gb4 and F#4 are both in the history but have to share a cell, with
    // the second name in moreItems.
    const std::vector<PracticeCell> chartCells =
        PracticeOf(DrillKind::NoteToGuitar).drawMap(chart, h.settings, {"Gb4", "F#4"});
    const auto sharp = std::ranges::find(chartCells, std::string("F#4"), &PracticeCell::item);
    // Stops here if the cell is missing, as the lines below use the iterator.
    ASSERT_NE(sharp, chartCells.end());
    EXPECT_EQ(sharp->moreItems, std::vector<std::string>{"Gb4"});
    EXPECT_EQ(sharp->name, "F#4");
    // The staff writes the sharp and the flat, once each; a history of naturals neither.
    for (const auto& [held, written] : {std::pair{std::set<std::string>{"F#3 bass", "Bb2 bass"}, 1L},
                                        std::pair{std::set<std::string>{"G3 bass"}, 0L}}) {
        testing::RecordingPicture staff;
        BassClefPractice().drawMap(staff, h.settings, held);
        auto blits = [&](int bitmap) {
            // The space in front keeps a number from matching the end of a longer one: " 12 at "
            // is not found in " 112 at ".
            const std::string id = " " + std::to_string(bitmap) + " at ";
            return std::count_if(staff.ops.begin(), staff.ops.end(),
                                 [&](const std::string& op) { return op.find(id) != std::string::npos; });
        };
        EXPECT_EQ(blits(bmp::kSharp), written);
        EXPECT_EQ(blits(bmp::kFlat), written);
    }
}

// One run and one answer are named so.
TEST(ProgressWindow, CountsAreSingularOrPlural) {
    Seeded h;
    ProgressWindow w(h.history, h.prompts, h.settings, [] { return kNow; });
    w.selectDrill(DrillKind::TrebleClef);
    w.selectPeriod(ProgressPeriod::All);
    const QLabel* summary = nullptr;
    // The label is found by its text. The pointer is used again after the drill changes, so the
    // window has to rewrite this label and not replace it.
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (l->text().contains(QLatin1String("wrong."))) summary = l;
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->text().startsWith(QLatin1String("10 answers in 1 run, 50% wrong.")))
        << summary->text().toStdString();
    EXPECT_TRUE(w.percentChart()->accessibleDescription().startsWith(QLatin1String("1 run, the last")));
    w.selectDrill(DrillKind::BassClef);
    // Three runs of eight answers; the older Treble Clef run belongs to another drill.
    EXPECT_TRUE(summary->text().startsWith(QLatin1String("24 answers in 3 runs,"))) << summary->text().toStdString();
}

// The window opens over the main window, then keeps where the student put it.
TEST(ProgressWindow, OpensCentredOnItsOwnerThenKeepsItsPlace) {
    Seeded h;
    QWidget owner;
    owner.setGeometry(20, 10, 760, 580);
    ProgressWindow w(h.history, h.prompts, h.settings, [] { return kNow; });
    w.resize(w.minimumSizeHint());
    w.place(owner);
    w.show();
    // Halving odd sizes can shift a centre by a pixel each way, so a distance of 2 is allowed.
    EXPECT_LE((w.geometry().center() - owner.geometry().center()).manhattanLength(), 2);
    // Differs from the centred place in both position and size, so a second place() that centred
    // the window again would be noticed.
    const QRect moved(w.pos() + QPoint(-40, 30), w.size() + QSize(20, 10));
    w.setGeometry(moved);
    w.hide();
    w.place(owner);
    w.show();
    EXPECT_EQ(w.geometry(), moved);
}

// Escape closes it, as it closes every dialog, wherever the focus is in it.
TEST(ProgressWindow, EscapeClosesItWhereverTheFocusIs) {
    Seeded h;
    ProgressWindow w(h.history, h.prompts, h.settings, [] { return kNow; });
    // One of each kind of child that takes the keyboard. The key is sent to the child itself, so
    // it must find its way from there to the window.
    for (const char* name : {"QComboBox", "QListWidget", "QPushButton"}) {
        SCOPED_TRACE(name);
        // Shown again on each turn, because the Escape of the turn before closed it.
        w.show();
        // A widget gets the keyboard focus only inside the active window.
        QApplication::setActiveWindow(&w);
        QWidget* focus = w.findChild<QWidget*>();
        for (QWidget* c : w.findChildren<QWidget*>())
            if (c->inherits(name) && c->focusPolicy() != Qt::NoFocus) {
                focus = c;
                break;
            }
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    }
    // An open list takes the key for itself and closes alone.
    w.show();
    QApplication::setActiveWindow(&w);
    auto* list = w.findChild<QComboBox*>();
    list->setFocus();
    list->showPopup();
    ASSERT_TRUE(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Escape);
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_TRUE(w.isVisible());
}

TEST(ProgressWindow, RefreshesAfterARecordedRun) {
    Seeded h;
    ProgressWindow w(h.history, h.prompts, h.settings, [] { return kNow; });
    // The refresh must come from the history itself, as the test never asks for one. The sink
    // refers to w, so no run may be recorded once the window is gone.
    h.history.setRecordedSink([&] { w.refresh(); });
    ClefDrill kind(BassClefTraits());
    h.history.runStarted(kind, h.settings);
    h.history.itemAnswered({5, AnswerInput::Button, 'A', Verdict::Right, 900});
    // A run stopped early is recorded too: with the three seeded ones it makes four points on the
    // chart.
    h.history.runEnded(RunOutcome::Stopped, 900);
    EXPECT_EQ(w.percentChart()->values().size(), 4u);
}

// Mean times, the charts' axes and their descriptions alike; none is
// grouped.
TEST(ProgressWindow, EveryNumberTakesTheLocalesDecimalMark) {
    // The default locale belongs to the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    const QLocale before;
    const struct {
        QLocale locale;
        const char* mean;
        const char* perItem;
    } cases[] = {{QLocale(QLocale::German, QLocale::Germany), "1,4 s", "2,5"}, {QLocale::c(), "1.4 s", "2.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // Set before the window is built, so that every text in it is made under this locale.
        QLocale::setDefault(c.locale);
        TempFolder dir;
        testing::MemoryProfileStore profile;
        // A new history on each turn, so the charts hold exactly one run and their top value is
        // known.
        PracticeHistory history(
            {dir.file("history.sqlite"), {}, [] { return kNow; }, [] { return std::nullopt; }, &profile});
        RunRecord r = MakeRun("BassClef", IsoUtc(kNow - 86400), 0);
        r.answers = {{"C3 bass", "C3", "C", true, 1400, "button"}, {"C3 bass", "C3", "C", true, 1400, "key"}};
        r.items = r.correct = 2;
        // 5 seconds over 2 items are 2.5 per item on the time chart. The map's 1.4 s comes from
        // the answers instead, both of 1400 milliseconds.
        r.seconds = 5;
        ASSERT_TRUE(history.database()->write(std::span(&r, 1)));
        Settings settings;
        ApplyStartupSettings(settings);
        testing::ScriptedPrompts prompts;
        ProgressWindow w(history, prompts, settings, [] { return kNow; });
        ASSERT_EQ(w.drill(), DrillKind::BassClef);
        EXPECT_EQ(w.instrument()->accessibleDescription(), QStringLiteral("C3: 0% wrong, ") + c.mean);
        EXPECT_EQ(w.timeChart()->topText().toStdString(), c.perItem);
        EXPECT_EQ(w.timeChart()->accessibleDescription().toStdString(),
                  std::string("1 run, the last ") + c.perItem + " s");
        EXPECT_EQ(w.percentChart()->topText(), QStringLiteral("100"));
    }
    QLocale::setDefault(before);
}

TEST(ProgressWindow, ThePracticeModeIsStoredPerDrillInTheProfile) {
    Seeded h;
    ProgressWindow w(h.history, h.prompts, h.settings, [] { return kNow; });
    QComboBox* box = w.practiceBox();
    ASSERT_TRUE(box->isEnabled());
    EXPECT_EQ(box->currentText(), "Normal");
    const auto choose = [&](const char* text) {
        const int at = box->findText(text);
        ASSERT_GE(at, 0) << text;
        box->setCurrentIndex(at);
        // Qt sends activated only when a user picks an entry, not when setCurrentIndex is called,
        // so the test sends it itself.
        emit box->activated(at);
    };
    choose("Weak notes");
    EXPECT_EQ(h.profile.readInteger("Practice", "BassClef", -1), 1);
    // The fallback of -1 comes back, so the choice for Bass Clef was stored under that drill
    // alone.
    EXPECT_EQ(h.profile.readInteger("Practice", "TrebleClef", -1), -1);
    w.selectDrill(DrillKind::TrebleClef);
    EXPECT_EQ(box->currentText(), "Normal");
    choose("Learn");
    EXPECT_EQ(h.profile.readInteger("Practice", "TrebleClef", -1), 2);
    w.selectDrill(DrillKind::BassClef);
    // The box follows the drill: it shows the stored mode again after another drill had its own.
    EXPECT_EQ(box->currentText(), "Weak notes");
    choose("Normal");
    EXPECT_EQ(h.profile.readInteger("Practice", "BassClef", -1), 0);
    EXPECT_TRUE(h.prompts.messages.empty());

    // A choice the profile cannot keep is told, as settings are, once.
    ProfileSaveWarning warning(h.prompts);
    w.setProfileWarning([&](const std::string& reason) { warning.report(reason); });
    h.profile.flushFailure = "the profile cannot be written.";
    choose("Learn");
    // This second choice fails to be saved as well, yet only one message may be shown.
    choose("Weak notes");
    ASSERT_EQ(h.prompts.messages.size(), 1u);
    EXPECT_EQ(h.prompts.messages[0], std::string(kSettingsNotSaved) + "\nthe profile cannot be written.");
}

TEST(ProgressWindow, LearnCountsTheDrillsItemsByStateAndTheDueToday) {
    Seeded h;
    HistoryDb& db = *h.history.database();
    ItemMemory missed;  // just missed: a learning step
    missed.state = {0.2, 7};
    missed.lastReview = kNow - 30;
    missed.due = kNow + 30;
    // All three start from the same memory and differ only in step and due time. A step of -1
    // marks an item that is out of the learning steps: it is due once its time has passed, as 60
    // seconds ago, and known while it lies ahead, as in 30 days.
    ItemMemory dueNow = missed, known = missed;
    dueNow.step = known.step = -1;
    dueNow.due = kNow - 60;
    known.due = kNow + 30 * 86400;
    ASSERT_TRUE(db.saveItemMemories(
        "BassClef", {{"C3 bass", missed}, {"D3 bass", dueNow}, {"E3 bass", known}, {"Z9 bass", known}}));
    // Set before the window is built, which then opens in Learn mode.
    h.history.setPracticeMode(DrillKind::BassClef, PracticeMode::Learn);
    ProgressWindow w(h.history, h.prompts, h.settings, [] { return kNow; });
    ASSERT_EQ(w.drill(), DrillKind::BassClef);
    // The map marks each note's state.
    const std::string described = w.instrument()->accessibleDescription().toStdString();
    for (const char* state : {"C3: learning", "D3: due", "E3: known", "F3: new"})
        EXPECT_NE(described.find(state), std::string::npos) << state << " in " << described;
    const KindEntry* entry = FindKind(DrillKind::BassClef);
    // The total comes from the drill's own candidates under the same settings, so the test holds
    // if the range changes. Three of them have a memory and the rest are new.
    const int items = static_cast<int>(entry->practice().practiceCandidates(*entry->makeHooks(), h.settings).size());
    EXPECT_EQ(w.learnText().toStdString(),
              "Learn: 2 due today; " + std::to_string(items - 3) + " new, 1 learning, 1 due, 1 known.");
}

TEST(ProgressWindow, ExportWritesEveryAnswerAndClearAsksFirst) {
    Seeded h;
    ProgressWindow w(h.history, h.prompts, h.settings, [] { return kNow; });
    const std::string csv = h.dir.file("out.csv");
    h.prompts.files.push_back(csv);
    w.exportButton()->click();
    ASSERT_EQ(h.prompts.fileRequests.size(), 1u);
    EXPECT_EQ(h.prompts.fileRequests[0].defaultExtension, "csv");
    std::ifstream in(csv);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    // One line above the answers, then 3 runs of 8 and one of 10, 35 in all. The ten are Treble
    // Clef answers from 90 days ago, so the export ignores the drill and period on show.
    EXPECT_EQ(std::count(s.begin(), s.end(), '\n'), 1 + 3 * 8 + 10);
    EXPECT_TRUE(h.prompts.messages.empty());

    // An export that cannot be written says so, naming a folder with letters
    // beyond ASCII as the file system spells it.
    const std::string missing = h.dir.file("zoë/Klasse Müller/out.csv");
    h.prompts.files.push_back(missing);
    w.exportButton()->click();
    ASSERT_EQ(h.prompts.messages.size(), 1u);
    EXPECT_NE(h.prompts.messages[0].find("could not be exported"), std::string::npos);
    EXPECT_TRUE(FromProfileText(h.prompts.messages[0]).contains(QString::fromStdString(missing)))
        << h.prompts.messages[0];

    // Used in turn: the first click is refused and must leave the three runs, the second is
    // confirmed.
    h.prompts.answers = {MessageResult::No, MessageResult::Yes};
    w.clearButton()->click();
    EXPECT_EQ(w.percentChart()->values().size(), 3u);
    w.clearButton()->click();
    EXPECT_TRUE(w.percentChart()->values().empty());
    // Clearing reaches beyond the drill on show: Bass Clef is selected, but the Treble Clef run is
    // gone too.
    EXPECT_EQ(h.history.database()->runSeries("TrebleClef", {}).size(), 0u);
}

// An export over an earlier one that fails at any step says why and leaves
// the earlier file as it was; a read-only file is not replaced.
TEST(ProgressWindow, AFailedExportKeepsTheEarlierFile) {
    Seeded h;
    ProgressWindow w(h.history, h.prompts, h.settings, [] { return kNow; });
    const std::string csv = h.dir.file("out.csv");
    { std::ofstream(csv) << "earlier\n"; }
    // Opens the file afresh on every call, so it sees what is on disk at that moment.
    auto contents = [&] {
        std::ifstream in(csv);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // One failure for each step of writing, from opening the temporary file to renaming it over
    // the old one. The message has to contain the system's text for that error.
    const struct {
        WriteStep step;
        int error;
    } cases[] = {{WriteStep::Open, EACCES}, {WriteStep::Write, ENOSPC}, {WriteStep::Flush, ENOSPC},
                 {WriteStep::Sync, EIO},    {WriteStep::Close, EDQUOT}, {WriteStep::Rename, EXDEV}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        testing::FailingFileSteps steps(c.step, c.error);
        w.useFileSteps(steps);
        // Emptied on each turn so that the count of one below is for this failure alone.
        h.prompts.messages.clear();
        h.prompts.files.push_back(csv);
        w.exportCsv();
        ASSERT_EQ(h.prompts.messages.size(), 1u);
        EXPECT_NE(h.prompts.messages[0].find(std::strerror(c.error)), std::string::npos) << h.prompts.messages[0];
        EXPECT_EQ(contents(), "earlier\n");
    }
    for (const auto& entry : std::filesystem::directory_iterator(h.dir.path))
        EXPECT_NE(entry.path().string().rfind(TemporaryPrefixFor(csv), 0), 0u) << entry.path();

    // Steps without a planned failure, so that only the file's permissions can stop the next
    // export.
    testing::FailingFileSteps none(WriteStep::None, 0);
    w.useFileSteps(none);
    // A rename needs write access to the folder, not to the file it replaces, so a read-only file
    // would be replaced unless the export looks at its permissions first.
    std::filesystem::permissions(csv, std::filesystem::perms::owner_read);
    h.prompts.messages.clear();
    h.prompts.files.push_back(csv);
    w.exportCsv();
    // Permission bits do not hold root back, so the refusal is expected only from other users.
    if (::geteuid() != 0) {
        ASSERT_EQ(h.prompts.messages.size(), 1u);
        EXPECT_EQ(contents(), "earlier\n");
    }
}

}  // namespace
}  // namespace tonalis

namespace tonalis {
namespace {

TEST(ProgressWindow, TheStudentListAppearsWithASecondStudentAndNarrowsEveryFigure) {
    Seeded h;
    ProgressWindow w(h.history, h.prompts, h.settings, [] { return kNow; });
    w.show();
    EXPECT_FALSE(w.studentChooser()->isVisible()) << "one student: the window as it was";
    // The empty name is a student like any other, the one whose runs carry no name; it does not
    // mean all students together.
    EXPECT_EQ(w.student(), "");

    RunRecord ann = MakeRun("BassClef", IsoUtc(kNow - 3600), 0);
    ann.student = "Ann";
    ann.answers.push_back({"C3 bass", "C3", "C", true, 700, "key"});
    ann.items = ann.correct = 1;
    ASSERT_TRUE(h.history.database()->write(std::vector{ann}));
    ASSERT_TRUE(h.history.database()->addFluencyRun({"Ann", "BassClef", IsoUtc(kNow - 60), 30, 30, 60}));
    // The rows went straight into the database, past the recorded sink, so the window has to be
    // told to read again.
    w.refresh();
    ASSERT_TRUE(w.studentChooser()->isVisible());
    EXPECT_EQ(w.studentChooser()->count(), 2);
    EXPECT_EQ(w.studentChooser()->itemText(w.studentChooser()->findData(QString())), QStringLiteral("(no name)"));
    // Three runs and not four: Ann's run is left out although hers is the newest.
    EXPECT_EQ(w.data().runs.size(), 3u) << "the runs without a name stay shown";
    // The one fluency run in the database is Ann's, so nothing is charted until she is selected.
    EXPECT_TRUE(w.fluencyChart()->values().empty());

    w.selectStudent("Ann");
    ASSERT_EQ(w.data().runs.size(), 1u);
    ASSERT_EQ(w.data().items.size(), 1u);
    // C3 was missed 12 times by the student without a name, but Ann's single answer was right.
    EXPECT_EQ(w.data().items[0].wrong, 0);
    EXPECT_TRUE(w.data().confusions.empty());
    EXPECT_EQ(w.fluencyChart()->values(), std::vector<double>{30});
}

}  // namespace
}  // namespace tonalis
