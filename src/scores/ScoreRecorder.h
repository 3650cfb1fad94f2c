#pragma once

// The end-of-run bookkeeping of a finished test: the best time and the top
// ten for a perfect run, the best percent for every run.

#include "drill/TestRecorder.h"
#include "scores/TonalisDoc.h"
#include "scores/TopScores.h"

namespace tonalis {

class ScorePrompts;
class ProfileStore;
class ProfileSaveWarning;
struct Settings;

// The name the name entry dialog starts with: the student's, shown as
// ShownName shows it, unless it is empty or exactly "Anonymous".
std::string NamePrefill(const std::string& studentName);

class ScoreRecorder final : public TestRecorder {
public:
    ScoreRecorder(CTonalisDoc& doc, TopScoreTable& table, const Settings& settings, ProfileStore& store,
                  ScorePrompts& prompts, ProfileSaveWarning& warning)
        : doc_(doc), table_(table), settings_(settings), store_(store), prompts_(prompts), warning_(warning) {}

    // RecordTestResult. A test length below 1 (only from a hand-edited
    // profile) records nothing rather than dividing by it.
    void recordTestResult(DrillKind kind, int correct, int elapsedSeconds) override;

private:
    CTonalisDoc& doc_;
    TopScoreTable& table_;
    const Settings& settings_;
    ProfileStore& store_;
    ScorePrompts& prompts_;
    ProfileSaveWarning& warning_;
};

}  // namespace tonalis
