#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "app/Application.h"
#include "app/BackgroundView.h"
#include "app/Fonts.h"
#include "app/MainWindow.h"
#include "app/QtPrompts.h"
#include "app/StartupProbe.h"
#include "app/Version.h"
#include "resources/BitmapIds.h"
#include "resources/artwork/Artwork.h"
#include "settings/QtProfileStore.h"
#include "sound/SystemMidiInput.h"
#include "sound/sdl/SdlCapture.h"
#include "sound/SystemSound.h"

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonalis Music Drills"));
    QApplication::setOrganizationName(QStringLiteral("Ardenvale"));
    QApplication::setApplicationVersion(QString::fromLatin1(tonalis::ProgramVersion()));
    // The window's close request runs the exit questions; only their answer ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    tonalis::InstallFonts();
    // The logo tile doubles as the program's icon: windows, task bar, About box.
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(tonalis::art::drillBitmap(tonalis::bmp::kLogo))));

    tonalis::AppParts parts;
    parts.prompts = std::make_unique<tonalis::QtPrompts>();
    const tonalis::SoundConfig soundConfig = tonalis::SoundConfigFromCommandLine(argc, argv);
    parts.backend = tonalis::CreateSystemSoundBackend(soundConfig, *parts.prompts);
    parts.store = std::make_unique<tonalis::QtProfileStore>();
    tonalis::AppServices app(std::move(parts));
    app.midiIn = tonalis::CreateSystemMidiInput(soundConfig);
    app.microphone.setCapture([] { return std::make_unique<tonalis::SdlCapture>(); });
    tonalis::LoadStartupState(app);

    tonalis::MainWindow window(app);
    tonalis::InstallStartupProbe(&window);
    // The rest of start-up, the sound above all, waits for the first frame so
    // the student sees the window at once; a window that is never painted
    // (started minimised) still gets it soon after.
    bool finished = false;
    const auto finish = [&] {
        if (finished) return;
        finished = true;
        const QSize screen = window.screen() ? window.screen()->size() : QSize(800, 600);
        tonalis::FinishStartup(app, screen.width(), screen.height());
    };
    QObject::connect(window.view(), &tonalis::BackgroundView::firstPaintDone, &window, finish);
    QTimer::singleShot(1000, &window, finish);
    window.showMaximized();

    const int code = QApplication::exec();
    tonalis::ShutDown(app);
    return code;
}
