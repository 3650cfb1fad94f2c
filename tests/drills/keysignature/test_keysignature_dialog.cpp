#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "../../support/Fakes.h"
#include "app/Application.h"
#include "drill/Random.h"
#include "drill/ui/DrillDialog.h"
#include "drills/CommandTable.h"
#include "drills/KindTable.h"
#include "drills/keysignature/KeySignatureDrill.h"
#include "settings/NoteNames.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

bool IsInk(QRgb c) { return qRed(c) < 96 && qGreen(c) < 96 && qBlue(c) < 96; }

// Rows of the five staff lines in the picture: the staff is copied to y 15.
constexpr int kLineRows[5] = {104, 134, 164, 194, 224};
bool OnStaffLine(int y) {
    for (const int r : kLineRows)
        if (y == r || y == r + 1) return true;
    return false;
}

// The rows with ink in columns [x1, x2), staff lines left out.
struct InkRows {
    int top = -1, bottom = -1;
};
InkRows InkBetween(const QImage& img, int x1, int x2) {
    InkRows r;
    for (int y = 0; y < img.height(); ++y) {
        if (OnStaffLine(y)) continue;
        for (int x = x1; x < x2; ++x)
            if (IsInk(img.pixel(x, y))) {
                if (r.top < 0) r.top = y;
                r.bottom = y;
                break;
            }
    }
    return r;
}

struct DialogRig : testing::FakePorts {
    explicit DialogRig(int clef = 0, int mode = 0, const std::function<void(Settings&)>& configure = {})
        : kind(clef, mode) {
        if (configure) configure(s);
        ApplyStartupSettings(s);
        dialog = std::make_unique<DrillDialog>(kind, KeySignatureDialogTemplate(), ctx);
    }
    const QImage& canvas() const { return dialog->pictureWidget()->canvas(); }
    QAbstractButton* button(int id) const { return qobject_cast<QAbstractButton*>(dialog->control(id)); }
    // Starts a run whose first signature is `first`.
    void startWith(KeySignatureIndex first) {
        for (std::uint32_t seed = 1; seed < 100000; ++seed) {
            DrillRandom r;
            r.seed(seed);
            const auto items = kind.generateItems(r, s);
            if (items.back() == first) {
                dialog->engine().start(seed);
                return;
            }
        }
        FAIL() << "no seed opens with " << first;
    }
    int rightSlot() const {
        const DrillEngine& e = dialog->engine();
        for (int slot = 0; slot < kKeySignatureButtonCount; ++slot)
            if (kind.answerMatches(kind.buttonAnswer(slot), e.expectedAnswer(), e.currentItem(), s)) return slot;
        return -1;
    }

    KeySignatureDrill kind;
    std::unique_ptr<DrillDialog> dialog;
};

TEST(KeySignatureDialog, PictureGetsTheBitmapsPixelSize) {
    DialogRig rig;
    EXPECT_EQ(LogicalRect(rig.canvas()).size(), QSize(320, 330));
    EXPECT_EQ(rig.dialog->windowTitle(), "Key Signature - Treble Clef - Major Key");
}

// Every accidental of seven sharps and seven flats, in every clef, lands on
// its line or space: the sharp's uprights over rows 4 to 76 of its bitmap
// around the step's middle, the flat's stem from row 5 down to its bowl's
// foot on row 71; and the staff lines still run through them.
TEST(KeySignatureDialog, AccidentalsSitOnTheirStepsInEveryClef) {
    for (int clef = 0; clef < kKeySignatureClefCount; ++clef) {
        for (const bool sharps : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "clef " << clef << (sharps ? " sharps" : " flats"));
            DialogRig rig(clef);
            rig.startWith(sharps ? 15 : 1);
            const QImage& img = rig.canvas();
            for (int j = 0; j < 7; ++j) {
                const int x = 128 + 24 * j;
                const InkRows ink = InkBetween(img, x, x + 24);
                if (sharps) {
                    const int top = 35 + 15 * SharpPositions[clef][j];
                    EXPECT_NEAR(ink.top, top + 4, 1) << j;
                    EXPECT_NEAR(ink.bottom, top + 76, 1) << j;
                    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 75 + 15 * SharpPositions[clef][j], 1) << j;
                } else {
                    const int top = 20 + 15 * FlatPositions[clef][j];
                    EXPECT_NEAR(ink.top, top + 5, 1) << j;
                    EXPECT_NEAR(ink.bottom, top + 71, 1) << j;
                    // The bowl: the rows where the ink reaches the right half.
                    InkRows bowl = InkBetween(img, x + 13, x + 24);
                    EXPECT_NEAR((bowl.top + bowl.bottom) / 2.0, 75 + 15 * FlatPositions[clef][j], 3) << j;
                }
                for (const int line : kLineRows) EXPECT_TRUE(IsInk(img.pixel(x + 1, line))) << j;
            }
            // Nothing beyond the seventh.
            EXPECT_EQ(InkBetween(img, 296, 320).top, -1);
        }
    }
}

TEST(KeySignatureDialog, NoAccidentalsLeavesTheAreaClearAndOneClearsTheLast) {
    DialogRig rig;
    rig.startWith(8);
    EXPECT_EQ(InkBetween(rig.canvas(), 128, 296).top, -1);
    EXPECT_EQ(rig.dialog->pictureWidget()->accessibleDescription(),
              "Key signature without sharps or flats, treble clef");
    rig.dialog->engine().stop();
    rig.startWith(3);
    EXPECT_NE(InkBetween(rig.canvas(), 128, 248).top, -1);
    EXPECT_EQ(InkBetween(rig.canvas(), 248, 296).top, -1);  // five flats, no more
    EXPECT_EQ(rig.dialog->pictureWidget()->accessibleDescription(), "Key signature of five flats, treble clef");
}

// The mend: a repaint during a run keeps the signature on the picture.
TEST(KeySignatureDialog, ARepaintDuringARunKeepsTheSignature) {
    DialogRig rig;
    rig.dialog->show();
    rig.startWith(12);
    QApplication::processEvents();
    const QImage before = rig.dialog->pictureWidget()->grab().toImage();
    rig.dialog->update();
    rig.dialog->repaint();
    QApplication::processEvents();
    const QImage after = rig.dialog->pictureWidget()->grab().toImage();
    EXPECT_EQ(before, after);
    EXPECT_NE(InkBetween(rig.canvas(), 128, 224).top, -1);
}

// Between runs a clef or mode change and Options draw the staff alone.
TEST(KeySignatureDialog, ChoicesAndOptionsBetweenRunsDrawTheStaffWithoutASignature) {
    DialogRig rig;
    rig.dialog->show();
    rig.startWith(15);
    rig.dialog->engine().stop();
    ASSERT_NE(InkBetween(rig.canvas(), 128, 296).top, -1);
    rig.button(kMinorRadio)->click();
    EXPECT_EQ(InkBetween(rig.canvas(), 128, 296).top, -1);
    rig.startWith(15);
    rig.dialog->engine().stop();
    QTest::mouseClick(rig.button(kOptionsButton), Qt::LeftButton);
    EXPECT_EQ(rig.options.runs, 1);
    EXPECT_EQ(InkBetween(rig.canvas(), 128, 296).top, -1);
    EXPECT_TRUE(rig.button(kMinorRadio)->isChecked());
}

TEST(KeySignatureDialog, ClefAndModeRadiosRedrawTheStaffAndTitleOnlyWhileIdle) {
    DialogRig rig;
    rig.dialog->show();
    auto* label = qobject_cast<QLabel*>(rig.dialog->control(kModeLabel));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(rig.button(kFirstClefRadio)->isChecked());
    EXPECT_TRUE(rig.button(kMajorRadio)->isChecked());
    EXPECT_EQ(label->text(), "Major Key");

    // Treble to tenor: the C clef from row 74, its foot above the bottom line.
    const InkRows treble = InkBetween(rig.canvas(), 32, 128);
    QTest::mouseClick(rig.button(kFirstClefRadio + 3), Qt::LeftButton);
    EXPECT_EQ(rig.dialog->windowTitle(), "Key Signature - Tenor Clef - Major Key");
    const InkRows tenor = InkBetween(rig.canvas(), 32, 128);
    EXPECT_LT(treble.top, 74);
    EXPECT_GE(tenor.top, 74);
    EXPECT_LE(tenor.bottom, 74 + 121);
    QTest::mouseClick(rig.button(kMinorRadio), Qt::LeftButton);
    EXPECT_EQ(rig.dialog->windowTitle(), "Key Signature - Tenor Clef - Minor Key");
    EXPECT_EQ(label->text(), "Minor Key");

    // Running: greyed, and a click changes nothing.
    QTest::mouseClick(rig.button(kStartButton), Qt::LeftButton);
    for (const int id : rig.kind.choiceControls()) EXPECT_FALSE(rig.button(id)->isEnabled()) << id;
    QTest::mouseClick(rig.button(kFirstClefRadio), Qt::LeftButton);
    EXPECT_TRUE(rig.button(kFirstClefRadio + 3)->isChecked());
    EXPECT_EQ(rig.kind.clef(), kTenorClef);
    QTest::mouseClick(rig.button(kStopButton), Qt::LeftButton);
    for (const int id : rig.kind.choiceControls()) EXPECT_TRUE(rig.button(id)->isEnabled()) << id;
    EXPECT_EQ(rig.kind.choices(), (KeySignatureChoices{3, 1}));
}

// Arrow keys move through a radio group as clicks do: the drawing and the
// title follow the checked radio.
TEST(KeySignatureDialog, ArrowKeysInARadioGroupMakeTheChoice) {
    DialogRig rig;
    rig.dialog->show();
    QApplication::setActiveWindow(rig.dialog.get());
    rig.button(kFirstClefRadio)->setFocus();
    QTest::keyClick(rig.button(kFirstClefRadio), Qt::Key_Down);
    EXPECT_TRUE(rig.button(kFirstClefRadio + 1)->isChecked());
    EXPECT_EQ(rig.kind.clef(), kBassClef);
    EXPECT_EQ(rig.dialog->windowTitle(), "Key Signature - Bass Clef - Major Key");
}

TEST(KeySignatureDialog, TwentyOneButtonsTogetherWithSpokenNamesAndNoTypedAnswers) {
    DialogRig rig(0, 0, [](Settings& s) {
        s.ErrorPause = "0:02";
        s.KeyboardAccelerator = 1;
        s.NoteNameStyle = 2;
        for (std::size_t k = 0; k < 7; ++k) s.Label[k] = kLabelSets[2].labels[k];
    });
    rig.dialog->show();
    auto all = [&](bool enabled) {
        for (int slot = 0; slot < kKeySignatureButtonCount; ++slot)
            if (rig.dialog->answerButton(slot)->isEnabled() != enabled) return false;
        return true;
    };
    EXPECT_TRUE(all(false));
    EXPECT_EQ(rig.dialog->answerButton(0)->text(), "1");
    EXPECT_EQ(rig.dialog->answerButton(7)->text(), "#");
    EXPECT_EQ(rig.dialog->answerButton(14)->text(), "b");
    EXPECT_EQ(rig.dialog->answerButton(0)->accessibleName(), "1");
    EXPECT_EQ(rig.dialog->answerButton(7)->accessibleName(), "C sharp");
    EXPECT_EQ(rig.dialog->answerButton(20)->accessibleName(), "B flat");

    rig.startWith(11);
    EXPECT_TRUE(all(true));
    QTest::keyClick(rig.dialog.get(), Qt::Key_6);  // would be A with access keys
    QTest::keyClick(rig.dialog.get(), Qt::Key_6, Qt::AltModifier);
    EXPECT_EQ(rig.dialog->engine().correct() + rig.dialog->engine().incorrect(), 0);
    EXPECT_EQ(rig.dialog->engine().remaining(), 19);

    // A wrong answer by a sharp button: the error pause greys all 21.
    const int wrong = rig.rightSlot() == 7 ? 8 : 7;
    rig.dialog->answerButton(wrong)->click();
    EXPECT_EQ(rig.dialog->engine().state(), DrillState::ErrorPause);
    EXPECT_TRUE(all(false));
    // The dialog's own timers: their ticks are delivered here by hand.
    for (int tick = 0; tick < 4; ++tick) rig.dialog->engine().onTimer(kErrorPauseTimer);
    EXPECT_EQ(rig.dialog->engine().state(), DrillState::Running);
    EXPECT_TRUE(all(true));
    // Focus returns to the button pressed, the sharp button's own id.
    EXPECT_EQ(rig.shared.focusControl, kFirstSharpButton + (wrong - 7));
}

// The launcher copies the clef and mode back and saves the profile only when
// the student picked another one; it sends no MIDI at all.
TEST(KeySignatureLaunch, SavesTheProfileOnlyWhenTheClefOrModeChanged) {
    struct Case {
        int clef, mode;
        int radio;  // clicked before Done; 0: none
        bool saved;
        int clefAfter, modeAfter;
        const char* title;
    };
    const Case cases[] = {
        {0, 0, 0, false, 0, 0, "Key Signature - Treble Clef - Major Key"},
        {2, 1, 0, false, 2, 1, "Key Signature - Alto Clef - Minor Key"},
        {0, 0, kFirstClefRadio + 3, true, 3, 0, "Key Signature - Treble Clef - Major Key"},
        {1, 0, kMinorRadio, true, 1, 1, "Key Signature - Bass Clef - Major Key"},
        {1, 1, kFirstClefRadio + 1, false, 1, 1, "Key Signature - Bass Clef - Minor Key"},  // the same clef again
        // A hand-edited clef draws as treble and goes back as it was.
        {9, 4, 0, false, 9, 4, "Key Signature - Treble Clef - Major Key"},
        {9, 4, kFirstClefRadio, true, 0, 4, "Key Signature - Treble Clef - Major Key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "clef " << c.clef << " mode " << c.mode << " radio " << c.radio);
        auto sound = std::make_unique<testing::RecordingSound>();
        auto store = std::make_unique<testing::MemoryProfileStore>();
        testing::RecordingSound& log = *sound;
        testing::MemoryProfileStore& profile = *store;
        AppServices app(AppParts{std::move(sound), std::make_unique<testing::ScriptedPrompts>(), std::move(store),
                                 nullptr, nullptr});
        app.settings.PlaySounds = 1;
        app.settings.SoundType = 1;
        app.settings.KeySignatureDrillClef = c.clef;
        app.settings.KeySignatureDrillScaleMode = c.mode;
        ApplyStartupSettings(app.settings);
        QString title;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<DrillDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            title = d->windowTitle();
            if (c.radio) static_cast<QAbstractButton*>(d->control(c.radio))->click();
            static_cast<QPushButton*>(d->control(kDoneButton))->click();
        });
        LaunchDrill(*FindDrillLaunch(kCmdKeySignature), app, nullptr);
        EXPECT_EQ(title.toStdString(), c.title);
        EXPECT_EQ(!profile.writes.empty(), c.saved);
        EXPECT_EQ(app.settings.KeySignatureDrillClef, c.clefAfter);
        EXPECT_EQ(app.settings.KeySignatureDrillScaleMode, c.modeAfter);
        EXPECT_TRUE(log.only("midi").empty());
    }
}

TEST(KeySignatureLaunch, TheKindRowSendsNoMidi) {
    const KindEntry* entry = FindKind(DrillKind::KeySignature);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->makeHooks()->instrument().sounds);
    EXPECT_NE(entry->launchWithChoices, nullptr);
    EXPECT_EQ(entry->layout().id, 236);
}

}  // namespace
}  // namespace tonalis
