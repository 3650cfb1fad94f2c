/*
 * Pins down how setting texts become numbers, how derived settings follow from the chosen ones,
 * and how note letters map to slots and labels. The settings tests fill a record, run
 * ApplyStartupSettings or ApplyDerivedSettings on it, and read the fields these change in place.
 * The flag of ApplyDerivedSettings is true after the options and false at start-up, and some rules
 * hold in only one of the two.
 */
#include <gtest/gtest.h>

#include "settings/NoteNames.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

TEST(ParseTimeText, ConvertsTimesAndCounts) {
    struct Case {
        const char* text;
        int seconds;
    } cases[] = {
        {"1:00", 60},  {"0:05", 5}, {"12:30", 750}, {"90", 90},    {"", 0},
        {"6:00", 360}, {"5", 5},    {"abc", 0},     {" 1:0x", 60}, {"-1:00", -60},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseTimeText(c.text), c.seconds) << '"' << c.text << '"';
}

TEST(ParseInteger, SkipsSpaceTakesOneSignStopsAtNonDigit) {
    EXPECT_EQ(ParseInteger("20"), 20);
    EXPECT_EQ(ParseInteger("  +7x"), 7);
    EXPECT_EQ(ParseInteger("-3"), -3);
    // The second minus is no digit, so parsing ends there with nothing read.
    EXPECT_EQ(ParseInteger("--3"), 0);
    EXPECT_EQ(ParseInteger("x3"), 0);
    // No overflow check: wraps rather than failing.
    EXPECT_EQ(ParseInteger("4294967297"), 1);
}

TEST(Settings, FreshRecordHasTheDefaultsAndDerivedValues) {
    Settings s;
    ApplyStartupSettings(s);
    EXPECT_EQ(s.DrillItemCount, 20);
    EXPECT_EQ(s.DrillTimeSeconds, 60);
    EXPECT_EQ(s.ErrorPauseSeconds, 0);
    EXPECT_EQ(s.FlashPauseSeconds, 0);
    EXPECT_EQ(s.MidiVelocity, 85);
    EXPECT_EQ(s.BonkNoteHigh, 76);
    EXPECT_EQ(s.BonkNoteLow, 77);
    EXPECT_EQ(s.TimeDrills, 1);
    EXPECT_EQ(s.ShowNoteName, 1);
    EXPECT_EQ(s.Score[0], "Keep Smiling!");
    EXPECT_EQ(s.Score[5], "PERFECT SCORE!");
    EXPECT_TRUE(s.PianoWaveName.empty());
}

TEST(Settings, AnErrorPauseTurnsTimingOffAndTheNoteNameOn) {
    Settings s;
    s.ErrorPause = "0:03";
    // The four switches start opposite to what is expected below, so a rule that did nothing would
    // fail.
    s.TimeDrills = 1;
    s.SetTimeLimit = 1;
    s.ShowTimeBar = 1;
    s.ShowNoteName = 0;
    ApplyStartupSettings(s);
    EXPECT_EQ(s.ErrorPauseSeconds, 3);
    EXPECT_EQ(s.TimeDrills, 0);
    EXPECT_EQ(s.SetTimeLimit, 0);
    EXPECT_EQ(s.ShowTimeBar, 0);
    EXPECT_EQ(s.ShowNoteName, 1);
}

TEST(Settings, UntimedDrillsLoseTheTimeBarOnlyAtStartUp) {
    Settings s;
    s.TimeDrills = 0;
    s.ShowTimeBar = 1;
    // The order matters: the call that keeps the bar goes first, since after the other one it
    // would already be 0.
    ApplyDerivedSettings(s, true);
    EXPECT_EQ(s.ShowTimeBar, 1);
    ApplyDerivedSettings(s, false);
    EXPECT_EQ(s.ShowTimeBar, 0);
}

TEST(Settings, TestModeAfterOptionsRunsTimedWithoutPauses) {
    Settings s;
    s.TestMode = 1;
    s.ErrorPause = "0:05";
    s.FlashPause = "0:02";
    s.AnswerPause = "0:03";
    s.SetTimeLimit = 1;
    s.TimeDrills = 0;
    ApplyDerivedSettings(s, true);
    // The texts are reset along with the seconds. An error pause still in force would call for
    // timing to be off, while test mode wants it on.
    EXPECT_EQ(s.ErrorPause, "0:00");
    EXPECT_EQ(s.FlashPause, "0:00");
    EXPECT_EQ(s.AnswerPause, "0:00");
    EXPECT_EQ(s.ErrorPauseSeconds, 0);
    EXPECT_EQ(s.TimeDrills, 1);
    EXPECT_EQ(s.SetTimeLimit, 0);

    // At start-up test mode is taken as stored.
    Settings t;
    t.TestMode = 1;
    t.ErrorPause = "0:05";
    ApplyStartupSettings(t);
    EXPECT_EQ(t.ErrorPauseSeconds, 5);
}

TEST(Settings, VelocityAndBonkNotesFollowTheirChoices) {
    for (int volume = 0; volume <= 4; ++volume) {
        Settings s;
        s.MidiVolume = volume;
        ApplyDerivedSettings(s, true);
        // Volumes 0 to 4 give 45, 65, 85, 105 and 125, all within MIDI's limit of 127.
        EXPECT_EQ(s.MidiVelocity, 45 + 20 * volume);
    }
    Settings low;
    low.MidiBonk = 1;
    ApplyStartupSettings(low);
    // High holds the smaller number in both pairs, 63 against 64 here and 76 against 77 by
    // default.
    EXPECT_EQ(low.BonkNoteHigh, 63);
    EXPECT_EQ(low.BonkNoteLow, 64);
    // The start-up form computes the velocity after the derived values.
    Settings loud;
    loud.MidiVolume = 4;
    ApplyDerivedSettings(loud, false);
    // Still the record's initial 85, although volume 4 calls for 45 + 20 * 4 = 125.
    EXPECT_EQ(loud.MidiVelocity, 85);
    ApplyStartupSettings(loud);
    EXPECT_EQ(loud.MidiVelocity, 125);
}

TEST(Settings, PlaySoundsLoadsTheInstrumentWaveNames) {
    Settings s;
    s.PlaySounds = 1;
    ApplyStartupSettings(s);
    EXPECT_EQ(s.PianoWaveName, "PIANO.WAV");
    EXPECT_EQ(s.GuitarWaveName, "GUITAR.WAV");
}

TEST(NoteNames, SlotsAndLettersInEachSystem) {
    // Letters: slot k is 'A' + k. Other systems start the slots at C.
    for (char letter = 'A'; letter <= 'G'; ++letter) {
        EXPECT_EQ(LetterToSlot(letter, 0), letter - 'A');
        for (int style : {0, 1, 2}) EXPECT_EQ(SlotToLetter(LetterToSlot(letter, style), style), letter);
    }
    // Styles 1 and 2 count C as 0 up to G as 4, then A as 5 and B as 6.
    EXPECT_EQ(LetterToSlot('C', 1), 0);
    EXPECT_EQ(LetterToSlot('B', 1), 6);
    EXPECT_EQ(LetterToSlot('A', 2), 5);
    EXPECT_EQ(SlotToLetter(0, 2), 'C');
    EXPECT_EQ(SlotToLetter(6, 1), 'B');
}

TEST(NoteNames, NoteBoxTextOfAnswerCodes) {
    Settings s;
    for (std::size_t k = 0; k < 7; ++k) s.Label[k] = kLabelSets[1].labels[k];
    s.Label[6] = "Si";
    EXPECT_EQ(NoteBoxText(kNoAnswer, s), "");
    // Without an accidental the letter is a slot and not a note name: 'A' is slot 0, "Do", and 'E'
    // is slot 4, "Sol". With an accidental but no kLabelSlotBit, the letter itself is shown, as in
    // "F#".
    EXPECT_EQ(NoteBoxText('A', s), "Do");
    EXPECT_EQ(NoteBoxText('E', s), "Sol");
    EXPECT_EQ(NoteBoxText('G', s), "Si");
    EXPECT_EQ(NoteBoxText('F' | kSharpBit, s), "F#");
    EXPECT_EQ(NoteBoxText('B' | kFlatBit, s), "Bb");
    // German names: the B slot is H, and its flat is B.
    for (std::size_t k = 0; k < 7; ++k) s.Label[k] = kGermanLetters.labels[k];
    // kLabelSlotBit makes an accidental use the slot's label: slot 1 is H, so its sharp is "H#".
    // Its flat is the exception, "B" and not "Hb".
    EXPECT_EQ(NoteBoxText('B' | kLabelSlotBit | kFlatBit, s), "B");
    EXPECT_EQ(NoteBoxText('B' | kLabelSlotBit | kSharpBit, s), "H#");
    EXPECT_EQ(NoteBoxText('E' | kLabelSlotBit | kFlatBit, s), "Eb");
}

}  // namespace
}  // namespace tonalis
