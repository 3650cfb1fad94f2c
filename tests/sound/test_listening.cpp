#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "settings/Settings.h"
#include "sound/listen/GatedSoundBackend.h"
#include "sound/listen/ListenGate.h"
#include "sound/listen/NoteTracker.h"
#include "support/Fakes.h"
#include "sound/listen/PitchDetector.h"
#include "support/TestSignals.h"

namespace tonalis {
namespace {

using testing::MakeSignal;
using testing::Source;

std::vector<HeardNote> Listen(const std::vector<std::int16_t>& samples, int sensitivity = 5) {
    PitchDetector detector;
    NoteTracker tracker(sensitivity);
    std::vector<PitchFrame> frames;
    std::vector<HeardNote> heard;
    // In capture-sized pieces, as the device hands them over.
    for (std::size_t at = 0; at < samples.size(); at += 512) {
        frames.clear();
        const std::size_t n = std::min<std::size_t>(512, samples.size() - at);
        detector.feed(std::span(samples).subspan(at, n), frames);
        for (const PitchFrame& f : frames)
            if (auto h = tracker.push(f)) heard.push_back(*h);
    }
    return heard;
}

std::string NoteName(int n) {
    static const char* kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return std::string(kNames[n % 12]) + std::to_string(n / 12 - 1);
}

class EveryNote : public ::testing::TestWithParam<Source> {};

// Each note of the source's range, on its own after silence: exactly one
// answer, of the note's own semitone.
TEST_P(EveryNote, AnswersOnceWithItsSemitone) {
    const Source source = GetParam();
    std::vector<std::string> wrong;
    for (const int note : testing::SourceNotes(source)) {
        const auto signal = MakeSignal(source, note);
        if (!signal) GTEST_SKIP() << "no General MIDI soundfont installed";
        const auto heard = Listen(signal->samples);
        std::string got;
        for (const auto& h : heard) got += " " + NoteName(h.noteNumber);
        if (heard.size() != 1 || heard[0].noteNumber != note) wrong.push_back(NoteName(note) + ":" + (got.empty() ? " nothing" : got));
    }
    EXPECT_TRUE(wrong.empty()) << testing::SourceName(source) << "\n" << ::testing::PrintToString(wrong);
}

INSTANTIATE_TEST_SUITE_P(Sources, EveryNote,
                         ::testing::Values(Source::Piano, Source::Guitar, Source::Bass, Source::Flute, Source::Plucked,
                                           Source::Voice),
                         [](const auto& p) {
                             std::string n = testing::SourceName(p.param);
                             n.erase(std::remove(n.begin(), n.end(), ' '), n.end());
                             return n;
                         });

// Noise at full loudness and silence, at every sensitivity: never a note.
TEST(Listening, NoiseAndSilenceNeverAnswer) {
    for (const Source source : {Source::WhiteNoise, Source::PinkNoise, Source::Silence})
        for (int sensitivity = 1; sensitivity <= 10; ++sensitivity) {
            const auto signal = MakeSignal(source, 0, 3000, 150, -6);
            EXPECT_TRUE(Listen(signal->samples, sensitivity).empty())
                << testing::SourceName(source) << " at sensitivity " << sensitivity;
        }
}

// A note held for three seconds answers once; each note of a line played
// with no gap answers once, the same note again too.
TEST(Listening, OneAnswerPerOnset) {
    const auto held = MakeSignal(Source::Flute, 72, 3000);
    if (!held) GTEST_SKIP() << "no General MIDI soundfont installed";
    EXPECT_EQ(Listen(held->samples).size(), 1u);

    struct Case {
        Source source;
        int first, second;
        int gapMs;  // from the first onset to the second
    };
    for (const Case c : {Case{Source::Guitar, 52, 52, 700}, Case{Source::Guitar, 45, 47, 400},
                         Case{Source::Piano, 60, 64, 500}, Case{Source::Plucked, 40, 40, 800},
                         Case{Source::Voice, 57, 60, 700}}) {
        // The first note is let go just before the second, whose attack meets
        // its release.
        auto a = MakeSignal(c.source, c.first, c.gapMs - 20);
        const auto b = MakeSignal(c.source, c.second, 800, 0);
        testing::MixInto(a->samples, b->samples, static_cast<std::size_t>(a->onsetSample + c.gapMs * 441 / 10));
        const auto heard = Listen(a->samples);
        ASSERT_EQ(heard.size(), 2u) << testing::SourceName(c.source) << " " << c.first << " then " << c.second;
        EXPECT_EQ(heard[0].noteNumber, c.first);
        EXPECT_EQ(heard[1].noteNumber, c.second);
    }
}

// The sensitivity sets how loud a note must be: one that peaks at 40 dB
// below full scale is not heard at 1 to 4 and is heard from 7 up.
TEST(Listening, SensitivitySetsTheLevelNeeded) {
    const auto quiet = MakeSignal(Source::Voice, 57, 800, 150, -40);
    for (int sensitivity = 1; sensitivity <= 10; ++sensitivity) {
        const auto heard = Listen(quiet->samples, sensitivity).size();
        if (sensitivity <= 4) {
            EXPECT_EQ(heard, 0u) << sensitivity;
        } else if (sensitivity >= 7) {
            EXPECT_EQ(heard, 1u) << sensitivity;
        }
    }
    EXPECT_EQ(NoteTracker(0).sensitivity(), 1);
    EXPECT_EQ(NoteTracker(11).sensitivity(), 10);
}

// The onset is never later than the note's start: an onset that came before
// an item must be seen as before it.
TEST(Listening, OnsetIsTakenAtOrBeforeTheAttack) {
    for (const Source source : {Source::Piano, Source::Guitar, Source::Voice, Source::Bass}) {
        const auto signal = MakeSignal(source, source == Source::Bass ? 28 : 60);
        if (!signal) GTEST_SKIP() << "no General MIDI soundfont installed";
        const auto heard = Listen(signal->samples);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_LE(heard[0].onsetSample, signal->onsetSample + 256) << testing::SourceName(source);
        EXPECT_GE(heard[0].onsetSample, signal->onsetSample - 2048) << testing::SourceName(source);
    }
}

TEST(Listening, NearestSemitone) {
    EXPECT_EQ(NearestNoteNumber(440.0), 69);
    EXPECT_EQ(NearestNoteNumber(41.2), 28);
    EXPECT_EQ(NearestNoteNumber(2093.0), 96);
    EXPECT_EQ(NearestNoteNumber(440.0 * std::pow(2.0, 0.49 / 12)), 69);
    EXPECT_EQ(NearestNoteNumber(440.0 * std::pow(2.0, 0.51 / 12)), 70);
}

// The gate in virtual time. Ticks are those of a note's onset and of the
// moment it was heard, 60 ms or more later.
class Gate : public ::testing::Test {
protected:
    Gate() {
        time.setTick(10000);
        gate.itemShown();
        time.advance(1000);
    }
    bool accepts(std::uint32_t onset, std::uint32_t heard) { return gate.accepts(onset, heard); }
    testing::FakeTime time;
    ListenGate gate{time};
};

TEST_F(Gate, TheProgramsOwnSoundAndThe150MsAfterItNeverAnswer) {
    gate.soundFor(375);  // an item's pitch from the piano file, at 11000
    EXPECT_TRUE(gate.selfSounding());
    EXPECT_FALSE(accepts(11100, 11170));  // during it
    EXPECT_FALSE(accepts(11500, 11570));  // in the 150 ms after it
    EXPECT_FALSE(accepts(10900, 11100));  // began before it, heard during it
    EXPECT_TRUE(accepts(11525, 11600));   // 150 ms after its end
    time.advance(525);
    EXPECT_FALSE(gate.selfSounding());
}

TEST_F(Gate, ASoundOfUnknownLengthHoldsTheGateUntilItEnds) {
    gate.soundStarted();  // a MIDI pitch at 11000
    gate.soundStarted();  // a bonk on top of it
    time.advance(2000);
    EXPECT_FALSE(accepts(12000, 12100));
    gate.soundEnded();
    EXPECT_FALSE(accepts(13000, 13070));  // one of the two still plays
    gate.soundEnded();
    gate.soundEnded();  // one end too many changes nothing
    EXPECT_FALSE(accepts(13100, 13170));
    EXPECT_TRUE(accepts(13150, 13220));
    EXPECT_FALSE(accepts(10950, 11050));  // heard while it played
}

TEST_F(Gate, AnOnsetBeforeTheItemNeverAnswersIt) {
    time.advance(1000);
    gate.itemShown();  // at 12000
    EXPECT_FALSE(accepts(11990, 12100));  // a digital piano's speaker after its key answered
    EXPECT_FALSE(accepts(12000 + ListenGate::kItemMarginMs - 1, 12100));
    EXPECT_TRUE(accepts(12000 + ListenGate::kItemMarginMs, 12100));
    gate.itemGone();
    EXPECT_FALSE(accepts(12500, 12600));
}

TEST_F(Gate, TicksWrapAround) {
    time.setTick(0xFFFFFF00u);
    gate.itemShown();
    gate.soundFor(300);  // ends at 0x2C past the wrap; the gate opens at 0xC2
    EXPECT_FALSE(accepts(0x00000010u, 0x00000050u));
    EXPECT_FALSE(accepts(0x000000C1u, 0x00000110u));
    EXPECT_TRUE(accepts(0x000000C2u, 0x00000110u));
}

// Every sound the program makes closes the gate for its length and 150 ms,
// and still reaches the device.
TEST_F(Gate, EverySoundOfTheProgramClosesIt) {
    struct Case {
        const char* what;
        std::function<void(SoundOps&, WavePlayer&)> play;
        std::uint32_t closedMs;  // from the call to the gate's opening
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"a MIDI pitch", [](SoundOps& o, WavePlayer&) { o.playPitchMidi(60); }, 1150, "midi 90 3c 55"},
        {"a MIDI bonk", [](SoundOps& o, WavePlayer&) { o.playBonk(Bonk::High); }, 300, "midi 99 4c 55"},
        {"a wave excerpt", [](SoundOps&, WavePlayer& w) { w.play(5600, 5975); }, 525, "wave play 5600 5975"},
        {"a fanfare", [](SoundOps& o, WavePlayer&) { o.playFanfare(10, 10); }, 5150, "fanfare /f.wav"},
    };
    for (const Case& c : cases) {
        testing::RecordingSound device;
        GatedSoundBackend gated(device, gate);
        Settings s;
        s.SoundType = 1;
        s.Sound[5] = "/f.wav";
        SoundOps ops(gated, s);
        auto wave = gated.newWavePlayer();
        wave->open("PIANO.WAV");
        const std::uint32_t now = time.tickCount();
        c.play(ops, *wave);
        EXPECT_FALSE(accepts(now + c.closedMs - 1, now + c.closedMs + 60)) << c.what;
        EXPECT_TRUE(accepts(now + c.closedMs, now + c.closedMs + 60)) << c.what;
        EXPECT_EQ(device.log.back(), c.logged) << c.what;
        time.advance(c.closedMs + 100);
        gate.itemShown();
        time.advance(100);
    }
}

}  // namespace
}  // namespace tonalis
