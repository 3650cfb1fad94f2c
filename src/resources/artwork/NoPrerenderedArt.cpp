// The drawing tool's own build of the artwork: nothing drawn ahead yet.

#include "resources/artwork/ArtworkDetail.h"

namespace tonalis::art::detail {

std::span<const Prerendered> PrerenderedArt() { return {}; }

}  // namespace tonalis::art::detail
