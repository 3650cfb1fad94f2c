/*
 * Produces the HTML that the help browser displays. A page is looked up by its English path, read
 * from its translated copy where there is one, and, if it is the contents page, completed with a
 * list of drills generated from the drill table.
 */
#include "app/help/HelpContents.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <vector>

#include "app/help/HelpPages.h"
#include "drills/KindTable.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {

// Where index.html wants the list.
// untranslated: a mark in the page
constexpr char kDrillListMark[] = "<!-- the drills -->";

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QString HelpDrillList() {
    struct Line {
        QString topic;
        QStringList links;
    };
    std::vector<Line> lines;
    for (const KindEntry& entry : Kinds()) {
        if (entry.help.empty()) continue;
        const QString title =
            entry.helpTitle.empty() ? QString::fromStdString(KindTitle(entry)) : Q(Tr("Kinds", entry.helpTitle));
        const QString link = QStringLiteral("<a href=\"%1\">%2</a>")
                                 .arg(Q(entry.help).toHtmlEscaped(),
                                      QCoreApplication::translate("Messages", "%1 drill").arg(title).toHtmlEscaped());
        const QString topic = Q(Tr("Kinds", entry.helpTopic));
        // An empty topic matches no line, so such a drill gets a line to itself. Otherwise topics
        // A, B, A give two lines, A with two links and then B.
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const Line& l) { return !topic.isEmpty() && l.topic == topic; });
        if (line == lines.end()) line = lines.insert(lines.end(), Line{topic, {}});
        line->links << link;
    }
    QString html;
    for (const Line& line : lines) {
        html += QStringLiteral("<li>");
        if (!line.topic.isEmpty()) html += line.topic.toHtmlEscaped() + QStringLiteral(": ");
        html += line.links.join(QStringLiteral(", ")) + QStringLiteral("</li>\n");
    }
    return html;
}

QByteArray HelpPageText(const QString& path) {
    if (!HelpPageExists(path)) return {};
    QFile file(TranslatedHelpPage(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray text = file.readAll();
    // The test uses the path as requested, not the translated one, so the contents page gets its
    // list in each language, provided the translated file keeps the mark unchanged.
    if (path == HelpPagePath(HelpRequest::Contents)) text.replace(kDrillListMark, HelpDrillList().toUtf8());
    return text;
}

}  // namespace tonalis
