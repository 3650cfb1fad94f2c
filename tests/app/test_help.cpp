/*
 * Checks the built-in help and the About box. The page tests need no widgets: ReadPage parses a
 * page into its title, heading, links, ids and text, and the checks follow the links from page to
 * page. The window tests open the one HelpViewer through ShowHelp or ShowHelpPage, drive it with
 * clicks and keys, and compare the address it shows. Pages are named by resource path,
 * ":/help/...", while the viewer reports them as "qrc:/help/..." addresses. The About box is
 * tested both as a plain object and in its modal run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QXmlStreamReader>

#include "app/AboutDialog.h"
#include "app/help/HelpContents.h"
#include "app/help/HelpPages.h"
#include "app/help/HelpViewer.h"
#include "settings/Version.h"

namespace tonalis {
namespace {

const QString kContents = QStringLiteral(":/help/index.html");

// What one page holds that the checks below look at.
struct PageFacts {
    QString xmlError;  // empty when the page parses as well-formed markup
    QString title;
    QString heading;
    // Kept unresolved, since a relative link has a meaning only together with the page it stands
    // on; LinkTarget joins the two.
    QStringList links;  // every href and src, as written
    QSet<QString> ids;
    QString text;  // the text content, for word checks
};

// The page as the help window shows it: the contents with its list of drills.
PageFacts ReadPage(const QString& path) {
    // Walks the page as XML, so markup that a browser would forgive, such as an unclosed tag, ends
    // up in xmlError. Facts gathered before the error are still returned.
    PageFacts facts;
    const QByteArray text = HelpPageText(path);
    if (text.isEmpty()) {
        // An empty page is reported as an error, so that it cannot pass as well-formed.
        facts.xmlError = QStringLiteral("cannot open");
        return facts;
    }
    QXmlStreamReader xml(text);
    QString open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Remembers the tag that was opened last and is cleared at any closing tag. Title and
            // heading thus take the text directly after their own opening tag, up to the next tag.
            open = xml.name().toString();
            for (const auto& attr : xml.attributes()) {
                const QString name = attr.name().toString();
                if (name == QLatin1String("href") || name == QLatin1String("src"))
                    facts.links << attr.value().toString();
                if (name == QLatin1String("id")) facts.ids.insert(attr.value().toString());
            }
        } else if (xml.isCharacters()) {
            // Text is appended rather than assigned because the reader may deliver one run of it
            // in several pieces.
            facts.text += xml.text();
            if (open == QLatin1String("title")) facts.title += xml.text();
            if (open == QLatin1String("h1")) facts.heading += xml.text();
        } else if (xml.isEndElement()) {
            open.clear();
        }
    }
    if (xml.hasError()) facts.xmlError = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return facts;
}

// A relative link and a bare "#anchor" have no scheme and count as internal. Anything with another
// scheme is left out of the link checks.
bool IsInternal(const QUrl& link) { return link.scheme().isEmpty() || link.scheme() == QLatin1String("qrc"); }

// The resource path a link of a page leads to, fragment dropped.
QString LinkTarget(const QString& page, const QUrl& link) {
    // From ":/help/index.html", the link "using-help.html#top" resolves to
    // "qrc:/help/using-help.html#top" and comes back as ":/help/using-help.html". A bare "#top"
    // leads back to the page itself.
    QUrl target = HelpPageUrl(page).resolved(link);
    target.setFragment(QString());
    return QLatin1Char(':') + target.path();
}

// ---------------------------------------------------------------------------
// The page lookup, without widgets.

TEST(HelpPages, RequestsMapToDistinctShippedPages) {
    const QString contents = HelpPagePath(HelpRequest::Contents);
    const QString usingHelp = HelpPagePath(HelpRequest::UsingHelp);
    EXPECT_EQ(contents, kContents);
    EXPECT_TRUE(HelpPageExists(contents));
    EXPECT_TRUE(HelpPageExists(usingHelp));
    EXPECT_NE(contents, usingHelp);
    EXPECT_EQ(HelpPageUrl(usingHelp), QUrl(QStringLiteral("qrc:/help/using-help.html")));
}

TEST(HelpPages, ExistsOnlyForShippedPages) {
    // Besides a page that is missing, this tries the folder itself, an empty path and two
    // spellings without the leading ":/help" form. None of them may pass for a page.
    for (const char* path : {":/help/no-such-page.html", ":/help", "", "index.html", "/help/index.html"})
        EXPECT_FALSE(HelpPageExists(QString::fromLatin1(path))) << path;
}

TEST(HelpPages, EveryPageIsWellFormedAndTitled) {
    const QStringList pages = HelpPagePaths();
    // Guards the loops over HelpPagePaths(): with an empty list they would check nothing and pass.
    ASSERT_GE(pages.size(), 30);  // contents, using help, 12 drills, 9 options pages and more
    for (const QString& page : pages) {
        const PageFacts facts = ReadPage(page);
        EXPECT_TRUE(facts.xmlError.isEmpty()) << page.toStdString() << ": " << facts.xmlError.toStdString();
        EXPECT_FALSE(facts.title.trimmed().isEmpty()) << page.toStdString();
        EXPECT_FALSE(facts.heading.trimmed().isEmpty()) << page.toStdString();
    }
}

TEST(HelpPages, EveryInternalLinkResolves) {
    for (const QString& page : HelpPagePaths()) {
        for (const QString& written : ReadPage(page).links) {
            const QUrl link(written);
            const std::string where = page.toStdString() + " -> " + written.toStdString();
            // Stops at a broken address, because resolving it further would say nothing useful. An
            // empty href is caught here as well.
            ASSERT_TRUE(link.isValid()) << where;
            if (!IsInternal(link)) continue;
            const QString target = LinkTarget(page, link);
            EXPECT_TRUE(QFile::exists(target)) << where;
            if (link.hasFragment() && !link.fragment().isEmpty()) {
                // An anchor is looked up in the page the link leads to. ReadPage parses that page
                // again for each such link, which is slow but keeps the check simple.
                const QString base = target.endsWith(QLatin1String(".html")) ? target : page;
                EXPECT_TRUE(ReadPage(base).ids.contains(link.fragment())) << where << " (no such anchor)";
            }
        }
    }
}

TEST(HelpPages, ContentsLinksEveryOtherPage) {
    // LinkTarget drops the fragment, so a link into the middle of a page counts as a link to that
    // page.
    QSet<QString> linked;
    for (const QString& written : ReadPage(kContents).links) {
        const QUrl link(written);
        if (IsInternal(link)) linked.insert(LinkTarget(kContents, link));
    }
    for (const QString& page : HelpPagePaths()) {
        // The contents need not link to themselves. Every other shipped page must be reachable
        // from here, so a new page needs an entry in the contents.
        if (page == kContents) continue;
        EXPECT_TRUE(linked.contains(page)) << page.toStdString() << " is not in the contents";
    }
}

// The help speaks to students and teachers: no names from inside the program,
// no other platform, no addresses to nowhere.
TEST(HelpPages, SpeakTheUsersLanguage) {
    const QStringList forbidden = {
        QStringLiteral("Windows"),
        QStringLiteral("WinHelp"),
        QStringLiteral("registry"),
        QStringLiteral("DrillItems"),
        QStringLiteral("TestItems"),
        QStringLiteral("TestMode"),
        QStringLiteral("PlaySounds"),
        QStringLiteral("ShowNoteName"),
        QStringLiteral("KeyboardAccelerator"),
        QStringLiteral("ErrorPause"),
        QStringLiteral("NoteNameStyle"),
        QStringLiteral("DrillKind"),
        QStringLiteral("http"),
        QStringLiteral("@"),
    };
    // Searches the raw file, so tags, attributes and markup comments count as well as visible
    // text. Capitals matter: "Windows" is refused, "windows" is not. The "http" entry also keeps
    // out any web link.
    for (const QString& page : HelpPagePaths()) {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString source = QString::fromUtf8(file.readAll());
        for (const QString& word : forbidden)
            EXPECT_FALSE(source.contains(word)) << page.toStdString() << " mentions " << word.toStdString();
    }
}

// The page has to name the exact settings key and file, since a user who forgot the password must
// find and edit them by hand. If either changes in the program, the page and this test have to
// follow.
TEST(HelpPages, TheLockPageTellsHowToClearAForgottenPassword) {
    const QString text = ReadPage(QStringLiteral(":/help/options-security.html")).text;
    EXPECT_TRUE(text.contains(QStringLiteral("SecurityCode")));
    EXPECT_TRUE(text.contains(QStringLiteral("~/.config/Ardenvale/Tonalis Music Drills.ini")));
}

// ---------------------------------------------------------------------------
// The help window.

int OpenViewerCount() {
    // Hidden windows are also top-level widgets, so visibility is checked to count just what the
    // user sees.
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<HelpViewer*>(w) && w->isVisible()) ++n;
    return n;
}

QString Shown(const HelpViewer* viewer) { return viewer->browser()->source().toString(); }

class HelpWindow : public ::testing::Test {
protected:
    // The viewer is shared through HelpViewer::current(), so one left open would leak into the
    // next test. It is deleted outright, because closing it leaves the deletion to a later event.
    void TearDown() override {
        if (HelpViewer* v = HelpViewer::current()) delete v;
    }
    QWidget mainWindow;
};

TEST_F(HelpWindow, OneWindowServesBothRequests) {
    ASSERT_TRUE(ShowHelp(HelpRequest::Contents, &mainWindow));
    // A QPointer turns null when its object dies. If the second request replaced the window, the
    // comparison below would fail even if the new one got the same address.
    QPointer<HelpViewer> viewer = HelpViewer::current();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_FALSE(viewer->isModal());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Tonalis Music Drills Help"));
    EXPECT_EQ(Shown(viewer), QStringLiteral("qrc:/help/index.html"));
    EXPECT_FALSE(viewer->browser()->document()->isEmpty());
    EXPECT_EQ(OpenViewerCount(), 1);

    ASSERT_TRUE(ShowHelp(HelpRequest::UsingHelp, &mainWindow));
    EXPECT_EQ(HelpViewer::current(), viewer.data());
    EXPECT_EQ(OpenViewerCount(), 1);
    EXPECT_EQ(Shown(viewer), QStringLiteral("qrc:/help/using-help.html"));
}

// The first page starts the history, so both buttons begin disabled. Contents adds a second entry,
// Back returns to the first and makes Forward available, and Forward ends on the last entry again.
TEST_F(HelpWindow, BackForwardAndContentsMoveThroughHistory) {
    ASSERT_TRUE(ShowHelp(HelpRequest::UsingHelp, &mainWindow));
    HelpViewer* viewer = HelpViewer::current();
    EXPECT_FALSE(viewer->backButton()->isEnabled());
    EXPECT_FALSE(viewer->forwardButton()->isEnabled());

    QTest::mouseClick(viewer->contentsButton(), Qt::LeftButton);
    EXPECT_EQ(Shown(viewer), QStringLiteral("qrc:/help/index.html"));
    ASSERT_TRUE(viewer->backButton()->isEnabled());

    QTest::mouseClick(viewer->backButton(), Qt::LeftButton);
    EXPECT_EQ(Shown(viewer), QStringLiteral("qrc:/help/using-help.html"));
    EXPECT_FALSE(viewer->backButton()->isEnabled());
    ASSERT_TRUE(viewer->forwardButton()->isEnabled());

    QTest::mouseClick(viewer->forwardButton(), Qt::LeftButton);
    EXPECT_EQ(Shown(viewer), QStringLiteral("qrc:/help/index.html"));
    EXPECT_FALSE(viewer->forwardButton()->isEnabled());
}

TEST_F(HelpWindow, FollowsALinkFromTheKeyboard) {
    ASSERT_TRUE(ShowHelp(HelpRequest::Contents, &mainWindow));
    HelpViewer* viewer = HelpViewer::current();
    QTextBrowser* browser = viewer->browser();
    // The first link of the contents, reached with Tab and followed with Enter.
    QString first;
    // Takes the first link in the order of the page text, which is the order Tab follows. Links
    // that carry a fragment do not end in ".html" and are passed over.
    for (const QString& written : ReadPage(kContents).links)
        if (written.endsWith(QLatin1String(".html"))) {
            first = written;
            break;
        }
    ASSERT_FALSE(first.isEmpty());
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    // Tab selects the link it reaches. Without a selection Enter would have nothing to follow, so
    // the test stops here.
    ASSERT_TRUE(browser->textCursor().hasSelection());
    QTest::keyClick(browser, Qt::Key_Return);
    // The link is written relative to the contents page, so its address is the help folder plus
    // the link as it stands.
    EXPECT_EQ(Shown(viewer), QStringLiteral("qrc:/help/") + first);
    EXPECT_FALSE(browser->document()->isEmpty());
}

TEST_F(HelpWindow, ClosingEndsItAndTheNextRequestOpensAFreshOne) {
    ASSERT_TRUE(ShowHelp(HelpRequest::Contents, &mainWindow));
    QPointer<HelpViewer> first = HelpViewer::current();
    first->close();
    // Closing only schedules the deletion, and no event loop is running in the test to carry it
    // out. Sending the deferred deletes by hand makes the window really go, so the pointer can be
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(HelpViewer::current(), nullptr);

    ASSERT_TRUE(ShowHelp(HelpRequest::UsingHelp, &mainWindow));
    EXPECT_NE(HelpViewer::current(), nullptr);
    EXPECT_EQ(OpenViewerCount(), 1);
}

TEST_F(HelpWindow, AMissingPageOpensNothing) {
    // The failure must leave no empty window behind, neither as current() nor on the screen.
    EXPECT_FALSE(ShowHelpPage(QStringLiteral(":/help/no-such-page.html"), &mainWindow));
    EXPECT_EQ(HelpViewer::current(), nullptr);
    EXPECT_EQ(OpenViewerCount(), 0);

    // An open window stays where it is.
    ASSERT_TRUE(ShowHelp(HelpRequest::Contents, &mainWindow));
    EXPECT_FALSE(ShowHelpPage(QStringLiteral(":/help/no-such-page.html"), &mainWindow));
    EXPECT_EQ(Shown(HelpViewer::current()), QStringLiteral("qrc:/help/index.html"));
}

TEST_F(HelpWindow, EveryPageRendersWithTheStyleSheet) {
    // One viewer on the stack shows all pages in turn and is gone before TearDown runs.
    HelpViewer viewer(&mainWindow);
    for (const QString& page : HelpPagePaths()) {
        ASSERT_TRUE(viewer.showPage(page)) << page.toStdString();
        const QTextDocument* doc = viewer.browser()->document();
        const QString heading = ReadPage(page).heading.trimmed();
        EXPECT_TRUE(doc->toPlainText().contains(heading)) << page.toStdString();
        // The heading takes its colour from help.css, so the sheet was found.
        const QTextCursor at = doc->find(heading);
        ASSERT_FALSE(at.isNull()) << page.toStdString();
        EXPECT_EQ(at.charFormat().foreground().color(), QColor(0x1a, 0x3d, 0x8f)) << page.toStdString();
    }
}

TEST_F(HelpWindow, FindWrapsRoundAndReportsAMiss) {
    ASSERT_TRUE(ShowHelp(HelpRequest::UsingHelp, &mainWindow));
    HelpViewer* viewer = HelpViewer::current();
    const QString page = viewer->browser()->toPlainText();
    const qsizetype matches = page.count(QStringLiteral("Forward"), Qt::CaseInsensitive);
    // With a single match, the order check at the end would compare that match with itself and
    // fail.
    ASSERT_GE(matches, 2);

    // Typed in small letters while the page is counted regardless of case, so the search has to
    // ignore case to reach every match.
    viewer->findBox()->setText(QStringLiteral("forward"));
    QList<int> seen;
    // Runs once more than there are matches. With three matches at a, b and c, the finds give a,
    // b, c and a again.
    for (qsizetype i = 0; i <= matches; ++i) {
        ASSERT_TRUE(viewer->findNext());
        EXPECT_EQ(viewer->browser()->textCursor().selectedText().toLower(), QStringLiteral("forward"));
        seen << viewer->browser()->textCursor().selectionStart();
    }
    // One more than the matches: the last find came round to the first again.
    EXPECT_EQ(seen.front(), seen.back());
    EXPECT_LT(seen[0], seen[1]);

    // A word that stands nowhere must end in false, not in a search that keeps wrapping round.
    viewer->findBox()->setText(QStringLiteral("xylophonequartz"));
    EXPECT_FALSE(viewer->findNext());
}

// ---------------------------------------------------------------------------
// The About box.

QStringList VisibleTexts(const QWidget& w) {
    // Collects the window title and the texts of all labels and buttons at any depth. Text shown
    // by another kind of widget would have to be added here to be checked.
    QStringList texts{w.windowTitle()};
    for (const QLabel* label : w.findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>()) texts << b->text();
    return texts;
}

// The expected version is a macro that the build defines for the test, so the number is not
// repeated in the test's source.
TEST(AboutBox, VersionComesFromTheBuild) { EXPECT_STREQ(ProgramVersion(), TONALIS_EXPECTED_VERSION); }

TEST(AboutBox, ShowsNameVersionAndNoAddresses) {
    QWidget owner;
    AboutDialog box(&owner);
    const QString all = VisibleTexts(box).join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("Tonalis Music Drills")));
    EXPECT_TRUE(all.contains(QStringLiteral("Version ") + QLatin1String(TONALIS_EXPECTED_VERSION)));
    // Parts of addresses are searched for in any case, in the title and on the buttons too. A
    // version or name that contained such a part would fail here.
    for (const char* address : {"http", "www", "@", ".com", ".org"})
        EXPECT_FALSE(all.contains(QLatin1String(address), Qt::CaseInsensitive)) << address;
    for (const QLabel* label : box.findChildren<QLabel*>()) EXPECT_FALSE(label->openExternalLinks());
    EXPECT_NE(box.iconLabel(), nullptr);
}

TEST(AboutBox, RunsModallyAndClosesWithOk) {
    QWidget owner;
    owner.show();
    bool wasModal = false;
    bool hadOk = false;
    // ShowAboutBox does not return until the box is closed, so the checks are queued beforehand.
    // The timer fires inside the box's own event loop, when it is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        wasModal = box->isModal();
        QDialogButtonBox* buttons = box->findChild<QDialogButtonBox*>();
        QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        hadOk = ok != nullptr;
        // Without an OK button the box is rejected instead, so the test still ends and hadOk
        // reports the failure.
        if (ok)
            ok->click();
        else
            box->reject();
    });
    // Stops the test instead of hanging if the box never appeared.
    QTimer::singleShot(5000, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    ShowAboutBox(&owner);
    // Both flags stay false if the box was never found, so a box that does not appear fails here
    // too.
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(hadOk);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace tonalis
