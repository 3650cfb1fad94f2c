#pragma once

// What the Progress window shows, decided without a widget: the statistics
// of one drill over one period, the colour of an error rate, the texts of a
// mean time and of a confusion, the scale of a chart, and the CSV export.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drill/Ports.h"
#include "history/HistoryDb.h"
#include "settings/CsvField.h"

namespace tonalis {

enum class ProgressPeriod { Last7Days, Last30Days, All };
Period PeriodOf(ProgressPeriod period, std::int64_t now);

struct ProgressData {
    std::vector<RunPoint> runs;
    std::vector<ItemStat> items;
    std::vector<Confusion> confusions;
    const ItemStat* statOf(const std::string& item) const;
    // The statistics of several items taken together; nothing when none of
    // them was answered.
    std::optional<ItemStat> combinedStat(const std::vector<std::string>& items) const;
};

inline constexpr int kConfusionsShown = 10;
ProgressData LoadProgress(HistoryDb& db, const std::string& drill, const Period& period);

// Green at no errors, through yellow at a quarter, to red from a half on.
Rgb ErrorRateColour(double rate);
// A number with `places` decimals after the locale's decimal mark, never
// grouped: "1.4", "1,4".
std::string DecimalText(double value, int places, std::string_view decimalMark = ".");
// "1.4 s"; "-" when there is no time.
std::string MeanTimeText(std::optional<double> meanMs, std::string_view decimalMark = ".");
// "E4 read as F: 7 times".
std::string ConfusionText(const Confusion& c);

// The top of a chart's value axis: a round number at or above the largest
// value, at least minimum.
double ChartCeiling(double largest, double minimum);

// The whole history as CSV, one row per answer, under a header row.
std::string HistoryCsv(HistoryDb& db);

}  // namespace tonalis
