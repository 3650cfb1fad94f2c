/*
 * Carries out the teacher's and student's assignment commands. SaveAssignmentCommand builds an
 * assignment from the current settings, has it edited and writes it to a file; OpenAssignment
 * reads such a file, checks that attempts remain and runs the drill under settings made from it.
 * ClassReportCommand builds a report from a chosen folder. All dialogs and messages go through
 * app.prompts, and a cancelled choice ends the save and report commands without a message.
 */
#include "app/Classroom.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <filesystem>

#include "app/Application.h"
#include "drills/KindContent.h"
#include "drills/KindTable.h"
#include "history/HistoryDb.h"
#include "resources/Strings.h"
#include "scores/Assignment.h"
#include "scores/AssignmentRun.h"
#include "scores/ClassReport.h"
#include "settings/CodePage.h"
#include "settings/ReplaceFile.h"

namespace tonalis {

namespace {

// The history and the attempt both hear the run.
class BothObservers final : public RunObserver {
public:
    // Keeps references only, so both observers must outlive this object. Every event reaches first
    // before second.
    BothObservers(RunObserver& first, RunObserver& second) : first_(first), second_(second) {}
    void runStarted(const DrillKindHooks& kind, const Settings& s) override {
        first_.runStarted(kind, s);
        second_.runStarted(kind, s);
    }
    void itemAnswered(const AnswerEvent& answer) override {
        first_.itemAnswered(answer);
        second_.itemAnswered(answer);
    }
    void runEnded(RunOutcome outcome, std::uint32_t elapsedMs) override {
        first_.runEnded(outcome, elapsedMs);
        second_.runEnded(outcome, elapsedMs);
    }

private:
    RunObserver& first_;
    RunObserver& second_;
};

FileFilter AssignmentFilter() { return {kAssignmentFilter, "*.tlxa"}; }

}  // namespace

std::string ResultsFolder(const AppServices& app) {
    // The results go beside the open score document: /home/a/class.dat gives /home/a. With no
    // document, or a path that is a bare file name, the Documents folder is used.
    if (!app.doc.path.empty()) {
        const std::filesystem::path p(app.doc.path);
        if (p.has_parent_path()) return p.parent_path().string();
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

void SaveAssignmentCommand(AppServices& app, DrillKind drill) {
    // Nothing is built or shown unless the options unlock.
    if (!app.options.unlock()) return;
    std::optional<Assignment> fresh = NewAssignment(drill, app.settings);
    if (!fresh) {
        app.prompts->message(TrLatin1("Messages", kAssignmentNoKey), MessageIcon::Stop, MessageButtons::Ok);
        return;
    }
    std::optional<Assignment> set = app.prompts->editAssignment(*fresh);
    if (!set) return;
    // The content in force for the drill chosen, and the id and key made here.
    set->id = fresh->id;
    set->key = fresh->key;
    // Taken after the edit and from set->drill, not from the drill parameter, so a drill changed
    // in the prompt gets its own content.
    set->content = ContentOf(app.settings, DrillKindName(set->drill));
    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    request.title = kSaveAssignmentTitle;
    request.initialName = FileNamePart(set->title, kAssignmentDefaultTitle) + ".tlxa";
    request.filters = {AssignmentFilter()};
    request.defaultExtension = "tlxa";
    request.confirmOverwrite = true;
    const std::optional<std::string> path = app.prompts->chooseFile(request);
    if (!path) return;
    // ReplaceFile reports failure through its outcome. The path and the system's error text are
    // converted to Latin-1 to match the message they are put into.
    if (const WriteOutcome out = ReplaceFile(*path, WriteAssignment(*set)); !out.ok())
        app.prompts->message(
            FillArgs(TrLatin1("Messages", kAssignmentNotSaved), {Utf8ToLatin1(*path), ErrorTextLatin1(out.error)}),
            MessageIcon::Stop, MessageButtons::Ok);
}

std::optional<std::string> ChooseAssignmentFile(AppServices& app) {
    FileDialogRequest request;
    request.mode = FileDialogMode::Open;
    request.title = kOpenAssignmentTitle;
    request.filters = {AssignmentFilter()};
    request.defaultExtension = "tlxa";
    return app.prompts->chooseFile(request);
}

void OpenAssignment(AppServices& app, const std::string& path, const AssignmentRunner& runner) {
    int error = 0;
    // Two kinds of failure meet below. A file that cannot be read leaves its system error in
    // error, with EFBIG turned into the too-large message; a file that was read but not understood
    // leaves its reason in read.error. The message prefers read.error and falls back on the
    // system's text.
    const std::optional<std::string> text = ReadSmallFile(path, kAssignmentMaxBytes, &error);
    AssignmentRead read;
    if (text)
        read = ReadAssignment(*text);
    else if (error == EFBIG)
        read.error = kReportTooLarge;
    if (!read.assignment) {
        // Paths and the system's words come in UTF-8; the message in its code page.
        const std::string why = read.error.empty() ? ErrorTextLatin1(error) : TrLatin1("Messages", read.error);
        app.prompts->message(FillArgs(TrLatin1("Messages", kAssignmentNotOpened), {Utf8ToLatin1(path), why}),
                             MessageIcon::Stop, MessageButtons::Ok);
        return;
    }
    const Assignment& a = *read.assignment;
    // Bad values are only a warning: their names are listed one to a line, and the assignment then
    // goes on.
    if (!read.badValues.empty()) {
        std::string names;
        for (const std::string& v : read.badValues) names += (names.empty() ? "" : "\n") + TrLatin1("Messages", v);
        app.prompts->message(FillArgs(TrLatin1("Messages", kAssignmentBadValues), {names}), MessageIcon::Warning,
                             MessageButtons::Ok);
    }
    const KindEntry* entry = FindKind(a.drill);
    if (!entry) return;
    const std::string student = StudentKey(app.history.student());
    // The results file is named from the student key and the assignment's title, inside
    // ResultsFolder. The recorder is made before the attempt check because it is what answers
    // attemptsLeft.
    AttemptRecorder attempt({a, student,
                             (std::filesystem::path(ResultsFolder(app)) / ResultsFileName(student, a.title)).string(),
                             [&app] { return IsoUtc(app.history.now()); }, app.prompts.get(), nullptr});
    if (!attempt.attemptsLeft()) {
        app.prompts->message(FillArgs(TrLatin1("Messages", kAssignmentNoAttemptsLeft), {std::to_string(a.attempts)}),
                             MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    // A copy: the profile's settings stay as they are, whatever the run does.
    // A hand-made file may name a key for a drill that reads none.
    Assignment asked = a;
    asked.content = ContentReadBy(a.drill, a.content);
    // Built from the reduced copy, while the recorder above was given the assignment as read.
    Settings fixed = AssignmentSettings(app.settings, asked);
    // The run reaches the recorder by two routes: its events through observers, after the history
    // has heard them, and its prompts through the AttemptPrompts wrapper around the program's own.
    BothObservers observers(app.history, attempt);
    AttemptPrompts prompts(*app.prompts, attempt);
    // No planner: an assignment draws the drill's own items, as a test does.
    DrillContext context{fixed,        app.shared,  app.clock,  app.sound, prompts,
                         app.recorder, app.options, &observers, nullptr};
    const std::unique_ptr<DrillKindHooks> hooks = entry->makeHooks();
    if (runner.showTitle) runner.showTitle(a.title);
    // The context, hooks, settings and observers all live on this stack frame, so the runner must
    // finish the drill before it returns and keep none of them.
    runner.run(*hooks, context);
    // An empty title tells the runner that the assignment is over; showTitle itself is optional.
    if (runner.showTitle) runner.showTitle(std::nullopt);
}

void ClassReportCommand(AppServices& app) {
    FileDialogRequest request;
    request.mode = FileDialogMode::Folder;
    request.title = kClassReportTitle;
    const std::optional<std::string> folder = app.prompts->chooseFile(request);
    if (!folder) return;
    app.prompts->showClassReport(BuildClassReport(*folder));
}

}  // namespace tonalis
