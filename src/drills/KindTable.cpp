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
    KindEntry{K::TrebleClef, MakeClef<TrebleClefTraits>, ClefLayout<TrebleClefTraits>, 0, true, false,
              KeyAnswering::ByLetter, TrebleClefPractice},
    KindEntry{K::BassClef, MakeClef<BassClefTraits>, ClefLayout<BassClefTraits>, 0, true, false,
              KeyAnswering::ByLetter, BassClefPractice},
    KindEntry{K::AltoClef, MakeClef<AltoClefTraits>, ClefLayout<AltoClefTraits>, 0, true, false,
              KeyAnswering::ByLetter, AltoClefPractice},
    KindEntry{K::TenorClef, MakeClef<TenorClefTraits>, ClefLayout<TenorClefTraits>, 0, true, false,
              KeyAnswering::ByLetter, TenorClefPractice},
    KindEntry{K::GrandStaff, Make<GrandStaffDrill>, GrandStaffDialogTemplate, 0, true, false, KeyAnswering::ByLetter,
              GrandStaffPracticeHooks},
    KindEntry{K::KeyboardToNote, Make<KeyboardToNoteDrill>, KeyboardToNoteDialogTemplate, 0, true, false,
              KeyAnswering::ByLetter, KeyboardToNotePracticeHooks},
    KindEntry{K::NoteToKeyboard, Make<NoteToKeyboardDrill>, NoteToKeyboardDialogTemplate, 0, true, false,
              KeyAnswering::ByPitch, NoteToKeyboardPractice},
    KindEntry{K::GuitarToNote, MakeFretboard<GuitarToNoteDrill, GuitarTraits>,
              FretboardLayout<GuitarToNoteTemplate, GuitarTraits>, kGuitarProgram, true, false,
              KeyAnswering::ByLetter, GuitarToNotePracticeHooks},
    KindEntry{K::NoteToGuitar, MakeFretboard<NoteToGuitarDrill, GuitarTraits>,
              FretboardLayout<NoteToGuitarTemplate, GuitarTraits>, kGuitarProgram, true, false,
              KeyAnswering::ByPitch, NoteToGuitarPracticeHooks},
    KindEntry{K::BassGuitarToNote, MakeFretboard<GuitarToNoteDrill, BassGuitarTraits>,
              FretboardLayout<GuitarToNoteTemplate, BassGuitarTraits>, kGuitarProgram, true, false,
              KeyAnswering::ByLetter, BassGuitarToNotePracticeHooks},
    KindEntry{K::NoteToBassGuitar, MakeFretboard<NoteToGuitarDrill, BassGuitarTraits>,
              FretboardLayout<NoteToGuitarTemplate, BassGuitarTraits>, kGuitarProgram, true, false,
              KeyAnswering::ByPitch, NoteToBassGuitarPracticeHooks},
    // One key cannot tell F sharp from G flat: no answers from a MIDI keyboard.
    KindEntry{K::KeySignature, Make<KeySignatureDrill>, KeySignatureDialogTemplate, 0, false, true,
              KeyAnswering::None, KeySignaturePracticeHooks},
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
