// The Grand Staff, Keyboard-to-Note and Note-to-Keyboard dialogs: idle, with
// an item, after a right and a wrong answer (and the wrong octave), in the
// error pause, in test mode, and the keyboard picture with its focus outline.

#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include <memory>

#include "../../tests/support/Fakes.h"
#include "Gallery.h"
#include "drill/ui/DrillDialog.h"
#include "drills/KindTable.h"
#include "drills/keyboard/Keyboard.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {

struct KindScene : testing::FakePorts {
    KindScene(DrillKind kind, const std::function<void(Settings&)>& configure)
        : entry(*FindKind(kind)), hooks(entry.makeHooks()) {
        if (configure) configure(s);
        ApplyStartupSettings(s);
        dialog = std::make_unique<DrillDialog>(*hooks, entry.layout(), ctx);
        dialog->show();
    }
    DrillEngine& engine() { return dialog->engine(); }
    bool pointing() const { return hooks->pointingControl() != 0; }
    // A press in the middle of the key's white-only band.
    void click(StaffPosition q) { engine().press(360 + 24 * q, 120); }
    void answer(bool right) {
        if (pointing()) {
            const StaffPosition p = engine().currentPosition();
            click(right ? p : (p > 0 ? p - 1 : p + 1));
            return;
        }
        const int slot = engine().expectedAnswer() - 'A';
        engine().answer(right ? slot : (slot + 3) % 7);
    }
    void wrongOctave() {
        const StaffPosition p = engine().currentPosition();
        click(p + 7 <= 14 ? p + 7 : p - 7);
    }

    const KindEntry& entry;
    std::unique_ptr<DrillKindHooks> hooks;
    std::unique_ptr<DrillDialog> dialog;
};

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
    const QString base = QString::fromLatin1(DrillKindName(kind).data());
    {
        KindScene idle(kind, {});
        g.save(*idle.dialog, base + QStringLiteral("-idle"));
    }
    {
        KindScene run(kind, {});
        run.engine().start(SeedForLegerLine(*run.hooks, run.s));
        g.save(*run.dialog, base + QStringLiteral("-item"));
        run.answer(true);
        g.save(*run.dialog, base + QStringLiteral("-correct"));
        run.answer(false);
        g.save(*run.dialog, base + QStringLiteral("-incorrect"));
        if (run.pointing()) {
            run.wrongOctave();
            g.save(*run.dialog, base + QStringLiteral("-wrong-octave"));
        }
    }
    {
        KindScene pause(kind, [](Settings& s) { s.ErrorPause = "0:03"; });
        pause.engine().start(7);
        pause.answer(false);
        g.save(*pause.dialog, base + QStringLiteral("-error-pause"));
    }
    {
        KindScene test(kind, [](Settings& s) { s.TestMode = 1; });
        test.engine().start(3);
        test.answer(true);
        g.save(*test.dialog, base + QStringLiteral("-test-mode"));
    }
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
