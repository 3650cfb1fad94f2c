#include "drills/KindTable.h"

#include <array>

#include "drills/clef/ClefDrill.h"
#include "drills/clef/ClefPractice.h"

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

const std::array kKinds = {
    KindEntry{K::TrebleClef, MakeClef<TrebleClefTraits>, ClefLayout<TrebleClefTraits>, 0, true, TrebleClefPractice},
    KindEntry{K::BassClef, MakeClef<BassClefTraits>, ClefLayout<BassClefTraits>, 0, true, BassClefPractice},
    KindEntry{K::AltoClef, MakeClef<AltoClefTraits>, ClefLayout<AltoClefTraits>, 0, true, AltoClefPractice},
    KindEntry{K::TenorClef, MakeClef<TenorClefTraits>, ClefLayout<TenorClefTraits>, 0, true, TenorClefPractice},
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
