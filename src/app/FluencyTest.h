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

class QWidget;

namespace tonalis {

class PracticeHistory;
class ProfileStore;
struct AppServices;
struct DrillContext;
struct Settings;

// The drill's own content in its first range (every key signature), a minute's time limit, no
// pauses and no flash cards, never in test mode; the sounds as set.
Settings FluencySettings(Settings s);
// More items than anyone answers in a minute: the time ends the run.
inline constexpr int kFluencyItems = 300;
// The least accuracy that earns a place in the fluency top ten: speed bought
// with guessing does not count.
inline constexpr int kFluencyTopTenPercent = 80;
// The result dialog's first line; the comparison text is its second.
inline constexpr const char* kFluencyResultTitle = "Fluency test";

struct FluencyResult {
    FluencyScore score;
    int place = -1;  // in the top ten; -1: not among them
    std::string text;
    // Why the top ten could not be stored; empty when it was, or had no place.
    std::string saveFailure;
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
    // Asks the name a top-ten place is kept under; without it, the student's.
    void setNameSource(std::function<std::string()> name) { name_ = std::move(name); }

private:
    PracticeHistory& history_;
    ProfileStore& store_;
    std::function<std::int64_t()> now_;
    std::function<std::optional<std::string>()> student_;
    std::function<std::string()> name_;
    std::optional<DrillKind> kind_;
    std::int64_t startedAt_ = 0;
    int right_ = 0, answered_ = 0;
    std::optional<FluencyResult> result_;
};

// Runs the drill's fluency test: `run` runs the drill under the context it is
// given (the drill's dialog in the program). The user's settings are left as
// they were; the result dialog tells the minute's result.
void RunFluencyTest(DrillKind kind, AppServices& app,
                    const std::function<void(const DrillKindHooks&, DrillContext&)>& run);
// The program's way: the drill's dialog over `parent`.
void RunFluencyTestDialog(DrillKind kind, AppServices& app, QWidget* parent);

}  // namespace tonalis
