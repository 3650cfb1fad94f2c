// The instrument drills asking sharps and flats: a disc on a black key, a
// marker on a sharp fret, a sharp on the note-to staff; and the note picker
// of each instrument.

#include <QApplication>

#include "KindShots.h"
#include "drills/NotePicker.h"
#include "drills/guitar/GuitarDrills.h"
#include "drills/keyboard/Keyboard.h"
#include "options/ui/NotePickerDialog.h"

namespace tonalis {

namespace {

void AskBoth(Settings& s, DrillKind kind) {
    s.Content[std::string(DrillKindName(kind))].Accidentals = static_cast<int>(AccidentalChoice::Both);
}

// The first item of a run under these settings that `fits`, shown.
void ShootFirst(Gallery& g, DrillKind kind, const std::function<bool(const DrillKindHooks&, ItemCode)>& fits,
                const QString& name) {
    KindScene scene(kind, [&](Settings& s) { AskBoth(s, kind); });
    for (std::uint32_t seed = 1; seed < 10000; ++seed) {
        DrillRandom r;
        r.seed(seed);
        const auto items = scene.hooks->generateItems(r, scene.s);
        if (!items.empty() && fits(*scene.hooks, items.back())) {
            scene.engine().start(seed);
            break;
        }
    }
    g.save(*scene.dialog, name);
}

}  // namespace

// The note picker of a kind, with the lines of its sharps ticked.
void ShootNotePicker(Gallery& g, DrillKind kind) {
    Settings s;
    DrillContent content;
    content.Accidentals = static_cast<int>(AccidentalChoice::Sharps);
    NotePicker picker(kind, s, content, {"F4"});
    picker.apply(QuickSet::Lines);
    NotePickerDialog dialog(picker);
    dialog.show();
    QApplication::processEvents();
    g.save(dialog, QStringLiteral("note-picker-") + QString::fromLatin1(DrillKindName(kind).data()));
}

void ShootSharpsAndFlats(Gallery& g) {
    ShootFirst(
        g, DrillKind::KeyboardToNote, [](const DrillKindHooks&, ItemCode item) { return IsBlackKey(item); },
        QStringLiteral("KeyboardToNote-black-key"));
    ShootFirst(
        g, DrillKind::GuitarToNote,
        [](const DrillKindHooks&, ItemCode item) { return IsSharpFret(GuitarTraits(), item); },
        QStringLiteral("GuitarToNote-sharp-fret"));
    ShootFirst(
        g, DrillKind::NoteToGuitar, [](const DrillKindHooks&, ItemCode item) { return ItemAlter(item) != 0; },
        QStringLiteral("NoteToGuitar-sharp-or-flat"));
    for (const DrillKind kind : {DrillKind::TrebleClef, DrillKind::GrandStaff, DrillKind::KeyboardToNote,
                                 DrillKind::GuitarToNote, DrillKind::NoteToBassGuitar})
        ShootNotePicker(g, kind);
}

}  // namespace tonalis
