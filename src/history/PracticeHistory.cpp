/*
 * Follows a run from runStarted through itemAnswered to runEnded, holding its answers in memory,
 * then puts the finished run in a queue that is written to the history file. What is stored feeds
 * back into practice: planItems draws the next run's items from past errors and response times, or
 * from each item's memory. The status, weak-note and Learn queries read the same file through
 * database(). Changes in the file's state go through report(), which shares the warned_ flag with
 * runEnded so that a lasting trouble is told once and its end is told too.
 */
#include "history/PracticeHistory.h"

#include <algorithm>
#include <map>

#include "drill/ItemPool.h"
#include "drills/KindTable.h"
#include "history/LearnChoice.h"
#include "resources/Strings.h"
#include "settings/ProfileStore.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {

// Any style but 1 and 2, 0 included, counts as letters, so a run's record has a naming even for an
// unknown setting.
std::string NamingOf(int style) {
    switch (style) {
        case 1: return "solfege";
        case 2: return "numbers";
        default: return "letters";
    }
}

// Asked by runEnded after a failed write, to decide whether the queued runs stay.
bool Keeps(HistoryProblem p) {
    // Troubles that pass, or that the user can mend (a folder or file made
    // writable again): the run may go with the next write. A newer file's
    // never does.
    return p != HistoryProblem::Newer;
}

}  // namespace

// The result runs parallel to items, so callers may pair weights[i] with the i-th candidate. For
// example, an error rate of 0.25 and a mean of 1500 ms against a drill mean of 1000 ms give 1 + 1
// + 0.5, stored as 250.
std::vector<int> PracticeWeights(std::span<const std::string> items, std::span<const ItemStat> stats) {
    double sum = 0;
    int counted = 0;
    for (const ItemStat& s : stats)
        if (s.meanMs) {
            // Each item's mean counts by its number of answers, so a rarely asked item cannot skew
            // the drill's mean: 1000 ms over 9 answers and 3000 ms over 1 give 1200, not 2000.
            sum += *s.meanMs * s.answers;
            counted += s.answers;
        }
    // Zero stands for no timed answers at all; the slowness part below is then left out instead of
    // dividing by zero.
    const double drillMean = counted > 0 ? sum / counted : 0;
    std::vector<int> weights;
    weights.reserve(items.size());
    for (const std::string& item : items) {
        const auto it = std::find_if(stats.begin(), stats.end(), [&](const ItemStat& s) { return s.item == item; });
        double w = 1;
        if (it != stats.end() && it->answers > 0) {
            w += 4 * it->errorRate();
            // An item faster than the mean would give a negative number; the clamp makes it 0, so
            // speed never makes up for errors. The top of 2 is reached at three times the mean.
            if (it->meanMs && drillMean > 0) w += std::clamp(*it->meanMs / drillMean - 1, 0.0, 2.0);
        }
        // Adding a half rounds to the nearest hundredth, where the cast alone would cut down: an
        // error rate of one in six gives 166.67, stored as 167.
        weights.push_back(static_cast<int>(w * 100 + 0.5));
    }
    return weights;
}

// Counts whole 24-hour days back from this moment, not from midnight. The product is made in 64
// bits, since an int of seconds overflows beyond 24855 days.
Period LastDays(std::int64_t now, int days) { return {IsoUtc(now - static_cast<std::int64_t>(days) * 86400)}; }

// Opens nothing; the file waits for file() to be called.
PracticeHistory::PracticeHistory(Env env) : env_(std::move(env)) {}

PracticeHistory::~PracticeHistory() = default;

HistoryDb& PracticeHistory::file() {
    if (!db_) {
        db_ = std::make_unique<HistoryDb>(env_.path, env_.options);
        // Opening may itself have met a problem or set a file aside, so that is told now and not
        // only at the first write.
        report();
    }
    return *db_;
}

// The pointer stays owned by this object; callers must check it for null before each use.
HistoryDb* PracticeHistory::database() {
    HistoryDb& db = file();
    // Only a retry that succeeds is reported here. The first failure already went through report()
    // in file(), so queries made while the file stays shut are quiet.
    if (!db.readable() && db.retryOpen()) report();
    return db.readable() ? &db : nullptr;
}

PracticeMode PracticeHistory::practiceMode(DrillKind kind) const {
    if (!env_.profile) return PracticeMode::Normal;
    const int v = env_.profile->readInteger(kPracticeSection, DrillKindName(kind), 0);
    // The stored number is mapped by hand, not cast, so a stray 7 in the profile cannot become a
    // PracticeMode outside the enum.
    return v == 1 ? PracticeMode::WeakNotes : v == 2 ? PracticeMode::Learn : PracticeMode::Normal;
}

std::string PracticeHistory::setPracticeMode(DrillKind kind, PracticeMode mode) {
    if (!env_.profile) return {};
    // Writes the enum's own number, which practiceMode() reads back, so those numbers must stay as
    // they are for existing profiles.
    env_.profile->writeInteger(kPracticeSection, DrillKindName(kind), static_cast<int>(mode));
    return env_.profile->flush();
}

PracticeHistory::PracticeStatus PracticeHistory::practiceStatus() {
    HistoryDb* db = database();
    // Without a readable file the summary is made from no runs, so the caller still gets a text
    // and a goal.
    const std::vector<PracticeSpan> runs = db ? db->practiceSpans(StudentKey(student())) : std::vector<PracticeSpan>{};
    // Read once and used for both the summary and the day of the goal, so a call at midnight
    // cannot mix two days.
    const std::int64_t now = env_.now();
    const PracticeSummary summary = SummarisePractice(runs, now, offset_);
    // A goal beyond a day is no goal.
    const int minutes = env_.profile ? env_.profile->readInteger(kPracticeSection, "DailyGoal", 0) : 0;
    // The goal must be set before reachedNow() below, which judges today's seconds against it.
    // 1440 minutes is the largest taken; 1441 or a negative number becomes 0.
    goal_.setMinutes(minutes > 0 && minutes <= 24 * 60 ? minutes : 0);
    PracticeStatus out{PracticeStatusText(summary), false, goal_.minutes()};
    out.goalReached = goal_.reachedNow(summary.todaySeconds, LocalDay(now, offset_));
    return out;
}

std::map<std::string, ItemStatus> PracticeHistory::learnStatuses(const DrillKindHooks& kind, const Settings& s,
                                                                 const std::optional<std::string>& whose) {
    std::map<std::string, ItemStatus> out;
    HistoryDb* db = database();
    // An unreadable file gives an empty map, not a map of New items, so learnCounts then shows
    // zeros.
    if (!db) return out;
    const PracticeHooks& hooks = PracticeOf(kind.kind());
    std::map<std::string, ItemMemory> memory;
    for (StoredItemMemory& m :
         db->itemMemories(std::string(DrillKindName(kind.kind())), whose ? *whose : StudentKey(student())))
        memory.emplace(std::move(m.item), m.memory);
    // The limit is the end of the day and not this moment, and one value serves all items, so they
    // are judged alike.
    const std::int64_t end = endOfToday();
    for (const DrawnItem& c : hooks.practiceCandidates(kind, s)) {
        std::string item = hooks.itemText(kind, c.code);
        const auto it = memory.find(item);
        // The text is moved into the map only after the look-up that needs it. An item without a
        // stored memory is passed as null, and candidates that share a text end as one entry.
        out[std::move(item)] = StatusOf(it == memory.end() ? nullptr : &it->second, end);
    }
    return out;
}

PracticeHistory::LearnCounts PracticeHistory::learnCounts(const DrillKindHooks& kind, const Settings& s,
                                                          const std::optional<std::string>& whose) {
    LearnCounts out;
    // Counts item texts, not candidates, since the map holds each text once.
    for (const auto& [item, status] : learnStatuses(kind, s, whose)) switch (status) {
            case ItemStatus::New: ++out.fresh; break;
            case ItemStatus::Learning: ++out.learning; break;
            case ItemStatus::Due: ++out.due; break;
            case ItemStatus::Known: ++out.known; break;
        }
    return out;
}

std::int64_t PracticeHistory::endOfToday() const { return NextLocalMidnight(env_.now(), offset_); }

void PracticeHistory::report() {
    if (!db_) return;
    // The path is remembered only when a sink is there to take it, so a file set aside before the
    // sink was connected is told by a later call. Comparing paths lets another file set aside
    // later be told as well.
    if (db_->setAsidePath() != reportedAside_ && warn_) {
        reportedAside_ = db_->setAsidePath();
        if (db_->setAsideReason() == SetAsideReason::NotAHistory)
            warn_(FillArgs(Tr("Messages", kHistoryNotAHistory), {db_->path(), reportedAside_}));
        else
            warn_(FillArgs(Tr("Messages", kHistorySetAside), {reportedAside_}));
    }
    // Apart from the notice above: a file may have been set aside and its successor still have a
    // problem, and then both are told.
    const HistoryProblem p = db_->problem();
    if (p == HistoryProblem::None || warned_) return;
    warned_ = true;
    if (warn_) warn_(Tr("Messages", kHistoryNotSaved) + Tr("Messages", ProblemReason(p)));
}

bool PracticeHistory::clear() {
    HistoryDb* db = database();
    const bool ok = db && db->clear();
    // Runs after a failure too, so that the user hears why nothing was removed.
    report();
    // The stored runs have changed, so whoever shows them is told just as after a written run.
    if (ok && recorded_) recorded_();
    return ok;
}

void PracticeHistory::runStarted(const DrillKindHooks& kind, const Settings& s) {
    // Only the address is kept, so the hooks must outlive the run. A set pointer is also the sign
    // that a run is under way.
    kind_ = &kind;
    answers_.clear();
    // A negative count would turn into a huge size, so it is raised to 0 first.
    answers_.reserve(static_cast<std::size_t>(std::max(0, s.DrillItemCount)));
    // A copy, so that settings changed during the run do not alter how its answers are worded at
    // the end.
    settings_ = s;
    RunRecord& r = header_;
    // Empties what the last run left, such as a time limit or clef that this run may not set.
    r = {};
    r.student = env_.student ? env_.student() : std::nullopt;
    r.drill = std::string(DrillKindName(kind.kind()));
    r.startedAt = IsoUtc(env_.now());
    r.testMode = s.TestMode != 0;
    // Decided once at the start, so switching the mode during a run does not change whether its
    // answers reach the memories.
    learning_ = !r.testMode && practiceMode(kind.kind()) == PracticeMode::Learn;
    r.range = s.Range;
    r.naming = NamingOf(s.NoteNameStyle);
    if (s.SetTimeLimit) r.timeLimitS = s.DrillTimeSeconds;
    r.flashS = s.FlashPauseSeconds;
    r.showNote = s.ShowNote != 0;
    if (const auto cm = PracticeOf(kind.kind()).clefAndMode(kind, s)) {
        r.clef = cm->first;
        r.mode = cm->second;
    }
    // A note drill has no mode of its own: the column names what it asked
    // beyond its own notes, so that the file's columns stay as they are.
    const std::string content = ContentWords(ContentOf(s, r.drill));
    if (!r.mode && !content.empty()) r.mode = content;
}

void PracticeHistory::itemAnswered(const AnswerEvent& answer) {
    // Answers that come before a start or after an end belong to no run and are dropped.
    if (kind_) answers_.push_back(answer);
}

// Reads kind_ and answers_, so runEnded must call it before it clears them. The item texts are
// made here, at the end, and not while the user is answering.
RunRecord PracticeHistory::buildRun(RunOutcome outcome, std::uint32_t elapsedMs) const {
    RunRecord r = header_;
    r.outcome = std::string(RunOutcomeName(outcome));
    r.seconds = elapsedMs / 1000.0;
    r.items = static_cast<int>(answers_.size());
    const PracticeHooks& hooks = PracticeOf(kind_->kind());
    r.answers.reserve(answers_.size());
    for (const AnswerEvent& a : answers_) {
        const bool right = a.verdict == Verdict::Right;
        r.correct += right ? 1 : 0;
        r.answers.push_back({hooks.itemText(*kind_, a.item), hooks.expectedText(*kind_, a.item),
                             hooks.givenText(*kind_, a, settings_), right, static_cast<int>(a.responseMs),
                             std::string(AnswerInputName(a.input))});
    }
    return r;
}

void PracticeHistory::runEnded(RunOutcome outcome, std::uint32_t elapsedMs) {
    if (!kind_) return;
    const bool answered = !answers_.empty();
    if (answered) {
        // At the limit the oldest run makes room: with 50 waiting, the next one pushes out the
        // first.
        if (pending_.size() >= kMaxPendingRuns) pending_.erase(pending_.begin());
        pending_.push_back(buildRun(outcome, elapsedMs));
    }
    // A file that could not even be opened is tried again with each run.
    HistoryDb& db = file();
    // Must come before kind_ and answers_ are cleared. It also comes before the write, so the
    // response times it compares with are those of earlier runs.
    if (answered && learning_) rememberAnswers(db);
    kind_ = nullptr;
    answers_.clear();
    // A run without answers leaves no record and starts no write; runs already queued wait for the
    // next answered one.
    if (!answered) return;
    // Hands over the whole queue, so runs kept from earlier failures go along with this one.
    const bool written = db.write(pending_);
    report();
    if (written || !Keeps(db.problem())) pending_.clear();
    if (written && warned_) {
        // The trouble told of has passed; a new one is told again.
        warned_ = false;
        if (warn_) warn_(Tr("Messages", kHistorySavedAgain));
    }
    if (written && recorded_) recorded_();
}

// Returning nothing leaves the choice to the drill's own generator; that is the way out whenever
// practice has no candidates or no readable history.
std::optional<std::vector<ItemCode>> PracticeHistory::planItems(const DrillKindHooks& kind, DrillRandom& random,
                                                                const Settings& s) {
    // Test runs keep the drill's own generator, so that top tens compare.
    if (s.TestMode) return std::nullopt;
    const PracticeMode mode = practiceMode(kind.kind());
    if (mode == PracticeMode::Learn) return planLearnItems(kind, random, s);
    if (mode != PracticeMode::WeakNotes) return std::nullopt;
    const PracticeHooks& hooks = PracticeOf(kind.kind());
    const std::vector<DrawnItem> candidates = hooks.practiceCandidates(kind, s);
    if (candidates.empty()) return std::nullopt;
    HistoryDb* db = database();
    if (!db) return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(candidates.size());
    // Kept in the order of the candidates, so that each weight belongs to the candidate at the
    // same index.
    for (const DrawnItem& c : candidates) texts.push_back(hooks.itemText(kind, c.code));
    Period period = LastDays(env_.now(), kWeakNoteDays);
    period.student = StudentKey(student());
    const std::vector<ItemStat> stats = db->itemStats(std::string(DrillKindName(kind.kind())), period);
    const std::vector<int> weights = PracticeWeights(texts, stats);
    return hooks.drawWeighted(kind, random, candidates, weights, s);
}

std::vector<std::string> PracticeHistory::weakNotes(const DrillKindHooks& kind, const Settings& s) {
    const PracticeHooks& hooks = PracticeOf(kind.kind());
    const std::vector<DrawnItem> candidates = hooks.practiceCandidates(kind, s);
    HistoryDb* db = database();
    if (candidates.empty() || !db) return {};
    std::vector<std::string> texts;
    for (const DrawnItem& c : candidates) texts.push_back(hooks.itemText(kind, c.code));
    const std::vector<int> weights = PracticeWeights(
        texts, db->itemStats(std::string(DrillKindName(kind.kind())), LastDays(env_.now(), kWeakNoteDays)));
    std::vector<std::string> weak;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Reached by one error in eight answers (100 + 400 / 8), by a mean half as long again as
        // the drill's, or by a mix of both.
        if (weights[i] < kWeakNoteWeight) continue;
        std::string name = hooks.expectedText(kind, candidates[i].code);
        // Different candidates may have the same expected text; the name is listed once, at its
        // first place.
        if (std::find(weak.begin(), weak.end(), name) == weak.end()) weak.push_back(std::move(name));
    }
    return weak;
}

// Plays the run through in advance: each round picks an item for its expected time, then treats it
// as answered before picking the next. Only the working copies change; the stored memories wait
// for the real answers in rememberAnswers.
std::optional<std::vector<ItemCode>> PracticeHistory::planLearnItems(const DrillKindHooks& kind, DrillRandom& random,
                                                                     const Settings& s) {
    const PracticeHooks& hooks = PracticeOf(kind.kind());
    const std::vector<DrawnItem> candidates = hooks.practiceCandidates(kind, s);
    HistoryDb* db = database();
    if (candidates.empty() || !db) return std::nullopt;
    std::map<std::string, ItemMemory> memory;
    for (StoredItemMemory& m : db->itemMemories(std::string(DrillKindName(kind.kind())), StudentKey(student())))
        memory.emplace(std::move(m.item), m.memory);

    // A working copy of each candidate's memory, moved on as if each item
    // shown were answered well, so that the plan brings a learning step
    // back when it comes round and moves on from an item just shown.
    std::vector<std::optional<ItemMemory>> working;
    working.reserve(candidates.size());
    for (const DrawnItem& c : candidates) {
        const auto it = memory.find(hooks.itemText(kind, c.code));
        working.push_back(it == memory.end() ? std::nullopt : std::optional(it->second));
    }
    const std::int64_t start = env_.now(), end = endOfToday();
    std::vector<ItemCode> plan;
    std::vector<int> recent;
    std::vector<LearnCandidate> view(candidates.size());
    for (int k = 0; k < s.DrillItemCount; ++k) {
        // Rebuilt each round, because a first review turns an empty memory into a filled one and
        // its null into a pointer. The pointers hold, since working does not change size.
        for (std::size_t i = 0; i < candidates.size(); ++i)
            view[i] = {candidates[i].index, working[i] ? &*working[i] : nullptr};
        // The time at which this item is expected: with 3 seconds each, k = 20 falls one minute
        // after the start.
        const std::int64_t at = start + static_cast<std::int64_t>(k) * kLearnPlanSecondsPerItem;
        const auto chosen = ChooseLearnItem(view, {at, end, recent, random.next()});
        // One round without a choice drops the whole plan rather than giving a run that is too
        // short.
        if (!chosen) return std::nullopt;
        plan.push_back(candidates[*chosen].code);
        recent.push_back(candidates[*chosen].index);
        // The chooser sees at most the last three items shown, the oldest first.
        if (recent.size() > 3) recent.erase(recent.begin());
        working[*chosen] = Review(working[*chosen], Grade::Good, at);
    }
    // The engine presents a list from its end.
    std::reverse(plan.begin(), plan.end());
    return plan;
}

void PracticeHistory::rememberAnswers(HistoryDb& db) {
    if (!db.writable()) return;
    const std::string drill = header_.drill;
    // Taken from the run's header, not from the document now open, so the answers go to the
    // student who started the run.
    const std::string whose = StudentKey(header_.student);
    const std::int64_t now = env_.now();
    std::vector<int> means;
    Period period = LastDays(now, kWeakNoteDays);
    period.student = whose;
    // Each item gives one mean, however often it was answered, so frequent items do not decide the
    // fluent time.
    for (const ItemStat& st : db.itemStats(drill, period))
        if (st.meanMs) means.push_back(static_cast<int>(*st.meanMs));
    const std::optional<int> fluent = FluentTime(means);

    std::map<std::string, ItemMemory> memory;
    for (StoredItemMemory& m : db.itemMemories(drill, whose)) memory.emplace(std::move(m.item), m.memory);
    const PracticeHooks& hooks = PracticeOf(kind_->kind());
    std::map<std::string, ItemMemory> changed;
    for (const AnswerEvent& a : answers_) {
        const std::string item = hooks.itemText(*kind_, a.item);
        const Grade g = GradeAnswer(a.verdict == Verdict::Right, a.input == AnswerInput::Timeout,
                                    static_cast<int>(a.responseMs), fluent);
        const auto it = memory.find(item);
        // Answers are taken in order and each result goes back into memory, so an item answered
        // twice is reviewed the second time from its first result.
        const ItemMemory next = Review(it == memory.end() ? std::nullopt : std::optional(it->second), g, now);
        memory[item] = next;
        changed[item] = next;
    }
    std::vector<StoredItemMemory> rows;
    rows.reserve(changed.size());
    // Only items answered in this run are stored, each in its last state; other memories stay
    // untouched.
    for (auto& [item, m] : changed) rows.push_back({item, m});
    db.saveItemMemories(drill, rows, whose);
}

}  // namespace tonalis
