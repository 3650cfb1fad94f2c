#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>

#include "app/Application.h"
#include "app/Commands.h"
#include "resources/Strings.h"

namespace tonalis {

MainWindow::MainWindow(AppServices& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    setWindowTitle(QStringLiteral("Untitled - ") + QString::fromStdString(LoadString(kIdsAppTitle)));
    setCentralWidget(new BackgroundView(this));
    buildMenus();
    statusBar()->showMessage(QString::fromStdString(LoadString(kIdsReady)));
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* exit = file->addAction(tr("E&xit"));
    exit->setShortcut(QKeySequence(QStringLiteral("Alt+F4")));
    exit->setStatusTip(tr("Quit the application"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    actions_[kCmdExit] = exit;

    QMenu* drill = menuBar()->addMenu(tr("&Drill"));
    for (const CommandRow& row : DrillMenuCommands()) {
        if (row.id == 0) {
            drill->addSeparator();
            continue;
        }
        const QString text = QString::fromStdString(row.menuText);
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        auto* a = drill->addAction(tab < 0 ? text : text.left(tab));
        if (!row.key.empty()) {
            a->setShortcut(QKeySequence(QString::fromStdString(row.key)));
            // Keys act only while the main window itself is active.
            a->setShortcutContext(Qt::WindowShortcut);
        }
        a->setStatusTip(QString::fromStdString(row.prompt));
        a->setToolTip(QString::fromStdString(row.tip));
        a->setEnabled(row.drill && DrillAvailable(*row.drill));
        const int id = row.id;
        connect(a, &QAction::triggered, this, [this, id] { runCommand(id); });
        actions_[id] = a;
    }
}

QAction* MainWindow::action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::runCommand(int id) {
    const CommandRow* row = FindCommand(id);
    if (!row || !row->drill || !DrillAvailable(*row->drill)) return;
    if (QApplication::activeModalWidget()) return;
    LaunchDrill(*row->drill, row->midiProgram, app_, this);
}

void BackgroundView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 255));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(24);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(LoadString(kIdsAppTitle)));
}

}  // namespace tonalis
