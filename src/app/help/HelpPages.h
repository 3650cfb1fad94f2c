#pragma once

// Where the help pages live: they are compiled into the program as Qt
// resources under ":/help/", so help works without any installed files.
// Plain lookups, usable without widgets.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace tonalis {

enum class HelpRequest { Contents, UsingHelp };

// The language the pages are shown in, as a two-letter code; empty: English.
void SetHelpLanguage(const QString& language);
QString HelpLanguage();

// The resource path of the page a request opens, e.g. ":/help/index.html".
QString HelpPagePath(HelpRequest request);

// Whether a resource path names a page shipped with the program.
bool HelpPageExists(const QString& path);

// The same page as a URL ("qrc:/help/index.html"), so that relative links in
// the page resolve against it.
QUrl HelpPageUrl(const QString& path);

// The page in the language of the installed catalogue, where it is
// translated (":/help/de/index.html" beside ":/help/index.html"); else the
// English page itself. Links keep the English paths.
QString TranslatedHelpPage(const QString& path);

// Resource paths of every page shipped, sorted.
QStringList HelpPagePaths();

}  // namespace tonalis
