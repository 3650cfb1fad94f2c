#include "drills/KindTable.h"

#include <array>

#include "drills/clef/ClefDrill.h"
#include "drills/grandstaff/GrandStaff.h"
#include "drills/guitar/GuitarDrills.h"
#include "drills/keyboard/Keyboard.h"
#include "drills/keysignature/KeySignatureDrill.h"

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

constexpr int kGuitarProgram = GuitarToNoteDrill::kGuitarProgram;

const std::array kKinds = {
    KindEntry{K::TrebleClef, MakeClef<TrebleClefTraits>, ClefLayout<TrebleClefTraits>, 0},
    KindEntry{K::BassClef, MakeClef<BassClefTraits>, ClefLayout<BassClefTraits>, 0},
    KindEntry{K::AltoClef, MakeClef<AltoClefTraits>, ClefLayout<AltoClefTraits>, 0},
    KindEntry{K::TenorClef, MakeClef<TenorClefTraits>, ClefLayout<TenorClefTraits>, 0},
    KindEntry{K::GrandStaff, Make<GrandStaffDrill>, GrandStaffDialogTemplate, 0},
    KindEntry{K::KeyboardToNote, Make<KeyboardToNoteDrill>, KeyboardToNoteDialogTemplate, 0},
    KindEntry{K::NoteToKeyboard, Make<NoteToKeyboardDrill>, NoteToKeyboardDialogTemplate, 0, true, false,
              KeyAnswering::ByPitch},
    KindEntry{K::GuitarToNote, MakeFretboard<GuitarToNoteDrill, GuitarTraits>,
              FretboardLayout<GuitarToNoteTemplate, GuitarTraits>, kGuitarProgram},
    KindEntry{K::NoteToGuitar, MakeFretboard<NoteToGuitarDrill, GuitarTraits>,
              FretboardLayout<NoteToGuitarTemplate, GuitarTraits>, kGuitarProgram, true, false,
              KeyAnswering::ByPitch},
    KindEntry{K::BassGuitarToNote, MakeFretboard<GuitarToNoteDrill, BassGuitarTraits>,
              FretboardLayout<GuitarToNoteTemplate, BassGuitarTraits>, kGuitarProgram},
    KindEntry{K::NoteToBassGuitar, MakeFretboard<NoteToGuitarDrill, BassGuitarTraits>,
              FretboardLayout<NoteToGuitarTemplate, BassGuitarTraits>, kGuitarProgram, true, false,
              KeyAnswering::ByPitch},
    // One key cannot tell F sharp from G flat: no answers from a MIDI keyboard.
    KindEntry{K::KeySignature, Make<KeySignatureDrill>, KeySignatureDialogTemplate, 0, false, true,
              KeyAnswering::None},
};

}  // namespace

const KindEntry* FindKind(DrillKind kind) {
    for (const KindEntry& e : kKinds)
        if (e.kind == kind) return &e;
    return nullptr;
}

}  // namespace tonalis
