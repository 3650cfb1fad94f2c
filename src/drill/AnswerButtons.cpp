/*
 * Stateless rules that turn the settings and the dialog scale into button captions and font
 * heights, and a typed character back into a slot.
 */
#include "drill/AnswerButtons.h"

#include "settings/Settings.h"

namespace tonalis {

DrillMetrics MetricsForScale(double fx, double fy) {
    return fx >= 1.15 || fy >= 1.05 ? kEnlargedMetrics : kStandardMetrics;
}

std::string AnswerCaption(int slot, const Settings& s, bool accessKeys) {
    std::string label = s.Label[static_cast<std::size_t>(slot)];
    if (!accessKeys) return label;
    std::string caption = "&";
    for (char c : label) {
        caption += c;
        if (c == '&') caption += '&';
    }
    return caption;
}

namespace {
// Lower case of a Latin-1 character; labels are shown byte for byte as Latin-1.
unsigned char FoldCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // 0xD7 is the multiplication sign and has no lower case; the other characters of this range
    // do, 32 higher, so 0xC4 becomes 0xE4.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    return c;
}
}  // namespace

int AnswerSlotForTypedChar(unsigned char typed, const Settings& s) {
    const unsigned char folded = FoldCase(typed);
    for (int k = 0; k < 7; ++k) {
        const std::string& label = s.Label[static_cast<std::size_t>(k)];
        if (!label.empty() && FoldCase(static_cast<unsigned char>(label[0])) == folded) return k;
    }
    return -1;
}

int NoteLetterPoints(const std::string& text, const DrillMetrics& m) {
    return text.size() == 1 ? m.noteBoxPoints : m.noteBoxPoints / 2;
}

int AnswerFontPixelHeight(int metricHeight, const DrillMetrics& m, const Settings& s) {
    const int d = s.LargeLetters ? m.largeLetterDivisor : m.normalLetterDivisor;
    if (d <= 0) return metricHeight;
    // With a height of 20 and the standard divisors, normal letters give 20 * 16 / 16 = 20 and
    // large ones 20 * 16 / 9 = 35, which note name style 1 cuts to 26.
    int h = metricHeight * 16 / d;
    if (s.NoteNameStyle == 1) h = h * 3 / 4;
    return h;
}

}  // namespace tonalis
