#pragma once

// Where the help pages live: they are compiled into the program as Qt
// resources under ":/help/", so help works without any installed files.
// Plain lookups, usable without widgets.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace tonalis {

enum class HelpRequest { Contents, UsingHelp };

// The resource path of the page a request opens, e.g. ":/help/index.html".
QString HelpPagePath(HelpRequest request);

// Whether a resource path names a page shipped with the program.
bool HelpPageExists(const QString& path);

// The same page as a URL ("qrc:/help/index.html"), so that relative links in
// the page resolve against it.
QUrl HelpPageUrl(const QString& path);

// Resource paths of every page shipped, sorted.
QStringList HelpPagePaths();

}  // namespace tonalis
