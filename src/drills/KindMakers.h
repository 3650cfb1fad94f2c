#pragma once

// The makers the kind rows point at: one drill's hooks and dialog from its
// family's traits.

#include <memory>

#include "drill/DrillKindHooks.h"
#include "drills/clef/ClefDrill.h"
#include "drills/guitar/GuitarDrills.h"
#include "resources/DialogLayouts.h"

namespace tonalis::kinds {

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
template <class Drill, const FretboardTraits& (*Traits)(), DrillKind Kind>
std::unique_ptr<DrillKindHooks> MakeFretboard() {
    return std::make_unique<Drill>(Traits(), Kind);
}

}  // namespace tonalis::kinds
