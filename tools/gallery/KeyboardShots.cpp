// The Grand Staff, Keyboard-to-Note and Note-to-Keyboard dialogs: idle, with
// an item, after a right and a wrong answer (and the wrong octave), in the
// error pause, in test mode, and the keyboard picture with its focus outline.

#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include <memory>

#include "KindShots.h"
#include "drills/KindTable.h"
#include "drills/keyboard/Keyboard.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {

// A seed whose first item sits on a leger line, so the picture shows one.
std::uint32_t SeedForLegerLine(const DrillKindHooks& kind, const Settings& s) {
    for (std::uint32_t seed = 1; seed < 10000; ++seed) {
        DrillRandom r;
        r.seed(seed);
        const auto items = kind.generateItems(r, s);
        if (items.empty()) break;
        const StaffPosition p = kind.positionOf(items.back());
        if (p == 0) return seed;  // middle C: a leger line on either staff
    }
    return 1;
}

void Shoot(Gallery& g, DrillKind kind) {
    Settings s;
    ApplyStartupSettings(s);
    ShootKindStates(g, kind, SeedForLegerLine(*FindKind(kind)->makeHooks(), s));
}

}  // namespace

void ShootKeyboardDrills(Gallery& g) {
    for (DrillKind k : {DrillKind::GrandStaff, DrillKind::KeyboardToNote, DrillKind::NoteToKeyboard}) Shoot(g, k);
    // The outline the keyboard moves, on the focused picture.
    KindScene keys(DrillKind::NoteToKeyboard, {});
    keys.engine().start(5);
    QWidget* picture = keys.dialog->control(kKeyboardPicture);
    QApplication::setActiveWindow(keys.dialog.get());
    picture->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(picture, &right);
    }
    g.save(*keys.dialog, QStringLiteral("NoteToKeyboard-keyboard-outline"));
}

}  // namespace tonalis
