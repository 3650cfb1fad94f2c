/*
 * Follows a drill's run from start to end and turns it into one attempt of an assignment.
 * runStarted clears the counts, itemAnswered adds to them, and runEnded works out the percent,
 * appends the line to the results file and sets the verdict. AttemptPrompts reads that verdict
 * when the result is shown, so runEnded must have been called by then for the line to belong to
 * this run.
 */
#include "scores/AssignmentRun.h"

#include <algorithm>

#include "drill/Result.h"
#include "drills/KindTable.h"
#include "resources/Strings.h"
#include "settings/CodePage.h"
#include "settings/Settings.h"

namespace tonalis {

// A results file that is missing or cannot be read leaves the count at 0.
AttemptRecorder::AttemptRecorder(Env env) : env_(std::move(env)) {
    if (const auto text = ReadSmallFile(env_.resultsPath, 16 * 1024 * 1024))
        made_ = AttemptsOf(*text, env_.assignment.id);
}

void AttemptRecorder::runStarted(const DrillKindHooks& kind, const Settings&) {
    kind_ = &kind;
    right_ = answered_ = 0;
    tallies_.clear();
    // Cleared here so that a run that ends without an answer does not show the verdict of the run
    // before.
    verdict_.clear();
    startedAt_ = env_.now();
}

void AttemptRecorder::itemAnswered(const AnswerEvent& answer) {
    if (!kind_) return;
    ++answered_;
    const bool right = answer.verdict == Verdict::Right;
    right_ += right ? 1 : 0;
    const std::string item = PracticeOf(kind_->kind()).itemText(*kind_, answer.item);
    ItemTally& t = tallies_[item];
    t.item = item;
    ++t.answers;
    t.wrong += right ? 0 : 1;
}

void AttemptRecorder::runEnded(RunOutcome, std::uint32_t elapsedMs) {
    if (!kind_) return;
    // Cleared before the early returns, so answers or a second end that arrive before the next
    // runStarted are ignored.
    kind_ = nullptr;
    if (answered_ == 0) return;
    if (!attemptsLeft()) {
        verdict_ =
            FillArgs(TrLatin1("Messages", kAssignmentNoAttemptsLeft), {std::to_string(env_.assignment.attempts)});
        return;
    }
    const Assignment& as = env_.assignment;
    Attempt a;
    a.assignmentId = as.id;
    a.title = as.title;
    a.student = env_.student;
    a.drill = std::string(DrillKindName(as.drill));
    a.date = startedAt_;
    // Over the items asked, as the drill's own percent: a run stopped or
    // out of time counts what was not answered as missed.
    a.percent = PercentCorrect(right_, std::max(as.items, answered_));
    // Whole seconds, rounded down: 74900 ms is kept as 74.
    a.seconds = static_cast<int>(elapsedMs / 1000);
    // With 20 items set and 12 answered, 20 is stored, the same base as the percent.
    a.answers = std::max(as.items, answered_);
    a.right = right_;
    a.passed = a.percent >= as.passPercent;
    for (auto& [item, tally] : tallies_) a.items.push_back(tally);
    // Counted before the write, so an attempt whose line could not be saved still uses up one of
    // those allowed in this session.
    ++made_;
    verdict_ = FillArgs(TrLatin1("Messages", a.passed ? kAssignmentPassed : kAssignmentNotPassed),
                        {std::to_string(as.passPercent)});
    const int error =
        AppendResultLine(env_.resultsPath, ResultLine(a, as.key), env_.steps ? *env_.steps : SystemFileSteps());
    // Moved only now, because ResultLine above still needed the attempt.
    last_ = std::move(a);
    if (error && !warned_ && env_.messages) {
        warned_ = true;
        // The path as the file system spells it, in the message's code page.
        env_.messages->message(FillArgs(TrLatin1("Messages", kAssignmentResultsNotSaved),
                                        {Utf8ToLatin1(env_.resultsPath), ErrorTextLatin1(error)}),
                               MessageIcon::Stop, MessageButtons::Ok);
    }
}

void AttemptPrompts::showResult(const std::string& message, const std::string& second) {
    inner_.showResult(message, attempt_.verdict().empty() ? second : second + "\n" + attempt_.verdict());
}

}  // namespace tonalis
