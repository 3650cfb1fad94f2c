#include "app/Fonts.h"

#include <QFont>

#include "resources/artwork/Artwork.h"

namespace tonalis {

void InstallFonts() {
    // The music font is not loaded here: what start-up shows was drawn by
    // the build, and the first picture drawn at run time loads it.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

}  // namespace tonalis
