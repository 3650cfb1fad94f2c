// The note picker's dialog on Qt's offscreen platform: the instrument's
// picture with the ticked notes, clicks and quick sets passed on.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "drills/NotePicker.h"
#include "options/OptionsLayouts.h"
#include "options/ui/NotePickerDialog.h"
#include "resources/Canvas.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

constexpr QRgb kInk = qRgb(0, 0, 0);

QPoint CentreOf(const PickerNote& n) {
    const PickerBox& b = n.boxes.front();
    return {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2};
}

TEST(NotePickerDialog, EveryInstrumentsPictureShowsItsTickedNotesAndTakesClicks) {
    for (const DrillKind kind : {DrillKind::TrebleClef, DrillKind::GrandStaff, DrillKind::KeyboardToNote,
                                 DrillKind::NoteToKeyboard, DrillKind::GuitarToNote, DrillKind::NoteToBassGuitar}) {
        SCOPED_TRACE(std::string(DrillKindName(kind)));
        Settings s;
        DrillContent content;
        content.Accidentals = static_cast<int>(AccidentalChoice::Sharps);
        NotePicker picker(kind, s, content);
        NotePickerDialog dialog(picker);
        CanvasWidget* canvas = dialog.picture();
        ASSERT_EQ(LogicalRect(canvas->canvas()).size(), QSize(picker.size().width, picker.size().height));
        const QImage all = canvas->canvas();
        if (qEnvironmentVariableIsSet("TONALIS_PICKER_DUMP"))
            all.save(QString("/tmp/picker-%1.png").arg(QString::fromLatin1(DrillKindName(kind).data())));
        // A click on the first note takes it out, and the picture changes
        // where it was; a second click brings it back.
        const QPoint at = CentreOf(picker.notes().front());
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at + canvas->contentsRect().topLeft());
        EXPECT_FALSE(picker.notes().front().ticked);
        EXPECT_NE(canvas->canvas(), all);
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at + canvas->contentsRect().topLeft());
        EXPECT_EQ(canvas->canvas(), all);
        // None leaves nothing to drill: OK waits for a note.
        static_cast<QPushButton*>(dialog.control(note_picker::kNone))->click();
        EXPECT_FALSE(dialog.control(note_picker::kOk)->isEnabled());
        EXPECT_EQ(static_cast<QLabel*>(dialog.control(note_picker::kCount))->text().toStdString(),
                  NotePickerCountText(0, static_cast<int>(picker.notes().size())));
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
    const QImage& img = dialog.picture()->canvas();
    // A3 below three leger lines: the lines at C4 and A3's own row run through.
    const PickerNote& a3 = picker.notes().front();
    ASSERT_EQ(a3.name, "A3");
    const QPoint c = CentreOf(a3);
    EXPECT_EQ(img.pixel(c.x() - 7, c.y()), kInk) << "the leger line through the head";
    EXPECT_EQ(img.pixel(c.x() - 7, c.y() - 16), kInk) << "C4's leger line";
    static_cast<QPushButton*>(dialog.control(note_picker::kLines))->click();
    EXPECT_NE(img.pixel(c.x() - 5, c.y() - 3), kInk) << "no head";
    EXPECT_EQ(img.pixel(c), qRgb(128, 128, 128)) << "the dot of a note that can be ticked";
}

}  // namespace
}  // namespace tonalis
