#pragma once

// The rules for the seven answer buttons: caption and font height.

#include <string>

namespace tonalis {

struct Settings;

// The two divisors of the answer-button font and the point sizes of the Note
// box and the result dialog, chosen by the dialog scaling.
struct DrillMetrics {
    int largeLetterDivisor = 0;
    int normalLetterDivisor = 0;
    int noteBoxPoints = 0;
    int resultMessagePoints = 0;
    int resultPercentPoints = 0;
};
inline constexpr DrillMetrics kEnlargedMetrics{8, 14, 50, 20, 12};
inline constexpr DrillMetrics kStandardMetrics{9, 16, 40, 16, 10};

// The enlarged set when the picture had to grow by 15 % across or 5 % down.
DrillMetrics MetricsForScale(double fx, double fy);

// Caption of answer button slot: the slot's label, with "&" in front when
// access keys are on. An "&" inside a label is shown as itself.
std::string AnswerCaption(int slot, const Settings& s, bool accessKeys);

// The answer slot whose label starts with the typed character (one byte, as
// labels are), regardless of letter case; -1 for none. When two labels start
// alike, the first button in order answers.
int AnswerSlotForTypedChar(unsigned char typed, const Settings& s);

// Point size of the Note box text: half size for anything but one character.
int NoteLetterPoints(const std::string& text, const DrillMetrics& m);

// Pixel height of the bold Arial answer font from the height of the button's
// default font.
int AnswerFontPixelHeight(int metricHeight, const DrillMetrics& m, const Settings& s);

}  // namespace tonalis
