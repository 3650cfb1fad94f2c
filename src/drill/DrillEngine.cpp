/*
 * Carries a drill through its runs, driven by button presses, answers and timer ticks. Starting a
 * run builds a list of items, and each one is presented, judged and counted until the list is
 * empty, the time is up or the run is stopped. An answer and an expired flash time take the same
 * path: judge the item, then ask for the next. A wrong answer may open an error pause in between,
 * and then the last tick of the pause asks for the next item instead. The kind hooks decide what
 * items and answers mean, the surface shows them, and the timing and pause fields are shared
 * through the context.
 */
#include "drill/DrillEngine.h"

#include <algorithm>

#include "drill/ItemPool.h"
#include "drill/OptionsCommand.h"
#include "drill/Prompts.h"
#include "drill/Result.h"
#include "drill/Sound.h"
#include "drill/TestRecorder.h"
#include "drill/TimeText.h"
#include "resources/Strings.h"
#include "settings/Settings.h"

namespace tonalis {

// s_ refers to the context's own settings, so a change made by the options is seen here without
// copying. The wave player is only created here; initDialog opens a recording in it when the
// settings ask for one.
DrillEngine::DrillEngine(const DrillKindHooks& kind, DrillContext& context, DrillSurface& surface, TimerHost& timers)
    : kind_(kind),
      ctx_(context),
      s_(context.settings),
      surface_(surface),
      timers_(timers),
      pitchWave_(context.sound.backend().newWavePlayer()) {}

// Defined here because the header only forward-declares WavePlayer, and unique_ptr needs the
// complete type to destroy it.
DrillEngine::~DrillEngine() = default;

DrillState DrillEngine::state() const {
    // The pause flag is shared and can outlive this engine, so it counts only together with a run
    // of this engine's own.
    if (ctx_.shared.errorPauseActive && running_) return DrillState::ErrorPause;
    return running_ ? DrillState::Running : DrillState::Idle;
}

void DrillEngine::initDialog() {
    kind_.useSettings(s_);
    surface_.showTestMode(s_.TestMode != 0);
    if (kind_.answerButtonCount() > 0) surface_.setUpAnswerButtons(kind_.answerAccessKeys(s_));
    currentPosition_ = kind_.initialPosition();
    currentItem_ = kNoItemCode;
    clickOpen_ = false;
    expectedAnswer_ = kNoAnswer;
    ctx_.shared.verdictColour = kGrey;
    ctx_.shared.shownSeconds = 0;
    if (s_.PlaySounds && s_.SoundType == kSoundTypeWave) openPitchWave();
    surface_.setText(kStatusLine, LoadText(kIdsPressGo));
    showChoices();
    showIdleControls();
    // Where the focus returns after an error pause until an answer by button replaces it. With
    // Stop disabled, that button cannot hold the focus, so the kind names another control.
    ctx_.shared.focusControl = s_.DisableStop ? kind_.disableStopFocus() : kStopButton;
}

void DrillEngine::openPitchWave() {
    if (!kind_.instrument().sounds) return;
    // A string id of 0 means that the kind has no recording, and the player then stays unopened.
    if (const int name = kind_.pitchWaveStringId()) pitchWave_->open(LoadString(name));
}

// Silences both sources, because nextItem can fall back to the synthesiser even when the sound
// type is a recording.
void DrillEngine::silencePitch() {
    if (!kind_.instrument().sounds) return;
    ctx_.sound.resetMidiChannel(kind_.instrument().program);
    pitchWave_->stop();
}

// The synthesiser half of silencePitch; a recording is not stopped here.
void DrillEngine::resetChannel() {
    if (kind_.instrument().sounds) ctx_.sound.resetMidiChannel(kind_.instrument().program);
}

void DrillEngine::closePitchWave() {
    if (kind_.instrument().sounds) pitchWave_->close();
}

void DrillEngine::showChoices() {
    for (const int id : kind_.choiceControls()) surface_.checkControl(id, kind_.chosen(id));
    for (const auto& [id, text] : kind_.labelTexts()) surface_.setText(id, text);
}

void DrillEngine::choose(int controlId) {
    if (state() != DrillState::Idle) return;
    const std::vector<int> ids = kind_.choiceControls();
    // Ids that are not among the kind's own choices are dropped before the hook sees them.
    if (std::find(ids.begin(), ids.end(), controlId) == ids.end()) return;
    kind_.choose(controlId);
    surface_.restorePicture();
    showChoices();
    surface_.showTestMode(s_.TestMode != 0);
}

void DrillEngine::start() { start(ctx_.clock.calendarSeconds()); }

void DrillEngine::start(std::uint32_t seed) {
    if (running_) return;
    // Only a hand-edited profile gets here with an unusable length; refusing
    // keeps the percent from dividing by zero and the item list bounded.
    if (s_.DrillItemCount < 1 || s_.DrillItemCount > kMaxDrillItems) {
        ctx_.prompts.message(kBadDrillLengthMessage, MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    correct_ = 0;
    incorrect_ = 0;
    // Seeded before the planner or the kind draws from it, so that the seed governs the choice of
    // items. Two runs started within the same calendar second get the same seed.
    random_.seed(seed);
    std::optional<std::vector<ItemCode>> planned;
    if (ctx_.planner) planned = ctx_.planner->planItems(kind_, random_, s_);
    // A planner may decline by returning nullopt, and then the kind generates the items. An empty
    // list is accepted: the nextItem call at the end of start finishes such a run at once.
    items_ = planned ? std::move(*planned) : kind_.generateItems(random_, s_);
    remaining_ = static_cast<int>(items_.size());
    running_ = true;
    clickOpen_ = true;
    keepFocus_ = false;
    runStartTick_ = ctx_.clock.tickCount();
    if (ctx_.observer) ctx_.observer->runStarted(kind_, s_);

    surface_.enableControl(kDoneButton, false);
    surface_.enableControl(kStartButton, false);
    surface_.enableControl(kOptionsButton, false);
    for (const int id : kind_.choiceControls()) surface_.enableControl(id, false);
    enableAnswerButtons(true);
    if (s_.DisableStop) {
        surface_.enableControl(kStopButton, false);
        surface_.setFocus(ctx_.shared.focusControl);
    } else {
        surface_.enableControl(kStopButton, true);
        surface_.setFocus(kStopButton);
    }
    // clearAtStart alone clears the line only when neither the time bar nor DisableStop is on;
    // with clearAtStartAlways as well, it is cleared in both cases.
    const ResultLineRules resultLine = kind_.resultLine();
    if (resultLine.clearAtStart && resultLine.clearAtStartAlways) clearResultLine();
    if (s_.ShowTimeBar || s_.DisableStop) {
        surface_.drawProgressBar(0, 0, true);
    } else {
        surface_.setText(kStatusLine, LoadText(kIdsPressStop));
        if (resultLine.clearAtStart) clearResultLine();
    }

    surface_.setText(kCorrectBox, "0");
    surface_.setText(kIncorrectBox, "0");
    surface_.showNoteLetter(kNoAnswer, kGrey);
    letterShown_ = false;

    if (s_.TimeDrills) {
        surface_.setText(kTimeBox, "0:00");
        timers_.startTimer(kElapsedTimer, kElapsedPeriodMs);
        ctx_.shared.elapsedSeconds = 0;
        ctx_.shared.elapsedExact = 0;
        ctx_.shared.startTick = ctx_.clock.tickCount();
    }
    nextItem();
}

void DrillEngine::nextItem() {
    // submit and onFlashTick call this right after judging, whether or not judge opened an error
    // pause. During a pause the call does nothing, and onErrorPauseTick makes it again once the
    // pause is over.
    if (ctx_.shared.errorPauseActive) return;
    if (remaining_ == 0) {
        finishDrill();
        return;
    }
    // Items are taken from the back: a list of three is shown as index 2, 1, 0. The count drops
    // before the item is shown, so the Remaining box leaves out the item on display.
    --remaining_;
    const ItemCode item = items_[static_cast<std::size_t>(remaining_)];
    // currentItem_ still holds the item being replaced, which the hook receives next to the new
    // one. It must therefore not be updated before this call.
    kind_.showItem(surface_, item, currentItem_, s_);
    itemShownTick_ = ctx_.clock.tickCount();
    if (kind_.itemShown(s_)) surface_.describePicture(kind_.describeItem(item));
    if (s_.FlashPauseSeconds > 0) {
        surface_.drawProgressBar(0, 0, true);
        timers_.startTimer(kFlashTimer, kFlashPeriodMs);
        ctx_.shared.flashStartTick = ctx_.clock.tickCount();
        // An answer by place or pitch closed this for the previous item when a flash time is set;
        // the new item takes presses again.
        clickOpen_ = true;
    }
    if (s_.PlaySounds && kind_.instrument().sounds) {
        const Pitch pitch = kind_.pitchOf(item);
        // A kind with no recording plays on the synthesiser whatever the type,
        // and so does a note the recording does not hold.
        if (s_.SoundType == kSoundTypeWave && kind_.pitchWaveStringId() && pitch.segmentEnd > pitch.segmentStart)
            pitchWave_->play(pitch.segmentStart, pitch.segmentEnd);
        else
            ctx_.sound.playPitchMidi(pitch.noteNumber);
    }
    currentItem_ = item;
    // Taken after drawing and starting the sound, so the response time reported to the observer
    // leaves both out. itemShownTick_ is taken before the sound.
    presentedTick_ = ctx_.clock.tickCount();
    currentPosition_ = kind_.positionOf(item);
    expectedAnswer_ = kind_.expectedAnswer(item, s_);
    showCounters();
}

void DrillEngine::showCounters() {
    surface_.setText(kRemainingBox, std::to_string(remaining_));
    surface_.setText(kCorrectBox, std::to_string(correct_));
    surface_.setText(kIncorrectBox, std::to_string(incorrect_));
}

void DrillEngine::showIdleControls() {
    surface_.enableControl(kDoneButton, true);
    surface_.enableControl(kOptionsButton, true);
    surface_.enableControl(kStartButton, true);
    for (const int id : kind_.choiceControls()) surface_.enableControl(id, true);
    // Start has to be enabled before it can take the focus, and it takes it before Stop is
    // disabled, so the focus is not left on a disabled control.
    surface_.setFocus(kStartButton);
    surface_.enableControl(kStopButton, false);
    enableAnswerButtons(false);
}

void DrillEngine::enableAnswerButtons(bool enable) {
    if (kind_.answerButtonCount() > 0) surface_.enableAnswerButtons(enable);
}

void DrillEngine::clearResultLine() {
    if (kind_.resultLine().present) surface_.setText(kResultLine, "");
}

void DrillEngine::stop() {
    // Read before stopRun clears running_. The observer hears of an end only when there was a run,
    // so stopping while idle reports nothing.
    const bool wasRunning = running_;
    stopRun(true);
    if (wasRunning) endRun(RunOutcome::Stopped);
}

void DrillEngine::endRun(RunOutcome outcome) {
    if (ctx_.observer) ctx_.observer->runEnded(outcome, ctx_.clock.tickCount() - runStartTick_);
}

// Ends a run early, for stop and timeUp. timeUp passes false, which leaves the last verdict on the
// result line.
void DrillEngine::stopRun(bool clearsResultLine) {
    if (s_.TimeDrills) {
        timers_.killTimer(kElapsedTimer);
        ctx_.shared.shownSeconds = 0;
    }
    if (s_.FlashPauseSeconds > 0) timers_.killTimer(kFlashTimer);
    // A run stopped inside an error pause takes the pause with it: its next
    // tick would present an item of a list that is gone.
    if (ctx_.shared.errorPauseActive) {
        timers_.killTimer(kErrorPauseTimer);
        ctx_.shared.errorPauseActive = false;
        // The count picks the colour and sound of each pause tick by being odd or even. Left at an
        // odd value, it would make the kind's next pause start on the wrong one.
        ctx_.shared.pauseTickCount[kind_.kind()] = 0;
    }
    silencePitch();
    // Only the counters are zeroed; the boxes keep the score of the ended run on display until the
    // next start.
    correct_ = 0;
    incorrect_ = 0;
    surface_.drawProgressBar(0, 0, true);
    surface_.setText(kStatusLine, LoadText(kIdsPressGo));
    if (clearsResultLine && kind_.resultLine().clearAtStop) clearResultLine();
    showIdleControls();
    items_.clear();
    running_ = false;
    clickOpen_ = false;
}

void DrillEngine::done() {
    if (s_.TimeDrills) timers_.killTimer(kElapsedTimer);
    if (s_.FlashPauseSeconds > 0) timers_.killTimer(kFlashTimer);
    resetChannel();
    closePitchWave();
    items_.clear();
    running_ = false;
    surface_.endDialog();
}

void DrillEngine::openOptions() {
    if (running_) return;
    // Closed first because the options can change the sound type. initDialog opens the recording
    // again if the new settings still call for it.
    closePitchWave();
    ctx_.options.runOptions();
    kind_.useSettings(s_);
    // The sheet may have changed what the picture shows (display, clef
    // choice); start the next run from a clean background.
    surface_.restorePicture();
    surface_.drawProgressBar(0, 0, true);
    initDialog();
}

// Works out the verdict without changing anything, so submit can turn an answer down before it has
// moved the focus, stopped a sound or killed a timer.
std::optional<DrillEngine::Judged> DrillEngine::judgeOf(const Answer& a) const {
    using G = Answer::Given;
    Judged j;
    switch (a.given) {
        case G::Slot: {
            if (a.value < 0 || a.value >= kind_.answerButtonCount()) return std::nullopt;
            const AnswerCode code = kind_.buttonAnswer(a.value);
            // A button that misses the expected answer but passes SameKey is reported as
            // WrongName. That changes only the message: judge counts every verdict except Right as
            // incorrect.
            j.verdict = kind_.answerMatches(code, expectedAnswer_, currentItem_, s_) ? Verdict::Right
                        : SameKey(code, expectedAnswer_, s_.NoteNameStyle)           ? Verdict::WrongName
                                                                                     : Verdict::Wrong;
            j.given = code;
            j.slot = a.value;
            j.asButton = true;
            return j;
        }
        case G::Point:
        case G::Place: {
            if (!clickOpen_ || kind_.pointingControl() == 0) return std::nullopt;
            // A point may hit no answer and is then ignored, so a stray click costs nothing. A
            // place is already an answer and is used as it stands.
            const std::optional<PointedAnswer> place = a.given == G::Point ? kind_.answerAt(a.x, a.y, s_) : a.value;
            if (!place) return std::nullopt;
            j.verdict = kind_.judgePointed(*place, currentItem_);
            j.given = *place;
            return j;
        }
        case G::Pitch: {
            const KeyAnswering mode = kind_.keyAnswering();
            if (mode == KeyAnswering::None || !clickOpen_) return std::nullopt;
            j.given = a.value;
            if (mode == KeyAnswering::ByPitch) {
                // As a press on the place the note plays.
                const std::optional<PointedAnswer> place = kind_.placeOfPitch(a.value);
                // A note without a place of its own is judged wrong, unlike a click beside the
                // places, which is ignored.
                j.verdict = place ? kind_.judgePointed(*place, currentItem_) : Verdict::Wrong;
                return j;
            }
            // As the button of the key's letter would.
            const int exact = a.input == AnswerInput::Microphone ? s_.Microphone.ExactOctave : s_.MidiInput.ExactOctave;
            const KeyAnswer key = JudgeKey(KeyAnswering::ByLetter, a.value, kind_.pitchOf(currentItem_).noteNumber,
                                           expectedAnswer_, s_.NoteNameStyle, exact != 0);
            j.verdict = key.verdict;
            j.slot = key.slot;
            j.asButton = true;
            return j;
        }
        // Yields a verdict in every case, which onFlashTick relies on when it dereferences the
        // result. Pointing kinds judge a missing place, the others a missing name.
        case G::Nothing:
            j.given = 0;
            j.verdict = kind_.pointingControl() != 0 ? kind_.judgePointed(kNoPointedAnswer, currentItem_)
                        : kind_.answerMatches(kNoAnswer, expectedAnswer_, currentItem_, s_) ? Verdict::Right
                                                                                            : Verdict::Wrong;
            return j;
    }
    return std::nullopt;
}

bool DrillEngine::submit(const Answer& answer) {
    // Only the flash timer answers for the student.
    if (answer.given == Answer::Given::Nothing || state() != DrillState::Running) return false;
    const std::optional<Judged> judged = judgeOf(answer);
    if (!judged) return false;
    if (judged->slot) ctx_.shared.focusControl = kind_.answerButtonId(*judged->slot);
    // A note from outside the dialog moves no focus of its own; an answer
    // chosen on the pointing control keeps the focus there.
    if (answer.given != Answer::Given::Pitch) keepFocus_ = answer.input == AnswerInput::Outline;
    silencePitch();
    if (s_.FlashPauseSeconds > 0) {
        // Killed before judging; a tick that came during an error pause could otherwise time out
        // the item that was just answered.
        timers_.killTimer(kFlashTimer);
        // With a per-item time one place answers; the rest wait for the next item.
        if (!judged->asButton) clickOpen_ = false;
    }
    judge(judged->verdict, answer.input, judged->given);
    if (judged->asButton)
        surface_.setFocus(s_.DisableStop ? ctx_.shared.focusControl : kStopButton);
    else if (answer.input == AnswerInput::Click && !s_.DisableStop)
        surface_.setFocus(kStopButton);
    nextItem();
    return true;
}

void DrillEngine::showVerdict(Verdict verdict) {
    if (!kind_.resultLine().present) return;
    const int text = verdict == Verdict::Right         ? kIdsCorrect
                     : verdict == Verdict::WrongOctave ? kIdsWrongOctave
                     : verdict == Verdict::WrongName   ? kIdsWrongName
                                                       : kIdsIncorrect;
    surface_.setText(kResultLine, LoadText(text));
}

void DrillEngine::judge(Verdict verdict, AnswerInput input, int given) {
    if (ctx_.observer)
        ctx_.observer->itemAnswered({currentItem_, input, input == AnswerInput::Timeout ? 0 : given, verdict,
                                     ctx_.clock.tickCount() - presentedTick_});
    // nextItem replaces expectedAnswer_ while the letter of this item can still be on display, so
    // the answer that belongs to the letter is kept apart.
    judgedAnswer_ = expectedAnswer_;
    resetChannel();
    const bool right = verdict == Verdict::Right;
    showVerdict(verdict);
    Rgb colour;
    if (right) {
        ++correct_;
        colour = kGreen;
    } else {
        ++incorrect_;
        colour = kRed;
    }
    ctx_.shared.verdictColour = colour;
    // Without note names the method ends here, so a wrong answer opens no error pause, whatever
    // its length is set to.
    if (!s_.ShowNoteName) {
        surface_.showNoteLetter(kNoAnswer, colour);
        return;
    }
    letterShown_ = true;
    surface_.showNoteLetter(expectedAnswer_, colour);
    // Timed drills never pause, so the elapsed time holds no pauses.
    if (!right && !s_.TimeDrills && s_.ErrorPauseSeconds > 0) {
        timers_.startTimer(kErrorPauseTimer, kErrorPausePeriodMs);
        ctx_.shared.pauseAccumulator = 0;
        if (kind_.pointingControl() != 0)
            kind_.markAnswer(surface_, currentItem_, true);
        else
            enableAnswerButtons(false);
        surface_.enableControl(kStopButton, false);
        // Holds back the nextItem call that follows judge in both of its callers, and makes
        // state() report ErrorPause, so submit refuses further answers.
        ctx_.shared.errorPauseActive = true;
        if (s_.PlaySounds) ctx_.sound.playBonk(Bonk::High);
    }
}

void DrillEngine::onTimer(int id) {
    if (id == kFlashTimer)
        onFlashTick();
    else if (id == kElapsedTimer)
        onElapsedTick();
    else if (id == kErrorPauseTimer && !s_.TimeDrills)
        onErrorPauseTick();
}

void DrillEngine::onElapsedTick() {
    DrillShared& sh = ctx_.shared;
    // Unsigned difference: a wrap of the 32-bit tick count keeps timing right.
    const std::uint32_t ms = ctx_.clock.tickCount() - sh.startTick;
    sh.elapsedExact = ms * 0.001;
    // Capping at the limit lets the equality test below work even when a tick comes late: with a
    // limit of 60, a tick at 61.2 seconds still gives 60 and ends the run.
    if (s_.SetTimeLimit && sh.elapsedExact > s_.DrillTimeSeconds) sh.elapsedExact = s_.DrillTimeSeconds;
    sh.elapsedSeconds = static_cast<int>(sh.elapsedExact);
    // Writes the box once per whole second: ticks at 3.2 and 3.7 seconds show second 3 a single
    // time. As the value only rises within a run, each way of ending a timed run sets it back to
    // 0.
    if (sh.shownSeconds < sh.elapsedSeconds) {
        surface_.setText(kTimeBox, TimeText(sh.elapsedSeconds));
        sh.shownSeconds = sh.elapsedSeconds;
    }
    if (s_.TimeDrills && s_.ShowTimeBar) surface_.drawProgressBar(s_.DrillTimeSeconds, sh.elapsedExact, false);
    if (s_.SetTimeLimit && sh.elapsedSeconds == s_.DrillTimeSeconds) timeUp();
}

void DrillEngine::onFlashTick() {
    DrillShared& sh = ctx_.shared;
    const std::uint32_t ms = ctx_.clock.tickCount() - sh.flashStartTick;
    sh.flashExact = ms * 0.001;
    // Capped for the same reason as the elapsed time: a late tick must still meet the equality
    // test that ends the item.
    if (sh.flashExact > s_.FlashPauseSeconds) sh.flashExact = s_.FlashPauseSeconds;
    sh.flashElapsed = static_cast<int>(sh.flashExact);
    surface_.drawProgressBar(s_.FlashPauseSeconds, sh.flashExact, false);
    if (sh.flashElapsed == s_.FlashPauseSeconds) {
        // Stopped before judging, because nextItem starts the timer afresh for the following item
        // and an error pause must not be interrupted by it.
        timers_.killTimer(kFlashTimer);
        const Judged timedOut = *judgeOf(Answer::Timeout());
        judge(timedOut.verdict, AnswerInput::Timeout, timedOut.given);
        nextItem();
    }
}

void DrillEngine::onErrorPauseTick() {
    DrillShared& sh = ctx_.shared;
    int& count = sh.pauseTickCount[kind_.kind()];
    // Each tick counts as half a second. With a length of 2 the sums are 0.5, 1.0, 1.5 and 2.0:
    // three ticks flash green, red, green, and the fourth ends the pause. judge has already shown
    // red with the high bonk, so the colours alternate from the start.
    sh.pauseAccumulator += 0.5;
    sh.pauseElapsed = static_cast<int>(sh.pauseAccumulator);
    if (sh.pauseElapsed < s_.ErrorPauseSeconds) {
        const bool odd = count % 2 != 0;
        surface_.showNoteLetter(judgedAnswer_, odd ? kRed : kGreen);
        if (s_.PlaySounds) ctx_.sound.playBonk(odd ? Bonk::High : Bonk::Low);
        ++count;
    }
    // At or past the end: a pause can only outlast its length if the setting
    // changed under it, and it must still end.
    if (sh.pauseElapsed >= s_.ErrorPauseSeconds) {
        if (kind_.instrument().sounds) ctx_.sound.silenceBonks();
        timers_.killTimer(kErrorPauseTimer);
        if (!s_.DisableStop) surface_.enableControl(kStopButton, true);
        if (kind_.pointingControl() != 0)
            kind_.markAnswer(surface_, currentItem_, false);
        else
            enableAnswerButtons(true);
        // Must be cleared before nextItem, which returns at once while it is set. The controls are
        // enabled earlier so that the focus can go to one of them.
        sh.errorPauseActive = false;
        count = 0;
        if (!keepFocus_) surface_.setFocus(sh.focusControl);
        nextItem();
    }
}

// Unlike stopRun, this keeps correct_, since the fanfare, the percentage and the test record below
// still read it. The next start sets it to zero.
void DrillEngine::finishDrill() {
    resetChannel();
    if (s_.TimeDrills || s_.SetTimeLimit) {
        timers_.killTimer(kElapsedTimer);
        ctx_.shared.shownSeconds = 0;
    }
    if (s_.FlashPauseSeconds > 0) timers_.killTimer(kFlashTimer);
    surface_.drawProgressBar(0, 0, true);
    surface_.setText(kStatusLine, LoadText(kIdsPressGo));
    surface_.setText(kCorrectBox, std::to_string(correct_));
    surface_.setText(kIncorrectBox, std::to_string(incorrect_));
    showIdleControls();
    running_ = false;
    clickOpen_ = false;
    // Kept before the result dialog, so that a run is recorded even when
    // the program ends while the dialog is up.
    endRun(RunOutcome::Finished);

    const int items = s_.DrillItemCount;
    ctx_.sound.playFanfare(correct_, items);
    const int percent = PercentCorrect(correct_, items);
    const auto tier = TierOfPercent(percent);
    // A percentage without a tier gives an empty message; the percent line is shown all the same.
    const std::string message = tier ? s_.Score[static_cast<std::size_t>(*tier)] : std::string();
    // Only runs of the drill's own notes compare in the top ten and the
    // score file; a test of other content is kept in the practice history.
    const DrillContent content = ContentOf(s_, DrillKindName(kind_.kind()));
    if (s_.TestMode && !ContentWords(content).empty()) {
        const std::string note = FillArgs(LoadTextUtf8(kIdsContentHistoryOnly), {ContentWords(content, true)});
        // Returning here is what keeps such a run from recordTestResult.
        ctx_.prompts.showResultWithNote(message, PercentLine(percent), note);
        return;
    }
    ctx_.prompts.showResult(message, PercentLine(percent));
    if (s_.TestMode) ctx_.recorder.recordTestResult(kind_.kind(), correct_, ctx_.shared.elapsedSeconds);
}

void DrillEngine::timeUp() {
    // Kills the timers before the prompt goes up. An elapsed tick arriving behind it would meet
    // the limit again and end the run twice.
    stopRun(false);
    endRun(RunOutcome::TimeUp);
    closePitchWave();
    ctx_.prompts.showResult(kTimeUpMessage, kTimeUpSecond);
    // The recording was closed for the time of the prompt; without opening it again, the next run
    // would have none to play.
    if (s_.PlaySounds && s_.SoundType == kSoundTypeWave) openPitchWave();
}

}  // namespace tonalis
