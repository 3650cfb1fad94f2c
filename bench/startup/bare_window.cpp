// The yardstick for the start-up harness: the least a Qt program can do to
// show a maximised main window, with the same probe as the real program.

#include <QApplication>
#include <QMainWindow>

#include "app/StartupProbe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    tonalis::InstallStartupProbe(&window);
    window.showMaximized();
    return QApplication::exec();
}
