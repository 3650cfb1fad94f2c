#pragma once

// The practice history of the running program: it hears every run through
// the engine's observer, keeps the answers in memory and writes the run in
// one transaction when it ends; it chooses the items of a run that practises
// weak notes; and it opens the history file at its first use, not at
// start-up. Plain C++; the shell gives it the file's path, the clock, the
// student's name and the profile.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drill/PracticeHooks.h"
#include "drill/RunObserver.h"
#include "history/HistoryDb.h"
#include "history/LearnChoice.h"
#include "history/PracticeDays.h"
#include "settings/Settings.h"

namespace tonalis {

class ProfileStore;

// Weak-note weights in hundredths, one per item: 100, plus 400 times the
// item's error rate, plus 100 times its slowness, which is how much longer
// than the drill's mean its mean response is, as a fraction, from 0 to 2.
// Items without answers weigh 100.
std::vector<int> PracticeWeights(std::span<const std::string> items, std::span<const ItemStat> stats);

// The start of the last `days` days before now, as the period filter takes it.
Period LastDays(std::int64_t now, int days);

inline constexpr int kWeakNoteDays = 30;
// An item is one of the student's weak notes from this weight on: half as
// heavy again as an item answered well, by its errors or its slowness.
inline constexpr int kWeakNoteWeight = 150;

// How a normal run's items are drawn: by the drill's generator, weighted
// to the weak notes, or by each item's memory. Kept in Practice/<DrillKind>
// of the profile as 0, 1 and 2.
enum class PracticeMode { Normal = 0, WeakNotes = 1, Learn = 2 };
// The seconds a Learn plan allows each item, to foresee when a learning
// step comes round again within the run.
inline constexpr int kLearnPlanSecondsPerItem = 3;
inline constexpr std::string_view kPracticeSection = "Practice";
// Runs kept in memory while the file cannot be written, to go with the next
// write that succeeds.
inline constexpr std::size_t kMaxPendingRuns = 50;

class PracticeHistory final : public RunObserver, public ItemPlanner {
public:
    struct Env {
        std::string path;
        HistoryOptions options;
        std::function<std::int64_t()> now;  // seconds since 1970
        // The score document's student in UTF-8; nothing when it has no name.
        std::function<std::optional<std::string>()> student;
        ProfileStore* profile = nullptr;
    };

    explicit PracticeHistory(Env env);
    ~PracticeHistory() override;
    // The clock and the student it was made with.
    std::int64_t now() const { return env_.now(); }
    std::optional<std::string> student() const { return env_.student(); }

    // The history file, opened at the first call and tried again at each
    // call that finds it unopened; null while it cannot be opened even for
    // reading.
    HistoryDb* database();

    // Practice/<DrillKind> of the profile; an unknown value is Normal.
    // Setting it gives the profile's flush() answer: empty, or why it failed.
    PracticeMode practiceMode(DrillKind kind) const;
    std::string setPracticeMode(DrillKind kind, PracticeMode mode);
    bool practisesWeakNotes(DrillKind kind) const { return practiceMode(kind) == PracticeMode::WeakNotes; }
    std::string setPractisesWeakNotes(DrillKind kind, bool on) {
        return setPracticeMode(kind, on ? PracticeMode::WeakNotes : PracticeMode::Normal);
    }

    // Told why runs are not being kept, in the words the status bar shows,
    // once until a write succeeds again, which is told too; and after every
    // run that was written.
    void setWarningSink(std::function<void(const std::string&)> sink) { warn_ = std::move(sink); }
    void setRecordedSink(std::function<void()> sink) { recorded_ = std::move(sink); }

    // Today's practice time and the days in a row, from every run kept;
    // `goalReached` is true once a day, at the first look after the day's
    // goal (Practice/DailyGoal of the profile, minutes; 0: none) is met.
    struct PracticeStatus {
        std::string text;
        bool goalReached = false;
        int goalMinutes = 0;
    };
    PracticeStatus practiceStatus();

    // How many of the drill's items under these settings are in each state
    // of Learn, and how many are due today (learning or due); of the student
    // given (a StudentKey), else of the score document's.
    struct LearnCounts {
        int fresh = 0, learning = 0, due = 0, known = 0;
        int dueToday() const { return learning + due; }
    };
    LearnCounts learnCounts(const DrillKindHooks& kind, const Settings& s,
                            const std::optional<std::string>& whose = std::nullopt);
    // Each item text of the drill under these settings with its Learn state.
    std::map<std::string, ItemStatus> learnStatuses(const DrillKindHooks& kind, const Settings& s,
                                                    const std::optional<std::string>& whose = std::nullopt);

    // The student's time zone, for the end of today; by default the system's.
    void setTimeZone(UtcOffset offset) { offset_ = std::move(offset); }

    // Removes every run; false when the file cannot be written.
    bool clear();

    // RunObserver
    void runStarted(const DrillKindHooks& kind, const Settings& settings) override;
    void itemAnswered(const AnswerEvent& answer) override;
    void runEnded(RunOutcome outcome, std::uint32_t elapsedMs) override;

    // ItemPlanner: weighted items for a normal run of a drill that practises
    // weak notes, or the items Learn chooses; never in test mode.
    std::optional<std::vector<ItemCode>> planItems(const DrillKindHooks& kind, DrillRandom& random,
                                                   const Settings& settings) override;

    // The student's weak notes in a drill under these settings, as the note
    // picker names them ("F#4"): the candidates of weak-note practice whose
    // weight over the last kWeakNoteDays reaches kWeakNoteWeight. Empty
    // without a history.
    std::vector<std::string> weakNotes(const DrillKindHooks& kind, const Settings& s);

    // The runs waiting for a write that succeeds.
    std::size_t pendingRuns() const { return pending_.size(); }

private:
    RunRecord buildRun(RunOutcome outcome, std::uint32_t elapsedMs) const;
    std::optional<std::vector<ItemCode>> planLearnItems(const DrillKindHooks& kind, DrillRandom& random,
                                                        const Settings& s);
    // Each answered item's memory after a Learn run, stored.
    void rememberAnswers(HistoryDb& db);
    // The first second of the student's next day.
    std::int64_t endOfToday() const;
    // The file, made at the first call, whether it could be opened or not.
    HistoryDb& file();
    void report();

    Env env_;
    std::unique_ptr<HistoryDb> db_;
    std::function<void(const std::string&)> warn_;
    std::function<void()> recorded_;
    bool warned_ = false;
    std::string reportedAside_;

    // The run under way.
    const DrillKindHooks* kind_ = nullptr;
    RunRecord header_;
    Settings settings_;
    bool learning_ = false;
    UtcOffset offset_ = SystemUtcOffset;
    DailyGoal goal_;
    std::vector<AnswerEvent> answers_;
    std::vector<RunRecord> pending_;
};

}  // namespace tonalis
