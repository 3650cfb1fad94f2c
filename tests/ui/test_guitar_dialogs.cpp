/*
 * Opens the real guitar and bass guitar dialogs and checks their canvases pixel by pixel, along
 * with their mouse, keyboard and accessibility behaviour. GuitarRig applies the settings, takes a
 * kind's hooks from the kind table and builds the dialog over them. Tests that need a known first
 * item search for a seed that yields it, then answer through the engine, a click or a key. Erasing
 * is judged by comparing the live canvas with a copy taken earlier. Pixel positions are canvas
 * coordinates, so presses on the chart add the top left corner of the widget's contents.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

#include "../support/Fakes.h"
#include "drill/ui/DrillDialog.h"
#include "drills/KindTable.h"
#include "drills/guitar/GuitarDrills.h"
#include "resources/Strings.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using namespace fret;

// qRgb sets the alpha to 255 and QImage::pixel returns alpha too, so comparing with these colours
// also requires an opaque pixel.
constexpr QRgb kInk = qRgb(0, 0, 0);
constexpr QRgb kFace = qRgb(192, 192, 192);
constexpr QRgb kRedInk = qRgb(255, 0, 0);
constexpr QRgb kDots = qRgb(128, 128, 128);

// A real dialog of one of the four kinds over recorded sound.
struct GuitarRig : testing::FakePorts {
    // The order matters: configure runs after the two defaults so that it can replace them, and
    // before the settings are applied and the dialog is built, so that both see its changes.
    explicit GuitarRig(DrillKind k, const std::function<void(Settings&)>& configure = {}) {
        s.DrillItems = "10";
        s.ErrorPause = "0:00";
        if (configure) configure(s);
        ApplyStartupSettings(s);
        const KindEntry* e = FindKind(k);
        kind = e->makeHooks();
        dialog = std::make_unique<DrillDialog>(*kind, e->layout(), ctx);
    }
    DrillEngine& engine() { return dialog->engine(); }
    // Gives null when the control is not a CanvasWidget, and canvas() and pixel() use the result
    // unchecked, so their id must be that of a picture.
    CanvasWidget* widget(int id) const { return qobject_cast<CanvasWidget*>(dialog->control(id)); }
    // Refers to the widget's live picture, which later drawing changes. A test that needs the
    // earlier state must take a copy().
    const QImage& canvas(int id) const { return widget(id)->canvas(); }
    QRgb pixel(int id, int x, int y) const { return canvas(id).pixel(x, y); }
    // Tries seeds 1 to 19999 until the generated list has the wanted item at its back, the end the
    // run takes items from. It relies on start() generating the same list from the same seed and
    // settings. FAIL only leaves this function, so the calling test goes on.
    void startWith(ItemCode first) {
        for (std::uint32_t seed = 1; seed < 20000; ++seed) {
            DrillRandom r;
            r.seed(seed);
            if (kind->generateItems(r, s).back() == first) {
                engine().start(seed);
                return;
            }
        }
        FAIL() << "no seed starts with " << first;
    }
    // The next item, after a right answer to this one.
    void next() {
        // A kind with a pointing control is answered by position, the others by a button slot
        // counted from 'A': an expected 'C' becomes slot 2.
        if (kind->pointingControl() != 0)
            engine().submit(Answer::Outline(engine().currentPosition()));
        else
            engine().submit(Answer::Slot(engine().expectedAnswer() - 'A'));
    }

    // Declared before the dialog, which is built on *kind. Members are destroyed in reverse order,
    // so the dialog goes first.
    std::unique_ptr<DrillKindHooks> kind;
    std::unique_ptr<DrillDialog> dialog;
};

// The upper bounds are exclusive: rows y1 to y2 - 1 and columns x1 to x2 - 1. An empty range
// counts as true.
bool Rows(const QImage& img, int y1, int y2, int x1, int x2, QRgb colour) {
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (img.pixel(x, y) != colour) return false;
    return true;
}

TEST(GuitarDialogs, PicturesGetTheirPixelSizes) {
    for (DrillKind k :
         {DrillKind::GuitarToNote, DrillKind::NoteToGuitar, DrillKind::BassGuitarToNote, DrillKind::NoteToBassGuitar}) {
        GuitarRig rig(k);
        const PixelSize size = rig.kind->pictureSize();
        // contentsRect leaves out the widget's frame, so the picture itself must have the size the
        // hooks ask for.
        EXPECT_EQ(rig.dialog->pictureWidget()->contentsRect().size(), QSize(size.width, size.height))
            << DrillKindName(k);
        EXPECT_EQ(rig.soundLog.log, std::vector<std::string>{}) << "no wave file without sound";
    }
}

TEST(GuitarDialogs, FretboardMarkersDrawnAndRestoredOnTheirStrings) {
    struct Case {
        DrillKind kind;
        // The codes read as string times 100 plus fret, with strings 24 pixels apart. On the
        // guitar 305 is string 3, fret 5, at y = 24 + 2 * 24 = 72. The bass picture starts at
        // string 3, so 307 lies at y = 24.
        ItemCode first;
        int x, y;     // the marker's centre
        bool string;  // a string line under the marker (frets 1 to 12)
    } cases[] = {
        {DrillKind::GuitarToNote, 600, 24, 144, false},
        {DrillKind::GuitarToNote, 112, 634, 24, true},
        {DrillKind::GuitarToNote, 305, 340, 72, true},
        {DrillKind::BassGuitarToNote, 300, 24, 24, false},  // G on the top picture string
        {DrillKind::BassGuitarToNote, 307, 444, 24, true},
        {DrillKind::BassGuitarToNote, 612, 634, 96, true},
    };
    for (const Case& c : cases) {
        GuitarRig rig(c.kind);
        const int board = rig.kind->pictureId();
        // Copied before the run starts, since the first marker is drawn straight into this canvas.
        const QImage before = rig.canvas(board).copy();
        rig.startWith(c.first);
        SCOPED_TRACE(c.first);
        EXPECT_EQ(rig.pixel(board, c.x, c.y), kRedInk);
        // A string line fills rows y - 1 and y, so the marker must cover both of them.
        EXPECT_EQ(rig.pixel(board, c.x, c.y - 1), kRedInk) << "over the string's rows";
        rig.next();
        // Restored exactly: the marker's box as it was before the run.
        const QRect box(c.x - 8, c.y - 8, 16, 16);
        EXPECT_EQ(rig.canvas(board).copy(box), before.copy(box));
        // Tells a restored string from a blank background: open positions have no line here, so
        // the check must come out false for them.
        EXPECT_EQ(Rows(rig.canvas(board), c.y - 1, c.y + 1, c.x - 8, c.x + 8, kInk), c.string);
    }
}

TEST(GuitarDialogs, ChartShowsEveryCellsOutlineAndTheErrorMarker) {
    GuitarRig rig(DrillKind::NoteToGuitar, [](Settings& s) {
        s.ErrorPause = "0:01";
        s.TimeDrills = 0;
    });
    // A reference, so the checks after each press and timer tick see the current chart.
    const QImage& chart = rig.canvas(1013);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 5; ++column) {
            const Rect c = AnswerCell(row, column);
            EXPECT_EQ(chart.pixel(c.x1, c.y1), kDots) << row << " " << column;
            EXPECT_EQ(chart.pixel(c.x1 + 1, c.y1), kFace);
            // The string line is three rows thick, rows 14 to 16 of the cell. Column 0 is the open
            // string and has no line.
            EXPECT_EQ(Rows(chart, c.y1 + 14, c.y1 + 17, c.x1 + 1, c.x2 - 1, kInk), column > 0);
        }
    rig.startWith(20);  // B4
    const Rect open2 = AnswerCell(1, 0);
    // Taken before the wrong press, to compare with once the pause is over. The middle of this 32
    // by 31 area is at offset (16, 15), the pixel probed for the marker.
    const QImage cell = chart.copy(open2.x1, open2.y1, 32, 31);
    // A press on string 6 fret 1 (F3): wrong; the pause marks string 2 open.
    const Rect f3 = AnswerCell(5, 1);
    QTest::mouseClick(rig.widget(1013), Qt::LeftButton, {},
                      QPoint(f3.x1 + 5, f3.y1 + 5) + rig.widget(1013)->contentsRect().topLeft());
    // The ticks below mean nothing unless the press was judged wrong, so the test stops here
    // otherwise.
    ASSERT_EQ(rig.engine().state(), DrillState::ErrorPause);
    EXPECT_EQ(chart.pixel(open2.x1 + 16, open2.y1 + 15), kRedInk);
    // The dialog's own timers: two ticks of the pause's 490 ms.
    rig.engine().onTimer(kErrorPauseTimer);
    EXPECT_EQ(chart.pixel(open2.x1 + 16, open2.y1 + 15), kRedInk);
    // The first tick leaves the marker in place; the second ends the pause and takes it away.
    // Calling onTimer directly spares the test the real wait.
    rig.engine().onTimer(kErrorPauseTimer);
    EXPECT_EQ(rig.engine().state(), DrillState::Running);
    EXPECT_EQ(chart.copy(open2.x1, open2.y1, 32, 31), cell) << "the outline back";
}

TEST(GuitarDialogs, StaffNotesAndTheirErasingLeaveTheStaffClean) {
    struct Case {
        DrillKind kind;
        ItemCode item;
        std::vector<int> legerRows;
    } cases[] = {
        {DrillKind::NoteToGuitar, 9, {120, 136, 152}},  // E3 below three leger lines
        {DrillKind::NoteToGuitar, 25, {}},              // G5 above the staff
        {DrillKind::NoteToGuitar, 14, {120}},
        {DrillKind::NoteToBassGuitar, 9, {120}},  // E2 on its leger line
        {DrillKind::NoteToBassGuitar, 19, {}},    // A3 on the top line
    };
    for (const Case& c : cases) {
        GuitarRig rig(c.kind);
        const int staff = rig.kind->describedPicture();
        const QImage clean = rig.canvas(staff).copy();
        // The five staff lines lie 16 rows apart, at 40, 56, 72, 88 and 104. Without them the
        // later comparison with the clean picture would prove little.
        for (int row = 40; row <= 104; row += 16) ASSERT_TRUE(Rows(clean, row, row + 1, 16, 280, kInk)) << row;
        rig.startWith(c.item);
        SCOPED_TRACE(c.item);
        // Columns 148 to 151 lie left of the head, so ink there comes from the leger line.
        for (int row : c.legerRows) EXPECT_TRUE(Rows(rig.canvas(staff), row, row + 1, 148, 152, kInk)) << row;
        // One staff step is 8 pixels, half the line spacing. Item 9 is five steps below kMiddleC,
        // so its centre is 120 + 40 = 160 on the guitar staff and 80 + 40 = 120 on the bass staff.
        const int centre = (c.kind == DrillKind::NoteToGuitar ? 120 : 80) - 8 * (c.item - kMiddleC);
        EXPECT_EQ(rig.pixel(staff, 154, centre), kInk) << "the head's left side";
        // Erased by the next item, drawn elsewhere: with that one taken away
        // again by hand, the staff is as it was.
        rig.next();
        // If the same item came again, its note would still be there and the erasing would go
        // untested.
        ASSERT_NE(rig.engine().currentItem(), c.item);
        // The cast is unchecked. It rests on both kinds in the table using NoteToGuitarDrill
        // hooks.
        const auto hooks = static_cast<const NoteToGuitarDrill*>(rig.kind.get());
        const int step = hooks->staffStep(hooks->positionOf(rig.engine().currentItem()));
        CanvasPicture port(*rig.widget(staff));
        // Goes past the engine, which still counts the note as shown, so this must stay the last
        // drawing in the case.
        for (const CellOp& op : EraseStep(step, StaffArt(hooks->lowestStep()))) {
            const Rect r = StaffCell(op.step);
            port.blitToRect(op.bitmap, r.x1, r.y1, r.x2, r.y2, op.op);
        }
        // Compares the whole picture, so leftovers of either note, in any cell, fail the test.
        EXPECT_EQ(rig.canvas(staff), clean);
    }
}

TEST(GuitarDialogs, ChartAnsweredFromTheKeyboardWithAnOutlineOverTheCanvas) {
    GuitarRig rig(DrillKind::NoteToGuitar, [](Settings& s) { s.ErrorPause = "0:00"; });
    rig.dialog->show();
    // hasFocus() is true only in the active window, so the dialog must be shown and activated
    // before the chart takes the focus.
    QApplication::setActiveWindow(rig.dialog.get());
    CanvasWidget* chart = rig.widget(1013);
    rig.startWith(20);  // B4
    const QImage canvasBefore = chart->canvas().copy();
    chart->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(chart->hasFocus());
    // The outline starts in the middle of the list, string 4 open; up across
    // two strings to string 2 open.
    EXPECT_EQ(chart->accessibleDescription(), "Outline on string 4, open");
    QTest::keyClick(chart, Qt::Key_Up);
    QTest::keyClick(chart, Qt::Key_Up);
    EXPECT_EQ(chart->accessibleDescription(), "Outline on string 2, open");
    // Drawn over the canvas while focused, never into it.
    const Rect cell = AnswerCell(1, 0);
    const QPoint edge = QPoint(cell.x1 - 2, cell.y1 + 10);
    EXPECT_EQ(chart->canvas(), canvasBefore);
    // grab() renders the widget with what is painted over it, while canvas() holds only the
    // picture, so the outline must show in the first and not in the second.
    const QImage shown = chart->grab().toImage();
    // The grabbed image is measured in device pixels: at a ratio of 2, point (10, 20) is found at
    // (20, 40).
    const QPoint onScreen = (edge + chart->contentsRect().topLeft()) * shown.devicePixelRatio();
    EXPECT_EQ(shown.pixel(onScreen), qRgb(0, 0, 255));
    QTest::keyClick(chart, Qt::Key_Space);
    EXPECT_EQ(rig.engine().correct(), 1) << "B4 on string 2 open";
    EXPECT_TRUE(chart->hasFocus()) << "the focus stays on the chart";
    EXPECT_EQ(rig.dialog->findChild<QLabel*>() != nullptr, true);
    // Down to string 3, right to fret 2 and fret 4 over the dead fret 3.
    QTest::keyClick(chart, Qt::Key_Down);
    // Two presses lead from the open string to fret 4, because the dead cells at frets 1 and 3 are
    // stepped over.
    QTest::keyClick(chart, Qt::Key_Right);
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_EQ(chart->accessibleDescription(), "Outline on string 3, fret 4");
    // The item now asked depends on the seed, so only the sum of right and wrong answers is
    // predictable.
    const int answered = rig.engine().correct() + rig.engine().incorrect();
    QTest::keyClick(chart, Qt::Key_Return);
    EXPECT_EQ(rig.engine().correct() + rig.engine().incorrect(), answered + 1) << "Enter answers, not Start";
    // Unfocused, the outline is gone.
    rig.dialog->control(kStopButton)->setFocus();
    const QImage plain = chart->grab().toImage();
    EXPECT_NE(
        plain.pixel((QPoint(AnswerCell(2, 4).x1 - 2, AnswerCell(2, 4).y1 + 10) + chart->contentsRect().topLeft()) *
                    plain.devicePixelRatio()),
        qRgb(0, 0, 255));
}

TEST(GuitarDialogs, PressesThatNeverAnswer) {
    GuitarRig rig(DrillKind::NoteToGuitar);
    CanvasWidget* chart = rig.widget(1013);
    const QPoint origin = chart->contentsRect().topLeft();
    auto click = [&](int x, int y) { QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(x, y) + origin); };
    click(32, 30);  // idle
    rig.startWith(9);
    // Drops what the start logged, so that any entry found below comes from the presses.
    rig.soundLog.log.clear();
    // A dead cell, the nut, between strings, beside the chart.
    for (QPoint p : {QPoint(224, 255), QPoint(75, 30), QPoint(32, 50), QPoint(500, 100), QPoint(2, 2)})
        click(p.x(), p.y());
    EXPECT_EQ(rig.engine().correct() + rig.engine().incorrect(), 0);
    EXPECT_TRUE(rig.soundLog.log.empty());
    // A press on the staff picture is outside the chart too.
    QTest::mouseClick(rig.widget(1053), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(rig.engine().correct() + rig.engine().incorrect(), 0);
    // Item 9 is centred on row 160, one step below the third leger line at row 152.
    EXPECT_EQ(rig.widget(1053)->accessibleDescription(), "Whole note below the third leger line below the staff");
    EXPECT_EQ(rig.widget(1053)->accessibleName(), "Staff");
    EXPECT_EQ(chart->accessibleName(), "Fingering chart");
}

TEST(GuitarDialogs, OpensTheGuitarRecording) {
    // The sound setting goes in through configure because the recording is opened while the dialog
    // is built; no run is started here.
    GuitarRig rig(DrillKind::BassGuitarToNote, [](Settings& s) { s.PlaySounds = 1; });
    EXPECT_EQ(rig.soundLog.log, std::vector<std::string>{"wave open GUITAR.WAV"});
}

TEST(GuitarDialogs, ASharpAndAFlatOnEitherStaffAndTheirErasing) {
    for (const DrillKind k : {DrillKind::NoteToGuitar, DrillKind::NoteToBassGuitar}) {
        GuitarRig rig(k, [&](Settings& s) {
            s.Content[std::string(DrillKindName(k))].Accidentals = static_cast<int>(AccidentalChoice::Both);
        });
        const int staff = rig.kind->describedPicture();
        const QImage clean = rig.canvas(staff).copy();
        // Columns 130 to 145, left of the leger lines and the head. QRect's bottom() and right()
        // are the last row and column inside, hence the <= in the loops.
        const QRect band(130, 16, 16, 120);
        // Counts only ink that the clean staff lacks, since the staff lines themselves cross the
        // band.
        const auto inkIn = [&](const QImage& img) {
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x <= band.right(); ++x)
                    if (img.pixel(x, y) == kInk && clean.pixel(x, y) != kInk) return true;
            return false;
        };
        for (const int alter : {1, -1}) {
            SCOPED_TRACE(std::string(DrillKindName(k)) + (alter > 0 ? " sharp" : " flat"));
            const ItemCode item = WithAlter(kMiddleC + 4, alter, false);  // G sharp or G flat
            // Called directly on the hooks to choose the exact sequence of items. The third
            // argument is the item to erase, and kNoItemCode means there is none.
            rig.kind->showItem(*rig.dialog, item, kNoItemCode, rig.s);
            EXPECT_TRUE(inkIn(rig.canvas(staff))) << "the accidental left of the head";
            EXPECT_EQ(rig.pixel(staff, 120, 40), kInk) << "the top line runs on";
            // The natural note has the same staff step as the altered one, so the head is back in
            // its place and only the accidental must be gone.
            rig.kind->showItem(*rig.dialog, kMiddleC + 4, item, rig.s);
            EXPECT_FALSE(inkIn(rig.canvas(staff))) << "erased with the note";
            rig.kind->showItem(*rig.dialog, kMiddleC + 5, kMiddleC + 4, rig.s);
            const auto hooks = static_cast<const NoteToGuitarDrill*>(rig.kind.get());
            CanvasPicture port(*rig.widget(staff));
            // Position 5 is that of kMiddleC + 5, the note shown last. Removing it also gives the
            // flat's pass the same clean staff the sharp's began with.
            for (const CellOp& op : EraseStep(hooks->staffStep(5), StaffArt(hooks->lowestStep()))) {
                const Rect r = StaffCell(op.step);
                port.blitToRect(op.bitmap, r.x1, r.y1, r.x2, r.y2, op.op);
            }
            EXPECT_EQ(rig.canvas(staff), clean);
        }
    }
}

}  // namespace
}  // namespace tonalis
