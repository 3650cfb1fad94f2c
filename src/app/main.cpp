#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AccessKeyStyle.h"
#include "app/Application.h"
#include "app/BackgroundView.h"
#include "app/Fonts.h"
#include "app/MainWindow.h"
#include "app/QtPrompts.h"
#include "app/SingleCopy.h"
#include "app/StartupProbe.h"
#include "app/Translations.h"
#include "drills/KindTable.h"
#include "resources/BitmapIds.h"
#include "resources/artwork/Artwork.h"
#include "settings/CommandLine.h"
#include "settings/DataDirs.h"
#include "settings/QtProfileStore.h"
#include "settings/Version.h"
#include "sound/DeferredSound.h"
#include "sound/SoundModule.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv, argv + argc);
    const tonalis::CommandLine line = tonalis::ParseCommandLine(args);
    const std::string full = args.empty() ? "tonalis" : args[0];
    const std::string program = full.substr(full.rfind('/') + 1);
    switch (line.action) {
        case tonalis::CommandLine::Action::Help:
            std::fputs(tonalis::UsageText(program).c_str(), stdout);
            std::fputs(tonalis::DataFilesText(tonalis::RecordingsDirectory(), tonalis::FanfareDirectory()).c_str(),
                       stdout);
            return 0;
        case tonalis::CommandLine::Action::Version: std::fputs(tonalis::VersionText().c_str(), stdout); return 0;
        case tonalis::CommandLine::Action::Error:
            std::fprintf(stderr, "%s: %s\n\n%s", program.c_str(), line.error.c_str(),
                         tonalis::UsageText(program).c_str());
            return 1;
        case tonalis::CommandLine::Action::Run: break;
    }
    // Qt sees only its own options; it must keep argc and argv for the run.
    std::vector<std::string> qtStrings = line.qtArguments;
    std::vector<char*> qtArgv;
    for (std::string& a : qtStrings) qtArgv.push_back(a.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtStrings.size());
    QApplication qapp(qtArgc, qtArgv.data());
    QApplication::setApplicationName(QStringLiteral("Tonalis Music Drills"));
    QApplication::setOrganizationName(QStringLiteral("Ardenvale"));
    QApplication::setApplicationVersion(QString::fromLatin1(tonalis::ProgramVersion()));
    // Lets the desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TONALIS_APP_ID));

    // The drills beyond the twelve join the table before anything reads it.
    tonalis::RegisterMoreKinds();
    // One copy per user: a later start (a double-click on a score file while
    // the program runs) hands its command line to the running window.
    auto store = std::make_unique<tonalis::QtProfileStore>();
    tonalis::SingleCopy single(store->fileName());
    bool listenLater = false;
    {
        std::error_code ec;
        const std::string folder = std::filesystem::current_path(ec).string();
        std::string why;
        switch (single.start(tonalis::EncodeHandOver(folder, args), &why)) {
            case tonalis::SingleCopy::Start::HandedOver: return 0;
            case tonalis::SingleCopy::Start::Alone:
                std::fprintf(stderr, "%s: running on its own: %s\n", program.c_str(), why.c_str());
                break;
            case tonalis::SingleCopy::Start::First: listenLater = true; break;
        }
    }

    // The window's close request runs the exit questions; only their answer ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    tonalis::InstallUserTranslations();
    tonalis::InstallFonts();
    tonalis::InstallAccessKeyStyle(qapp);
    // The program's icon, from the logo: windows, task bar, About box.
    QIcon icon(QPixmap::fromImage(tonalis::art::ProgramIcon(64)));
    icon.addPixmap(QPixmap::fromImage(tonalis::art::ProgramIcon(128)));
    QApplication::setWindowIcon(icon);

    tonalis::AppParts parts;
    auto qtPrompts = std::make_unique<tonalis::QtPrompts>();
    tonalis::QtPrompts* shownPrompts = qtPrompts.get();
    parts.prompts = std::move(qtPrompts);
    // The sound libraries load with the first sound, after the first frame,
    // and the MIDI input with them.
    const tonalis::SoundConfig soundConfig = tonalis::SoundConfigFromCommandLine(argc, argv);
    parts.backend = std::make_unique<tonalis::DeferredSoundBackend>([&soundConfig, &prompts = *parts.prompts] {
        return tonalis::LoadSoundModule(tonalis::SoundModuleCandidates(), soundConfig, prompts);
    });
    parts.store = std::move(store);
    tonalis::AppServices app(std::move(parts));
    shownPrompts->useSettings(&app.settings);
    shownPrompts->setWeakNotes([&app](tonalis::DrillKind kind, const tonalis::Settings& s) {
        // A weak place on a fretboard is named as the strings are tuned now.
        const auto hooks = tonalis::MakeHooksAsSetUp(kind, s);
        if (!hooks) return std::vector<std::string>{};
        return app.history.weakNotes(*hooks, s);
    });
    app.midiIn = std::make_unique<tonalis::DeferredMidiInput>(
        [&soundConfig] { return tonalis::LoadMidiInputModule(tonalis::SoundModuleCandidates(), soundConfig); });
    // The microphone's capture comes from the sound module too, when listening starts.
    app.microphone.setCapture([] { return tonalis::LoadCaptureModule(tonalis::SoundModuleCandidates()); });
    tonalis::LoadStartupState(app);

    tonalis::MainWindow window(app);
    tonalis::InstallStartupProbe(&window);
    // The rest of start-up, the sound above all, waits for the first frame so
    // the student sees the window at once; a window that is never painted
    // (started minimised) still gets it soon after.
    bool finished = false;
    // Files named on the command line (or by a file manager, or by a later
    // start) open once start-up is done and no dialog is open, one at a
    // time, as File > Open would open them.
    std::vector<std::string> waiting;
    if (!line.scoreFile.empty()) waiting.push_back(line.scoreFile);
    QTimer openLater;
    openLater.setInterval(200);
    openLater.setSingleShot(true);
    const auto openWaiting = [&] {
        if (waiting.empty()) return;
        if (!finished || QApplication::activeModalWidget()) {
            openLater.start(200);
            return;
        }
        const std::string path = waiting.front();
        waiting.erase(waiting.begin());
        window.openFile(path);
        if (!waiting.empty()) openLater.start(200);
    };
    QObject::connect(&openLater, &QTimer::timeout, &window, openWaiting);
    single.setReceiver([&](const tonalis::HandOver& handOver) {
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window.raise();
        window.activateWindow();
        if (handOver.scoreFile.empty()) return;
        waiting.push_back(handOver.scoreFile);
        openLater.start(0);
    });
    const auto finish = [&] {
        if (finished) return;
        finished = true;
        // Later starts wait for this; the window comes first.
        if (std::string why; listenLater && !single.listen(&why))
            std::fprintf(stderr, "%s: running on its own: %s\n", program.c_str(), why.c_str());
        const QSize screen = window.screen() ? window.screen()->size() : QSize(800, 600);
        tonalis::FinishStartup(app, screen.width(), screen.height());
        openLater.start(0);
    };
    QObject::connect(window.view(), &tonalis::BackgroundView::firstPaintDone, &window, finish);
    QTimer::singleShot(1000, &window, finish);
    window.showMaximized();

    const int code = QApplication::exec();
    tonalis::ShutDown(app);
    return code;
}
