#pragma once

// The score document's commands: New, Open, Save, Save As, the recent-file
// entries, Individual Scores and Top 10 Scores, with their questions, file
// dialogs and error reports.

#include <optional>
#include <string>

#include "scores/ScoreDocument.h"
#include "scores/ScoreFiles.h"
#include "scores/TonalisDoc.h"
#include "scores/TopScores.h"

namespace tonalis {

class ScorePrompts;
class ProfileStore;
class RecentFileList;
struct FieldTexts;
struct Settings;

// New, Open, Save, Save As, Individual Scores and Top Ten Scores: the
// commands of the score file and its tables, besides the recent files.
bool IsScoreCommand(int id);

class ScoreCommands final : public ScoreDocument {
public:
    ScoreCommands(CTonalisDoc& doc, TopScoreTable& table, const Settings& settings, ScorePrompts& prompts,
                  ScoreFiles& files, RecentFileList& recent, ProfileStore& store)
        : doc_(doc),
          table_(table),
          settings_(settings),
          prompts_(prompts),
          files_(files),
          recent_(recent),
          store_(store) {}

    std::string title() const override { return doc_.title(); }
    bool isModified() const override { return doc_.modified; }
    // The Save command: to the document's file, or by Save As.
    bool save() override;
    bool handlesCommand(int commandId) const override;
    void runCommand(int commandId) override;

    void newDocument();
    void open();
    void openFile(const std::string& path) override;
    bool saveAs();
    void openRecent(std::size_t index);
    // Loads the file into the document; false after a reported failure.
    bool load(const std::string& path);
    // Writes the document to the file; false after a reported failure.
    bool write(const std::string& path);

    FieldTexts statistics() const;
    std::vector<FieldTexts> topTenPages();

private:
    // "Do you want to save your scores?" in test mode; never cancels.
    void askToSaveScores();
    // "Save changes to %1?" before the document is replaced; false on Cancel
    // or when the save it asked for failed.
    bool saveModified();
    // Writes to the file a save dialog chose (nothing when it was cancelled),
    // which then becomes the document's file and the first recent entry.
    bool writeAs(const std::optional<std::string>& path);
    void report(const std::string& text);

    CTonalisDoc& doc_;
    TopScoreTable& table_;
    const Settings& settings_;
    ScorePrompts& prompts_;
    ScoreFiles& files_;
    RecentFileList& recent_;
    ProfileStore& store_;
};

}  // namespace tonalis
