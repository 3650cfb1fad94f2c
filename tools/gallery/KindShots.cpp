/*
 * Builds one drill dialog per scene and drives its engine with seeds and answers, saving a picture
 * at each state. Every group of pictures gets a new KindScene, so settings and run state from one
 * cannot leak into the next. Answers go through the engine's expected letter for button drills, or
 * through the hooks' pointing targets for picture drills. A run has to be started before it is
 * answered, as both paths ask the engine about the current item.
 */
#include "KindShots.h"

#include <QTest>

namespace tonalis {

KindScene::KindScene(DrillKind k, const std::function<void(Settings&)>& configure,
                     const std::function<void(DrillKindHooks&)>& prepare) {
    // The caller's changes go in first, so ApplyStartupSettings works on them and the dialog is
    // built from the result.
    if (configure) configure(s);
    ApplyStartupSettings(s);
    const KindEntry* entry = FindKind(k);
    hooks = entry->makeHooks();
    if (prepare) prepare(*hooks);
    dialog = std::make_unique<DrillDialog>(*hooks, entry->layout(), ctx);
    dialog->show();
}

void KindScene::answer(bool right) {
    if (!pointing()) {
        const int slot = engine().expectedAnswer() - 'A';
        // Three steps on, modulo 7, is never the same slot: F is slot 5, so the wrong answer is (5
        // + 3) % 7 = 1, B.
        engine().submit(Answer::Slot(right ? slot : (slot + 3) % 7));
        return;
    }
    const int p = engine().currentPosition();
    // A whole number of octaves off would still be the same letter, so those places are passed
    // over; the remainder test also holds for places below p, as -7 % 7 is 0.
    answerAt([&](const PointingTarget& place) { return right ? place.answer == p : (place.answer - p) % 7 != 0; });
}

bool KindScene::answerWrongOctave() {
    const int p = engine().currentPosition();
    return answerAt([&](const PointingTarget& place) { return place.answer != p && (place.answer - p) % 7 == 0; });
}

bool KindScene::answerAt(const std::function<bool(const PointingTarget&)>& fits) {
    // The first fitting place in list order is pressed at its centre, and no other is tried even
    // if submit returns false.
    for (const PointingTarget& place : hooks->pointingTargets())
        if (fits(place)) return engine().submit(Answer::Click((place.x1 + place.x2) / 2, (place.y1 + place.y2) / 2));
    return false;
}

void ShootKindStates(Gallery& g, DrillKind k, std::uint32_t itemSeed) {
    const QString base = QString::fromLatin1(DrillKindName(k).data());
    {
        KindScene idle(k, {});
        g.save(*idle.dialog, base + QStringLiteral("-idle"));
    }
    {
        KindScene run(k, [](Settings& s) { s.ErrorPause = "0:00"; });
        run.engine().start(itemSeed);
        g.save(*run.dialog, base + QStringLiteral("-item"));
        run.answer(true);
        g.save(*run.dialog, base + QStringLiteral("-correct"));
        run.answer(false);
        g.save(*run.dialog, base + QStringLiteral("-incorrect"));
        if (run.pointing()) {
            // Not every item has its letter in a second octave, so a right answer moves the run on
            // to another item, at most 20 times.
            for (int tries = 0; tries < 20 && !run.answerWrongOctave(); ++tries) run.answer(true);
            g.save(*run.dialog, base + QStringLiteral("-wrong-octave"));
        }
        // The access keys' underlines show only while Alt is held.
        if (run.hooks->answerButtonCount() > 0) {
            QTest::keyPress(run.dialog.get(), Qt::Key_Alt, Qt::AltModifier);
            g.save(*run.dialog, base + QStringLiteral("-alt-held"));
            QTest::keyRelease(run.dialog.get(), Qt::Key_Alt);
        }
    }
    {
        KindScene pause(k, [](Settings& s) { s.ErrorPause = "0:03"; });
        pause.engine().start(7);
        pause.answer(false);
        g.save(*pause.dialog, base + QStringLiteral("-error-pause"));
    }
    {
        KindScene test(k, [](Settings& s) { s.TestMode = 1; });
        test.engine().start(3);
        test.answer(true);
        g.save(*test.dialog, base + QStringLiteral("-test-mode"));
    }
}

}  // namespace tonalis
