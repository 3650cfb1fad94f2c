// The Grand Staff and keyboard dialogs on Qt's offscreen platform: their
// pictures probed pixel by pixel, the mouse and the keyboard answering.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "../support/Fakes.h"
#include "drill/ui/CanvasPicture.h"
#include "drill/ui/DrillDialog.h"
#include "drills/KindTable.h"
#include "drills/grandstaff/GrandStaff.h"
#include "drills/keyboard/Keyboard.h"
#include "resources/Strings.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

constexpr QRgb kInk = qRgb(0, 0, 0);
constexpr QRgb kFace = qRgb(192, 192, 192);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRedDisc = qRgb(255, 0, 0);

// A dialog of a kind from the kind table, over recorded ports.
struct KindDialog : testing::FakePorts {
    explicit KindDialog(DrillKind kind, const std::function<void(Settings&)>& configure = {})
        : entry(*FindKind(kind)), hooks(entry.makeHooks()) {
        if (configure) configure(s);
        ApplyStartupSettings(s);
        dialog = std::make_unique<DrillDialog>(*hooks, entry.layout(), ctx);
    }
    DrillEngine& engine() { return dialog->engine(); }
    CanvasWidget* canvas(int id) const { return qobject_cast<CanvasWidget*>(dialog->control(id)); }
    const QImage& image(int id) const { return canvas(id)->canvas(); }
    QString text(int id) const { return static_cast<QLabel*>(dialog->control(id))->text(); }
    // The centre of a key's disc, in the keyboard picture.
    static QPoint discCentre(StaffPosition p) {
        const DiscBox d = KeyDisc(p);
        return {(d.x1 + d.x2) / 2, (d.y1 + d.y2) / 2};
    }
    void show() {
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QApplication::processEvents();
    }

    const KindEntry& entry;
    std::unique_ptr<DrillKindHooks> hooks;
    std::unique_ptr<DrillDialog> dialog;
};

bool RowIs(const QImage& img, int y, int x1, int x2, QRgb c) {
    for (int x = x1; x < x2; ++x)
        if (img.pixel(x, y) != c) return false;
    return true;
}

TEST(KeyboardDialogs, EachDialogScalesItsPicturesAndHasItsControls) {
    struct Case {
        DrillKind kind;
        const char* caption;
        int picture;
        QSize size;
        bool answerButtons;
        bool resultLine;
    } cases[] = {
        {DrillKind::GrandStaff, "Grand Staff", kGrandStaffPicture, {296, 304}, true, false},
        {DrillKind::KeyboardToNote, "Piano Keyboard", kKeyboardPicture, {721, 160}, true, true},
        {DrillKind::NoteToKeyboard, "Piano Keyboard", kKeyboardPicture, {721, 160}, false, true},
    };
    for (const Case& c : cases) {
        KindDialog d(c.kind);
        EXPECT_EQ(d.dialog->windowTitle(), c.caption);
        EXPECT_EQ(d.image(c.picture).size(), c.size) << c.caption;
        EXPECT_EQ(d.dialog->answerButton(0) != nullptr, c.answerButtons) << c.caption;
        EXPECT_EQ(d.dialog->control(kResultLine) != nullptr, c.resultLine) << c.caption;
        for (const auto& row : d.entry.layout().controls)
            if (row.id != kStaticId) {
                EXPECT_NE(d.dialog->control(row.id), nullptr) << row.id;
            }
    }
    // Note-to-Keyboard's grand staff is scaled with the dialog: large enough
    // for the grand staff bitmap at (8, 8).
    KindDialog n(DrillKind::NoteToKeyboard);
    const QSize staff = n.image(kGrandStaffPicture).size();
    EXPECT_GE(staff.width(), 288);
    EXPECT_GE(staff.height(), 296);
    EXPECT_LT(n.canvas(kGrandStaffPicture)->geometry().bottom(), n.canvas(kKeyboardPicture)->geometry().top());
}

TEST(KeyboardDialogs, GrandStaffLinesAndNotesOnBothStaves) {
    KindDialog d(DrillKind::GrandStaff);
    const QImage& img = d.image(kGrandStaffPicture);
    for (int y : {56, 72, 88, 104, 120, 184, 200, 216, 232, 248}) {
        EXPECT_TRUE(RowIs(img, y, 16, 280, kInk)) << y;
        EXPECT_TRUE(RowIs(img, y + 1, 100, 280, kFace)) << y;
    }
    const auto show = [&](ItemCode item, ItemCode previous) { d.hooks->showItem(*d.dialog, item, previous, d.s); };
    const auto T = [](int v) { return GrandStaffItem(Staff::Treble, static_cast<NaturalIndex>(v)); };
    const auto B = [](int v) { return GrandStaffItem(Staff::Bass, static_cast<NaturalIndex>(v)); };
    // Leger lines lie at row 8 of their cells, 148 to 180 wide; the heads
    // leave the middle of the cell open.
    struct Case {
        ItemCode item;
        std::vector<int> legerRows;
    } cases[] = {
        {T(14), {136}},       // middle C below the treble staff
        {B(14), {168}},       // middle C above the bass staff
        {T(12), {136, 152}},  // A3: two below the treble staff
        {B(16), {168, 152}},  // E4: two above the bass staff
        {T(28), {40, 24}},    // C6: two above the treble staff
        {B(0), {264, 280}},   // C2: two below the bass staff
    };
    ItemCode previous = kNoItemCode;
    std::vector<int> previousRows;
    for (const Case& c : cases) {
        show(c.item, previous);
        for (int y : c.legerRows) {
            EXPECT_TRUE(RowIs(img, y, 148, 152, kInk)) << c.item << " row " << y;
            EXPECT_TRUE(RowIs(img, y, 176, 180, kInk)) << c.item << " row " << y;
            EXPECT_TRUE(RowIs(img, y, 140, 148, kFace)) << c.item << " row " << y;
        }
        // The previous note's leger lines went with it, unless this one has them too.
        for (int y : previousRows) {
            if (std::find(c.legerRows.begin(), c.legerRows.end(), y) == c.legerRows.end()) {
                EXPECT_TRUE(RowIs(img, y, 148, 180, kFace)) << c.item << " left row " << y;
            }
        }
        previous = c.item;
        previousRows = c.legerRows;
    }
    // A bass note erased when a treble note follows: its cell is as the
    // background drew it, and its line whole again.
    show(B(7), previous);  // C3, in the second space of the bass staff
    show(T(18), B(7));     // G4 on the treble staff's second line
    for (int y = 216; y < 232; ++y) EXPECT_TRUE(RowIs(img, y, 148, 180, y == 216 ? kInk : kFace)) << y;
    int head = 0;  // the new head, above its line
    for (int y = 97; y < 104; ++y)
        for (int x = 148; x < 180; ++x) head += qGray(img.pixel(x, y)) < 64;
    EXPECT_GT(head, 20);
    EXPECT_EQ(d.canvas(kGrandStaffPicture)->accessibleName(), "Grand staff");
}

TEST(KeyboardDialogs, KeyboardPictureAtItsGeometry) {
    KindDialog d(DrillKind::KeyboardToNote);
    const QImage& img = d.image(kKeyboardPicture);
    for (int i = 0; i <= 29; ++i) EXPECT_EQ(img.pixel(12 + 24 * i, 120), kInk) << i;  // key edges
    for (int i = 0; i < 29; ++i) {
        EXPECT_EQ(img.pixel(24 + 24 * i, 100), kWhite) << i;  // white-only band
        EXPECT_EQ(img.pixel(24 + 24 * i, 140), kWhite) << i;
    }
    EXPECT_EQ(img.pixel(12 + 22, 16 + 40), kInk);    // C#2 over the C2 / D2 edge
    EXPECT_EQ(img.pixel(12 + 35, 16 + 40), kWhite);  // between C#2 and D#2
    EXPECT_EQ(img.pixel(12 + 50, 16 + 80), kInk);    // D#2's lower outline
    EXPECT_EQ(img.pixel(12 + 50, 16 + 81), kWhite);
    EXPECT_EQ(img.pixel(12 + 690, 16 + 40), kInk);  // the cut black key at the right
    EXPECT_EQ(img.pixel(6, 120), kFace);            // the margins are the dialog face
    EXPECT_EQ(img.pixel(714, 120), kFace);
}

TEST(KeyboardDialogs, KeyboardToNoteMarksTheKeyAndNamesItsPlace) {
    KindDialog d(DrillKind::KeyboardToNote);
    d.engine().start(21);
    const StaffPosition first = d.engine().currentPosition();
    EXPECT_EQ(d.image(kKeyboardPicture).pixel(d.discCentre(first)), kRedDisc);
    EXPECT_EQ(d.canvas(kKeyboardPicture)->accessibleDescription().toStdString(),
              "Red dot on white key " + std::to_string(first + 15) + " of 29, counted from the left");
    d.dialog->answerButton(d.engine().expectedAnswer() - 'A')->click();
    EXPECT_EQ(d.image(kKeyboardPicture).pixel(d.discCentre(first)), kWhite);
    EXPECT_EQ(d.image(kKeyboardPicture).pixel(d.discCentre(d.engine().currentPosition())), kRedDisc);
    EXPECT_EQ(d.text(kResultLine), "C O R R E C T");
}

TEST(KeyboardDialogs, AMouseClickOnAKeyAnswersOnceAndTheErrorPauseMarksTheRightKey) {
    KindDialog d(DrillKind::NoteToKeyboard, [](Settings& s) { s.ErrorPause = "0:01"; });
    d.show();
    d.engine().start(13);
    const StaffPosition p = d.engine().currentPosition();
    const StaffPosition wrong = p == 0 ? 1 : 0;
    CanvasWidget* keys = d.canvas(kKeyboardPicture);
    const QPoint at = QPoint(360 + 24 * wrong, 120) + keys->contentsRect().topLeft();
    QTest::mouseClick(keys, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(d.engine().incorrect(), 1);
    EXPECT_EQ(d.engine().correct(), 0);
    EXPECT_EQ(d.text(kResultLine), "I N C O R R E C T");
    EXPECT_EQ(d.image(kKeyboardPicture).pixel(d.discCentre(p)), kRedDisc);
    EXPECT_TRUE(keys->accessibleDescription().startsWith(
        QString::fromStdString("Red dot on white key " + std::to_string(p + 15) + " of 29, counted from the left")));
    // The pause's last tick takes the mark away.
    d.engine().onTimer(kErrorPauseTimer);
    d.engine().onTimer(kErrorPauseTimer);
    EXPECT_EQ(d.image(kKeyboardPicture).pixel(d.discCentre(p)), kWhite);
    EXPECT_FALSE(keys->accessibleDescription().contains("Red dot"));
    // Presses elsewhere do nothing: on the grand staff, above the band.
    QTest::mouseClick(d.canvas(kGrandStaffPicture), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseClick(keys, Qt::LeftButton, Qt::NoModifier, QPoint(360, 60));
    EXPECT_EQ(d.engine().incorrect() + d.engine().correct(), 1);
}

TEST(KeyboardDialogs, APressClimbingFromTheKeysToTheDialogAnswersOnce) {
    KindDialog d(DrillKind::NoteToKeyboard);
    d.show();
    d.engine().start(13);
    CanvasWidget* keys = d.canvas(kKeyboardPicture);
    const int remaining = d.engine().remaining();
    QTest::mouseClick(keys, Qt::LeftButton, Qt::NoModifier,
                      QPoint(360 + 24 * d.engine().currentPosition(), 120) + keys->contentsRect().topLeft());
    EXPECT_EQ(d.engine().correct(), 1);
    EXPECT_EQ(d.engine().remaining(), remaining - 1);
    // Presses and moves over every other control (but the buttons, which
    // would do their own work) do nothing and never hang.
    for (const auto& row : d.entry.layout().controls) {
        if (row.id == kStaticId || row.id == kKeyboardPicture) continue;
        QWidget* w = d.dialog->control(row.id);
        if (qobject_cast<QPushButton*>(w)) continue;
        QTest::mouseMove(w, QPoint(2, 2));
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
    EXPECT_EQ(d.engine().correct() + d.engine().incorrect(), 1);
}

TEST(KeyboardDialogs, TheHandCursorShowsOverTheWhiteKeyBand) {
    KindDialog d(DrillKind::NoteToKeyboard);
    d.show();
    CanvasWidget* keys = d.canvas(kKeyboardPicture);
    const QPoint origin = keys->contentsRect().topLeft();
    QTest::mouseMove(keys, origin + QPoint(360, 120));
    EXPECT_EQ(keys->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseMove(keys, origin + QPoint(360, 60));
    EXPECT_EQ(keys->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(keys, origin + QPoint(5, 120));  // a margin answers, but shows no hand
    EXPECT_EQ(keys->cursor().shape(), Qt::ArrowCursor);
}

TEST(KeyboardDialogs, TheKeyboardMovesAnOutlineAndAnswersWithIt) {
    KindDialog d(DrillKind::NoteToKeyboard, [](Settings& s) { s.ErrorPause = "0:01"; });
    d.show();
    d.engine().start(17);
    CanvasWidget* keys = d.canvas(kKeyboardPicture);
    const QImage before = d.image(kKeyboardPicture);
    keys->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(keys->hasFocus());
    EXPECT_EQ(keys->focusOutline(), QRect(QPoint(348, 97), QPoint(371, 143)));  // middle C
    QTest::keyClick(keys, Qt::Key_Home);
    EXPECT_EQ(keys->focusOutline().left(), 12);
    EXPECT_TRUE(keys->accessibleDescription().contains("white key 1 of 29, counted from the left"));
    QTest::keyClick(keys, Qt::Key_Left);  // stays on the first key
    QTest::keyClick(keys, Qt::Key_End);
    EXPECT_EQ(keys->focusOutline().right(), 707);
    // Walk to the item's key and answer with Space: judged like a click on it.
    const StaffPosition p = d.engine().currentPosition();
    QTest::keyClick(keys, Qt::Key_Home);
    for (int i = 0; i < p + 14; ++i) QTest::keyClick(keys, Qt::Key_Right);
    QTest::keyClick(keys, Qt::Key_Space);
    EXPECT_EQ(d.engine().correct(), 1);
    EXPECT_EQ(d.text(kResultLine), "C O R R E C T");
    EXPECT_TRUE(keys->hasFocus());
    // A wrong one with Enter starts the pause and the focus stays through it.
    const StaffPosition next = d.engine().currentPosition();
    QTest::keyClick(keys, next == p + 1 ? Qt::Key_Left : Qt::Key_Right);
    QTest::keyClick(keys, Qt::Key_Return);
    EXPECT_EQ(d.engine().state(), DrillState::ErrorPause);
    d.engine().onTimer(kErrorPauseTimer);
    d.engine().onTimer(kErrorPauseTimer);
    EXPECT_TRUE(keys->hasFocus());
    EXPECT_EQ(d.engine().incorrect(), 1);
    // The outline is painted over the canvas, never into it.
    EXPECT_EQ(d.image(kKeyboardPicture), before);
    keys->clearFocus();
    EXPECT_FALSE(keys->accessibleDescription().contains("Outline"));
}

TEST(KeyboardDialogs, GrandStaffDescriptionsByPlace) {
    KindDialog d(DrillKind::NoteToKeyboard);
    d.engine().start(2);
    const ItemCode item = d.engine().currentItem();
    EXPECT_EQ(d.canvas(kGrandStaffPicture)->accessibleDescription().toStdString(), DescribeGrandStaffItem(item));
    EXPECT_EQ(DescribeGrandStaffItem(GrandStaffItem(Staff::Treble, 14)),
              "Whole note on the first leger line below the treble staff");
    EXPECT_EQ(DescribeGrandStaffItem(GrandStaffItem(Staff::Bass, 7)), "Whole note in space 2 of the bass staff");
    // With Display Notes off there is nothing to describe.
    KindDialog off(DrillKind::GrandStaff, [](Settings& s) { s.ShowNote = 0; });
    off.engine().start(2);
    EXPECT_TRUE(off.canvas(kGrandStaffPicture)->accessibleDescription().isEmpty());
    EXPECT_TRUE(RowIs(off.image(kGrandStaffPicture), 130, 140, 190, kFace));
}

TEST(KeyboardDialogs, ADiscOnEachBlackKeyStaysInsideItsBorderAndGoesAgainInBlack) {
    KindDialog d(DrillKind::KeyboardToNote);
    CanvasPicture port(*d.canvas(kKeyboardPicture));
    const QImage before = d.image(kKeyboardPicture);
    const QRgb shade = qRgb(128, 128, 128);
    for (int white = 0; white < 28; ++white) {
        if (!HasBlackKeyRight(white)) continue;
        const KeySpan span = BlackKeySpan(white);
        const DiscBox disc = BlackKeyDisc(white);
        MarkAnyKey(port, BlackKeyRightOf(white), true);
        const QImage& img = d.image(kKeyboardPicture);
        EXPECT_EQ(img.pixel((disc.x1 + disc.x2) / 2, (disc.y1 + disc.y2) / 2), kRedDisc) << white;
        // The key's grey border and its lower outline keep their colours.
        for (int y = disc.y1; y < disc.y2; ++y) {
            EXPECT_EQ(img.pixel(span.x1 + 2, y), shade) << white << "," << y;
            EXPECT_EQ(img.pixel(span.x2 - 3, y), shade) << white << "," << y;
            EXPECT_EQ(img.pixel(span.x1, y), kInk) << white << "," << y;
        }
        EXPECT_TRUE(RowIs(img, kBlackKeysBottom - 1, span.x1, span.x2, kInk)) << white;
        MarkAnyKey(port, BlackKeyRightOf(white), false);
        EXPECT_EQ(d.image(kKeyboardPicture), before) << white;
    }
}

}  // namespace
}  // namespace tonalis
