#include "drills/KindTable.h"

#include <array>

#include "drills/clef/ClefDrill.h"
#include "drills/clef/ClefPractice.h"
#include "drills/grandstaff/GrandStaffPractice.h"
#include "drills/guitar/GuitarPractice.h"
#include "drills/keyboard/KeyboardPractice.h"
#include "drills/keysignature/KeySignaturePractice.h"
#include "drills/grandstaff/GrandStaff.h"
#include "drills/guitar/GuitarDrills.h"
#include "drills/keyboard/Keyboard.h"
#include "drills/keysignature/KeySignatureDrill.h"
#include "drills/keysignature/KeySignatureLaunch.h"

namespace tonalis {

namespace {

using K = DrillKind;

template <const ClefTraits& (*Traits)()>
std::unique_ptr<DrillKindHooks> MakeClef() {
    return std::make_unique<ClefDrill>(Traits());
}

template <const ClefTraits& (*Traits)()>
DialogTemplate ClefLayout() {
    return ClefDialogTemplate(Traits());
}

template <class Drill>
std::unique_ptr<DrillKindHooks> Make() {
    return std::make_unique<Drill>();
}

// The guitar family: one pair of hooks for both instruments.
template <class Drill, const FretboardTraits& (*Traits)()>
std::unique_ptr<DrillKindHooks> MakeFretboard() {
    return std::make_unique<Drill>(Traits());
}

template <DialogTemplate (*Layout)(const FretboardTraits&), const FretboardTraits& (*Traits)()>
DialogTemplate FretboardLayout() {
    return Layout(Traits());
}

void LaunchWithKeySignatureChoices(DrillKindHooks& hooks, ChoiceStore& c, const std::function<void()>& run) {
    auto& drill = static_cast<KeySignatureDrill&>(hooks);
    LaunchKeySignature(c.settings, c.store, c.warning, [&](KeySignatureChoices& choices) {
        drill.setChoices(choices);
        run();
        choices = drill.choices();
    });
}

const std::array kKinds = {
    KindEntry{.kind = K::TrebleClef,
              .makeHooks = MakeClef<TrebleClefTraits>,
              .layout = ClefLayout<TrebleClefTraits>,
              .practice = TrebleClefPractice},
    KindEntry{.kind = K::BassClef,
              .makeHooks = MakeClef<BassClefTraits>,
              .layout = ClefLayout<BassClefTraits>,
              .practice = BassClefPractice},
    KindEntry{.kind = K::AltoClef,
              .makeHooks = MakeClef<AltoClefTraits>,
              .layout = ClefLayout<AltoClefTraits>,
              .practice = AltoClefPractice},
    KindEntry{.kind = K::TenorClef,
              .makeHooks = MakeClef<TenorClefTraits>,
              .layout = ClefLayout<TenorClefTraits>,
              .practice = TenorClefPractice},
    KindEntry{.kind = K::GrandStaff,
              .makeHooks = Make<GrandStaffDrill>,
              .layout = GrandStaffDialogTemplate,
              .practice = GrandStaffPracticeHooks},
    KindEntry{.kind = K::KeyboardToNote,
              .makeHooks = Make<KeyboardToNoteDrill>,
              .layout = KeyboardToNoteDialogTemplate,
              .practice = KeyboardToNotePracticeHooks},
    KindEntry{.kind = K::NoteToKeyboard,
              .makeHooks = Make<NoteToKeyboardDrill>,
              .layout = NoteToKeyboardDialogTemplate,
              .practice = NoteToKeyboardPractice},
    KindEntry{.kind = K::GuitarToNote,
              .makeHooks = MakeFretboard<GuitarToNoteDrill, GuitarTraits>,
              .layout = FretboardLayout<GuitarToNoteTemplate, GuitarTraits>,
              .practice = GuitarToNotePracticeHooks},
    KindEntry{.kind = K::NoteToGuitar,
              .makeHooks = MakeFretboard<NoteToGuitarDrill, GuitarTraits>,
              .layout = FretboardLayout<NoteToGuitarTemplate, GuitarTraits>,
              .practice = NoteToGuitarPracticeHooks},
    KindEntry{.kind = K::BassGuitarToNote,
              .makeHooks = MakeFretboard<GuitarToNoteDrill, BassGuitarTraits>,
              .layout = FretboardLayout<GuitarToNoteTemplate, BassGuitarTraits>,
              .practice = BassGuitarToNotePracticeHooks},
    KindEntry{.kind = K::NoteToBassGuitar,
              .makeHooks = MakeFretboard<NoteToGuitarDrill, BassGuitarTraits>,
              .layout = FretboardLayout<NoteToGuitarTemplate, BassGuitarTraits>,
              .practice = NoteToBassGuitarPracticeHooks},
    KindEntry{.kind = K::KeySignature,
              .makeHooks = Make<KeySignatureDrill>,
              .layout = KeySignatureDialogTemplate,
              .launchWithChoices = LaunchWithKeySignatureChoices,
              .practice = KeySignaturePracticeHooks},
};

}  // namespace

const PracticeHooks& PracticeOf(DrillKind kind) {
    const KindEntry* e = FindKind(kind);
    return e ? e->practice() : DefaultPracticeHooks();
}

const KindEntry* FindKind(DrillKind kind) {
    for (const KindEntry& e : kKinds)
        if (e.kind == kind) return &e;
    return nullptr;
}

}  // namespace tonalis
