/*
 * Runs drill dialogs, the result dialog and the main window as real widgets and checks what they
 * draw, by reading canvas pixels, and how they take keys. Most tests build a DialogRig, which
 * edits the settings, applies them and only then makes the dialog, so a setting under test is in
 * place when the dialog is laid out. A test then starts the dialog's engine with a seed, submits
 * answers as slots 0 to 6, and looks at the picture, the Note box or the engine's counts. The last
 * tests open modal dialogs, which block the caller, so a timer queued beforehand inspects and
 * closes them.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "../support/Fakes.h"
#include "app/Application.h"
#include "app/Fonts.h"
#include "app/MainWindow.h"
#include "app/QtPrompts.h"
#include "drill/ui/DrillDialog.h"
#include "drill/ui/ResultDialog.h"
#include "drills/KindTable.h"
#include "drills/clef/ClefDrill.h"
#include "resources/DialogLayouts.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using testing::MemoryProfileStore;
using testing::RecordingSound;
using testing::ScriptedPrompts;
using Strings = std::vector<std::string>;

// A real clef dialog over recorded sound and scripted prompts.
struct DialogRig : testing::FakePorts {
    // Both arguments have defaults: a plain rig is a treble dialog with the fake ports' settings.
    // The configure callback gets the settings before ApplyStartupSettings and before the dialog
    // exists. A change made to s after construction comes too late for anything the dialog took
    // from it while being built.
    explicit DialogRig(const std::function<void(Settings&)>& configure = {},
                       const ClefTraits& traits = TrebleClefTraits())
        : kind(traits) {
        // Calling an empty std::function throws, so the default is tested for first.
        if (configure) configure(s);
        ApplyStartupSettings(s);
        dialog = std::make_unique<DrillDialog>(kind, ClefDialogTemplate(traits.kind), ctx);
    }

    QRgb pixel(int x, int y) const { return dialog->pictureWidget()->canvas().pixel(x, y); }
    QString box(int id) const { return static_cast<QLineEdit*>(dialog->control(id))->text(); }

    // Declared before dialog, which is built on it. Members are destroyed in reverse order, so the
    // dialog goes first and the ports in the base class last.
    ClefDrill kind;
    std::unique_ptr<DrillDialog> dialog;
};

// qRgb gives an opaque colour and the tests compare the whole value, so these two match exact
// pixels only; a smoothed edge between ink and face is neither.
constexpr QRgb kInk = qRgb(0, 0, 0);
constexpr QRgb kFace = qRgb(192, 192, 192);

// The columns run from x1 up to but not including x2, in the image's own pixels, so a caller on a
// scaled canvas must multiply its coordinates. An empty range counts as ink.
bool RowIsInk(const QImage& img, int y, int x1, int x2) {
    for (int x = x1; x < x2; ++x)
        if (img.pixel(x, y) != kInk) return false;
    return true;
}

// The same half-open range as RowIsInk, against the plain button face. It is not the opposite of
// RowIsInk: a row with some ink in it fails both.
bool RowIsGrey(const QImage& img, int y, int x1, int x2) {
    for (int x = x1; x < x2; ++x)
        if (img.pixel(x, y) != kFace) return false;
    return true;
}

// Rows of the picture holding ink at any of the columns x1..x2.
int InkRows(const QImage& img, int x1, int x2) {
    // Unlike the exact tests above, this takes anything darker than grey 64 as ink, so dark
    // smoothed edges count. Pure red has a qGray of 255 * 11 / 32 = 87 and pure green 127, so the
    // Note box's verdict colours do not count as ink.
    int rows = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = x1; x < x2; ++x)
            if (qGray(img.pixel(x, y)) < 64) {
                ++rows;
                // One dark pixel is enough; leaving the inner loop here keeps a row from being
                // counted twice.
                break;
            }
    return rows;
}

TEST(DrillDialog, EveryClefDialogScalesItsPictureToTheBitmapSize) {
    for (const ClefTraits* t : {&TrebleClefTraits(), &BassClefTraits(), &AltoClefTraits(), &TenorClefTraits()}) {
        DialogRig rig({}, *t);
        EXPECT_EQ(rig.dialog->windowTitle(), t->caption);
        EXPECT_EQ(rig.dialog->pictureWidget()->size(), QSize(320, 330)) << t->caption;
        EXPECT_EQ(rig.dialog->pictureWidget()->canvas().size(), QSize(320, 330));
        for (const auto& row : ClefDialogTemplate(t->kind).controls)
            if (row.id != kStaticId) {
                // Checks that each control in the template that has an id of its own can be found
                // in the dialog by that id.
                EXPECT_NE(rig.dialog->control(row.id), nullptr) << row.id;
            }
        // The picture sits left of Done and above the progress bar, as laid out.
        const QRect pic = rig.dialog->pictureWidget()->geometry();
        EXPECT_LT(pic.right(), rig.dialog->control(kDoneButton)->geometry().left());
        EXPECT_LT(pic.bottom(), rig.dialog->progressBar()->geometry().top());
        EXPECT_LT(rig.dialog->progressBar()->geometry().bottom(), rig.dialog->answerButton(0)->geometry().top());
    }
}

// The factors come from the picture: fx = 320 / 400 = 0.8 and fy = 330 / 400 = 0.825. They apply
// to the picture's sibling and to the dialog too. The sibling at 420, 20 sized 40 by 40 goes to
// 336, 16.5 sized 32 by 33, and the dialog's 500 by 500 to 400 by 412.5; the halves become 17 and
// 413.
TEST(DrillDialog, ScalingPicksTheMetricSetByHowMuchThePictureGrew) {
    QWidget dialog;
    auto* picture = new QWidget(&dialog);
    auto* other = new QWidget(&dialog);
    picture->setGeometry(10, 10, 400, 400);
    other->setGeometry(420, 20, 40, 40);
    dialog.resize(500, 500);
    // Already larger than the target: shrinks everything, standard set.
    const DrillMetrics m = ScaleDrillDialog(&dialog, picture, QFont(), 320, 330);
    EXPECT_EQ(m.noteBoxPoints, kStandardMetrics.noteBoxPoints);
    EXPECT_EQ(picture->size(), QSize(320, 330));
    EXPECT_EQ(other->geometry(), QRect(336, 17, 32, 33));  // halves round upwards
    EXPECT_EQ(dialog.size(), QSize(400, 413));

    // The picture is set anew before each call, because the call leaves it at 320 by 330 and both
    // factors would then be 1. Growth in one direction is enough for 50 points: here the width
    // alone, as 330 / 316 is 1.044.
    picture->setGeometry(0, 0, 100, 316);  // fy = 330 / 316 < 1.05, fx = 3.2
    EXPECT_EQ(ScaleDrillDialog(&dialog, picture, QFont(), 320, 330).noteBoxPoints, 50);
    picture->setGeometry(0, 0, 320, 314);  // fy = 1.051
    EXPECT_EQ(ScaleDrillDialog(&dialog, picture, QFont(), 320, 330).noteBoxPoints, 50);
    // Width is judged less strictly than height: 1.067 in width still gives 40 points, while 1.051
    // in height gave 50 just above.
    picture->setGeometry(0, 0, 300, 320);  // fx = 1.067, fy = 1.031
    EXPECT_EQ(ScaleDrillDialog(&dialog, picture, QFont(), 320, 330).noteBoxPoints, 40);
}

// The staff lines are 30 pixels apart and two pixels thick, so rows 104 and 105 are ink and 106 is
// face again. The columns start at 140 to stay right of the clef, and end at 32 + 256 = 288, where
// the staff bitmap ends.
TEST(DrillDialog, StaffLinesAndClefSitAtTheirPlaces) {
    DialogRig rig;
    const QImage& img = rig.dialog->pictureWidget()->canvas();
    for (int line : {104, 134, 164, 194, 224}) {
        EXPECT_TRUE(RowIsInk(img, line, 140, 288)) << line;
        EXPECT_TRUE(RowIsInk(img, line + 1, 140, 288)) << line;
        EXPECT_TRUE(RowIsGrey(img, line + 2, 140, 288)) << line;
    }
    // The staff bitmap's left 256 columns from x = 32: nothing right of 288.
    EXPECT_TRUE(RowIsGrey(img, 104, 289, 316));
    // The G clef's curl crosses the G line; ink at its box and not beyond it.
    EXPECT_GT(InkRows(img, 48, 128), 150);
    // Row 40 is well above the clef, so ink there would mean the clef was drawn too high or too
    // large.
    EXPECT_TRUE(RowIsGrey(img, 40, 48, 128));

    DialogRig bass({}, BassClefTraits());
    EXPECT_TRUE(RowIsGrey(bass.dialog->pictureWidget()->canvas(), 100, 48, 134));
    EXPECT_GT(InkRows(bass.dialog->pictureWidget()->canvas(), 60, 134), 60);
}

// Natural notes are coded as steps from C4 = 0, so C6 is 14 and C2 is -14. The treble staff's
// bottom line is E4, code 2, which makes C6 step 12. A step is 15 pixels up from row 224: step 10
// lies at 224 - 150 = 74 and step 12 at 224 - 180 = 44, each line two rows thick.
TEST(DrillDialog, LegerLinesAppearWithTheNoteAndGoWithIt) {
    DialogRig rig([](Settings& s) { s.DrillItems = "2"; });
    // A reference to the dialog's own canvas, so it shows what later drawItem calls put there
    // without being fetched again.
    const QImage& img = rig.dialog->pictureWidget()->canvas();
    // A second drill object draws straight onto the dialog's picture, with no run started, so the
    // test chooses both the note and the one it replaces.
    ClefDrill treble(TrebleClefTraits());
    // C6: two leger lines above the staff, at the middles of the cells of steps 10 and 12.
    treble.drawItem(rig.dialog->picture(), 14, kNoItem, true);
    rig.dialog->pictureWidget()->update();
    for (int row : {74, 75, 44, 45}) EXPECT_EQ(img.pixel(165, row), kInk) << row;
    EXPECT_EQ(img.pixel(192, 60), kFace);  // the head is open in the middle
    // The third argument names the item now on show, which has to be taken away: with 14 passed,
    // C6 and its leger lines go and E4 (2) takes their place. kNoItem in the first call meant
    // there was nothing to erase.
    treble.drawItem(rig.dialog->picture(), 2, 14, true);
    for (int row : {74, 75, 44, 45}) EXPECT_TRUE(RowIsGrey(img, row, 160, 224)) << row;
    // The staff line under the new note is whole on both sides of it.
    EXPECT_TRUE(RowIsInk(img, 224, 140, 160));
    // The note cells span columns 160 to 224, so the line is checked up to them and after them,
    // leaving out the head itself.
    EXPECT_TRUE(RowIsInk(img, 224, 224, 288));

    // A bass C2: two leger lines below, at step -2 (rows 254-255) and -4 (284-285).
    DialogRig bass({}, BassClefTraits());
    // The bass staff's bottom line is G2, code -10, so C2 at -14 is step -4, on row 224 + 4 * 15 =
    // 284, and the line at step -2 is on row 254. The replacing note, -8, is B2 on the second
    // line, which needs no leger lines.
    ClefDrill bassClef(BassClefTraits());
    bassClef.drawItem(bass.dialog->picture(), -14, kNoItem, true);
    const QImage& b = bass.dialog->pictureWidget()->canvas();
    for (int row : {254, 255, 284, 285}) EXPECT_EQ(b.pixel(165, row), kInk) << row;
    bassClef.drawItem(bass.dialog->picture(), -8, -14, true);
    for (int row : {254, 255, 284, 285}) EXPECT_TRUE(RowIsGrey(b, row, 160, 224)) << row;
}

// Also run with QT_SCALE_FACTOR=2: the canvases follow the screen's pixel
// ratio, with the staff lines at the same logical rows.
TEST(DrillDialog, CanvasFollowsTheScreensPixelRatio) {
    DialogRig rig;
    const qreal dpr = rig.dialog->devicePixelRatioF();
    const QImage& img = rig.dialog->pictureWidget()->canvas();
    EXPECT_EQ(img.devicePixelRatio(), dpr);
    EXPECT_EQ(img.deviceIndependentSize().toSize(), QSize(320, 330));
    const int r = qRound(dpr);
    for (int line : {104, 134, 164, 194, 224}) {
        EXPECT_TRUE(RowIsInk(img, line * r, 140 * r, 288 * r)) << line;
        EXPECT_TRUE(RowIsInk(img, (line + 2) * r - 1, 140 * r, 288 * r)) << line;
        EXPECT_TRUE(RowIsGrey(img, (line + 2) * r, 140 * r, 288 * r)) << line;
    }
    rig.dialog->showNoteLetter('C', kGreen);
    // Logical pixel 2, 2 is in the box's corner, inside the frame and away from the letter, so it
    // shows the background colour.
    EXPECT_EQ(rig.dialog->noteBox()->canvas().pixel(2 * r, 2 * r), qRgb(0, 255, 0));
}

TEST(DrillDialog, WhatWasDrawnSurvivesARepaint) {
    DialogRig rig;
    rig.dialog->show();
    QTest::keyClick(rig.dialog.get(), Qt::Key_Return);  // Start is the default button
    ASSERT_EQ(rig.dialog->engine().state(), DrillState::Running);
    const auto status = static_cast<QLabel*>(rig.dialog->control(kStatusLine));
    EXPECT_EQ(status->text(), "Press STOP to end drill.");
    // Slots count from A and the expected answer is a letter, so subtracting 'A' gives the right
    // button: 'C' becomes slot 2. The answer makes the drill draw the next state before the two
    // grabs are compared.
    rig.dialog->engine().submit(Answer::Slot(rig.dialog->engine().expectedAnswer() - 'A'));
    // grab() renders the widget afresh, so equal images before and after the repaint mean that the
    // drawing is kept and does not depend on having been painted once.
    const QImage before = rig.dialog->pictureWidget()->grab().toImage();
    rig.dialog->repaint();
    const QImage after = rig.dialog->pictureWidget()->grab().toImage();
    EXPECT_EQ(before, after);
    EXPECT_EQ(status->text(), "Press STOP to end drill.");
    EXPECT_TRUE(status->isVisible());
    // The Note box kept its verdict colour too.
    EXPECT_EQ(rig.dialog->noteBox()->canvas().pixel(3, 3), qRgb(0, 255, 0));
    EXPECT_FALSE(rig.dialog->pictureWidget()->accessibleDescription().isEmpty());
}

// Each row is one key press in a naming style. Shift and Alt leave a key an answer and Ctrl does
// not; with access keys off, neither the bare letter nor Alt with it answers. Slots follow the
// labels and not the alphabet: S is Sol at slot 4, and the digit 6 is slot 5.
TEST(DrillDialog, AccessKeysAnswerWithAndWithoutAlt) {
    struct Case {
        int style;
        bool accessKeys;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int slot;  // -1: no answer
    } cases[] = {
        {0, true, Qt::Key_C, Qt::NoModifier, 2},    {0, true, Qt::Key_C, Qt::AltModifier, 2},
        {0, true, Qt::Key_G, Qt::ShiftModifier, 6}, {0, false, Qt::Key_C, Qt::NoModifier, -1},
        {0, false, Qt::Key_C, Qt::AltModifier, -1}, {1, true, Qt::Key_S, Qt::NoModifier, 4},
        {1, true, Qt::Key_T, Qt::AltModifier, 6},   {2, true, Qt::Key_1, Qt::NoModifier, 0},
        {2, true, Qt::Key_6, Qt::NoModifier, 5},    {0, true, Qt::Key_C, Qt::ControlModifier, -1},
    };
    for (const auto& c : cases) {
        DialogRig rig([&](Settings& s) {
            // The style number and the seven labels are separate settings, so both are set to
            // match.
            s.NoteNameStyle = c.style;
            s.KeyboardAccelerator = c.accessKeys;
            for (std::size_t k = 0; k < 7; ++k) s.Label[k] = kLabelSets[static_cast<std::size_t>(c.style)].labels[k];
        });
        rig.dialog->show();
        // Without an active window no widget has the focus, and the focus widget fetched below
        // would be null.
        QApplication::setActiveWindow(rig.dialog.get());
        rig.dialog->engine().start(1);
        // The key goes to the focused control, as a typed one would, so the test also covers keys
        // that a child widget sees before the dialog does.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, c.key, c.mods);
        // The item asked comes from the seed, so the key may be the right or the wrong answer. The
        // sum tells whether it was taken at all, and focusControl then tells for which slot.
        const int answered = rig.dialog->engine().correct() + rig.dialog->engine().incorrect();
        if (c.slot < 0) {
            EXPECT_EQ(answered, 0) << c.key;
        } else {
            EXPECT_EQ(answered, 1) << c.key << " " << c.mods;
            EXPECT_EQ(rig.dialog->engine().shared().focusControl, kFirstAnswerButton + c.slot) << c.key;
        }
    }
}

// The letter size is the height of the ordinary button font times 16 over a divisor, in whole
// numbers. That height comes from QApplication::font(a), as a->font() has already been enlarged.
// The solfège captions get three quarters of the large size.
TEST(DrillDialog, CaptionsAndFontFollowTheNamingSystem) {
    DialogRig letters;
    QPushButton* a = letters.dialog->answerButton(0);
    EXPECT_EQ(a->text(), "&A");
    EXPECT_TRUE(a->font().bold());
    EXPECT_EQ(a->font().family(), "Arial");
    const int large = a->font().pixelSize();
    const int metric = QFontMetrics(QApplication::font(a)).height();
    EXPECT_EQ(large, metric * 16 / letters.dialog->metrics().largeLetterDivisor);

    DialogRig solfege([](Settings& s) {
        s.NoteNameStyle = 1;
        for (std::size_t k = 0; k < 7; ++k) s.Label[k] = kLabelSets[1].labels[k];
    });
    EXPECT_EQ(solfege.dialog->answerButton(4)->text(), "&Sol");
    EXPECT_EQ(solfege.dialog->answerButton(0)->font().pixelSize(), large * 3 / 4);

    // With access keys off the caption loses its ampersand as well, so no letter is left for Qt to
    // treat as a mnemonic.
    DialogRig plain([](Settings& s) {
        s.KeyboardAccelerator = 0;
        s.LargeLetters = 0;
    });
    EXPECT_EQ(plain.dialog->answerButton(6)->text(), "G");
    EXPECT_EQ(plain.dialog->answerButton(6)->font().pixelSize(),
              metric * 16 / plain.dialog->metrics().normalLetterDivisor);
}

// The Note box shows a label of three letters with its sharp ("Sol#")
// whole.
TEST(DrillDialog, TheNoteBoxShowsALabelWithItsSharpWhole) {
    // Returns the first and last columns with dark pixels. It looks at the red channel because the
    // box is red after a wrong answer: the background has 255 there and the black letters 0.
    const auto inkColumns = [](const QImage& img) {
        int left = img.width(), right = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qRed(img.pixel(x, y)) < 128) left = std::min(left, x), right = std::max(right, x);
        return std::pair(left, right);
    };
    // G#4 is the only note in the content, so the seed does not matter. Giving all seven labels
    // the same text puts \"Sol\" in the box for it whichever entry belongs to G.
    DialogRig rig([](Settings& s) {
        s.NoteNameStyle = 1;
        for (std::size_t k = 0; k < 7; ++k) s.Label[k] = "Sol";
        DrillContent sharp;
        sharp.Accidentals = 1;
        sharp.Notes = "G#4";
        s.Content["TrebleClef"] = sharp;
    });
    rig.dialog->show();
    rig.dialog->engine().start(1);
    rig.dialog->engine().submit(Answer::Slot(0));  // wrong: the box shows the right name in red
    const QImage& box = rig.dialog->noteBox()->canvas();
    const auto [left, right] = inkColumns(box);
    EXPECT_GT(left, 1) << "cut on the left";
    EXPECT_LT(right, box.width() - 2) << "cut on the right";
}

// Escape and close() are what Qt would normally end a dialog with; here both leave it visible.
// Done is the way out, and it ends with Accepted.
TEST(DrillDialog, EscapeAndTheCloseRequestDoNotCloseADrill) {
    DialogRig rig;
    rig.dialog->show();
    QTest::keyClick(rig.dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(rig.dialog->isVisible());
    rig.dialog->close();
    EXPECT_TRUE(rig.dialog->isVisible());
    static_cast<QPushButton*>(rig.dialog->control(kDoneButton))->click();
    EXPECT_FALSE(rig.dialog->isVisible());
    EXPECT_EQ(rig.dialog->result(), QDialog::Accepted);
}

TEST(DrillDialog, NoteBoxShowsTheRightLabelOnTheVerdictColour) {
    DialogRig rig;
    rig.dialog->engine().start(1);
    const AnswerCode expected = rig.dialog->engine().expectedAnswer();
    // Moving on by three of the seven slots cannot come back to the right one, and the remainder
    // keeps it in range: for F, (5 + 3) % 7 = 1, which is B.
    rig.dialog->engine().submit(Answer::Slot((expected - 'A' + 3) % 7));
    const QImage& box = rig.dialog->noteBox()->canvas();
    EXPECT_EQ(box.pixel(2, 2), qRgb(255, 0, 0));
    const QString label = QChar(expected);
    EXPECT_EQ(rig.dialog->noteBox()->accessibleDescription(), label + ", incorrect");
    EXPECT_GT(InkRows(box, 0, box.width()), box.height() / 4);

    // Two-character labels are drawn at half size.
    auto inkHeight = [](const std::string& text) {
        // Both texts are put in as the label of slot 0, so showNoteLetter('A') draws either, and
        // each call builds its own dialog so that nothing is left over from the other text.
        DialogRig r([&](Settings& s) {
            s.Label[0] = text;
            s.NoteNameStyle = 0;
        });
        r.dialog->showNoteLetter('A', kGreen);
        const QImage& img = r.dialog->noteBox()->canvas();
        return InkRows(img, 0, img.width());
    };
    const int full = inkHeight("G");
    const int half = inkHeight("Sol");
    EXPECT_GT(full, 0);
    EXPECT_LT(half, full * 3 / 4);
}

TEST(DrillDialog, TestModeIsNamedInTheTitleAndABannerCoveringNoControl) {
    DialogRig rig([](Settings& s) { s.TestMode = 1; });
    rig.dialog->show();
    EXPECT_EQ(rig.dialog->windowTitle(), "Treble Clef - TEST MODE");
    const QRect banner = rig.dialog->bannerRect();
    EXPECT_GT(banner.width(), 3 * banner.height());
    const QImage shot = rig.dialog->grab().toImage();
    int red = 0;
    // bottom() and right() of a QRect are the last row and column inside it, hence the <= in both
    // loops.
    for (int y = banner.top(); y <= banner.bottom(); ++y)
        for (int x = banner.left(); x <= banner.right(); ++x)
            if (qRed(shot.pixel(x, y)) > 150 && qGreen(shot.pixel(x, y)) < 80) ++red;
    EXPECT_GT(red, 40);
}

// In every drill the banner keeps a gap from the dialog's edge and from
// every control, the hidden status line included.
TEST(DrillDialog, TheBannerKeepsClearOfEveryControlInEveryDrill) {
    // Ports and settings are made anew for each kind, and test mode is set before the dialog is
    // built, since the banner's place is settled with the layout.
    for (int k = 0; k < kDrillKindCount; ++k) {
        const KindEntry* entry = FindKind(static_cast<DrillKind>(k));
        ASSERT_TRUE(entry);
        testing::FakePorts ports;
        ports.s.TestMode = 1;
        ApplyStartupSettings(ports.s);
        const std::unique_ptr<DrillKindHooks> kind = entry->makeHooks();
        DrillDialog dialog(*kind, entry->layout(), ports.ctx);
        dialog.show();
        const QRect banner = dialog.bannerRect();
        const std::string name(DrillKindName(static_cast<DrillKind>(k)));
        EXPECT_TRUE(dialog.rect().adjusted(2, 2, -2, -2).contains(banner)) << name;
        // Direct children have their geometry in the dialog's coordinates, as the banner has;
        // deeper widgets are placed relative to their own parents and could not be compared. The
        // search returns hidden widgets as well.
        for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_FALSE(banner.adjusted(-2, -2, 2, 2).intersects(w->geometry()))
                << name << " " << w->metaObject()->className() << " " << w->accessibleName().toStdString();
    }
}

// Every picture of every drill keeps its etched frame whole, its bottom edge
// too, under the background and the first item.
TEST(DrillDialog, EveryPictureKeepsItsWholeFrame) {
    for (int k = 0; k < kDrillKindCount; ++k) {
        const KindEntry* entry = FindKind(static_cast<DrillKind>(k));
        testing::FakePorts ports;
        ApplyStartupSettings(ports.s);
        const std::unique_ptr<DrillKindHooks> kind = entry->makeHooks();
        DrillDialog dialog(*kind, entry->layout(), ports.ctx);
        // Starting the run draws the first item over the background, so the frame is checked after
        // both have been painted.
        dialog.engine().start(1);
        for (const int id : kind->pictureIds()) {
            const auto* picture = qobject_cast<CanvasWidget*>(dialog.control(id));
            ASSERT_TRUE(picture);
            const QImage& c = picture->canvas();
            const int w = c.width(), h = c.height();
            const std::string what = std::string(DrillKindName(static_cast<DrillKind>(k))) + " " + std::to_string(id);
            // Counts wrong frame pixels: the bottom row must be white, the one above it grey, and
            // the top row grey. Two columns are left out at each side, where the side edges of the
            // frame meet these rows.
            int broken = 0;
            for (int x = 2; x < w - 2; ++x) {
                broken += c.pixel(x, h - 1) != qRgb(255, 255, 255);
                broken += c.pixel(x, h - 2) != qRgb(128, 128, 128);
                broken += c.pixel(x, 0) != qRgb(128, 128, 128);
            }
            EXPECT_EQ(broken, 0) << what;
        }
        dialog.engine().stop();
    }
}

// The pixels where two pictures of one button differ.
QRect Changed(const QImage& a, const QImage& b) {
    // Grows from an empty rectangle to the bounding box of the differences, so equal images give
    // an empty one. Both images must have the same size, as the loops follow a's.
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

// The pixel rows where an access-key underline shows while Alt is held, and
// below them the row between it and the label's lowest ink.
struct HeldUnderline {
    QImage held;
    // The bounding box of what changed when Alt went down, in the pixels of held; empty if nothing
    // changed.
    QRect line;
};

// The order matters: the plain picture is taken before Alt goes down, and Alt is released before
// returning, so the next button checked starts without underlines. The key is sent to keyTarget,
// the window, and not to the button.
HeldUnderline GrabWithAltHeld(QWidget* button, QWidget& keyTarget) {
    const QImage plain = button->grab().toImage();
    QTest::keyPress(&keyTarget, Qt::Key_Alt, Qt::AltModifier);
    HeldUnderline u{button->grab().toImage(), {}};
    QTest::keyRelease(&keyTarget, Qt::Key_Alt);
    u.line = Changed(plain, u.held);
    return u;
}

// A glyph touching the underline reads as another letter ("F" as "E", a
// bold foot on "B"): the row just above the underline is bare button face
// across the whole label, and the line lies inside the button.
void ExpectUnderlineClearOfInk(QPushButton* button, QWidget& keyTarget, const std::string& what) {
    // A failed ASSERT returns from this helper alone, which is why it returns void; the caller
    // still goes on to its next button.
    ASSERT_TRUE(button) << what;
    const std::string caption = what + " \"" + button->text().toStdString() + "\"";
    const HeldUnderline u = GrabWithAltHeld(button, keyTarget);
    ASSERT_FALSE(u.line.isEmpty()) << caption;
    EXPECT_TRUE(u.held.rect().contains(u.line)) << caption;
    // Clear of the frame, which is thicker at a higher pixel ratio.
    const int edge = 3 * qRound(u.held.devicePixelRatio());
    const QRect inside = u.held.rect().adjusted(edge, edge, -edge, -edge);
    const int gap = u.line.top() - 1;
    ASSERT_GE(gap, 0) << caption;
    // The face colour is read from the row itself, so the check works for enabled and greyed
    // buttons alike, with no colour written down here.
    const QRgb face = u.held.pixel(inside.left(), gap);
    for (int x = inside.left(); x <= inside.right(); ++x)
        ASSERT_EQ(u.held.pixel(x, gap), face) << caption << " ink at " << x << "," << gap;
}

// An underlined letter reads as another one ("F" as "E"): the access keys are
// underlined only while Alt is held, on enabled and on greyed buttons, in
// every family that answers with buttons. Key Signature's letters take no
// keys, and Alt leaves them as they are.
TEST(DrillDialog, AnswerLettersAreUnderlinedOnlyWhileAltIsHeld) {
    for (const DrillKind k : {DrillKind::TrebleClef, DrillKind::GrandStaff, DrillKind::KeyboardToNote,
                              DrillKind::GuitarToNote, DrillKind::KeySignature}) {
        const KindEntry* entry = FindKind(k);
        testing::FakePorts ports;
        ApplyStartupSettings(ports.s);
        const std::unique_ptr<DrillKindHooks> kind = entry->makeHooks();
        DrillDialog dialog(*kind, entry->layout(), ports.ctx);
        dialog.show();
        // The idle round must come first: starting the engine is what takes the dialog into the
        // second state, and it is stopped only after both rounds.
        for (const bool running : {false, true}) {
            if (running) dialog.engine().start(1);
            // Slot 5 is F, the letter that an underline would turn into an E.
            QPushButton* f = dialog.answerButton(5);
            ASSERT_TRUE(f);
            const std::string what = std::string(DrillKindName(k)) + (running ? " running" : " idle");
            const bool accessKey = k != DrillKind::KeySignature;
            ASSERT_EQ(f->text().startsWith(QLatin1Char('&')), accessKey) << what;
            const QImage plain = f->grab().toImage();
            QTest::keyPress(&dialog, Qt::Key_Alt, Qt::AltModifier);
            const QImage held = f->grab().toImage();
            QTest::keyRelease(&dialog, Qt::Key_Alt);
            const QImage released = f->grab().toImage();
            // Held, a line no taller than a few pixels and about a letter wide
            // appears; released, the button is as it was.
            const QRect line = Changed(plain, held);
            EXPECT_TRUE(Changed(plain, released).isEmpty()) << what;
            // Key Signature's buttons have no ampersand, so the held picture must equal the plain
            // one, and there is no underline to measure further.
            if (!accessKey) {
                EXPECT_TRUE(line.isEmpty()) << what;
                continue;
            }
            EXPECT_FALSE(line.isEmpty()) << what;
            // The box around the changes must be low and at least half a letter wide. A redrawn or
            // shifted letter would change more rows than a thin line does.
            EXPECT_LE(line.height(), 4 * held.devicePixelRatio()) << what;
            EXPECT_GE(line.width(), f->fontMetrics().horizontalAdvance(QLatin1Char('F')) / 2) << what;
            for (int i = 0; i < 7; ++i) ExpectUnderlineClearOfInk(dialog.answerButton(i), dialog, what);
        }
        dialog.engine().stop();
    }
}

// Solfège and other edited answer labels, and the ordinary captions of the
// program's buttons, in the window font and in bold.
TEST(DrillDialog, UnderlinesKeepClearOfEveryCaptionsInk) {
    DialogRig rig([](Settings& s) { s.Label = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"}; });
    rig.dialog->show();
    for (int i = 0; i < 7; ++i) ExpectUnderlineClearOfInk(rig.dialog->answerButton(i), *rig.dialog, "solfege");
    QWidget window;
    // The buttons are stacked 40 pixels apart and belong to the window, which deletes them. The
    // captions include descenders, as in \"&gypsy\", where the underlined letter itself reaches
    // below the baseline.
    int y = 0;
    for (const char* caption : {"&Start", "&Options", "Do&ne", "&Quit", "&gypsy", "&Help..."}) {
        for (const bool bold : {false, true}) {
            auto* b = new QPushButton(QString::fromLatin1(caption), &window);
            QFont f = b->font();
            f.setBold(bold);
            b->setFont(f);
            b->move(0, y);
            y += 40;
        }
    }
    window.show();
    for (auto* b : window.findChildren<QPushButton*>())
        ExpectUnderlineClearOfInk(b, window, b->font().bold() ? "bold" : "regular");
}

// Values a hand-edited profile could hold: every drill still runs to its end.
TEST(DrillDialog, OutOfRangeSettingsNeverBreakARun) {
    // Each edit is made on raw settings, before ApplyStartupSettings sees them, so the run covers
    // that step as well as the dialog and the engine.
    const std::vector<std::function<void(Settings&)>> edits = {
        [](Settings& s) { s.Range = -3; },
        [](Settings& s) { s.NoteNameStyle = 9; },
        [](Settings& s) { s.NoteNameStyle = -1; },
        [](Settings& s) { s.LargeLetters = -7; },
        [](Settings& s) { s.KeyboardAccelerator = 2; },
        [](Settings& s) { s.ShowNote = 5; },
        [](Settings& s) {
            s.PlaySounds = 1;
            s.SoundType = 7;
            s.MidiVolume = 1000;
            s.MidiBonk = -2;
        },
        [](Settings& s) {
            s.DrillTime = "-1:00";
            s.SetTimeLimit = 1;
            s.ShowTimeBar = 1;
        },
        [](Settings& s) { s.FlashPause = "-0:30"; },
        [](Settings& s) { s.Label = {"", "", "", "", "", "", ""}; },
        [](Settings& s) { s.Label[3] = "&&&"; },
    };
    const ClefTraits* clefs[] = {&TrebleClefTraits(), &BassClefTraits(), &AltoClefTraits(), &TenorClefTraits()};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        DialogRig rig(
            [&](Settings& s) {
                // The run length is set before the edit, so that an edit could still replace it.
                s.DrillItems = "10";
                edits[i](s);
            },
            *clefs[i % 4]);
        // The edit's index also picks the clef and the seed: edit 5, for instance, runs in the
        // bass clef (5 % 4 = 1) with seed 5.
        rig.dialog->show();
        rig.dialog->engine().start(static_cast<std::uint32_t>(i));
        rig.time.advance(2000);
        // The loop also ends when the run does, as a time limit can stop it before ten answers.
        // Either way the run must finish idle with exactly one result shown.
        for (int k = 0; k < 10 && rig.dialog->engine().state() == DrillState::Running; ++k)
            rig.dialog->engine().submit(Answer::Slot(k % 7));
        QApplication::processEvents();
        EXPECT_EQ(rig.dialog->engine().state(), DrillState::Idle) << "edit " << i;
        EXPECT_EQ(rig.prompts.results.size(), 1u) << "edit " << i;
    }
}

// The colour changes at 0.5, 0.75 and 0.9 of the total, each bound belonging to the higher colour.
// A value of 3.0 is held at the full bar, whose last column is 97, inside the frame.
TEST(DrillCanvas, ProgressBarColoursAndGrowth) {
    QImage img(100, 10, QImage::Format_RGB32);
    img.fill(kFace);
    struct Case {
        double value;
        QRgb colour;
        int lastFilled;  // last x with colour
    } cases[] = {
        {0.49, qRgb(0, 255, 0), 46}, {0.5, qRgb(255, 255, 0), 47}, {0.75, qRgb(255, 0, 255), 71},
        {0.9, qRgb(255, 0, 0), 85},  {3.0, qRgb(255, 0, 0), 97},
    };
    for (const auto& c : cases) {
        DrawProgressBar(img, 1.0, c.value, false);
        // The cases are drawn over one another without a clear, so checking column 2 as well shows
        // that the part already filled takes the new colour too.
        EXPECT_EQ(img.pixel(2, 5), c.colour) << c.value;
        EXPECT_EQ(img.pixel(c.lastFilled, 5), c.colour) << c.value;
    }
    EXPECT_EQ(img.pixel(98, 5), kFace) << "the frame stays";
    // The last argument clears the bar. After it, a smaller value must not leave the longer bar
    // drawn earlier standing to its right.
    DrawProgressBar(img, 1.0, 0, true);
    EXPECT_EQ(img.pixel(50, 5), kFace);
    DrawProgressBar(img, 1.0, 0.2, false);
    EXPECT_EQ(img.pixel(18, 5), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(50, 5), kFace) << "nothing stale to the right after a clear";
    // A zero total draws a full bar instead of dividing by zero.
    DrawProgressBar(img, 0, 0, false);
    EXPECT_EQ(img.pixel(90, 5), qRgb(255, 0, 0));
}

// The context is put together by hand because this test needs the real QtPrompts, which opens a
// ResultDialog, in place of the rig's scripted prompts.
TEST(DrillDialog, AFinishedRunShowsTheResultDialog) {
    Settings s;
    s.DrillItems = "3";
    ApplyStartupSettings(s);
    DrillShared shared;
    testing::FakeTime time;
    SilentSoundBackend silent;
    SoundOps sound(silent, s);
    QtPrompts prompts;
    NullTestRecorder recorder;
    testing::CountingOptions options;
    DrillContext ctx{s, shared, time, sound, prompts, recorder, options};
    ClefDrill kind(TrebleClefTraits());
    DrillDialog dialog(kind, ClefDialogTemplate(DrillKind::TrebleClef), ctx);
    dialog.show();
    dialog.engine().start(1);
    dialog.engine().submit(Answer::Slot(dialog.engine().expectedAnswer() - 'A'));
    dialog.engine().submit(Answer::Slot(dialog.engine().expectedAnswer() - 'A'));

    QString message, second;
    QRgb messageInk = 0;
    // Queued before the last answer, since that submit call does not return until the result
    // dialog is closed. The timer fires inside the dialog's own event loop, reads it into the
    // locals captured by reference, and closes it with Return.
    QTimer::singleShot(0, [&] {
        auto* result = qobject_cast<ResultDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(result, nullptr);
        message = result->messageLine()->accessibleName();
        second = result->secondLine()->accessibleName();
        const QImage& img = result->messageLine()->canvas();
        // Smoothed letter edges mix with the background, so this looks for a strongly blue pixel;
        // the exact colour is compared after the dialog has closed.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qBlue(img.pixel(x, y)) > 200 && qRed(img.pixel(x, y)) < 60) messageInk = img.pixel(x, y);
        QTest::keyClick(result, Qt::Key_Return);
    });
    // The third and last item is answered wrongly on purpose. Two right out of three is 66.7
    // percent, shown as 66, so the percentage is cut and not rounded.
    dialog.engine().submit(Answer::Slot((dialog.engine().expectedAnswer() - 'A' + 1) % 7));
    EXPECT_EQ(message, "You Can Do Better!");
    EXPECT_EQ(second, "Percent Correct: 66%");
    EXPECT_EQ(messageInk, qRgb(0, 0, 255));
    EXPECT_EQ(dialog.engine().state(), DrillState::Idle);
}

// A second line longer than the box, as a fluency test's comparison is,
// shows whole on as many lines as it needs, and a teacher's message of the
// most letters the options take shows whole on its line; lines that fit are
// drawn and laid out as before.
TEST(DrillDialog, TheResultsLinesShowWholeHoweverLong) {
    const QString longLine =
        QStringLiteral("24.0 notes per minute, 96% right. A new best: before it, 22.0. 2.0 more than last time.");
    // Both metric sets are tried, as they draw at different sizes and so fit different lengths.
    // The usual dialog has short lines and serves as the measure for the long ones.
    for (const DrillMetrics& metrics : {kStandardMetrics, kEnlargedMetrics}) {
        ResultDialog usual(QStringLiteral("Excellent Job!"), QStringLiteral("Percent Correct: 95%"), metrics);
        ResultDialog fluency(QStringLiteral("EXCELLENT WORK EVERYBODY!"), longLine, metrics);
        usual.show();
        fluency.show();
        // The ink's columns and rows on a line's canvas.
        const auto ink = [](const CanvasWidget* line) {
            const QImage& img = line->canvas();
            QRect box;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qGray(img.pixel(x, y)) < 100) box |= QRect(x, y, 1, 1);
            return std::pair(box, img.size());
        };
        const auto [messageInk, messageSize] = ink(fluency.messageLine());
        EXPECT_GT(messageInk.left(), 1) << "message cut on the left";
        EXPECT_LT(messageInk.right(), messageSize.width() - 2) << "message cut on the right";
        const auto [usualInk, usualSize] = ink(usual.messageLine());
        // The long message may be drawn smaller to fit, but it must keep the usual one's height
        // above two thirds of its own as a floor for comparison.
        EXPECT_GT(usualInk.height(), messageInk.height() * 2 / 3) << "no smaller than it must be";
        const auto [shortInk, shortSize] = ink(usual.secondLine());
        const auto [longInk, longSize] = ink(fluency.secondLine());
        EXPECT_GT(shortInk.left(), 2);
        EXPECT_GT(longInk.left(), 2) << "cut on the left";
        EXPECT_LT(longInk.right(), longSize.width() - 3) << "cut on the right";
        EXPECT_LT(longInk.bottom(), longSize.height() - 2) << "cut at the foot";
        // One line of text could not be more than twice as high as the short line, so this height
        // shows that the text was wrapped.
        EXPECT_GT(longInk.height(), 2 * shortInk.height()) << "on more than one line";
        // The OK button stays below the text and inside the dialog.
        const QWidget* ok = fluency.findChild<QPushButton*>();
        ASSERT_TRUE(ok);
        EXPECT_GT(ok->geometry().top(), fluency.secondLine()->geometry().bottom());
        EXPECT_TRUE(fluency.rect().contains(ok->geometry()));
        // A test run's note in a language of longer words wraps onto the
        // two lines its box holds instead of running off both ends.
        ResultDialog noted(QStringLiteral("Excellent Job!"), QStringLiteral("Percent Correct: 95%"), metrics, nullptr,
                           QStringLiteral("Solo para el historial de práctica: sostenidos y bemoles, registro "
                                          "personalizado, notas elegidas, leído en una tonalidad."));
        noted.show();
        const auto [noteInk, noteSize] = ink(noted.noteLine());
        EXPECT_GT(noteInk.left(), 1) << "note cut on the left";
        EXPECT_LT(noteInk.right(), noteSize.width() - 2) << "note cut on the right";
        EXPECT_GT(noteInk.top(), 0) << "note cut at the top";
        EXPECT_LT(noteInk.bottom(), noteSize.height() - 1) << "note cut at the foot";
        // A line that fits keeps the layout's own places.
        const DialogTemplate layout = ResultDialogTemplate();
        // Template places are in dialog units, which scale with the template's font, so the
        // expected pixels are worked out with that font's base units.
        const QSize base = DialogBaseUnits(TemplateFont(layout));
        EXPECT_EQ(usual.size(), DialogUnitsToPixels(QRect(0, 0, layout.width, layout.height), base).size());
        EXPECT_EQ(usual.secondLine()->geometry(), DialogUnitsToPixels(QRect(6, 42, 188, 15), base));
    }
}

TEST(MainWindow, DigitKeysOpenTheDrillsWithTheirMidiBrackets) {
    struct Case {
        Qt::Key key;
        const char* title;  // nullptr: nothing opens
        Qt::KeyboardModifiers mods = Qt::NoModifier;
    } cases[] = {
        {Qt::Key_1, "Treble Clef"},
        {Qt::Key_2, "Bass Clef"},
        {Qt::Key_4, "Alto Clef"},
        {Qt::Key_5, "Tenor Clef"},
        {Qt::Key_3, "Grand Staff"},
        {Qt::Key_6, "Piano Keyboard"},
        {Qt::Key_6, "Piano Keyboard", Qt::AltModifier},
        {Qt::Key_7, "Guitar Tablature"},
        {Qt::Key_7, "Guitar Fingering", Qt::AltModifier},
        {Qt::Key_8, "Bass Guitar"},
        {Qt::Key_8, "Bass Guitar Fingering", Qt::AltModifier},
        {Qt::Key_0, nullptr},
        {Qt::Key_9, "Key Signature - Treble Clef - Major Key"},
    };
    for (const auto& c : cases) {
        auto backend = std::make_unique<RecordingSound>();
        // The application takes over the backend, so a plain pointer is kept to read its log. It
        // is valid only while app lives, which is to the end of this round.
        RecordingSound* log = backend.get();
        AppParts parts{std::move(backend), std::make_unique<ScriptedPrompts>(), std::make_unique<MemoryProfileStore>(),
                       nullptr, nullptr};
        AppServices app(std::move(parts));
        ApplyStartupSettings(app.settings);
        MainWindow window(app);
        window.show();
        QApplication::setActiveWindow(&window);
        QString opened;
        // Queued before the key press because opening a drill blocks there until it is closed. The
        // timer fires in the drill's event loop and presses Done; for a key that opens nothing it
        // finds no drill and returns.
        QTimer::singleShot(0, [&] {
            auto* drill = qobject_cast<DrillDialog*>(QApplication::activeModalWidget());
            if (!drill) return;
            opened = drill->windowTitle();
            // A modal drill is up: the main window's keys do not reach it.
            QTest::keyClick(&window, Qt::Key_2);
            // Done ends the modal loop, so the key press below can return.
            static_cast<QPushButton*>(drill->control(kDoneButton))->click();
        });
        QTest::keyClick(&window, c.key, c.mods);
        QApplication::processEvents();
        if (c.key == Qt::Key_9) {
            // The Key Signature drill sends nothing before, during or after.
            EXPECT_EQ(opened, c.title);
            EXPECT_TRUE(log->log.empty());
        } else if (c.title) {
            EXPECT_EQ(opened, c.title);
            // The guitar drills bracket with their program, 24; the others with 0.
            const std::string program = c.key == Qt::Key_7 || c.key == Qt::Key_8 ? "midi c0 18 00" : "midi c0 00 00";
            // The whole log is compared, so order and number count. Controller 7b hexadecimal
            // (123) is all notes off. Had the 2 sent to the main window opened a second drill, its
            // messages would be in the log too.
            EXPECT_EQ(log->log,
                      (Strings{"midi b0 7b 00", program, program, "midi b0 7b 00", program, "midi b0 7b 00", program}))
                << c.title;
        } else {
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_TRUE(log->log.empty());
        }
    }
}

}  // namespace
}  // namespace tonalis
