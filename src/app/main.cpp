#include <QApplication>

#include "app/Application.h"
#include "app/Fonts.h"
#include "app/MainWindow.h"
#include "app/StartupProbe.h"

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonalis Music Drills"));
    QApplication::setOrganizationName(QStringLiteral("Ardenvale"));
    tonalis::InstallFonts();

    tonalis::AppServices app;
    tonalis::ApplyStartupSettings(app.settings);
    app.sound.startupProgramChange();

    tonalis::MainWindow window(app);
    tonalis::InstallStartupProbe(&window);
    window.showMaximized();
    return QApplication::exec();
}
