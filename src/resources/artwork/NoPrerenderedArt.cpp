// The drawing tool's own build of the artwork: nothing drawn ahead yet.

#include "resources/artwork/ArtworkDetail.h"

namespace tonalis::art::detail {

std::span<const Prerendered> PrerenderedArt() { return {}; }

const KeptTitle* KeptStartTitle() { return nullptr; }

}  // namespace tonalis::art::detail
