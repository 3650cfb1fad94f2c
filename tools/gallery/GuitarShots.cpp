// The guitar family's dialogs: idle, with an item, after a right, a wrong
// and a wrong-octave answer, in the error pause with its marker, and in
// test mode; the note-to charts also with the keyboard outline.

#include <functional>
#include <memory>

#include <QApplication>
#include <QKeyEvent>

#include "../../tests/support/Fakes.h"
#include "Gallery.h"
#include "drill/ui/DrillDialog.h"
#include "drills/KindTable.h"
#include "drills/guitar/GuitarDrills.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {

struct Scene : testing::FakePorts {
    Scene(DrillKind k, const std::function<void(Settings&)>& configure) {
        if (configure) configure(s);
        ApplyStartupSettings(s);
        const KindEntry* entry = FindKind(k);
        kind = entry->makeHooks();
        dialog = std::make_unique<DrillDialog>(*kind, entry->layout(), ctx);
        dialog->show();
    }
    DrillEngine& engine() { return dialog->engine(); }
    bool pointing() const { return kind->pointingControl() != 0; }
    // A right or wrong answer by button, or at a chart place.
    void answer(bool right) {
        if (!pointing()) {
            const int slot = engine().expectedAnswer() - 'A';
            engine().answer(right ? slot : (slot + 3) % 7);
            return;
        }
        const int p = engine().currentPosition();
        answerAt([&](const PointingTarget& place) { return right ? place.answer == p : (place.answer - p) % 7 != 0; });
    }
    // A wrong answer with the item's letter in another octave, if a place has one.
    bool answerWrongOctave() {
        const int p = engine().currentPosition();
        return answerAt([&](const PointingTarget& place) { return place.answer != p && (place.answer - p) % 7 == 0; });
    }
    bool answerAt(const std::function<bool(const PointingTarget&)>& fits) {
        for (const PointingTarget& place : kind->pointingTargets())
            if (fits(place)) return engine().press((place.x1 + place.x2) / 2, (place.y1 + place.y2) / 2);
        return false;
    }

    std::unique_ptr<DrillKindHooks> kind;
    std::unique_ptr<DrillDialog> dialog;
};

void Shoot(Gallery& g, DrillKind k) {
    const QString base = QString::fromLatin1(DrillKindName(k).data());
    {
        Scene idle(k, {});
        g.save(*idle.dialog, base + QStringLiteral("-idle"));
    }
    {
        Scene run(k, [](Settings& s) { s.ErrorPause = "0:00"; });
        run.engine().start(5);
        g.save(*run.dialog, base + QStringLiteral("-item"));
        run.answer(true);
        g.save(*run.dialog, base + QStringLiteral("-correct"));
        run.answer(false);
        g.save(*run.dialog, base + QStringLiteral("-incorrect"));
        if (run.pointing()) {
            for (int tries = 0; tries < 20 && !run.answerWrongOctave(); ++tries) run.answer(true);
            g.save(*run.dialog, base + QStringLiteral("-wrong-octave"));
            QApplication::setActiveWindow(run.dialog.get());
            QWidget* chart = run.dialog->control(run.kind->pointingControl());
            chart->setFocus(Qt::TabFocusReason);
            QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            for (QKeyEvent* e : {&up, &right}) QCoreApplication::sendEvent(chart, e);
            g.save(*run.dialog, base + QStringLiteral("-keyboard-outline"));
        }
    }
    {
        Scene pause(k, [](Settings& s) { s.ErrorPause = "0:03"; });
        pause.engine().start(7);
        pause.answer(false);
        g.save(*pause.dialog, base + QStringLiteral("-error-pause"));
    }
    {
        Scene test(k, [](Settings& s) { s.TestMode = 1; });
        test.engine().start(3);
        test.answer(true);
        g.save(*test.dialog, base + QStringLiteral("-test-mode"));
    }
}

}  // namespace

void ShootGuitarDrills(Gallery& g) {
    for (DrillKind k : {DrillKind::GuitarToNote, DrillKind::NoteToGuitar, DrillKind::BassGuitarToNote,
                        DrillKind::NoteToBassGuitar})
        Shoot(g, k);
}

}  // namespace tonalis
