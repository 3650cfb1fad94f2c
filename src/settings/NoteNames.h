#pragma once

// The three note-naming systems. Drills judge in "slot" space: answer button
// 1002 + k is slot k and answers with the code 'A' + k, whatever its label.

#include <array>
#include <string>

namespace tonalis {

struct Settings;

using AnswerCode = int;
inline constexpr AnswerCode kFlatBit = 0x100;
inline constexpr AnswerCode kSharpBit = 0x200;
// With a sharp or flat: the low byte is a label slot ('A' + slot), and the
// Note box shows the slot's label with the accidental; without it the low
// byte is the letter itself, as the key signatures give it.
inline constexpr AnswerCode kLabelSlotBit = 0x400;
inline constexpr AnswerCode kNoAnswer = 0x800;

enum class NoteNameStyle { Letters = 0, DoReMi = 1, Numbers = 2 };

struct LabelSet {
    NoteNameStyle style;
    int rotateIndex;  // NoteNameRotateIndex
    std::array<const char*, 7> labels;
};

// Letters, Do-Re-Mi and numbers, in NoteNameStyle order.
extern const std::array<LabelSet, 3> kLabelSets;
// The letters as German names them: the B natural is H. A preset of the
// letter system, judged as the letters are.
extern const LabelSet kGermanLetters;

// Slot <-> note letter. Only the letter system maps slot k to 'A' + k; every
// other value of the style starts the slots at C.
int LetterToSlot(char letter, int noteNameStyle);
char SlotToLetter(int slot, int noteNameStyle);

// What the Note box shows for an answer code.
std::string NoteBoxText(AnswerCode code, const Settings& s);

}  // namespace tonalis
