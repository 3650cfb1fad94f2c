#pragma once

// The main window: the menus whose commands launch the drills, over the
// painted background.

#include <QMainWindow>
#include <map>

namespace tonalis {

struct AppServices;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppServices& app, QWidget* parent = nullptr);
    // Runs a command of the table as the menu and its key do.
    void runCommand(int id);
    QAction* action(int id) const;

private:
    void buildMenus();

    AppServices& app_;
    std::map<int, QAction*> actions_;
};

// The default background: the title in white on blue.
class BackgroundView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tonalis
