#include "app/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

#include "resources/artwork/Artwork.h"

namespace tonalis {

void InstallFonts() {
    // The music font is not loaded here: what start-up shows was drawn by
    // the build, and the first picture drawn at run time loads it.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QString InstalledFamily(const QString& family) {
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
    for (const QString& substitute : QFont::substitutes(family)) {
        // Substitutes come lower-cased; the database's own spelling reads better.
        const auto it = std::find_if(installed.begin(), installed.end(),
                                     [&](const QString& f) { return f.compare(substitute, Qt::CaseInsensitive) == 0; });
        if (it != installed.end()) return *it;
    }
    return family;
}

}  // namespace tonalis
