/*
 * Puts the program's questions, file choices and dialogs on screen as modal Qt windows and turns
 * the outcome back into plain results. Each call blocks until its window closes, and asks Owner()
 * for the parent at that moment, so prompts can nest. Text and paths arrive in the profile's
 * encoding and are converted on the way in, and chosen paths again on the way out. The settings
 * pointer is borrowed, so what it points to must outlive its use here; while it is null, default
 * settings stand in.
 */
#include "app/QtPrompts.h"

#include "app/ClassroomDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>

#include "drill/ui/DrillDialog.h"
#include "drill/ui/ResultDialog.h"
#include "options/ui/NotePickerDialog.h"
#include "options/ui/OptionsDialogs.h"
#include "resources/DialogBuilder.h"
#include "resources/Strings.h"
#include "scores/ui/ScoreDialogs.h"
#include "settings/ProfileText.h"
#include "settings/QtProfileStore.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {
// The modal widget comes first, so that a prompt raised from inside an open dialog lies over that
// dialog. Null when no window is active; the prompt then has no parent.
QWidget* Owner() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}
// The result dialog takes the size set of the drill dialog it reports on.
DrillMetrics MetricsOfDrillOwning(QWidget* w) {
    // Starts at `w` itself and climbs, so a dialog opened over the drill still finds it; a null
    // `w` goes straight to the standard size.
    for (; w; w = w->parentWidget())
        if (const auto* drill = qobject_cast<const DrillDialog*>(w)) return drill->metrics();
    return kStandardMetrics;
}
// A message in the user's language. Messages come in the profile's code
// page; one the catalogue lacks (a text the user typed, a file name) shows
// as it came.
QString MessageText(const std::string& text) {
    if (TranslationsActive()) {
        // Qt hands back the source text, read as UTF-8, when the catalogue has no entry. Equality
        // therefore means "not found", and the text is then decoded from the profile's code page
        // instead.
        const QString found = QCoreApplication::translate("Messages", text.c_str());
        if (found != QString::fromUtf8(text.c_str())) return found;
    }
    return FromProfileText(text);
}
}  // namespace

MessageResult QtPrompts::message(const std::string& text, MessageIcon icon, MessageButtons buttons) {
    QMessageBox box(Owner());
    box.setWindowTitle(QString::fromStdString(LoadTextUtf8(kIdsAppTitle)));
    box.setText(MessageText(text));
    switch (icon) {
        case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MessageIcon::Stop: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
        case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // The box sizes itself to its text, which may be narrower than its
    // title: a row as wide as the title keeps that whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins m = grid->contentsMargins();
        // The margins lie outside the grid's cells, so they come off: a title bar of 300 with
        // margins of 10 on each side needs a row of 280. The title must already be set here.
        const int width = TitleBarWidth(box.windowTitle()) - m.left() - m.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    // Escape or the close button counts as Cancel where there is one, otherwise as No, and as Ok
    // on a box with that button alone.
    switch (box.exec()) {
        case QMessageBox::Yes: return MessageResult::Yes;
        case QMessageBox::No: return MessageResult::No;
        case QMessageBox::Cancel: return MessageResult::Cancel;
        default: return MessageResult::Ok;
    }
}

void QtPrompts::showResult(const std::string& message, const std::string& second) {
    QWidget* owner = Owner();
    ResultDialog dialog(MessageText(message), MessageText(second), MetricsOfDrillOwning(owner), owner);
    dialog.exec();
}

// Unlike the two lines above it, the note is not looked up in the catalogue or read in the
// profile's code page: callers must pass it as UTF-8, already in the user's language.
void QtPrompts::showResultWithNote(const std::string& message, const std::string& second, const std::string& note) {
    QWidget* owner = Owner();
    ResultDialog dialog(MessageText(message), MessageText(second), MetricsOfDrillOwning(owner), owner,
                        QString::fromStdString(note));
    dialog.exec();
}

}  // namespace tonalis

namespace tonalis {

std::optional<std::string> QtPrompts::chooseFile(const FileDialogRequest& request) {
    const bool save = request.mode == FileDialogMode::Save;
    QFileDialog dialog(Owner());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    const bool folder = request.mode == FileDialogMode::Folder;
    dialog.setFileMode(save ? QFileDialog::AnyFile : folder ? QFileDialog::Directory : QFileDialog::ExistingFile);
    if (folder) dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setWindowTitle(request.title.empty() ? (save ? QCoreApplication::translate("Messages", "Save As")
                                                        : QCoreApplication::translate("Messages", "Open"))
                                                : QCoreApplication::translate("Messages", request.title.c_str()));
    QStringList filters;
    // A description may already carry its pattern, which is cut at the first " (" so that it does
    // not show twice: "Scores (*.abc)" with the pattern "*.abc" gives "Scores (*.abc)".
    for (const FileFilter& f : request.filters)
        filters << QStringLiteral("%1 (%2)").arg(
            QCoreApplication::translate("Messages", f.description.c_str()).section(QLatin1String(" ("), 0, 0),
            QString::fromStdString(f.pattern));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (!request.directory.empty()) dialog.setDirectory(PathFromProfile(request.directory));
    // The folder of an absolute initial name overrides the requested directory; of a relative name
    // only the last part is used. The folder is set first, since the bare file name is selected
    // within it.
    const QString initial = PathFromProfile(request.initialName);
    if (!initial.isEmpty()) {
        const QFileInfo info(initial);
        if (info.isAbsolute()) dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return PathToProfile(dialog.selectedFiles().constFirst());
}

NameEntry QtPrompts::enterName(const std::string& initial) { return RunNameEntryDialog(initial, *this, Owner()); }

void QtPrompts::showScoreStatistics(const FieldTexts& dialog) { RunScoreStatisticsDialog(dialog, Owner()); }

void QtPrompts::showTopTen(const std::vector<FieldTexts>& pages) { RunTopTenSheet(pages, Owner()); }

std::optional<std::string> QtPrompts::enterPassword() { return RunPasswordDialog(Owner()); }

bool QtPrompts::runOptionsSheet(OptionsSheet& sheet) { return RunOptionsSheetDialog(sheet, Owner()); }

std::optional<Assignment> QtPrompts::editAssignment(const Assignment& initial) {
    return RunAssignmentDialog(initial, Owner());
}

void QtPrompts::showClassReport(const ClassReport& report) {
    // Static, so that both branches are lasting objects and the settings are passed by reference
    // without a copy.
    static const Settings kDefaults;
    RunClassReportDialog(report, settings_ ? *settings_ : kDefaults, *this, Owner());
}

std::optional<std::string> QtPrompts::chooseNotes(DrillKind kind, const DrillContent& content, int rangeSetting) {
    // The instruments as the student has set them up (a tuning moves the
    // fretboard's notes), with the range the page shows.
    Settings s = settings_ ? *settings_ : Settings{};
    // Changes the copy only, and before the weak notes are asked for, so that they are worked out
    // for the same range as the picker.
    s.Range = rangeSetting;
    NotePicker picker(kind, s, content, weak_ ? weak_(kind, s) : std::vector<std::string>{});
    // The order matters: an unavailable picker never opens its dialog, and the choice is checked
    // only after the dialog has run. Each of the three failures gives the caller the same empty
    // result.
    if (!picker.available() || !RunNotePickerDialog(picker, Owner()) || !picker.acceptable()) return std::nullopt;
    return picker.notesText();
}

}  // namespace tonalis
