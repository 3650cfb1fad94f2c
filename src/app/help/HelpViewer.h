#pragma once

// The help window: the program's own pages in a browser with Back, Forward
// and Contents. It is not modal; there is at most one, and asking for help
// again brings it to the front on the page asked for.

#include <QWidget>

#include "app/help/HelpPages.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace tonalis {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    ~HelpViewer() override;

    // The help window that ShowHelp opened and that is still open, or nullptr.
    static HelpViewer* current();

    // Shows a page given by its resource path; false when it is not shipped.
    bool showPage(const QString& resourcePath);

    QTextBrowser* browser() const { return browser_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* forwardButton() const { return forward_; }
    QPushButton* contentsButton() const { return contents_; }
    QLineEdit* findBox() const { return find_; }

    // Selects the next match of the find box's text in the page, wrapping
    // round at the end; false when the page holds none.
    bool findNext();

private:
    QTextBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* contents_ = nullptr;
    QLineEdit* find_ = nullptr;
    QLabel* findStatus_ = nullptr;
};

// Opens the help window on the page of the request, or raises the one already
// open and moves it there. parent should be the main window, so that the help
// window closes with the program. False, with no window opened, when the page
// cannot be loaded; the caller then reports it.
bool ShowHelp(HelpRequest request, QWidget* parent);

// The same for any page, by its resource path.
bool ShowHelpPage(const QString& resourcePath, QWidget* parent);

}  // namespace tonalis
