// The note picker's dialog on Qt's offscreen platform: the instrument's
// picture with the ticked notes, clicks and quick sets passed on.

#include <gtest/gtest.h>

#include <algorithm>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "drill/ui/CanvasPicture.h"
#include "drills/KindTable.h"
#include "drills/NotePicker.h"
#include "drills/guitar/GuitarDrills.h"
#include "options/OptionsLayouts.h"
#include "options/ui/NotePickerDialog.h"
#include "resources/Canvas.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

// qRgb makes the colour fully opaque, so it can be compared directly with what QImage::pixel
// returns for a black pixel.
constexpr QRgb kInk = qRgb(0, 0, 0);

// Uses the note's first box, so a note needs at least one. The point is in picture coordinates,
// and a click has to add the canvas's contentsRect offset to it.
QPoint CentreOf(const PickerNote& n) {
    const PickerBox& b = n.boxes.front();
    return {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2};
}

TEST(NotePickerDialog, EveryInstrumentsPictureShowsItsTickedNotesAndTakesClicks) {
    RegisterMoreKinds();
    for (const DrillKind kind :
         {DrillKind::TrebleClef, DrillKind::GrandStaff, DrillKind::KeyboardToNote, DrillKind::NoteToKeyboard,
          DrillKind::GuitarToNote, DrillKind::NoteToBassGuitar, kUkuleleToNote, kNoteToUkulele}) {
        SCOPED_TRACE(std::string(DrillKindName(kind)));
        Settings s;
        DrillContent content;
        content.Accidentals = static_cast<int>(AccidentalChoice::Sharps);
        NotePicker picker(kind, s, content);
        NotePickerDialog dialog(picker);
        CanvasWidget* canvas = dialog.picture();
        // The boxes are laid out for the picker's size, so every click and pixel read below relies
        // on the picture having that same logical size.
        ASSERT_EQ(LogicalRect(canvas->canvas()).size(), QSize(picker.size().width, picker.size().height));
        // Kept by value: QImage shares pixels only until one side is painted on, so this stays the
        // first picture while the canvas changes.
        const QImage all = canvas->canvas();
        if (qEnvironmentVariableIsSet("TONALIS_PICKER_DUMP"))
            all.save(QString("/tmp/picker-%1.png").arg(QString::fromLatin1(DrillKindName(kind).data())));
        // A click on the first note takes it out, and the picture changes
        // where it was; a second click brings it back.
        const QPoint at = CentreOf(picker.notes().front());
        // QTest delivers press and release before it returns, so the tick and the picture can be
        // checked on the next lines.
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at + canvas->contentsRect().topLeft());
        EXPECT_FALSE(picker.notes().front().ticked);
        EXPECT_NE(canvas->canvas(), all);
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at + canvas->contentsRect().topLeft());
        // QImage equality compares the pixels, so the second click has to restore the entire
        // picture, not just the tick.
        EXPECT_EQ(canvas->canvas(), all);
        // None leaves nothing to drill: OK waits for a note.
        static_cast<QPushButton*>(dialog.control(note_picker::kNone))->click();
        EXPECT_FALSE(dialog.control(note_picker::kOk)->isEnabled());
        EXPECT_EQ(static_cast<QLabel*>(dialog.control(note_picker::kCount))->text().toStdString(),
                  NotePickerCountText(0, static_cast<int>(picker.notes().size())));
        // This set has to tick at least one note for each kind in the list, keyboards and
        // fretboards included, or OK would stay disabled.
        static_cast<QPushButton*>(dialog.control(note_picker::kLines))->click();
        EXPECT_TRUE(dialog.control(note_picker::kOk)->isEnabled());
        EXPECT_FALSE(dialog.control(note_picker::kWeakNotes)->isEnabled()) << "no weak notes were given";
    }
}

TEST(NotePickerDialog, ATickedStaffNoteIsAHeadAndAnUntickedOneADot) {
    Settings s;
    s.Range = 0;
    NotePicker picker(DrillKind::TrebleClef, s, {});
    NotePickerDialog dialog(picker);
    // Held by reference, because the checks after the click read the repainted picture through it.
    const QImage& img = dialog.picture()->canvas();
    // A3 below three leger lines: the lines at C4 and A3's own row run through.
    const PickerNote& a3 = picker.notes().front();
    ASSERT_EQ(a3.name, "A3");
    const QPoint c = CentreOf(a3);
    EXPECT_EQ(img.pixel(c.x() - 7, c.y()), kInk) << "the leger line through the head";
    // From A3 up to C4 is two staff steps, so 16 pixels means 8 a step.
    EXPECT_EQ(img.pixel(c.x() - 7, c.y() - 16), kInk) << "C4's leger line";
    // A3 lies on a leger line, not on one of the staff's five, so this set leaves it unticked.
    static_cast<QPushButton*>(dialog.control(note_picker::kLines))->click();
    // Three pixels above the centre is clear of the leger line, which would be black with or
    // without a head.
    EXPECT_NE(img.pixel(c.x() - 5, c.y() - 3), kInk) << "no head";
    EXPECT_EQ(img.pixel(c), qRgb(128, 128, 128)) << "the dot of a note that can be ticked";
}

TEST(NotePickerDialog, TheUkulelesFourStringsShowTheTickedNoteWhereverItIsPlayed) {
    RegisterMoreKinds();
    Settings s;
    s.Range = 0;
    NotePicker picker(kUkuleleToNote, s, {});
    NotePickerDialog dialog(picker);
    CanvasWidget* canvas = dialog.picture();
    static_cast<QPushButton*>(dialog.control(note_picker::kNone))->click();
    // Returns a copy of the note, so its tick is as it was at the call; only the boxes are used
    // later. The name must be one the picker has.
    const auto named = [&](const char* name) {
        return *std::find_if(picker.notes().begin(), picker.notes().end(), [&](auto& n) { return n.name == name; });
    };
    // G4 on the re-entrant string, open, and on the E and C strings.
    const PickerNote g4 = named("G4");
    // Open on the G string, three semitones above E4 and seven above C4, so frets 0, 3 and 7. The
    // A string starts above G4 and adds no place.
    ASSERT_EQ(g4.boxes.size(), 3u);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, CentreOf(g4) + canvas->contentsRect().topLeft());
    // One click in one box ticks the note, not the place, so the count is 1 although three markers
    // appear.
    EXPECT_EQ(picker.tickedCount(), 1);
    const QImage& img = canvas->canvas();
    const auto isMarker = [&](const PickerBox& b) {
        const QRgb c = img.pixel((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
        return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
    };
    for (const PickerBox& b : g4.boxes) EXPECT_TRUE(isMarker(b)) << b.x1 << "," << b.y1;
    // The range binds to a member of the returned temporary, which keeps the whole copy alive for
    // the loop.
    for (const PickerBox& b : named("A4").boxes) EXPECT_FALSE(isMarker(b)) << b.x1 << "," << b.y1;
    // Down a column between the nut and the first fret: four strings.
    int strings = 0;
    // Counts changes from light to dark, so a string several pixels thick counts once: light,
    // dark, dark, light adds 1.
    bool onString = false;
    for (int y = 0; y < img.height(); ++y) {
        const bool dark = qGray(img.pixel(60, y)) < 100;
        strings += dark && !onString;
        onString = dark;
    }
    EXPECT_EQ(strings, 4);
}

TEST(NotePickerDialog, AFretboardIsTheDrillsOwnAsTunedAndTurned) {
    Settings s;
    s.Fretboards.Tuning = static_cast<int>(GuitarTuning::Dadgad);
    s.Fretboards.LeftHanded = 1;
    NotePicker picker(DrillKind::GuitarToNote, s, {});
    NotePickerDialog dialog(picker);
    // With no note ticked the picture has no markers, which leaves the bare board to compare.
    static_cast<QPushButton*>(dialog.control(note_picker::kNone))->click();

    GuitarToNoteDrill drill(GuitarTraits(), DrillKind::GuitarToNote);
    drill.setSetup(s.Fretboards);
    CanvasWidget board;
    board.setFixedSize(picker.size().width, picker.size().height);
    // Size and grey fill come before the drill paints, since the comparison covers every pixel,
    // also those the background leaves alone.
    board.resetCanvas(ToQColor(kGrey));
    struct OnePicture final : PictureSet {
        CanvasPicture picture;
        explicit OnePicture(CanvasWidget& w) : picture(w) {}
        Picture& pictureOf(int) override { return picture; }
    } pictures(board);
    drill.paintBackground(pictures);
    EXPECT_EQ(dialog.picture()->canvas(), board.canvas()) << "the open strings' names and the mirrored board";
}

}  // namespace
}  // namespace tonalis
