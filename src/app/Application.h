#pragma once

// The program-wide objects, the start-up steps and the launching of a drill.

#include <QCursor>
#include <functional>
#include <map>
#include <memory>

#include "app/AppPrompts.h"
#include "app/Microphone.h"
#include "app/MidiAnswers.h"
#include "app/Shell.h"
#include "drill/DrillEngine.h"
#include "drill/Sound.h"
#include "drill/ui/QtPorts.h"
#include "drills/CommandTable.h"
#include "history/PracticeHistory.h"
#include "options/OptionsController.h"
#include "scores/ScoreDocument.h"
#include "scores/ScoreFiles.h"
#include "scores/ScoreRecorder.h"
#include "scores/TonalisDoc.h"
#include "scores/TopScores.h"
#include "settings/ProfileStore.h"
#include "settings/Settings.h"
#include "sound/MidiIn.h"
#include "sound/listen/GatedSoundBackend.h"
#include "sound/listen/ListenGate.h"

class QWidget;

namespace tonalis {

// The replaceable parts: real ones in the program, recording ones in tests.
struct AppParts {
    std::unique_ptr<SoundBackend> backend;
    std::unique_ptr<AppPrompts> prompts;
    std::unique_ptr<ProfileStore> store;
    // Score files on disk when left empty.
    std::unique_ptr<ScoreFiles> files;
    // The score document's commands over `doc` when left empty; tests may
    // put a recording document here.
    std::unique_ptr<ScoreDocument> document;
};

// history.sqlite in the per-user data folder.
std::string DefaultHistoryPath();

struct AppServices {
    explicit AppServices(AppParts parts);

    Settings settings;
    DrillShared shared;
    QtClock clock;
    std::unique_ptr<SoundBackend> backend;
    // What the microphone must not take for an answer: everything the
    // program plays goes through here.
    ListenGate listenGate;
    GatedSoundBackend gatedBackend;
    SoundOps sound;
    // None until the program (or a test) puts one here, before FinishStartup.
    std::unique_ptr<MidiInput> midiIn;
    MidiAnswers midiAnswers;
    // No capture device until the program (or a test) gives it one.
    Microphone microphone;
    std::unique_ptr<AppPrompts> prompts;
    std::unique_ptr<ProfileStore> store;
    // Once per session, whichever write of the profile failed first.
    ProfileSaveWarning profileWarning;
    std::unique_ptr<ScoreFiles> files;
    RecentFileList recentFiles;
    CTonalisDoc doc;
    // The one working top-ten table, loaded anew for every use.
    TopScoreTable topScores;
    std::unique_ptr<ScoreDocument> document;
    SystemKind systemKind = SystemKind::Other;
    // The link-hand, key-hand and ring cursors, by bitmap number, loaded at
    // start-up.
    std::map<int, QCursor> cursors;
    ScoreRecorder recorder;
    // The main window's refresh after the options' OK: the toolbar's side
    // and the background.
    std::function<void()> settingsApplied;
    OptionsController options;
    // Hears every run through the context; opens its file at first use.
    PracticeHistory history;
    DrillContext context;
};

// Start-up before the main window exists: the recent-file list, the system
// kind, the profile and the values derived from it.
void LoadStartupState(AppServices& app);

// Start-up once the main window is shown on a screen of that size: the
// screen warning, the cursors, the bonk clips, the MIDI output and its first
// message, and the MIDI input. The microphone waits for a drill.
void FinishStartup(AppServices& app, int screenWidth, int screenHeight);

// After the message loop: the second, silent CloseMidiOut and the
// recent-file list. The settings are never written here.
void ShutDown(AppServices& app);

// What the options choose for the MIDI input.
MidiInputChoice MidiInputChoiceOf(const Settings& s);

// Whether the drill's dialog exists in this build.
bool DrillAvailable(DrillKind kind);

// Runs the drill's dialog modally under the context, bracketed by the
// instrument's MIDI set-up.
void RunDrillDialog(const DrillKindHooks& hooks, DrillContext& context, AppServices& app, QWidget* parent);

// Runs the drill's dialog modally, bracketed by the instrument's MIDI set-up.
void LaunchDrill(const DrillLaunch& launch, AppServices& app, QWidget* parent);

}  // namespace tonalis
