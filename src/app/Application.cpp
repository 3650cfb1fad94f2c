/*
 * Wires the program's long-lived objects into AppServices and runs the steps around them.
 * LoadStartupState reads the profile store into the settings, FinishStartup then opens sound and
 * MIDI input from those settings, and ShutDown closes the MIDI output and saves the recent files.
 * In between, LaunchDrill looks a drill up in the kind table and RunDrillDialog shows it, with
 * MIDI and microphone answers attached to that dialog's engine for the length of the run.
 */
#include "app/Application.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include "app/Shell.h"
#include "drill/ui/DrillDialog.h"
#include "drills/KindContent.h"
#include "drills/KindTable.h"
#include "resources/BitmapIds.h"
#include "resources/DialogLayouts.h"
#include "resources/Strings.h"
#include "resources/artwork/Artwork.h"
#include "scores/QtScoreFiles.h"
#include "scores/ScoreCommands.h"
#include "settings/MicrophoneProfile.h"
#include "settings/ProfileText.h"

namespace tonalis {

// Members are built in the order the struct declares them, and many hold references to earlier
// ones: the gated backend wraps *backend, the recorder uses the store and the prompts, and the
// context comes last because it refers to the recorder, options and history. Reordering the
// declarations can bind a reference to something not yet built. The backend, prompts and store are
// dereferenced here, so parts must supply all three; files and document may be null.
AppServices::AppServices(AppParts parts)
    : backend(std::move(parts.backend)),
      listenGate(clock),
      gatedBackend(*backend, listenGate),
      sound(gatedBackend, settings),
      midiIn(std::make_unique<NoMidiInput>()),
      midiAnswers(settings, gatedBackend),
      microphone(settings, clock, listenGate, &gatedBackend),
      prompts(std::move(parts.prompts)),
      store(std::move(parts.store)),
      profileWarning(*prompts),
      files(parts.files ? std::move(parts.files) : std::make_unique<QtScoreFiles>()),
      document(parts.document
                   ? std::move(parts.document)
                   : std::make_unique<ScoreCommands>(doc, topScores, settings, *prompts, *files, recentFiles, *store)),
      recorder(doc, topScores, settings, *store, *prompts, profileWarning),
      options(
          settings, *prompts, *store, profileWarning, CurrentSystemKind(),
          [this] { profileWarning.report(ClearAllTopScores(*store, topScores)); },
          [this](const std::string& path) { gatedBackend.playFanfare(path); },
          [this] {
              midiIn->choose(MidiInputChoiceOf(settings));
              microphone.follow();
              // Read at the time of the call, so the main window can set it after this constructor
              // has run; while empty it is skipped.
              if (settingsApplied) settingsApplied();
          },
          PasswordHasher(), [this] { return midiIn->sources(); }, &microphone),
      history({DefaultHistoryPath(),
               {},
               [] { return QDateTime::currentSecsSinceEpoch(); },
               [this]() -> std::optional<std::string> {
                   // An empty name in the document is reported as no student at all, not as a
                   // student with an empty name.
                   if (doc.StudentName().empty()) return std::nullopt;
                   return FromProfileText(ShownName(doc.StudentName())).toStdString();
               },
               store.get()}),
      context{settings, shared, clock, sound, *prompts, recorder, options, &history, &history} {}

std::string DefaultHistoryPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("history.sqlite")).toStdString();
}

void LoadStartupState(AppServices& app) {
    app.recentFiles.load(*app.store);
    app.systemKind = CurrentSystemKind();
    app.settings.Sound = {};
    LoadProfile(*app.store, app.settings);
    LoadMidiInputProfile(*app.store, app.settings);
    LoadMicrophoneProfile(*app.store, app.settings);
    LoadFretboardSetup(*app.store, app.settings.Fretboards);
    LoadKindContents(*app.store, app.settings);
    app.settings.DailyGoal = app.store->readInteger("Practice", "DailyGoal", 0);
    ApplyStartupSettings(app.settings);
}

void FinishStartup(AppServices& app, int screenWidth, int screenHeight) {
    if (ScreenBelowMinimum(screenWidth, screenHeight))
        app.prompts->message(LoadText(kIdsScreenWarning), MessageIcon::Stop, MessageButtons::Ok);
    for (const int id : {bmp::kCursorLinkHand, bmp::kCursorKeyHand, bmp::kCursorRing})
        app.cursors[id] = art::DrillCursor(id);
    app.backend->loadBonkClips();
    app.sound.openMidiOut();
    app.sound.startupProgramChange();
    // The listener goes in before a source is chosen, so the first message from that source
    // already has somewhere to go.
    app.midiIn->setListener([&app](const MidiMessage& m) { app.midiAnswers.onMessage(m); });
    app.midiIn->choose(MidiInputChoiceOf(app.settings));
}

MidiInputChoice MidiInputChoiceOf(const Settings& s) { return {s.MidiInput.Enabled != 0, s.MidiInput.Source}; }

void ShutDown(AppServices& app) {
    app.sound.closeMidiOut();
    // Silent: the exit goes on, and a failed write leaves the profile whole.
    app.recentFiles.save(*app.store);
}

bool DrillAvailable(DrillKind kind) { return FindKind(kind) != nullptr; }

void RunDrillDialog(const DrillKindHooks& hooks, DrillContext& context, AppServices& app, QWidget* parent) {
    const KindEntry* entry = FindKind(hooks.kind());
    if (!entry) return;
    DrillDialog dialog(hooks, entry->layout(), context, parent);
    const Instrument instrument = hooks.instrument();
    if (instrument.sounds) {
        app.sound.resetMidiChannel(instrument.program);
        app.sound.programChange(instrument.program);
    }
    // Both attachments point at the engine inside the local dialog, so they are made before exec
    // and undone after it returns, while the dialog still exists. An early return added between
    // them would leave them pointing at a destroyed engine.
    app.midiAnswers.attach(dialog.engine());
    dialog.setTakesHeardNotes(hooks.keyAnswering() != KeyAnswering::None);
    app.microphone.attach(dialog.engine());
    dialog.exec();
    app.microphone.detach();
    app.midiAnswers.detach();
    if (instrument.sounds) app.sound.resetMidiChannel(instrument.program);
}

void LaunchDrill(const DrillLaunch& launch, AppServices& app, QWidget* parent) {
    const KindEntry* entry = FindKind(launch.kind);
    if (!entry) return;
    const std::unique_ptr<DrillKindHooks> hooks = entry->makeHooks();
    // Captures the hooks and the parameters by reference, so it may be called only before
    // LaunchDrill returns. A kind with launchWithChoices receives it as a callback; the others run
    // it at once.
    const auto run = [&] { RunDrillDialog(*hooks, app.context, app, parent); };
    if (!entry->launchWithChoices) {
        run();
        return;
    }
    ChoiceStore choices{app.settings, *app.store, app.profileWarning};
    entry->launchWithChoices(*hooks, choices, run);
}

}  // namespace tonalis
