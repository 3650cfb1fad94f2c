// The yardstick for the start-up harness: the least a Qt program can do to
// show a maximised main window with a menu bar, with the same probe as the
// real program. The menu bar makes it load and lay out a font, as any real
// main window must.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "app/StartupProbe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"&File", "&Drill", "&View", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    tonalis::InstallStartupProbe(&window);
    window.showMaximized();
    return QApplication::exec();
}
