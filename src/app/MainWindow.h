#pragma once

// The main window: menu 128, the accelerators, toolbar 128 and the status
// bar over the painted background. Every command comes through runCommand.

#include <QMainWindow>
#include <functional>
#include <map>
#include <optional>

#include "drill/DrillTypes.h"

class QLabel;
class QToolBar;

namespace tonalis {

struct AppServices;
class BackgroundView;
class ProgressWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppServices& app, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs a command as its menu entry, key or button does; nothing while a
    // modal dialog is up or when the command is unavailable.
    void runCommand(int id);
    bool commandAvailable(int id) const;
    QAction* action(int id) const;
    QToolBar* toolBar() const { return toolBar_; }
    BackgroundView* view() const { return view_; }
    // The Progress window once View > Progress has opened it.
    ProgressWindow* progressWindow() const { return progress_; }
    // The text the status bar shows about the practice history.
    QString historyNotice() const;
    // Today's practice time and the days in a row, read again from the
    // history; the day's goal, once met, is said in the status bar.
    void updatePracticeStatus();
    QString practiceStatus() const;

    // Docks the toolbar by ToolbarAlign; other values leave it where it is.
    void dockToolBar();
    // Opens a score file as File > Open does once the file is chosen.
    void openFile(const std::string& path);
    // Opens an assignment as File > Open Assignment does once it is chosen.
    void openAssignment(const std::string& path);
    // Follows the document's title.
    void updateTitle();
    // Shows the changed settings at once: the toolbar side and the background.
    void settingsChanged();

    // Tests observe commands here, before the availability check, instead of
    // opening their dialogs; true means the observer took the command.
    void setCommandObserver(std::function<bool(int)> observer) { observer_ = std::move(observer); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    void buildMenus();
    void buildAccelerators();
    void buildToolBar();
    void buildStatusBar();
    void refreshRecentFiles();
    void refreshEnabled();
    void launch(int id);
    void showProgress();
    void runFluencyTest(DrillKind kind);

    AppServices& app_;
    std::map<int, QAction*> actions_;
    QMenu* fileMenu_ = nullptr;
    QAction* recentAnchor_ = nullptr;  // the separator after the recent entries
    QList<QAction*> recentActions_;
    QToolBar* toolBar_ = nullptr;
    QLabel* ready_ = nullptr;
    QLabel* historyNotice_ = nullptr;
    QLabel* practiceStatus_ = nullptr;
    ProgressWindow* progress_ = nullptr;
    BackgroundView* view_ = nullptr;
    std::function<bool(int)> observer_;
    // The drill the menu's fluency test runs: the last one used.
    std::optional<DrillKind> lastDrill_;
    // The open assignment's title, which the title bar shows.
    std::optional<std::string> assignmentTitle_;
};

}  // namespace tonalis
