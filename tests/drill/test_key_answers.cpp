// A key of a MIDI keyboard as an answer: the mapping per answering mode and
// setting, and when the engine takes it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../support/Fakes.h"
#include "StripKind.h"
#include "drill/DrillEngine.h"
#include "drill/KeyAnswer.h"
#include "drills/KindTable.h"
#include "drills/clef/ClefDrill.h"
#include "resources/Strings.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

constexpr int kMiddleCNote = 60;

// The key of a letter in the octave above middle C.
int KeyOfLetter(char letter) {
    constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A .. G
    return kMiddleCNote + kSteps[letter - 'A'];
}

TEST(KeyAnswers, MappingPerModeAndSetting) {
    using KA = KeyAnswering;
    using V = Verdict;
    struct Case {
        const char* what;
        KA mode;
        int key;
        int sounding;
        AnswerCode expected;
        int style;
        bool exact;
        V verdict;
        std::optional<int> slot;
    };
    const AnswerCode c = 'C', e = 'E';
    const Case cases[] = {
        {"letter, any octave", KA::ByLetter, 72, kMiddleCNote, c, 0, false, V::Right, 2},
        {"letter, lowest key", KA::ByLetter, 0, kMiddleCNote, c, 0, false, V::Right, 2},
        {"other letter", KA::ByLetter, 62, kMiddleCNote, c, 0, false, V::Wrong, 3},
        {"black key", KA::ByLetter, 61, kMiddleCNote, c, 0, false, V::Wrong, std::nullopt},
        {"exact octave, own key", KA::ByLetter, 60, kMiddleCNote, c, 0, true, V::Right, 2},
        {"exact octave, an octave up", KA::ByLetter, 72, kMiddleCNote, c, 0, true, V::WrongOctave, 2},
        {"exact octave, other letter", KA::ByLetter, 64, kMiddleCNote, c, 0, true, V::Wrong, 4},
        // A guitar item written E4 sounds E3 (52): the key of E3 is the one.
        {"exact octave, sounding pitch", KA::ByLetter, 52, 52, e, 0, true, V::Right, 4},
        {"exact octave, written pitch", KA::ByLetter, 64, 52, e, 0, true, V::WrongOctave, 4},
        // Syllables and numbers start their slots at C: E is slot 2.
        {"syllables", KA::ByLetter, 64, 64, 'A' + 2, 1, false, V::Right, 2},
        {"numbers, wrong", KA::ByLetter, 65, 64, 'A' + 2, 2, false, V::Wrong, 3},
        {"pitch, own key", KA::ByPitch, 60, kMiddleCNote, c, 0, false, V::Right, std::nullopt},
        {"pitch, two octaves down", KA::ByPitch, 36, kMiddleCNote, c, 0, false, V::WrongOctave, std::nullopt},
        {"pitch, the exact octave changes nothing", KA::ByPitch, 72, kMiddleCNote, c, 0, true, V::WrongOctave,
         std::nullopt},
        {"pitch, neighbour", KA::ByPitch, 61, kMiddleCNote, c, 0, false, V::Wrong, std::nullopt},
        {"none", KA::None, 60, kMiddleCNote, c, 0, false, V::Wrong, std::nullopt},
    };
    for (const Case& k : cases) {
        const KeyAnswer a = JudgeKey(k.mode, k.key, k.sounding, k.expected, k.style, k.exact);
        EXPECT_EQ(a.verdict, k.verdict) << k.what;
        EXPECT_EQ(a.slot, k.slot) << k.what;
    }
}

TEST(KeyAnswers, EveryRowSaysHowAKeyAnswers) {
    using K = DrillKind;
    using KA = KeyAnswering;
    const std::pair<K, KA> rows[] = {
        {K::TrebleClef, KA::ByLetter},
        {K::BassClef, KA::ByLetter},
        {K::GrandStaff, KA::ByLetter},
        {K::AltoClef, KA::ByLetter},
        {K::TenorClef, KA::ByLetter},
        {K::KeyboardToNote, KA::ByLetter},
        {K::NoteToKeyboard, KA::ByPitch},
        {K::GuitarToNote, KA::ByLetter},
        {K::NoteToGuitar, KA::ByPitch},
        {K::BassGuitarToNote, KA::ByLetter},
        {K::NoteToBassGuitar, KA::ByPitch},
        // One key cannot tell F sharp from G flat.
        {K::KeySignature, KA::None},
    };
    for (const auto& [kind, answering] : rows) {
        const KindEntry* e = FindKind(kind);
        if (!e) continue;  // not built yet
        // Pointing kinds are judged by pitch, every other kind with buttons.
        const auto hooks = e->makeHooks();
        EXPECT_EQ(hooks->keyAnswering(), answering) << DrillKindName(kind);
        if (answering == KA::ByPitch) {
            EXPECT_NE(hooks->pointingControl(), 0) << DrillKindName(kind);
        } else if (answering == KA::ByLetter) {
            EXPECT_GT(hooks->answerButtonCount(), 0) << DrillKindName(kind);
        }
    }
}

// Every kind that takes keys, on its own hooks: the key of the item's
// sounding pitch is right, and the octave above counts as the kind says.
TEST(KeyAnswers, EveryKindTakesTheKeyOfItsSoundingPitch) {
    for (int k = 0; k < kDrillKindCount; ++k) {
        const auto kind = static_cast<DrillKind>(k);
        const KindEntry* e = FindKind(kind);
        if (!e) continue;
        const KeyAnswering answering = e->makeHooks()->keyAnswering();
        for (const bool exact : {false, true}) {
            testing::FakePorts ports;
            ports.s.DrillItems = "10";
            ports.s.MidiInput.ExactOctave = exact ? 1 : 0;
            ApplyStartupSettings(ports.s);
            const auto hooks = e->makeHooks();
            testing::RecordingSurface surface;
            DrillEngine engine(*hooks, ports.ctx, surface, ports.time);
            engine.initDialog();
            engine.start(11);
            const auto sounding = [&] { return hooks->pitchOf(engine.currentItem()).noteNumber; };
            if (answering == KeyAnswering::None) {
                EXPECT_FALSE(engine.submit(Answer::Pitch(sounding()))) << "a kind that takes no keys";
                EXPECT_EQ(engine.remaining(), 9);
                continue;
            }
            ASSERT_TRUE(engine.submit(Answer::Pitch(sounding()))) << DrillKindName(kind);
            ASSERT_TRUE(engine.submit(Answer::Pitch(sounding() + 12))) << DrillKindName(kind);
            const bool octaveCounts = exact || answering == KeyAnswering::ByPitch;
            EXPECT_EQ(engine.correct(), octaveCounts ? 1 : 2) << DrillKindName(kind) << (exact ? ", exact" : "");
        }
    }
}

// A clef drill in virtual time, with every port recorded.
struct ClefRig : testing::FakePorts {
    explicit ClefRig(const std::function<void(Settings&)>& configure = {}) : kind(TrebleClefTraits()) {
        s.DrillItems = "10";
        if (configure) configure(s);
        ApplyStartupSettings(s);
        engine = std::make_unique<DrillEngine>(kind, ctx, surface, time);
        time.setSink([this](int id) { engine->onTimer(id); });
        engine->initDialog();
    }
    int sounding() const { return kind.pitchOf(engine->currentItem()).noteNumber; }
    bool key(int note) { return engine->submit(Answer::Pitch(note)); }

    ClefDrill kind;
    testing::RecordingSurface surface;
    std::unique_ptr<DrillEngine> engine;
};

TEST(KeyAnswers, AKeyAnswersAsTheLetterButtonWould) {
    // The same run answered once by buttons and once by keys leaves the
    // same counters, Note box, focus, sound and result.
    const auto run = [](bool byKey) {
        ClefRig rig([](Settings& s) {
            s.DisableStop = 1;
            s.PlaySounds = 1;
            s.SoundType = 1;
        });
        rig.engine->start(7);
        for (int i = 0; i < 10; ++i) {
            const bool right = i % 3 != 0;
            const int slot = (rig.engine->expectedAnswer() - 'A' + (right ? 0 : 1)) % 7;
            if (!byKey)
                rig.engine->submit(Answer::Slot(slot));
            else
                EXPECT_TRUE(rig.key(right ? rig.sounding() + 12 : KeyOfLetter(SlotToLetter(slot, 0))));
        }
        return std::make_tuple(rig.engine->correct(), rig.engine->incorrect(), rig.surface.noteHistory.size(),
                               rig.surface.focus, rig.soundLog.log, rig.prompts.results.size());
    };
    const auto byButtons = run(false);
    const auto byKeys = run(true);
    EXPECT_EQ(byKeys, byButtons);
    EXPECT_EQ(std::get<0>(byKeys), 6);
    EXPECT_EQ(std::get<5>(byKeys), 1u) << "the result";
}

TEST(KeyAnswers, ABlackKeyIsAWrongAnswer) {
    ClefRig rig;
    rig.engine->start(4);
    const int focus = rig.surface.focus;
    // The black key beside the item's own: above it, or below E and B.
    const int pc = rig.sounding() % 12;
    EXPECT_TRUE(rig.key(pc == 4 || pc == 11 ? rig.sounding() - 1 : rig.sounding() + 1));
    EXPECT_EQ(rig.engine->incorrect(), 1);
    EXPECT_EQ(rig.surface.noteBack, kRed);
    EXPECT_EQ(rig.surface.focus, focus);
}

// Each input has its own "Exact octave": a note heard by the microphone an
// octave off is judged by the Microphone section's, a MIDI key by the
// MidiInput section's, the other input's setting counting for nothing.
TEST(KeyAnswers, EachSourceHasItsOwnExactOctave) {
    struct Case {
        int midiExact, micExact;
        AnswerInput source;
        int correct;
    } cases[] = {
        {0, 0, AnswerInput::Microphone, 1}, {1, 0, AnswerInput::Microphone, 1}, {0, 1, AnswerInput::Microphone, 0},
        {0, 1, AnswerInput::Midi, 1},       {1, 0, AnswerInput::Midi, 0},
    };
    for (const Case& c : cases) {
        ClefRig rig([&](Settings& s) {
            s.MidiInput.ExactOctave = c.midiExact;
            s.Microphone.ExactOctave = c.micExact;
        });
        rig.engine->start(5);
        EXPECT_TRUE(rig.engine->submit(Answer::Pitch(rig.sounding() - 12, c.source)));
        EXPECT_EQ(rig.engine->correct(), c.correct) << c.midiExact << c.micExact << int(c.source);
    }
}

// The gate learns when the item on display appeared.
TEST(KeyAnswers, TheEngineTellsWhenTheItemOnDisplayAppeared) {
    ClefRig rig;
    rig.time.advance(1234);
    rig.engine->start(5);
    const std::uint32_t first = rig.engine->itemShownTick();
    EXPECT_EQ(first, rig.time.tickCount());
    rig.time.advance(700);
    rig.key(rig.sounding());
    EXPECT_EQ(rig.engine->itemShownTick(), first + 700);
}

TEST(KeyAnswers, TakenOnlyWhileTheDrillWouldTakeAnAnswer) {
    ClefRig rig([](Settings& s) {
        s.TimeDrills = 0;
        s.ErrorPause = "0:01";
        s.FlashPause = "0:02";
    });
    EXPECT_FALSE(rig.key(60)) << "idle";
    rig.engine->start(3);
    const char wrong =
        NoteLetter(rig.engine->currentPosition()) == 'G' ? 'A' : NoteLetter(rig.engine->currentPosition()) + 1;
    EXPECT_TRUE(rig.key(KeyOfLetter(wrong)));
    ASSERT_EQ(rig.engine->state(), DrillState::ErrorPause);
    const int remaining = rig.engine->remaining();
    EXPECT_FALSE(rig.key(rig.sounding())) << "error pause";
    EXPECT_EQ(rig.engine->incorrect(), 1);
    rig.time.advance(980);
    ASSERT_EQ(rig.engine->state(), DrillState::Running);
    EXPECT_EQ(rig.engine->remaining(), remaining - 1);

    // The flash-card time-out judges the item and starts a pause: no key
    // answers the item it judged.
    rig.time.advance(2000);
    EXPECT_EQ(rig.engine->incorrect(), 2);
    ASSERT_EQ(rig.engine->state(), DrillState::ErrorPause);
    EXPECT_FALSE(rig.key(rig.sounding()));
    EXPECT_EQ(rig.engine->correct(), 0);

    rig.engine->stop();
    EXPECT_FALSE(rig.key(rig.sounding())) << "stopped";
}

TEST(KeyAnswers, ExactOctaveCountsTheWrongOctaveAsAnyWrongAnswer) {
    ClefRig rig([](Settings& s) {
        s.MidiInput.ExactOctave = 1;
        s.TimeDrills = 0;
        s.ErrorPause = "0:01";
        s.PlaySounds = 1;
        s.SoundType = 1;
    });
    rig.engine->start(5);
    rig.soundLog.log.clear();
    EXPECT_TRUE(rig.key(rig.sounding() + 12));
    EXPECT_EQ(rig.engine->incorrect(), 1);
    EXPECT_EQ(rig.surface.noteBack, kRed);
    EXPECT_EQ(rig.engine->state(), DrillState::ErrorPause);
    EXPECT_EQ(rig.soundLog.only("midi 99").size(), 1u) << "the high bonk";
    rig.time.advance(980);
    EXPECT_TRUE(rig.key(rig.sounding()));
    EXPECT_EQ(rig.engine->correct(), 1);
}

// Answered by pointing; a key is judged by the item's pitch.
using PointingRig = testing::StripRig;

TEST(KeyAnswers, PointingDrillsJudgeThePitchAndSayTheWrongOctave) {
    PointingRig rig;
    rig.engine->start(9);
    const int focus = rig.surface.focus;
    EXPECT_TRUE(rig.key(rig.sounding()));
    EXPECT_EQ(rig.line(), LoadString(kIdsCorrect));
    EXPECT_TRUE(rig.key(rig.sounding() - 12));
    EXPECT_EQ(rig.line(), LoadString(kIdsWrongOctave));
    EXPECT_TRUE(rig.key(rig.sounding() + 1));
    EXPECT_EQ(rig.line(), LoadString(kIdsIncorrect));
    EXPECT_EQ(rig.engine->correct(), 1);
    EXPECT_EQ(rig.engine->incorrect(), 2);
    EXPECT_EQ(rig.surface.focus, focus) << "a key moves no focus, as a press without the mouse";
}

TEST(KeyAnswers, PointingDrillsTakeNoKeyInAnErrorPauseOrOnceTheRunIsOver) {
    PointingRig rig([](Settings& s) {
        s.DrillItems = "10";
        s.TimeDrills = 0;
        s.ErrorPause = "0:01";
    });
    rig.engine->start(2);
    EXPECT_TRUE(rig.key(rig.sounding() + 2));
    EXPECT_EQ(rig.engine->state(), DrillState::ErrorPause);
    EXPECT_FALSE(rig.key(rig.sounding()));
    rig.time.advance(980);
    while (rig.engine->state() == DrillState::Running) EXPECT_TRUE(rig.key(rig.sounding()));
    EXPECT_FALSE(rig.engine->clickOpen());
    EXPECT_FALSE(rig.key(rig.sounding())) << "after the last item";
    EXPECT_EQ(rig.engine->correct(), 9);
    EXPECT_EQ(rig.prompts.results.size(), 1u);
}

}  // namespace
}  // namespace tonalis
