#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "settings/Settings.h"
#include "sound/listen/EchoCanceller.h"
#include "sound/listen/GatedSoundBackend.h"
#include "sound/listen/ListenGate.h"
#include "sound/listen/Listener.h"
#include "sound/listen/NoteTracker.h"
#include "sound/listen/PitchDetector.h"
#include "support/Fakes.h"
#include "support/ListeningRun.h"
#include "support/TestSignals.h"

namespace tonalis {
namespace {

using testing::MakeSignal;
using testing::Source;

// The capture through the canceller in capture-sized buffers, as the
// listener feeds it.
std::vector<std::int16_t> Cancel(EchoCanceller& canceller, const std::vector<std::int16_t>& capture,
                                 const std::vector<std::int16_t>& played) {
    std::vector<std::int16_t> cleaned;
    for (std::size_t at = 0; at < capture.size(); at += 512) {
        const std::size_t n = std::min<std::size_t>(512, capture.size() - at);
        canceller.process(std::span(capture).subspan(at, n), std::span(played).subspan(at, n), cleaned);
    }
    return cleaned;
}

// The mean power of v[from, to), less another signal if given, in dB.
double PowerDb(const std::vector<std::int16_t>& v, std::size_t from, std::size_t to,
               const std::vector<std::int16_t>* less = nullptr) {
    double e = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double x = v[i] - (less ? (*less)[i] : 0);
        e += x * x;
    }
    return 10 * std::log10(e / static_cast<double>(to - from) + 1e-9);
}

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
        if (heard.size() != 1 || heard[0].noteNumber != note)
            wrong.push_back(NoteName(note) + ":" + (got.empty() ? " nothing" : got));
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
    for (const Case c :
         {Case{Source::Guitar, 52, 52, 700}, Case{Source::Guitar, 45, 47, 400}, Case{Source::Piano, 60, 64, 500},
          Case{Source::Plucked, 40, 40, 800}, Case{Source::Voice, 57, 60, 700}}) {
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
    gate.itemShown();                     // at 12000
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

// A plucked string's attack as the tracker sees it: rough frames first,
// some read an octave off. Each case runs after silence and must answer
// once, with its semitone, at the frame given (-1: never).
TEST(Listening, RoughAttackFramesStartTheHoldButNeverAnswer) {
    struct Run {
        double note;
        double aperiodicity;
        double shorterDip;
        int frames;
        double octaveUpDb = 0;  // the partials a note an octave higher lacks
        double twelfthUpDb = 0;
        double twelfthUpperUpDb = 0;
    };
    struct Case {
        const char* what;
        std::vector<Run> runs;
        int note;
        int answerFrame;
        double floorDb = -120;  // the room before the note
    };
    const Case cases[] = {
        // The first sure frame answers: the rough ones before it held.
        {"rough then sure", {{45, 0.4, 2, 5}, {45, 0.1, 2, 10}}, 45, 5},
        // A bass's attack, whose body shows an octave low for a few frames.
        {"octave low within", {{45, 0.4, 2, 5}, {33, 0.05, 0.3, 3}, {45, 0.1, 2, 10}}, 45, 8},
        // The same frames whose partials show only the note's own: they
        // count as the note and answer.
        {"octave low, body's partials", {{45, 0.4, 2, 5}, {33, 0.05, 0.3, 3, -25}, {45, 0.1, 2, 10}}, 45, 5},
        // A bass's body a twelfth low for longer than any run set aside.
        {"twelfth low, body's partials", {{55, 0.4, 2, 5}, {36, 0.15, 0.5, 8, 14, -12, -25}, {55, 0.1, 2, 10}}, 55, 5},
        // A guitar's low string read an octave high while it is rough: the
        // long run under it is the note, its partials those of a low note.
        {"octave high while rough", {{57, 0.3, 2, 5}, {45, 0.08, 0.4, 8, -10}, {45, 0.05, 2, 10}}, 45, 9},
        // A piano's low string held as itself, then read at its third
        // partial for a while: the low frames after it stay the string.
        {"low note heard first", {{30, 0.15, 0.5, 3}, {49, 0.45, 2, 4}, {30, 0.15, 0.5, 20, 9, -12, -25}}, 30, 16},
        // The same in a room only 8 dB under the note, the string read at
        // its third partial from the start: the noise, not a body.
        {"low note in noise", {{48, 0.55, 2, 4}, {29, 0.2, 0.55, 20, 9, -10, -25}}, 29, 13, -28},
        {"rough alone", {{45, 0.4, 2, 20}}, 0, -1},
        // Below A2 a rough frame counts for nothing.
        {"rough below A2", {{40, 0.4, 2, 5}, {40, 0.1, 2, 10}}, 40, 9},
    };
    for (const Case& c : cases) {
        NoteTracker tracker;
        PitchFrame f;
        f.levelDb = f.hopLevelDb = c.floorDb;
        for (int i = 0; i < 20; ++i) {
            f.endSample += PitchDetector::kHopSamples;
            tracker.push(f);
        }
        std::vector<std::pair<int, int>> heard;  // frame, note
        int frame = 0;
        for (const Run& r : c.runs)
            for (int i = 0; i < r.frames; ++i, ++frame) {
                f.endSample += PitchDetector::kHopSamples;
                f.hz = 440 * std::pow(2, (r.note - 69) / 12);
                f.aperiodicity = r.aperiodicity;
                f.shorterDip = r.shorterDip;
                f.octaveUpDb = r.octaveUpDb;
                f.twelfthUpDb = r.twelfthUpDb;
                f.twelfthUpperUpDb = r.twelfthUpperUpDb;
                f.levelDb = f.hopLevelDb = -20;
                if (auto h = tracker.push(f)) heard.emplace_back(frame, h->noteNumber);
            }
        if (c.answerFrame < 0) {
            EXPECT_TRUE(heard.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(heard.size(), 1u) << c.what;
        EXPECT_EQ(heard[0].second, c.note) << c.what;
        EXPECT_EQ(heard[0].first, c.answerFrame) << c.what;
    }
}

// Recorded instruments, over the registers each reaches, in a quiet room and
// under pink noise at -30 dBFS, at a low, the default and a high
// sensitivity: exactly one answer, of the note's own semitone.
TEST(RecordedNotes, AnswerOnceWithTheirSemitoneInQuietAndInNoise) {
    if (testing::RecordingsSoundFont().empty()) GTEST_SKIP() << "no soundfont of recorded instruments installed";
    struct Case {
        Source source;
        std::vector<int> notes;  // low, middle and high in its range
    };
    std::vector<Case> cases = {
        {Source::RecordedPiano, {36, 40, 43, 57, 64, 72, 79, 88}},
        {Source::RecordedGuitar, {40, 45, 47, 52, 59, 67, 76}},
        {Source::RecordedBass, {31, 36, 43, 50, 55}},
        {Source::RecordedAcousticBass, {30, 40, 45, 49, 50, 55, 57, 60}},
    };
    // Another maker's piano and guitar, where their patches are installed.
    if (testing::PatchesInstalled()) {
        cases.push_back({Source::PatchPiano, {33, 40, 57, 64, 72, 79, 88}});
        cases.push_back({Source::PatchGuitar, {40, 45, 52, 59, 67, 76}});
    }
    std::vector<std::string> wrong;
    for (const Case& c : cases)
        for (const int note : c.notes)
            for (const double noiseDb : {-200.0, -30.0})
                for (const int sensitivity : {3, 5, 9}) {
                    auto signal = MakeSignal(c.source, note, 800, 600);
                    ASSERT_TRUE(signal);
                    if (noiseDb > -150) testing::AddPinkNoise(signal->samples, noiseDb, static_cast<unsigned>(note));
                    const auto heard = Listen(signal->samples, sensitivity);
                    if (heard.size() == 1 && heard[0].noteNumber == note) continue;
                    std::string got;
                    for (const auto& h : heard) got += " " + NoteName(h.noteNumber);
                    wrong.push_back(std::string(testing::SourceName(c.source)) + " " + NoteName(note) + " noise " +
                                    std::to_string(static_cast<int>(noiseDb)) + " sensitivity " +
                                    std::to_string(sensitivity) + ":" + (got.empty() ? " nothing" : got));
                }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

// Noise that starts out of silence, at any level and sensitivity, never
// answers, however it rises and falls.
TEST(Listening, NoiseAloneNeverAnswersAtAnySensitivity) {
    for (const double noiseDb : {-60.0, -30.0, -10.0})
        for (int sensitivity = NoteTracker::kMinSensitivity; sensitivity <= NoteTracker::kMaxSensitivity;
             ++sensitivity) {
            auto signal = MakeSignal(Source::Silence, 0, 4000);
            std::vector<std::int16_t> noise(signal->samples.size() - 44100, 0);
            testing::AddPinkNoise(noise, noiseDb, static_cast<unsigned>(sensitivity));
            // Half of it swelling by 12 dB and back, as a passing car.
            const double half = static_cast<double>(noise.size() / 2);
            for (std::size_t i = 0; i < noise.size() / 2; ++i)
                noise[i] = static_cast<std::int16_t>(std::clamp(
                    noise[i] * (1.0 + 3.0 * std::sin(3.14159265 * static_cast<double>(i) / half)), -32768.0, 32767.0));
            testing::MixInto(signal->samples, noise, 44100);
            EXPECT_TRUE(Listen(signal->samples, sensitivity).empty())
                << noiseDb << " dB at sensitivity " << sensitivity;
        }
}

// The noise floor is followed as the room changes, and an onset is dated
// from the note's attack, not from the start of the noise under it.
TEST(Listening, TheFloorFollowsTheRoomAndOnsetsAreDatedFromTheNote) {
    if (testing::RecordingsSoundFont().empty()) GTEST_SKIP() << "no soundfont of recorded instruments installed";
    auto signal = MakeSignal(Source::RecordedPiano, 64, 800, 2500);
    testing::AddPinkNoise(signal->samples, -30);
    PitchDetector detector;
    NoteTracker tracker;
    std::vector<PitchFrame> frames;
    detector.feed(std::span(signal->samples).subspan(0, static_cast<std::size_t>(signal->onsetSample)), frames);
    for (const PitchFrame& f : frames) EXPECT_FALSE(tracker.push(f));
    EXPECT_NEAR(tracker.floorDb(), -30, 3);
    const auto heard = Listen(signal->samples);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_LE(heard[0].onsetSample, signal->onsetSample + 256);
    EXPECT_GE(heard[0].onsetSample, signal->onsetSample - 1024);
}

// Treble Clef items end to end over pink noise at -30 dBFS, at the default
// settings and with no measurement of the room: nearly all answered right,
// none twice, none wrong.
TEST(ItemsEndToEnd, TrebleClefInANoisyRoom) {
    if (testing::RecordingsSoundFont().empty()) GTEST_SKIP() << "no soundfont of recorded instruments installed";
    testing::RunOptions o;
    o.noiseDb = -30;
    const auto r = testing::RunItems(testing::TrebleClefNotes(), o);
    ASSERT_EQ(r.items, 17);
    EXPECT_GE(r.right * 100, r.items * 95) << r.right << " of " << r.items;
    EXPECT_EQ(r.twice, 0);
    EXPECT_EQ(r.wrong, 0);
}

// The program sounds each item's pitch through the speakers, heard back at
// -10 dB and 20 ms late, and the student plays 200 ms after the item: with
// the synthesiser's output in the canceller, or with headphones, the note
// answers; with an external synthesiser the gate holds it back.
TEST(ItemsEndToEnd, AnsweringWhileTheProgramSounds) {
    if (testing::RecordingsSoundFont().empty() || testing::TestSoundFont().empty())
        GTEST_SKIP() << "no soundfonts installed";
    struct Case {
        const char* what;
        bool known, headphones;
        double noiseDb;
        int leastRightPercent, mostRightPercent;
    };
    for (const Case c :
         {Case{"the built-in synthesiser", true, false, -200, 100, 100},
          // In the noise a pitch the filter has not met yet may still come
          // through on one item of a run.
          Case{"the built-in synthesiser in a noisy room", true, false, -30, 94, 100},
          Case{"headphones", false, true, -200, 100, 100}, Case{"an external synthesiser", false, false, -200, 0, 0}}) {
        testing::RunOptions o;
        o.source = Source::RecordedPiano;
        o.programSounds = true;
        o.answerAfterMs = 200;
        o.synthOutputKnown = c.known;
        o.headphones = c.headphones;
        o.noiseDb = c.noiseDb;
        if (c.headphones) o.echoDb = -200;  // nothing comes back
        const auto r = testing::RunItems(testing::TrebleClefNotes(), o);
        EXPECT_GE(r.right * 100, r.items * c.leastRightPercent) << c.what << ": " << r.right << " of " << r.items;
        EXPECT_LE(r.right * 100, r.items * c.mostRightPercent) << c.what << ": " << r.right << " of " << r.items;
    }
}

// The canceller on the synthesiser's rendered output, mixed into the capture
// at -10 dB with 20 ms of delay: once it has learnt the path, far less of
// it is left.
TEST(EchoCanceller, TakesTheProgramsOwnSoundOutOfTheCapture) {
    std::vector<std::int16_t> played;
    for (const int note : {60, 64, 67, 72, 65, 69, 62, 71, 60, 64, 67, 72, 65, 69, 62, 71}) {
        const auto s = MakeSignal(Source::Piano, note, 500, 0, -12);
        if (!s) GTEST_SKIP() << "no General MIDI soundfont installed";
        played.insert(played.end(), s->samples.begin(), s->samples.end());
    }
    std::vector<std::int16_t> capture(played.size(), 0);
    const std::size_t delay = 882;  // 20 ms
    std::vector<std::int16_t> late(played.begin(), played.end() - static_cast<std::ptrdiff_t>(delay));
    testing::MixInto(capture, late, delay, std::pow(10.0, -10 / 20.0));
    testing::AddPinkNoise(capture, -70);

    EchoCanceller canceller;
    const std::vector<std::int16_t> cleaned = Cancel(canceller, capture, played);
    ASSERT_GE(cleaned.size() + canceller.pending(), capture.size());
    ASSERT_LT(canceller.pending(), static_cast<std::size_t>(EchoCanceller::kFrameSamples));
    // The last two seconds: before and after.
    const std::size_t from = cleaned.size() - 2 * 44100;
    EXPECT_LT(PowerDb(cleaned, from, cleaned.size()), PowerDb(capture, from, cleaned.size()) - 15);
}

// The student plays each of the program's notes along with it for two
// seconds: the filter must not learn the student's note as echo. During the
// double talk the note passes with little of the echo left on it, and
// afterwards the echo is still cancelled.
TEST(EchoCanceller, LearnsNothingFromTheStudentPlayingOverIt) {
    if (testing::RecordingsSoundFont().empty() || testing::TestSoundFont().empty())
        GTEST_SKIP() << "no soundfonts installed";
    const int notes[] = {60, 64, 67, 72, 65, 69, 62, 71, 60, 64, 67, 72, 65, 69, 62, 71, 60, 64, 67, 72};
    std::vector<std::int16_t> played;
    for (const int note : notes) {
        const auto s = MakeSignal(Source::Piano, note, 500, 0, -12);
        played.insert(played.end(), s->samples.begin(), s->samples.end());
    }
    std::vector<std::int16_t> echo(played.size(), 0), student(played.size(), 0);
    const std::size_t delay = 882;  // 20 ms
    testing::MixInto(echo, std::vector<std::int16_t>(played.begin(), played.end() - static_cast<std::ptrdiff_t>(delay)),
                     delay, std::pow(10.0, -10 / 20.0));
    // From 6 s to 8 s, each note 100 ms after the program's.
    for (std::size_t k = 12; k < 16; ++k)
        testing::MixInto(student, MakeSignal(Source::RecordedPiano, notes[k], 350, 0, -12)->samples, k * 22050 + 4410);
    std::vector<std::int16_t> capture = echo;
    testing::MixInto(capture, student, 0);
    testing::AddPinkNoise(capture, -70);

    EchoCanceller canceller;
    const std::vector<std::int16_t> cleaned = Cancel(canceller, capture, played);
    EXPECT_GT(canceller.doubleTalkFrames(), 0);
    const std::size_t talkFrom = 6 * 44100, talkTo = 8 * 44100;
    EXPECT_LT(PowerDb(cleaned, talkFrom, talkTo, &student), PowerDb(student, talkFrom, talkTo) - 10);
    EXPECT_LT(PowerDb(cleaned, talkTo, cleaned.size()), PowerDb(echo, talkTo, cleaned.size()) - 15);
}

// "Measure the room" in the listener: three seconds of the room, its floor
// told once with the meter; the floor is tracked meanwhile too.
TEST(Listening, MeasuringTheRoomTellsItsFloorOnce) {
    testing::FakeTime time;
    Listener listener(time, 5);
    std::vector<std::int16_t> room(4 * 44100, 0);
    testing::AddPinkNoise(room, -48);
    listener.measureRoom();
    std::optional<double> found;
    int told = 0;
    for (std::size_t at = 0; at < room.size(); at += 512) {
        listener.hear(std::span(room).subspan(at, std::min<std::size_t>(512, room.size() - at)));
        const MeterReading m = listener.meter();
        if (m.roomFloorDb) {
            ++told;
            found = m.roomFloorDb;
            EXPECT_GE(at + 512, static_cast<std::size_t>(Listener::kRoomSamples));
        }
    }
    EXPECT_EQ(told, 1);
    ASSERT_TRUE(found);
    EXPECT_NEAR(*found, -48, 3);
    EXPECT_NEAR(listener.meter().floorDb, -48, 3);
}

// The gate for the program's own sound, by how it reaches the microphone:
// an item's MIDI pitch starts at 11000 and sounds for a second.
TEST_F(Gate, TheProgramsOwnSoundByHowItReachesTheMicrophone) {
    struct Case {
        EchoHandling echo;
        bool at100, at200, afterEnd;  // onsets 100 and 200 ms into it, and 150 ms after its end
    };
    for (const Case c :
         {Case{EchoHandling::Gated, false, false, true}, Case{EchoHandling::Cancelled, false, true, true},
          Case{EchoHandling::Headphones, true, true, true}}) {
        ListenGate g(time);
        g.setEcho(c.echo);
        g.itemShownAt(10000);
        const std::uint32_t start = time.tickCount();
        g.soundFor(GatedSoundBackend::kMidiNoteMs);
        g.soundStarted();  // a sound of unknown length on top, ended at once
        g.soundEnded();
        const auto name = static_cast<int>(c.echo);
        EXPECT_EQ(g.accepts(start + 100, start + 160), c.at100) << name;
        EXPECT_EQ(g.accepts(start + 200, start + 260), c.at200) << name;
        EXPECT_EQ(g.accepts(start + 1150, start + 1210), c.afterEnd) << name;
        // An onset before the item never answers it, whatever the sound.
        EXPECT_FALSE(g.accepts(9990, start + 260)) << name;
    }
}

}  // namespace
}  // namespace tonalis
