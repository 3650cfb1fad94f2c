/*
 * Checks what MIDI output a drill run causes, byte for byte. Most tests build a rig from a
 * settings callback, start it up, answer items through the engine and move the rig's clock by
 * hand, so an error pause takes no real time. What reaches the port gathers in rig.bytes as hex
 * text, one string per message, and is cleared between phases so each comparison covers one phase.
 * One table test decodes short messages without a rig.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "SystemRig.h"
#include "settings/Settings.h"
#include "sound/MidiOut.h"

namespace tonalis {
namespace {

using Strings = std::vector<std::string>;
using testing::SystemRig;

// The low four bits of the status give the channel even when the message is ignored: 0x3C has no
// status bit set, yet gives channel 12. A note-on with velocity 0 counts as a note-off.
TEST(MidiMessage, ShortMessagesAndWhatASynthesiserHears) {
    const struct {
        std::uint8_t status, d1, d2;
        MidiKind kind;
        int channel, data1, data2;
    } cases[] = {
        {0x90, 60, 85, MidiKind::NoteOn, 0, 60, 85},      {0x99, 76, 85, MidiKind::NoteOn, 9, 76, 85},
        {0x90, 60, 0xA5, MidiKind::NoteOn, 0, 60, 127},  // velocity 165: no MIDI data byte, heard as 127
        {0x90, 60, 0, MidiKind::NoteOff, 0, 60, 0},       {0x80, 60, 64, MidiKind::NoteOff, 0, 60, 64},
        {0xB0, 123, 0, MidiKind::Controller, 0, 123, 0},  {0xB9, 123, 0, MidiKind::Controller, 9, 123, 0},
        {0xC0, 24, 0, MidiKind::ProgramChange, 0, 24, 0}, {0xC9, 0, 0, MidiKind::ProgramChange, 9, 0, 0},
        {0xE0, 0, 64, MidiKind::Ignored, 0, 0, 64},       {0x3C, 1, 2, MidiKind::Ignored, 12, 1, 2},
    };
    for (const auto& c : cases) {
        const MidiMessage m = DecodeShortMessage(c.status, c.d1, c.d2);
        // The cast makes a failure print the status as a number; a uint8_t would stream as a
        // character.
        EXPECT_EQ(m.kind, c.kind) << int(c.status);
        EXPECT_EQ(m.channel, c.channel) << int(c.status);
        EXPECT_EQ(m.data1, c.data1) << int(c.status);
        EXPECT_EQ(m.data2, c.data2) << int(c.status);
    }
}

void MidiDrill(Settings& s) {
    s.PlaySounds = 1;
    s.SoundType = 1;
    s.DrillItems = "3";
    s.ErrorPause = "0:02";
}

TEST(MidiFlow, StartUpADrillAndExitSendExactlyTheseBytes) {
    SystemRig rig(MidiDrill);
    rig.startUp();
    EXPECT_EQ(rig.bytes, Strings{"c9 00 00"});
    rig.bytes.clear();

    rig.engine->initDialog();
    rig.engine->start(1);
    const Strings notes{rig.noteOn(0), rig.noteOn(1), rig.noteOn(2)};
    rig.answerRight();
    rig.answerWrong();  // an error pause of 2 s: 4 ticks of 490 ms
    // The first three ticks each sound a bonk; the fourth ends the pause and brings the third
    // item's note.
    rig.time.advance(4 * 490);
    rig.engine->stop();
    rig.engine->done();

    // All notes off (controller 123), then program 0, both on channel 0.
    const Strings reset{"b0 7b 00", "c0 00 00"};
    Strings expected{notes[0]};
    for (int i = 0; i < 2; ++i) expected.insert(expected.end(), reset.begin(), reset.end());  // answer, judging
    expected.push_back(notes[1]);
    for (int i = 0; i < 2; ++i) expected.insert(expected.end(), reset.begin(), reset.end());
    expected.insert(expected.end(), {"99 4c 55",                          // high bonk with the verdict
                                     "99 4d 55", "99 4c 55", "99 4d 55",  // 2N - 1 ticks, low first
                                     "b9 7b 00",                          // the pause ends
                                     notes[2]});
    expected.insert(expected.end(), reset.begin(), reset.end());  // Stop
    expected.insert(expected.end(), reset.begin(), reset.end());  // Done
    EXPECT_EQ(rig.bytes, expected);
    rig.bytes.clear();

    // Exit, then the application's own exit step: the second finds the
    // output closed.
    rig.sound.closeMidiOut();
    // Closing silences twice, with a change to program 24 (0x18) between.
    EXPECT_EQ(rig.bytes, (Strings{"b0 7b 00", "c0 18 00", "b0 7b 00", "c0 00 00"}));
    rig.sound.closeMidiOut();
    EXPECT_EQ(rig.bytes.size(), 4u);
    EXPECT_TRUE(rig.prompts.messages.empty());
}

TEST(MidiFlow, WithoutAnOutputTheSameRunIsSilentAndSaysNothing) {
    SystemRig rig(MidiDrill, /*portAvailable=*/false);
    rig.startUp();
    rig.engine->initDialog();
    rig.engine->start(1);
    rig.answerRight();
    rig.answerWrong();
    rig.time.advance(4 * 490);
    rig.answerRight();  // the last item: the run finishes with its result
    rig.engine->done();
    rig.sound.closeMidiOut();
    EXPECT_TRUE(rig.bytes.empty());
    EXPECT_TRUE(rig.prompts.messages.empty());
    ASSERT_EQ(rig.prompts.results.size(), 1u);
    // Two right of three is 66.67 percent, cut down and not rounded.
    EXPECT_EQ(rig.prompts.results[0].second, "Percent Correct: 66%");
}

// Velocity is 45 + 20 * volume: volume 4 gives 125 (7d), volume 6 gives 165 (a5).
TEST(MidiFlow, VelocityAndBonkNotesReachThePortAsComputed) {
    const struct {
        int volume, bonk;
        const char *note, *high, *low;
    } cases[] = {
        {0, 0, "90 41 2d", "99 4c 2d", "99 4d 2d"},
        {4, 1, "90 41 7d", "99 3f 7d", "99 40 7d"},
        {6, 0, "90 41 a5", "99 4c a5", "99 4d a5"},  // 165: cut to 8 bits, sent as is
    };
    for (const auto& c : cases) {
        SystemRig rig([&](Settings& s) {
            // Must come first, or it would set the item count back to 3.
            MidiDrill(s);
            s.DrillItems = "2";
            s.MidiVolume = c.volume;
            s.MidiBonk = c.bonk;
        });
        rig.startUp();
        rig.engine->start(1);  // F4 (65) first
        rig.answerWrong();
        // One tick adds just the low bonk after the verdict's high one; a second tick would add
        // another high bonk and break the match.
        rig.time.advance(490);
        Strings heard;
        // Keeps note-ons on whatever channel, and drops the start-up program change and the
        // resets, since bytes are not cleared here.
        for (const auto& b : rig.bytes)
            if (b.rfind("9", 0) == 0) heard.push_back(b);
        EXPECT_EQ(heard, (Strings{c.note, c.high, c.low})) << c.volume;
    }
}

}  // namespace
}  // namespace tonalis
