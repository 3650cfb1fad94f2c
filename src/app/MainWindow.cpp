/*
 * Builds the main window from the command, toolbar, menu and accelerator tables and carries out
 * what they trigger. Each command has one action, kept by id and shared by toolbar and menus, so
 * the actions must exist before either is built. Apart from the two view toggles, menu entries,
 * buttons and keys lead to one dispatcher, which refuses a command that is unavailable or comes
 * while a modal dialog is up. Callbacks set on the shared services bring changed settings and
 * history news back to the window.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <filesystem>

#include "app/AboutDialog.h"
#include "app/Application.h"
#include "app/BackgroundView.h"
#include "app/Classroom.h"
#include "app/FluencyTest.h"
#include "app/help/HelpViewer.h"
#include "drills/CommandTable.h"
#include "drills/KindTable.h"
#include "drills/ToolbarStrip.h"
#include "history/ui/ProgressWindow.h"
#include "resources/Strings.h"
#include "resources/artwork/Artwork.h"
#include "scores/ScoreCommands.h"
#include "settings/QtProfileStore.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {
// The size is passed along because a string_view need not end in a NUL.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// On a scaled screen the icon carries both the plain picture and one drawn for that ratio, so that
// the plain one need not be stretched.
QIcon ToolbarIcon(int n, qreal dpr) {
    QIcon icon(QPixmap::fromImage(ToolbarButtonImage(n)));
    if (dpr > 1) icon.addPixmap(QPixmap::fromImage(ToolbarButtonImage(n, dpr)));
    return icon;
}
}  // namespace

// The order of the build steps matters: the menus look up every action, including the toolbar's
// toggle, which only buildToolBar adds. The callbacks come last, when the labels and the view they
// touch exist.
MainWindow::MainWindow(AppServices& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    view_ = new BackgroundView(app_.settings, this);
    setCentralWidget(view_);
    buildActions();
    buildToolBar();
    buildMenus();
    buildAccelerators();
    buildStatusBar();
    setDockOptions(dockOptions() | QMainWindow::AnimatedDocks);
    dockToolBar();
    refreshEnabled();
    updateTitle();
    app_.settingsApplied = [this] { settingsChanged(); };
    app_.history.setWarningSink([this](const std::string& text) {
        historyNotice_->setText(QString::fromStdString(text));
        historyNotice_->show();
    });
    app_.history.setRecordedSink([this] {
        if (progress_) progress_->refresh();
        updatePracticeStatus();
    });
    // The history file opens at its first use, not at start-up: the practice
    // time shows after the first run or the first minute, and follows the
    // clock past midnight.
    auto* minute = new QTimer(this);
    connect(minute, &QTimer::timeout, this, [this] { updatePracticeStatus(); });
    minute->start(60 * 1000);
}

// The services are held by reference and can outlive the window, while their callbacks capture it.
// Clearing them keeps a later notice from reaching a destroyed window.
MainWindow::~MainWindow() {
    app_.settingsApplied = nullptr;
    app_.history.setWarningSink(nullptr);
    app_.history.setRecordedSink(nullptr);
}

// The label stays hidden until the first call. The goal message is a passing one, shown for 15
// seconds.
void MainWindow::updatePracticeStatus() {
    const PracticeHistory::PracticeStatus status = app_.history.practiceStatus();
    practiceStatus_->setText(QString::fromStdString(status.text));
    practiceStatus_->show();
    if (status.goalReached)
        statusBar()->showMessage(Q(Tr("Messages", kDailyGoalReached)).arg(status.goalMinutes), 15000);
}

// isHidden tells whether the label itself was hidden, so the text is also returned while the whole
// window is not on screen.
QString MainWindow::practiceStatus() const { return practiceStatus_->isHidden() ? QString() : practiceStatus_->text(); }

QString MainWindow::historyNotice() const { return historyNotice_->isHidden() ? QString() : historyNotice_->text(); }

// The Progress window is made on first use and then kept; later calls refresh it instead. It is
// placed only when not visible, so one already open stays where the user moved it.
void MainWindow::showProgress() {
    if (!progress_) {
        progress_ = new ProgressWindow(
            app_.history, *app_.prompts, app_.settings, [] { return QDateTime::currentSecsSinceEpoch(); }, this);
        progress_->setFluencyTest([this](DrillKind kind) { runFluencyTest(kind); });
        progress_->setProfileWarning([this](const std::string& reason) { app_.profileWarning.report(reason); });
    } else
        progress_->refresh();
    if (!progress_->isVisible()) progress_->place(*this);
    progress_->show();
    progress_->raise();
    progress_->activateWindow();
}

// The Progress window calls this directly, without passing through runCommand, so the modal and
// availability checks are made here too.
void MainWindow::runFluencyTest(DrillKind kind) {
    if (QApplication::activeModalWidget() || !DrillAvailable(kind)) return;
    lastDrill_ = kind;
    RunFluencyTestDialog(kind, app_, this);
    if (progress_) progress_->refresh();
}

void MainWindow::buildActions() {
    for (const CommandRow& row : Commands()) {
        if (row.id == kCmdViewToolbar) continue;  // the toolbar's own toggle, below
        auto* a = new QAction(Q(MenuTextShown(row.menuText)), this);
        a->setStatusTip(Q(CommandPrompt(row.id)));
        a->setToolTip(Q(CommandTip(row.id)));
        const int id = row.id;
        if (id == kCmdViewStatusBar) {
            a->setCheckable(true);
            // Checked before the signal is connected, so that building the action does not already
            // act on the status bar.
            a->setChecked(true);
            connect(a, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });
        } else {
            // The id is captured by value, as the row is gone from scope when the action fires.
            connect(a, &QAction::triggered, this, [this, id] { runCommand(id); });
        }
        actions_[id] = a;
    }
}

void MainWindow::buildToolBar() {
    toolBar_ = new QToolBar(tr("Toolbar"), this);
    toolBar_->setObjectName(QStringLiteral("toolbar"));
    toolBar_->setIconSize(art::kToolbarButtonSize);
    toolBar_->setMovable(true);
    toolBar_->setFloatable(true);
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    int image = 0;
    for (const MenuEntry& entry : ToolbarButtons()) {
        if (entry.id == 0) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* a = actions_.at(entry.id);
        // The image number advances for buttons only: with two buttons, a separator and a third
        // button, the third gets image 2.
        a->setIcon(ToolbarIcon(image++, devicePixelRatioF()));
        toolBar_->addAction(a);
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);

    // Qt's own toggle follows the bar's visibility, however it was hidden. Stored under its
    // command id, it is found by the menus and runCommand like the others.
    QAction* toggle = toolBar_->toggleViewAction();
    toggle->setText(Q(MenuTextShown(FindCommand(kCmdViewToolbar)->menuText)));
    toggle->setStatusTip(Q(CommandPrompt(kCmdViewToolbar)));
    toggle->setToolTip(Q(CommandTip(kCmdViewToolbar)));
    actions_[kCmdViewToolbar] = toggle;
}

void MainWindow::buildMenus() {
    for (const MenuDef& def : MenuBar()) {
        QMenu* menu = menuBar()->addMenu(Q(MenuTextShown(def.title)));
        for (const MenuEntry& entry : def.entries) {
            if (!entry.submenu.empty()) {
                QMenu* sub = menu->addMenu(Q(MenuTextShown(entry.submenu)));
                // Submenus go one level deep, and each entry in one needs an action: at() throws
                // for an id that has none.
                for (const MenuEntry& e : entry.entries) sub->addAction(actions_.at(e.id));
                continue;
            }
            if (entry.id == 0) {
                QAction* sep = menu->addSeparator();
                // The recent entries go in just above the separator that
                // follows their placeholder.
                if (menu == fileMenu_ && !recentAnchor_) recentAnchor_ = sep;
                continue;
            }
            // Setting fileMenu_ only here means separators above the placeholder are not taken as
            // the anchor. Some menu must hold this entry, since the connection after the loop uses
            // fileMenu_.
            if (entry.id == kCmdRecentFile) fileMenu_ = menu;
            menu->addAction(actions_.at(entry.id));
        }
    }
    connect(fileMenu_, &QMenu::aboutToShow, this, &MainWindow::refreshRecentFiles);
    refreshRecentFiles();
}

// Key actions are separate from the menu's, so one command may have several keys. They are not in
// actions_ and refreshEnabled does not disable them; the check in runCommand stops a key whose
// command is unavailable.
void MainWindow::buildAccelerators() {
    for (const AcceleratorRow& row : Accelerators()) {
        auto* a = new QAction(this);
        a->setShortcut(QKeySequence(Q(row.key)));
        // Keys reach the commands only while the main window itself is active.
        a->setShortcutContext(Qt::WindowShortcut);
        const int id = row.id;
        connect(a, &QAction::triggered, this, [this, id] { runCommand(id); });
        addAction(a);
    }
}

// A passing message or status tip covers the ready label, which is an ordinary widget. The two
// history labels are permanent widgets and stay in view beside it.
void MainWindow::buildStatusBar() {
    ready_ = new QLabel(Q(LoadTextUtf8(kIdsReady)), this);
    statusBar()->addWidget(ready_, 1);
    historyNotice_ = new QLabel(this);
    historyNotice_->setObjectName(QStringLiteral("historyNotice"));
    historyNotice_->hide();
    statusBar()->addPermanentWidget(historyNotice_);
    practiceStatus_ = new QLabel(this);
    practiceStatus_->setObjectName(QStringLiteral("practiceStatus"));
    practiceStatus_->hide();
    statusBar()->addPermanentWidget(practiceStatus_);
}

void MainWindow::refreshRecentFiles() {
    for (QAction* a : recentActions_) {
        fileMenu_->removeAction(a);
        // Deleted later, not now: choosing a recent file runs its command, which rebuilds this
        // list while that very action is still sending its signal.
        a->deleteLater();
    }
    recentActions_.clear();
    const auto& entries = app_.recentFiles.entries();
    QAction* placeholder = actions_.at(kCmdRecentFile);
    // The placeholder shows only when the list is empty, and is never enabled; refreshEnabled
    // skips its id for that reason.
    placeholder->setVisible(entries.empty());
    placeholder->setEnabled(false);
    const std::string here = PathToProfile(QDir::currentPath());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Ids run on from kCmdRecentFile, so the first entry shares the placeholder's id and
        // commandAvailable gets the index back by subtraction.
        const int id = kCmdRecentFile + static_cast<int>(i);
        const QString name = PathFromProfile(RecentFileList::displayName(entries[i], here));
        // The number goes in before the name, so a "%1" within a file name is not replaced. The
        // second entry reads "&2 " and its name, with 2 as its menu key.
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), this);
        a->setStatusTip(Q(CommandPrompt(kCmdRecentFile)));
        a->setEnabled(commandAvailable(id));
        connect(a, &QAction::triggered, this, [this, id] { runCommand(id); });
        fileMenu_->insertAction(recentAnchor_, a);
        recentActions_.push_back(a);
    }
}

// Tells whether a command can run now, for greying out actions and again just before running one.
// A recent file needs an entry at its index, so with two entries the third id is refused, and the
// document must take it as well. Ids that no case knows are unavailable.
bool MainWindow::commandAvailable(int id) const {
    if (const DrillLaunch* launch = FindDrillLaunch(id)) return DrillAvailable(launch->kind);
    if (IsRecentFileCommand(id))
        return static_cast<std::size_t>(id - kCmdRecentFile) < app_.recentFiles.entries().size() &&
               app_.document->handlesCommand(id);
    if (IsScoreCommand(id)) return app_.document->handlesCommand(id);
    switch (id) {
        case kCmdOptions:
        case kCmdExit:
        case kCmdViewToolbar:
        case kCmdViewStatusBar:
        case kCmdHelpContents:
        case kCmdUsingHelp:
        case kCmdAbout:
        case kCmdProgress:
        case kCmdFluencyTest:
        case kCmdOpenAssignment:
        case kCmdSaveAssignment:
        case kCmdClassReport: return true;
        default: return false;
    }
}

void MainWindow::refreshEnabled() {
    for (auto& [id, a] : actions_)
        if (id != kCmdRecentFile) a->setEnabled(commandAvailable(id));
}

QAction* MainWindow::action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::runCommand(int id) {
    if (QApplication::activeModalWidget()) return;
    // The observer comes before the availability check, so it also sees commands that would be
    // refused.
    if (observer_ && observer_(id)) return;
    if (!commandAvailable(id)) return;
    if (const DrillLaunch* launch = FindDrillLaunch(id)) {
        // Noted before the drill is launched, so a fluency test or a saved assignment later takes
        // this kind.
        lastDrill_ = launch->kind;
        LaunchDrill(*launch, app_, this);
        return;
    }
    switch (id) {
        case kCmdExit: close(); return;
        case kCmdViewToolbar:
        // These two actions are not connected to runCommand, so triggering them flips the bar
        // without coming back here.
        case kCmdViewStatusBar: actions_.at(id)->trigger(); return;
        case kCmdOptions: app_.options.runOptions(); return;
        case kCmdHelpContents:
        case kCmdUsingHelp:
            if (!ShowHelp(id == kCmdHelpContents ? HelpRequest::Contents : HelpRequest::UsingHelp, this))
                app_.prompts->message(LoadText(kIdsHelpFailed), MessageIcon::Stop, MessageButtons::Ok);
            return;
        case kCmdAbout: ShowAboutBox(this); return;
        case kCmdProgress: showProgress(); return;
        case kCmdFluencyTest:
            // Before any drill this session, the first of the menu.
            runFluencyTest(lastDrill_.value_or(Kinds().front().kind));
            return;
        case kCmdOpenAssignment:
            // No path means that no file was chosen, and nothing is opened.
            if (const auto path = ChooseAssignmentFile(app_)) openAssignment(*path);
            return;
        case kCmdSaveAssignment: SaveAssignmentCommand(app_, lastDrill_.value_or(Kinds().front().kind)); return;
        case kCmdClassReport: ClassReportCommand(app_); return;
        default:
            if (app_.document->handlesCommand(id)) {
                // A document command may change the title, the recent list and what is available,
                // so all three are brought up to date.
                app_.document->runCommand(id);
                updateTitle();
                refreshRecentFiles();
                refreshEnabled();
            }
            return;
    }
}

// Hands over two callbacks: one runs a drill in its dialog and refreshes the Progress window
// afterwards, the other sets the assignment's title. An empty title gives the title bar back to
// the document.
void MainWindow::openAssignment(const std::string& path) {
    OpenAssignment(app_, path,
                   {[this](const DrillKindHooks& hooks, DrillContext& context) {
                        lastDrill_ = hooks.kind();
                        RunDrillDialog(hooks, context, app_, this);
                        if (progress_) progress_->refresh();
                    },
                    [this](const std::optional<std::string>& title) {
                        assignmentTitle_ = title;
                        updateTitle();
                    }});
}

void MainWindow::openFile(const std::string& path) {
    // An assignment opened by a file manager or a later start.
    if (std::filesystem::path(path).extension() == ".tlxa") {
        openAssignment(path);
        return;
    }
    app_.document->openFile(path);
    updateTitle();
    refreshRecentFiles();
    refreshEnabled();
}

void MainWindow::dockToolBar() {
    Qt::ToolBarArea area;
    switch (app_.settings.ToolbarAlign) {
        case 0: area = Qt::TopToolBarArea; break;
        case 1: area = Qt::BottomToolBarArea; break;
        case 2: area = Qt::LeftToolBarArea; break;
        case 3: area = Qt::RightToolBarArea; break;
        // An unknown value returns before the bar is touched, which also means area is set
        // wherever it is used.
        default: return;
    }
    // Docking again must not undo the user's choice to hide the bar.
    const bool hidden = toolBar_->isHidden();
    // removeToolBar hides the bar as it takes it out, so the state read above has to be put back
    // after adding it.
    removeToolBar(toolBar_);
    addToolBar(area, toolBar_);
    toolBar_->setHidden(hidden);
}

// An open assignment's title wins over the document's. Only the document's title is a path and
// goes through PathFromProfile.
void MainWindow::updateTitle() {
    // The file name as the file system spells it, shown as file managers do.
    if (assignmentTitle_)
        setWindowTitle(QString::fromStdString(FrameTitle(*assignmentTitle_)));
    else
        setWindowTitle(PathFromProfile(FrameTitle(app_.document->title())));
}

// Reached through app_.settingsApplied; the bar is docked again even if its side did not change.
void MainWindow::settingsChanged() {
    dockToolBar();
    view_->update();
    update();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box, Alt+F4 and Exit all end here; a modal dialog keeps the
    // window open, as the window is not active while one is up.
    if (QApplication::activeModalWidget() ||
        !RunExitSequence(app_.settings, *app_.document, *app_.prompts, app_.sound)) {
        event->ignore();
        return;
    }
    event->accept();
    // Ends the event loop outright, so the program also stops when another window, such as
    // Progress, is still open.
    QCoreApplication::exit(0);
}

}  // namespace tonalis
