/*
 * Finds help pages among the compiled-in resources and converts their paths to translated paths
 * and URLs. The language set by SetHelpLanguage is shared state that TranslatedHelpPage reads at
 * each lookup, so a change takes effect with the next page loaded.
 */
#include "app/help/HelpPages.h"

#include <QDir>
#include <QFileInfo>

// The resources live in a static library; naming their initialiser here keeps
// the linker from dropping them and registers them before the first lookup.
static void RegisterHelpResources() {
    // The static makes repeated calls cheap. Q_INIT_RESOURCE has to be used outside a namespace,
    // so this function stays out of tonalis.
    static const bool registered = [] {
        Q_INIT_RESOURCE(help);
        Q_INIT_RESOURCE(translated_help);
        return true;
    }();
    (void)registered;
}

namespace tonalis {

namespace {
QString& Language() {
    static QString language;
    return language;
}
}  // namespace

void SetHelpLanguage(const QString& language) { Language() = language; }
QString HelpLanguage() { return Language(); }

QStringList HelpPagePaths() {
    RegisterHelpResources();
    QStringList paths;
    const QDir folder(QStringLiteral(":/help"));
    for (const QString& name : folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

QString HelpPagePath(HelpRequest request) {
    switch (request) {
        case HelpRequest::Contents: return QStringLiteral(":/help/index.html");
        case HelpRequest::UsingHelp: return QStringLiteral(":/help/using-help.html");
    }
    return {};
}

bool HelpPageExists(const QString& path) {
    RegisterHelpResources();
    // Without the colon test an ordinary file on disk would pass as a page.
    if (!path.startsWith(QLatin1Char(':'))) return false;
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

QString TranslatedHelpPage(const QString& path) {
    RegisterHelpResources();
    const QString language = HelpLanguage();
    if (language.isEmpty() || !path.startsWith(QLatin1String(":/help/"))) return path;
    // Seven is the length of ":/help/": with "de", ":/help/index.html" becomes
    // ":/help/de/index.html". A page without a translation falls back to the English one.
    const QString translated = QStringLiteral(":/help/%1/%2").arg(language, path.mid(7));
    return QFileInfo(translated).isFile() ? translated : path;
}

QUrl HelpPageUrl(const QString& path) {
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    url.setPath(path.startsWith(QLatin1Char(':')) ? path.mid(1) : path);
    return url;
}

}  // namespace tonalis
