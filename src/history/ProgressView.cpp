/*
 * Turns one drill's stored results into what a progress display needs. PeriodOf makes the filter
 * that LoadProgress hands to three queries, and the ProgressData it returns holds its own copies,
 * so later look-ups need no file. The formatting functions keep no state and work on plain values,
 * while HistoryCsv goes back to the file and walks every exported row.
 */
#include "history/ProgressView.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tonalis {

// The periods reach back from this moment in steps of 24 hours, not from midnight; All leaves the
// filter without a start.
Period PeriodOf(ProgressPeriod period, std::int64_t now) {
    switch (period) {
        case ProgressPeriod::Last7Days: return {IsoUtc(now - 7 * 86400)};
        case ProgressPeriod::Last30Days: return {IsoUtc(now - 30 * 86400)};
        case ProgressPeriod::All: return {};
    }
    return {};
}

// The pointer leads into items and holds only until that vector changes; null means the item has
// no statistics.
const ItemStat* ProgressData::statOf(const std::string& item) const {
    const auto it = std::find_if(items.begin(), items.end(), [&](const ItemStat& s) { return s.item == item; });
    return it == items.end() ? nullptr : &*it;
}

std::optional<ItemStat> ProgressData::combinedStat(const std::vector<std::string>& names) const {
    std::optional<ItemStat> out;
    double timedSum = 0;
    int timed = 0;
    for (const std::string& name : names) {
        const ItemStat* s = statOf(name);
        if (!s) continue;
        // Names without statistics are passed over, so the result carries the first name that was
        // found, not always the first asked for.
        if (!out) {
            out.emplace();
            out->item = name;
        }
        out->answers += s->answers;
        out->wrong += s->wrong;
        // The mean is over the answers that have a time; time-outs have none,
        // so each item's mean is weighted by its answers as the best guess.
        if (s->meanMs) {
            timedSum += *s->meanMs * s->answers;
            timed += s->answers;
        }
    }
    // Means of 1000 ms over 3 answers and 2000 ms over 1 give 1250. Without any timed item the
    // mean stays empty, which MeanTimeText shows as a dash.
    if (out && timed > 0) out->meanMs = timedSum / timed;
    return out;
}

ProgressData LoadProgress(HistoryDb& db, const std::string& drill, const Period& period) {
    return {db.runSeries(drill, period), db.itemStats(drill, period), db.confusions(drill, period, kConfusionsShown)};
}

Rgb ErrorRateColour(double rate) {
    // Stretches error rates from 0 to 0.5 over the whole scale. A rate of 0.125 gives t = 0.25,
    // halfway from green to yellow: (160, 210, 70).
    const double t = std::clamp(rate / 0.5, 0.0, 1.0);
    auto mix = [](int a, int b, double f) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * f)); };
    // Green (80, 200, 80) to yellow (240, 220, 60) to red (230, 60, 50).
    if (t < 0.5) return {mix(80, 240, t * 2), mix(200, 220, t * 2), mix(80, 60, t * 2)};
    // At t = 0.5 the factor is 0 and the colour plain yellow, where the first half also ends, so
    // there is no jump.
    return {mix(240, 230, (t - 0.5) * 2), mix(220, 60, (t - 0.5) * 2), mix(60, 50, (t - 0.5) * 2)};
}

std::string DecimalText(double value, int places, std::string_view decimalMark) {
    // Formatted apart from the C library's locale, which the toolkit sets
    // from the environment, so that the mark is the one asked for.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, places);
    // A number too long for the buffer is shown as 0.
    std::string text = ec == std::errc() ? std::string(buf, end) : std::string("0");
    // With no decimals asked for there is no point to replace.
    if (const auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, decimalMark);
    return text;
}

std::string MeanTimeText(std::optional<double> meanMs, std::string_view decimalMark) {
    if (!meanMs) return "-";
    return DecimalText(*meanMs / 1000.0, 1, decimalMark) + " s";
}

std::string ConfusionText(const Confusion& c) {
    return c.expected + " read as " + c.given + ": " + std::to_string(c.count) + (c.count == 1 ? " time" : " times");
}

double ChartCeiling(double largest, double minimum) {
    const double v = std::max(largest, minimum);
    // The logarithm below needs a number above zero; an empty chart gets a top of 1.
    if (v <= 0) return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(v)));
    // Takes the first step that is high enough: 37 has magnitude 10 and passes 10, 20 and 25 to
    // reach 50, while 21 stops at 25.
    for (const double step : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (step * magnitude >= v) return step * magnitude;
    return 10 * magnitude;
}

std::string HistoryCsv(HistoryDb& db) {
    std::string out =
        "run_id,started_at,student,drill,test_mode,outcome,seq,item,expected,given,correct,response_ms,input\r\n";
    // The fields must keep the order of the header row above. A missing student or given answer
    // becomes an empty field, so the columns stay in line.
    db.exportRows([&](const ExportRow& r) {
        out += std::to_string(r.runId) + ',' + CsvField(r.startedAt) + ',' + CsvField(r.student.value_or("")) + ',' +
               CsvField(r.drill) + ',' + (r.testMode ? "1" : "0") + ',' + CsvField(r.outcome) + ',' +
               std::to_string(r.seq) + ',' + CsvField(r.answer.item) + ',' + CsvField(r.answer.expected) + ',' +
               CsvField(r.answer.given.value_or("")) + ',' + (r.answer.correct ? "1" : "0") + ',' +
               std::to_string(r.answer.responseMs) + ',' + CsvField(r.answer.input) + "\r\n";
    });
    return out;
}

}  // namespace tonalis
