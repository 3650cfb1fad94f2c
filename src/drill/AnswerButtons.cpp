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

int AnswerFontPixelHeight(int metricHeight, const DrillMetrics& m, const Settings& s) {
    const int d = s.LargeLetters ? m.largeLetterDivisor : m.normalLetterDivisor;
    if (d <= 0) return metricHeight;
    int h = metricHeight * 16 / d;
    if (s.NoteNameStyle == 1) h = h * 3 / 4;
    return h;
}

}  // namespace tonalis
