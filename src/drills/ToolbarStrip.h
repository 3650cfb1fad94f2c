#pragma once

// The toolbar's pictures, laid out from its buttons: the shell's before and
// after, and between them each drill on the toolbar with the picture its
// family draws for it.

#include <QImage>

#include <vector>

#include "resources/artwork/ToolbarIcons.h"

namespace tonalis {

// One picture per button of ToolbarButtons(), left to right. A drill whose
// family draws none shows a note on a staff.
std::vector<art::ToolbarImage> ToolbarImages();
int ToolbarButtonCount();

// Their strip (see art::ToolbarStrip), kept per ratio until a kind is added.
QImage ToolbarStrip(qreal dpr = 1);
// Button `index` of that strip as an icon (see art::ToolbarButton).
QImage ToolbarButtonImage(int index, qreal dpr = 1);

}  // namespace tonalis
