/*
 * Carries out the score commands on one shared document, with each question, dialog and report
 * going through the prompts object. runCommand sends a menu id to its method; the opening methods
 * meet in load, and the saving ones in write. load replaces the document's record, path and
 * modified flag together, while write only clears the flag and leaves the path to writeAs. Text
 * held in the document is Latin-1 and file paths are UTF-8, so names and paths are converted where
 * they cross between the two.
 */
#include "scores/ScoreCommands.h"

#include <cstdio>

#include "drill/TimeText.h"
#include "drills/CommandTable.h"
#include "resources/Strings.h"
#include "scores/ScoreFile.h"
#include "scores/ScorePrompts.h"
#include "scores/ScoreRecorder.h"
#include "scores/ScoreTables.h"
#include "settings/CodePage.h"
#include "settings/ProfileStore.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {

std::vector<FileFilter> ScoreFileFilters() {
    return {{TONALIS_TEXT("Messages", "Tonalis Files (*.tlx)"), "*.tlx"},
            {TONALIS_TEXT("Messages", "All Files (*.*)"), "*.*"}};
}

// The plain save dialog's first file name: the title up to the first
// character that file names do not take.
std::string PlainSaveName(const std::string& title) { return title.substr(0, title.find_first_of(" #%;/\\")); }

}  // namespace

bool IsScoreCommand(int id) {
    switch (id) {
        case kCmdNew:
        case kCmdOpen:
        case kCmdSave:
        case kCmdSaveAs:
        case kCmdIndividualScores:
        case kCmdTopTenScores: return true;
        default: return false;
    }
}

bool ScoreCommands::handlesCommand(int id) const { return IsRecentFileCommand(id) || IsScoreCommand(id); }

void ScoreCommands::runCommand(int id) {
    // Tested first because recent entries are a range of ids, not single cases. The offset from
    // kCmdRecentFile is the index in the list: kCmdRecentFile + 2 opens entry 2, counted from
    // zero.
    if (IsRecentFileCommand(id)) {
        openRecent(static_cast<std::size_t>(id - kCmdRecentFile));
        return;
    }
    switch (id) {
        case kCmdNew: newDocument(); return;
        case kCmdOpen: open(); return;
        case kCmdSave: save(); return;
        case kCmdSaveAs: saveAs(); return;
        case kCmdIndividualScores: prompts_.showScoreStatistics(statistics()); return;
        case kCmdTopTenScores: prompts_.showTopTen(topTenPages()); return;
        default: return;
    }
}

void ScoreCommands::report(const std::string& text) {
    prompts_.message(text, MessageIcon::Warning, MessageButtons::Ok);
}

void ScoreCommands::askToSaveScores() {
    // The result of save() is dropped: whether it failed or was cancelled, the caller goes on with
    // replacing the document.
    if (doc_.modified && settings_.TestMode &&
        prompts_.message(kSaveScoresQuestion, MessageIcon::Question, MessageButtons::YesNo) == MessageResult::Yes)
        save();
}

bool ScoreCommands::saveModified() {
    if (!doc_.modified) return true;
    const std::string question = FillArgs(TrLatin1("Messages", "Save changes to %1?"), {Utf8ToLatin1(doc_.title())});
    switch (prompts_.message(question, MessageIcon::Warning, MessageButtons::YesNoCancel)) {
        case MessageResult::Cancel: return false;
        case MessageResult::No: return true;
        // Yes lands here and goes on to the save. The document's own file is used when it has one;
        // otherwise a plain file dialog follows, without the name question that saveAs asks.
        default: break;
    }
    if (!doc_.path.empty()) return write(doc_.path);
    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    request.title = TONALIS_TEXT("Messages", "Save As");
    request.initialName = PlainSaveName(doc_.title());
    request.filters = {{TONALIS_TEXT("Messages", "All Files (*.*)"), "*.*"}};
    request.confirmOverwrite = true;
    return writeAs(prompts_.chooseFile(request));
}

bool ScoreCommands::writeAs(const std::optional<std::string>& path) {
    // The path and the recent list change only after the write succeeded, so a cancelled dialog or
    // a failed write leaves the document tied to its former file.
    if (!path || !write(*path)) return false;
    doc_.path = *path;
    recent_.add(*path);
    return true;
}

void ScoreCommands::newDocument() {
    // Has to come before anything is cleared, since Cancel or a failed save must leave the
    // document whole. A successful save also resets the modified flag, and the test-mode question
    // is then not asked.
    if (!saveModified()) return;
    askToSaveScores();
    doc_.clearContents();
    doc_.path.clear();
}

void ScoreCommands::open() {
    askToSaveScores();
    FileDialogRequest request;
    request.mode = FileDialogMode::Open;
    request.filters = ScoreFileFilters();
    request.defaultExtension = "tlx";
    const auto path = prompts_.chooseFile(request);
    if (!path) return;
    load(*path);
}

void ScoreCommands::openFile(const std::string& path) {
    askToSaveScores();
    load(path);
}

void ScoreCommands::openRecent(std::size_t index) {
    if (index >= recent_.entries().size()) return;
    // Copied before saveModified, because a save there can add to the recent list and shift which
    // file the index means. The copy also serves the removal after the load.
    const std::string path = recent_.entries()[index];
    if (!saveModified()) return;
    // An entry is dropped after any failed load, whether the file could not be read or its
    // contents could not be decoded.
    if (!load(path)) recent_.remove(path);
}

bool ScoreCommands::save() {
    if (doc_.path.empty()) return saveAs();
    return write(doc_.path);
}

bool ScoreCommands::saveAs() {
    const NameEntry entry = prompts_.enterName(NamePrefill(doc_.StudentName()));
    if (!entry.accepted) return false;
    doc_.StudentName() = entry.name;
    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    // The entered name is offered as the file name; the filters and default extension are the ones
    // open() uses.
    request.initialName = Latin1ToUtf8(entry.name);
    request.filters = ScoreFileFilters();
    request.defaultExtension = "tlx";
    request.confirmOverwrite = true;
    return writeAs(prompts_.chooseFile(request));
}

bool ScoreCommands::load(const std::string& path) {
    FileReadResult file = files_.read(path);
    if (file.error != FileError::None) {
        report(FileErrorText(file.error, Utf8ToLatin1(path), FileAction::Load, true));
        return false;
    }
    if (file.notAFile) {
        // Nothing was read: the document open now stays as it is.
        report(kUnexpectedFileFormat);
        return false;
    }
    // Reached only once the bytes have been read, so a read error keeps the open document. From
    // here on the old contents are gone, even if decoding fails.
    doc_.clearContents();
    auto record = DecodeScoreFile(file.data);
    if (!record) {
        // The document is empty now; it must not keep a path a later Save
        // would overwrite with nothing.
        doc_.path.clear();
        report(kUnexpectedFileFormat);
        return false;
    }
    doc_.record = std::move(*record);
    doc_.path = path;
    doc_.modified = false;
    recent_.add(path);
    return true;
}

bool ScoreCommands::write(const std::string& path) {
    const FileWriteResult result = files_.write(path, EncodeScoreFile(doc_.record));
    if (result.error != FileError::None) {
        report(FileErrorText(result.error, Utf8ToLatin1(path), FileAction::Save, result.created));
        return false;
    }
    // Cleared only on success; after a failure the document still counts as unsaved and the save
    // questions come up again.
    doc_.modified = false;
    return true;
}

FieldTexts ScoreCommands::statistics() const {
    FieldTexts dialog;
    dialog.caption = TrLatin1("Layouts", kStatisticsCaption);
    if (!doc_.StudentName().empty()) dialog.caption += " - " + ShownName(doc_.StudentName());
    for (const StatisticsRow& row : StatisticsRows()) {
        const CScore& s = doc_.record.score(row.kind);
        // The fields are keyed by control id, and StatisticsDialogTemplate creates its labels from
        // the same rows, so each text finds its control.
        dialog.fields[row.percentId] = std::to_string(s.BestPercent);
        dialog.fields[row.timeId] = TimeText(s.BestTime);
    }
    return dialog;
}

std::vector<FieldTexts> ScoreCommands::topTenPages() {
    std::vector<FieldTexts> pages;
    for (const TopTenPageRow& page : TopTenPages()) {
        // Each page is loaded into the one shared table, overwriting the page before it. The rows
        // must therefore be copied into p before the next turn; afterwards the table holds the
        // last page's scores.
        LoadTopScores(store_, page.kind, table_);
        FieldTexts p;
        p.caption = TrLatin1("Kinds", page.caption);
        // Ranks count from 1 and the arrays from 0: rank 1 reads element 0.
        for (int k = 1; k <= kTopScoreRows; ++k) {
            p.fields[TopTenTimeId(k)] = TimeText(table_.time[k - 1]);
            p.fields[TopTenNameId(k)] = table_.name[k - 1];
        }
        pages.push_back(std::move(p));
    }
    return pages;
}

}  // namespace tonalis
