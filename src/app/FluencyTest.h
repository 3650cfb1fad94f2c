#pragma once

// The fluency test: any drill for exactly a minute under fixed settings, so
// that its results compare across days and students. It hears the run as
// an onlooker, and at the end of a full minute keeps the run in the history,
// puts it in the drill's fluency top ten and says how it compares with the
// student's best and last tests.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "drill/RunObserver.h"
#include "scores/FluencyScores.h"

namespace tonalis {

class PracticeHistory;
class ProfileStore;
struct Settings;

// The drill's own content in its first range, a minute's time limit, no
// pauses and no flash cards, never in test mode; the sounds as set.
Settings FluencySettings(Settings s);
// More items than anyone answers in a minute: the time ends the run.
inline constexpr int kFluencyItems = 300;

struct FluencyResult {
    FluencyScore score;
    int place = -1;  // in the top ten; -1: not among them
    std::string text;
};

class FluencyTest final : public RunObserver {
public:
    FluencyTest(PracticeHistory& history, ProfileStore& store, std::function<std::int64_t()> now,
                std::function<std::optional<std::string>()> student)
        : history_(history), store_(store), now_(std::move(now)), student_(std::move(student)) {}

    void runStarted(const DrillKindHooks& kind, const Settings& settings) override;
    void itemAnswered(const AnswerEvent& answer) override;
    void runEnded(RunOutcome outcome, std::uint32_t elapsedMs) override;

    // The last full minute's result; nothing for a test stopped early.
    const std::optional<FluencyResult>& result() const { return result_; }

private:
    PracticeHistory& history_;
    ProfileStore& store_;
    std::function<std::int64_t()> now_;
    std::function<std::optional<std::string>()> student_;
    std::optional<DrillKind> kind_;
    std::int64_t startedAt_ = 0;
    int right_ = 0, answered_ = 0;
    std::optional<FluencyResult> result_;
};

}  // namespace tonalis
