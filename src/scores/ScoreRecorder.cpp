/*
 * Books a finished test in the student's score document and in the profile's top ten. A perfect
 * run reloads the kind's table, asks for a name if the time earns a row, and saves the table at
 * once; the document is only changed in memory and marked modified.
 */
#include "scores/ScoreRecorder.h"

#include "scores/ScorePrompts.h"
#include "settings/ProfileStore.h"
#include "settings/Settings.h"

namespace tonalis {

std::string NamePrefill(const std::string& studentName) {
    return studentName == "Anonymous" ? std::string() : ShownName(studentName);
}

void ScoreRecorder::recordTestResult(DrillKind kind, int correct, int elapsedSeconds) {
    const int items = ParseInteger(settings_.TestItems);
    if (items < 1) return;
    // A kind beyond the score file's keeps its top ten only.
    CScore* score = InScoreFile(kind) ? &doc_.score(kind) : nullptr;
    bool timeImproved = false;
    if (correct == items) {
        // Without a score file record `score` is null, and the test before && skips the update.
        timeImproved = score && score->UpdateBestTime(elapsedSeconds);
        LoadTopScores(store_, kind, table_);
        const int place = TopScorePlace(table_, elapsedSeconds);
        if (place >= 0) {
            // However the dialog was closed, its name is the one stored.
            const std::string name = prompts_.enterName(NamePrefill(doc_.StudentName())).name;
            InsertTopScore(table_, place, elapsedSeconds, name);
            doc_.StudentName() = name;
            warning_.report(SaveTopScores(store_, kind, table_));
        }
    }
    // Fractions are dropped: 29 of 30 gives 96, and the product is 64-bit so that it cannot
    // overflow.
    const int percent = static_cast<int>(static_cast<long long>(correct) * 100 / items);
    const bool percentImproved = score && score->UpdateBestPercent(percent);
    if (timeImproved || percentImproved) doc_.modified = true;
}

}  // namespace tonalis
