#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../support/Fakes.h"
#include "drill/DrillEngine.h"
#include "drills/KindTable.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

// One run of a kind, answered by one input only.
struct KindRun {
    explicit KindRun(DrillKind k) : hooks(FindKind(k)->makeHooks()) {
        ports.s.DrillItems = "10";
        ports.s.TimeDrills = 0;
        ApplyStartupSettings(ports.s);
        ports.ctx.observer = &answers;
        engine = std::make_unique<DrillEngine>(*hooks, ports.ctx, surface, ports.time);
        ports.time.setSink([this](int id) { engine->onTimer(id); });
        engine->initDialog();
        engine->start(6);
    }

    // The answer `input` gives: the item's own (right) or the one beside it.
    Answer by(AnswerInput input, bool right) const {
        const int step = right ? 0 : 1;
        const StaffPosition p = engine->currentPosition();
        switch (input) {
            case AnswerInput::Button:
            case AnswerInput::Key: return Answer::Slot((engine->expectedAnswer() - 'A' + step) % 7, input);
            case AnswerInput::Click:
                for (const PointingTarget& t : hooks->pointingTargets())
                    if (t.answer == p + (right ? 0 : p < 14 ? 1 : -1))
                        return Answer::Click((t.x1 + t.x2) / 2, (t.y1 + t.y2) / 2);
                return Answer::Click(-1, -1);
            case AnswerInput::Outline: return Answer::Outline(p + step);
            case AnswerInput::Midi:
            case AnswerInput::Microphone:
                return Answer::Pitch(hooks->pitchOf(engine->currentItem()).noteNumber + 2 * step, input);
            case AnswerInput::Timeout: break;
        }
        return Answer::Timeout();
    }

    std::unique_ptr<DrillKindHooks> hooks;
    testing::FakePorts ports;
    testing::AnswerLog answers;
    testing::RecordingSurface surface;
    std::unique_ptr<DrillEngine> engine;
};

// Every input of a naming and of a pointing kind through the one entry: the
// inputs a kind has are judged by the kind's own rule, recorded with their
// input and leave the same counters, result line, Note box and sound as any other input
// of that kind; the inputs it has not answer nothing.
TEST(Submit, EveryInputOfANamingAndAPointingKind) {
    using I = AnswerInput;
    const struct {
        DrillKind kind;
        std::vector<I> takes;
        std::vector<I> refuses;
    } kinds[] = {
        {DrillKind::TrebleClef, {I::Button, I::Key, I::Midi, I::Microphone}, {I::Click, I::Outline}},
        {DrillKind::NoteToKeyboard, {I::Click, I::Outline, I::Midi, I::Microphone}, {I::Button, I::Key}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(std::string(DrillKindName(k.kind)));
        std::vector<std::unique_ptr<KindRun>> runs;
        for (const I input : k.takes) {
            SCOPED_TRACE(std::string(AnswerInputName(input)));
            KindRun& run = *runs.emplace_back(std::make_unique<KindRun>(k.kind));
            for (int i = 0; i < 4; ++i) ASSERT_TRUE(run.engine->submit(run.by(input, i % 2 == 0)));
            EXPECT_EQ(run.engine->correct(), 2);
            EXPECT_EQ(run.engine->incorrect(), 2);
            ASSERT_EQ(run.answers.events.size(), 4u);
            for (const AnswerEvent& e : run.answers.events) EXPECT_EQ(e.input, input);
            EXPECT_EQ(run.answers.events[1].verdict, Verdict::Wrong);
            const KindRun& first = *runs.front();
            EXPECT_EQ(run.surface.text, first.surface.text) << "counters and result line";
            EXPECT_EQ(run.surface.noteHistory.size(), first.surface.noteHistory.size());
            EXPECT_EQ(run.surface.noteCode, first.surface.noteCode);
            EXPECT_EQ(run.ports.soundLog.log, first.ports.soundLog.log) << "silenced the same way";
        }
        for (const I input : k.refuses) {
            KindRun run(k.kind);
            EXPECT_FALSE(run.engine->submit(run.by(input, true))) << AnswerInputName(input);
            EXPECT_EQ(run.engine->remaining(), 9);
            EXPECT_TRUE(run.answers.events.empty());
        }
    }
}

// A note in a pointing kind is judged as a press on the place it plays: an
// octave off is the wrong octave only where the picture has that key.
TEST(Submit, APitchInAPointingKindIsJudgedAsItsPress) {
    for (const int octaves : {-1, 1, 3}) {
        KindRun byPitch(DrillKind::NoteToKeyboard);
        KindRun byPlace(DrillKind::NoteToKeyboard);
        const int note = byPitch.hooks->pitchOf(byPitch.engine->currentItem()).noteNumber + 12 * octaves;
        ASSERT_TRUE(byPitch.engine->submit(Answer::Pitch(note)));
        ASSERT_TRUE(byPlace.engine->submit(Answer::Outline(byPlace.engine->currentPosition() + 7 * octaves)));
        EXPECT_EQ(byPitch.answers.events[0].verdict, byPlace.answers.events[0].verdict) << octaves;
        EXPECT_EQ(byPitch.surface.text[kResultLine], byPlace.surface.text[kResultLine]) << octaves;
    }
}

}  // namespace
}  // namespace tonalis
