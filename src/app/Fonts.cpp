#include "app/Fonts.h"

#include <QFont>

#include "resources/artwork/Artwork.h"

namespace tonalis {

void InstallFonts() {
    art::musicFontFamily();
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

}  // namespace tonalis
