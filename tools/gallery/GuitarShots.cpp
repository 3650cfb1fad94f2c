// The guitar family's dialogs: idle, with an item, after a right, a wrong
// and a wrong-octave answer, in the error pause with its marker, and in
// test mode; the note-to charts also with the keyboard outline.

#include <functional>
#include <memory>

#include <QApplication>
#include <QKeyEvent>

#include "KindShots.h"
#include "drills/KindTable.h"
#include "drills/guitar/GuitarDrills.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {

void Shoot(Gallery& g, DrillKind k) {
    ShootKindStates(g, k, 5);
    KindScene run(k, [](Settings& s) { s.ErrorPause = "0:00"; });
    if (!run.pointing()) return;
    // The outline the arrow keys move, on the focused chart.
    run.engine().start(5);
    QApplication::setActiveWindow(run.dialog.get());
    QWidget* chart = run.dialog->control(run.hooks->pointingControl());
    chart->setFocus(Qt::TabFocusReason);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    for (QKeyEvent* e : {&up, &right}) QCoreApplication::sendEvent(chart, e);
    g.save(*run.dialog, QString::fromLatin1(DrillKindName(k).data()) + QStringLiteral("-keyboard-outline"));
}

}  // namespace

void ShootGuitarDrills(Gallery& g) {
    for (DrillKind k :
         {DrillKind::GuitarToNote, DrillKind::NoteToGuitar, DrillKind::BassGuitarToNote, DrillKind::NoteToBassGuitar})
        Shoot(g, k);
}

void ShootFretboardSetups(Gallery& g) {
    const struct {
        const char* name;
        FretboardSetup setup;
    } setups[] = {
        {"open-d", {.Tuning = static_cast<std::int32_t>(GuitarTuning::OpenD)}},
        {"half-step-down", {.Tuning = static_cast<std::int32_t>(GuitarTuning::HalfStepDown)}},
        {"guitar-clef", {.GuitarClef = 1}},
        {"five-strings", {.BassStrings = 5}},
        {"left-handed", {.LeftHanded = 1}},
        {"left-handed-open-d", {.Tuning = static_cast<std::int32_t>(GuitarTuning::OpenD), .LeftHanded = 1}},
    };
    for (const auto& c : setups)
        for (DrillKind k : {DrillKind::GuitarToNote, DrillKind::NoteToGuitar, DrillKind::BassGuitarToNote,
                            DrillKind::NoteToBassGuitar}) {
            KindScene run(
                k, [](Settings& s) { s.ErrorPause = "0:00"; },
                [&](DrillKindHooks& hooks) { dynamic_cast<Fretted&>(hooks).setSetup(c.setup); });
            run.engine().start(5);
            g.save(*run.dialog,
                   QString::fromLatin1(DrillKindName(k).data()) + QStringLiteral("-") + QString::fromLatin1(c.name));
        }
}

}  // namespace tonalis
