/*
 * Runs the help window and keeps track of the one that is open. ShowHelp and ShowHelpPage check
 * the path, reuse or create a viewer, load the page and only then register and show the window.
 * Loading passes through the browser's loadResource, which fetches the translated text while URLs
 * and history keep the English paths. Closing the window deletes it, which also ends its
 * registration.
 */
#include "app/help/HelpViewer.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/help/HelpContents.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {
// Shows the contents page with its list of drills filled in.
class HelpBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Every page in the user's language where it is translated; the
    // contents with their list of drills.
    QVariant loadResource(int type, const QUrl& name) override {
        // Undoes HelpPageUrl: "qrc:/help/index.html" becomes ":/help/index.html" again. Whatever
        // is not an existing help page, such as an image, is left to Qt's own loader.
        if (type == QTextDocument::HtmlResource && name.scheme() == QLatin1String("qrc")) {
            const QString path = QLatin1Char(':') + name.path();
            if (HelpPageExists(path)) return HelpPageText(path);
        }
        return QTextBrowser::loadResource(type, name);
    }
};

// A QPointer becomes null when its widget is destroyed, so a closed viewer cannot leave a dangling
// pointer here.
QPointer<HelpViewer>& OpenViewer() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}
}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Closing destroys the window, so callers must ask current() again rather than keep a pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Tonalis Music Drills Help"));

    back_ = new QPushButton(tr("&Back"), this);
    forward_ = new QPushButton(tr("&Forward"), this);
    contents_ = new QPushButton(tr("&Contents"), this);
    auto* close = new QPushButton(tr("Close"), this);
    find_ = new QLineEdit(this);
    find_->setPlaceholderText(tr("Find in page"));
    find_->setClearButtonEnabled(true);
    findStatus_ = new QLabel(this);
    // There is no history yet; the backwardAvailable and forwardAvailable signals connected below
    // switch these two from here on.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    back_->setToolTip(tr("Back to the page shown before (Alt+Left)"));
    forward_->setToolTip(tr("Forward again (Alt+Right)"));
    contents_->setToolTip(tr("The list of all help pages (Alt+Home)"));
    find_->setToolTip(tr("Type a word and press Enter to find it in this page (Ctrl+F)"));
    for (QPushButton* b : {back_, forward_, contents_, close}) b->setAutoDefault(false);

    browser_ = new HelpBrowser(this);
    // Links that leave the help go to the desktop's browser.
    browser_->setOpenExternalLinks(true);

    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(contents_);
    bar->addSpacing(12);
    bar->addWidget(find_, 1);
    bar->addWidget(findStatus_);
    bar->addSpacing(12);
    bar->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, this, [this] { showPage(HelpPagePath(HelpRequest::Contents)); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    // "Not found" applies to one page and one search text, so a change of either clears it.
    connect(browser_, &QTextBrowser::sourceChanged, findStatus_, [this] { findStatus_->clear(); });
    connect(find_, &QLineEdit::returnPressed, this, [this] { findNext(); });
    connect(find_, &QLineEdit::textChanged, findStatus_, [this] { findStatus_->clear(); });

    auto* backKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    connect(backKey, &QShortcut::activated, browser_, &QTextBrowser::backward);
    auto* forwardKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    connect(forwardKey, &QShortcut::activated, browser_, &QTextBrowser::forward);
    auto* homeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Home), this);
    connect(homeKey, &QShortcut::activated, contents_, &QPushButton::click);
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, find_, [this] {
        // Selecting the old text lets the next word typed replace it.
        find_->setFocus(Qt::ShortcutFocusReason);
        find_->selectAll();
    });
    // Ctrl+= as well, for keyboards where + needs Shift.
    const QKeySequence zoomInKeys[] = {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)};
    for (const QKeySequence& key : zoomInKeys) {
        auto* zoomIn = new QShortcut(key, this);
        connect(zoomIn, &QShortcut::activated, browser_, [this] { browser_->zoomIn(); });
    }
    auto* zoomOut = new QShortcut(QKeySequence::ZoomOut, this);
    connect(zoomOut, &QShortcut::activated, browser_, [this] { browser_->zoomOut(); });
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    resize(760, 600);
}

HelpViewer::~HelpViewer() {
    // The QPointer would clear itself only later, in the base class destructor; doing it here
    // keeps current() from returning a half-destroyed viewer. The comparison matters because a
    // viewer constructed directly is not the registered one.
    if (OpenViewer() == this) OpenViewer() = nullptr;
}

HelpViewer* HelpViewer::current() { return OpenViewer().data(); }

bool HelpViewer::showPage(const QString& resourcePath) {
    if (!HelpPageExists(resourcePath)) return false;
    browser_->setSource(HelpPageUrl(resourcePath));
    // An empty document counts as a failure, which lets ShowHelpPage give up on a page that exists
    // but yields no text.
    return !browser_->document()->isEmpty();
}

bool HelpViewer::findNext() {
    const QString text = find_->text();
    if (text.isEmpty()) {
        findStatus_->clear();
        return false;
    }
    // The search starts at the cursor and selects what it finds, so repeated calls step through
    // the page. With two matches, the third call fails here, wraps round and selects the first
    // again.
    bool found = browser_->find(text);
    if (!found) {
        // Wrap round: search again from the top of the page.
        QTextCursor start = browser_->textCursor();
        start.movePosition(QTextCursor::Start);
        // If the second search fails too, the cursor stays at the top and the earlier selection is
        // gone.
        browser_->setTextCursor(start);
        found = browser_->find(text);
    }
    findStatus_->setText(found ? QString() : tr("Not found"));
    return found;
}

bool ShowHelp(HelpRequest request, QWidget* parent) { return ShowHelpPage(HelpPagePath(request), parent); }

bool ShowHelpPage(const QString& path, QWidget* parent) {
    // Checked before a viewer is created, so an unknown path opens nothing and leaves an open
    // window on its page.
    if (!HelpPageExists(path)) return false;
    HelpViewer* viewer = HelpViewer::current();
    const bool created = viewer == nullptr;
    // The parent counts only for a new viewer; one already open keeps the parent it has.
    if (created) viewer = new HelpViewer(parent);
    if (!viewer->showPage(path)) {
        // Only a viewer made by this call is discarded; one that was already open survives the
        // failure.
        if (created) delete viewer;
        return false;
    }
    // Registered only after the page has loaded, so current() does not return a viewer that failed
    // on its first page.
    OpenViewer() = viewer;
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return true;
}

}  // namespace tonalis
