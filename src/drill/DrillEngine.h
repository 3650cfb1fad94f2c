#pragma once

// The run cycle every drill dialog shares: Start, items, answers, the error
// pause, the timers and the end of a run. Plain C++; the dialog forwards its
// buttons and timer ticks here and implements DrillSurface.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "drill/Answer.h"
#include "drill/DrillKindHooks.h"
#include "drill/DrillTypes.h"
#include "drill/KeyAnswer.h"
#include "drill/Ports.h"
#include "drill/Random.h"
#include "drill/RunObserver.h"

namespace tonalis {

struct Settings;
class SoundOps;
class WavePlayer;
class Prompts;
class TestRecorder;
class OptionsCommand;

// Timing and pause fields that outlive a dialog: one drill is open at a time.
struct DrillShared {
    std::uint32_t startTick = 0;
    double elapsedExact = 0;
    int elapsedSeconds = 0;
    int shownSeconds = 0;
    std::uint32_t flashStartTick = 0;
    double flashExact = 0;
    int flashElapsed = 0;
    double pauseAccumulator = 0;
    int pauseElapsed = 0;
    std::map<DrillKind, int> pauseTickCount;
    bool errorPauseActive = false;
    int focusControl = kStopButton;
    Rgb verdictColour = kGrey;
};

// Everything the run cycle uses that outlives one dialog.
struct DrillContext {
    Settings& settings;
    DrillShared& shared;
    const Clock& clock;
    SoundOps& sound;
    Prompts& prompts;
    TestRecorder& recorder;
    OptionsCommand& options;
    // Optional: told of every run, and choosing a run's items in place of
    // the kind. Without them a drill runs as it always has.
    RunObserver* observer = nullptr;
    ItemPlanner* planner = nullptr;
};

enum class DrillState { Idle, Running, ErrorPause };

// Longest run Start accepts; the options offer at most 300 items.
inline constexpr int kMaxDrillItems = 999;

class DrillEngine {
public:
    DrillEngine(const DrillKindHooks& kind, DrillContext& context, DrillSurface& surface, TimerHost& timers);
    ~DrillEngine();
    DrillEngine(const DrillEngine&) = delete;
    DrillEngine& operator=(const DrillEngine&) = delete;

    // The dialog's opening steps, run again after Options.
    void initDialog();

    // Start seeds with the calendar seconds; the seeded form is for tests.
    void start();
    void start(std::uint32_t seed);
    void stop();
    void done();
    void openOptions();
    // The one way in for an answer, from any input, while a run takes one:
    // a slot only while Running; a place (a press on the pointing control,
    // or one chosen there without the mouse) and a pitch also only while the
    // item on display takes a press. A press where no answer is, or a pitch
    // in a kind that takes no keys, has no effect. True when it answered.
    // A pitch answers as the kind's key-answering rule says, with its
    // source's own "Exact octave".
    bool submit(const Answer& answer);
    // A radio button of the kind's own: the choice is made only while Idle.
    void choose(int controlId);
    void onTimer(int id);

    DrillState state() const;
    const DrillKindHooks& kind() const { return kind_; }
    StaffPosition currentPosition() const { return currentPosition_; }
    ItemCode currentItem() const { return currentItem_; }
    // The clock's tick when the item on display appeared.
    std::uint32_t itemShownTick() const { return itemShownTick_; }
    // Whether a press may answer the item on display (pointing kinds).
    bool clickOpen() const { return clickOpen_; }
    AnswerCode expectedAnswer() const { return expectedAnswer_; }
    AnswerCode judgedAnswer() const { return judgedAnswer_; }
    int remaining() const { return remaining_; }
    int correct() const { return correct_; }
    int incorrect() const { return incorrect_; }
    bool letterShown() const { return letterShown_; }
    const std::vector<ItemCode>& items() const { return items_; }
    const DrillShared& shared() const { return ctx_.shared; }

private:
    void nextItem();
    // What an answer gives and how it is judged; nullopt: the item on
    // display does not take it.
    struct Judged {
        Verdict verdict = Verdict::Wrong;
        int given = 0;
        std::optional<int> slot;
        // Answered as a button: the focus follows the button.
        bool asButton = false;
    };
    std::optional<Judged> judgeOf(const Answer& answer) const;
    void judge(Verdict verdict, AnswerInput input, int given);
    void endRun(RunOutcome outcome);
    void showVerdict(Verdict verdict);
    void stopRun(bool clearsResultLine);
    void enableAnswerButtons(bool enable);
    void clearResultLine();
    void onElapsedTick();
    void onFlashTick();
    void onErrorPauseTick();
    void finishDrill();
    void timeUp();
    void showIdleControls();
    void showChoices();
    // A kind without pitches touches neither the MIDI channel nor a recording.
    void silencePitch();
    void closePitchWave();
    void resetChannel();
    void showCounters();
    void openPitchWave();

    const DrillKindHooks& kind_;
    DrillContext& ctx_;
    Settings& s_;
    DrillSurface& surface_;
    TimerHost& timers_;
    std::unique_ptr<WavePlayer> pitchWave_;
    DrillRandom random_;
    bool running_ = false;

    StaffPosition currentPosition_ = kNoItem;
    std::uint32_t itemShownTick_ = 0;
    ItemCode currentItem_ = kNoItemCode;
    bool clickOpen_ = false;
    // The last answer came from the keyboard on the pointing control: the
    // focus stays there, also when that answer's error pause ends.
    bool keepFocus_ = false;
    // For the observer: when the run began and when the item on display
    // was presented.
    std::uint32_t runStartTick_ = 0;
    std::uint32_t presentedTick_ = 0;
    AnswerCode expectedAnswer_ = kNoAnswer;
    AnswerCode judgedAnswer_ = kNoAnswer;
    int remaining_ = 0;
    int correct_ = 0;
    int incorrect_ = 0;
    bool letterShown_ = false;
    std::vector<ItemCode> items_;
};

}  // namespace tonalis
