#pragma once

// A run of drill items answered through the microphone, end to end in audio
// time: items appear one after another, the student plays each item's note
// some time after it appeared, over room noise and, if asked, over the
// program's own sound of the item's pitch coming back from the speakers.
// The capture goes through the Listener and the ListenGate as in the program.

#include <vector>

#include "support/TestSignals.h"

namespace tonalis::testing {

struct RunOptions {
    Source source = Source::RecordedPiano;
    double noteDb = -12;    // the student's notes at their peak
    double noiseDb = -200;  // pink noise, RMS, under the whole run; -200: none
    int sensitivity = 5;
    int itemMs = 1500;        // from one item to the next
    int answerAfterMs = 300;  // from an item's appearing to the student's note
    // The program sounds each item's pitch as it appears, heard back by the
    // microphone at this gain and delay.
    bool programSounds = false;
    double echoDb = -10;
    int echoDelayMs = 20;
    // What the program knows of its own sound: the synthesiser's output is
    // given to the echo canceller; an external MIDI synthesiser's is not.
    bool synthOutputKnown = true;
    bool headphones = false;
};

struct RunResult {
    int items = 0;
    int right = 0;  // answered once, with the item's note
    int wrong = 0;  // an answer of another note
    int twice = 0;  // items answered more than once
    int unanswered = 0;
    std::vector<double> latencyMs;  // from the note's first sample to its answer
};

RunResult RunItems(const std::vector<int>& notes, const RunOptions& o);

// The natural notes from A3 to C6, the Treble Clef drill's full range.
std::vector<int> TrebleClefNotes();

}  // namespace tonalis::testing
