#pragma once

// The help pages as the help window shows them: the contents page's list of
// drills is written from the drill table, so an added kind's page is listed
// beside the others.

#include <QByteArray>
#include <QString>

namespace tonalis {

// The text of the page at a resource path ("" when there is no such page).
QByteArray HelpPageText(const QString& path);

// The contents' list of drills: one line per topic, in the order the topics
// first appear in the drill table, each drill a link to its page.
QString HelpDrillList();

}  // namespace tonalis
