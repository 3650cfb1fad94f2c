#pragma once

// The fixed tables of the score dialogs: which drill each row or page shows
// and which controls carry its texts.

#include <array>
#include <string_view>
#include <vector>

#include "drill/DrillTypes.h"
#include "settings/Translate.h"

namespace tonalis {

struct StatisticsRow {
    std::string_view label;
    DrillKind kind;
    int percentId;
    int timeId;
    int labelX;
    int labelWidth;
};

// The Individual Score Statistics dialog's twelve rows, top to bottom (the
// order is not DrillKind order), from the kinds' rows: one for each record
// of the score file.
const std::vector<StatisticsRow>& StatisticsRows();

inline constexpr int kNameEntryDialogId = 230;
inline constexpr int kStatisticsDialogId = 232;
inline constexpr int kTopTenDialogId = 233;
inline constexpr int kNameEntryEdit = 1097;
inline constexpr std::string_view kStatisticsCaption = TONALIS_TEXT("Layouts", "Individual Score Statistics");
inline constexpr std::string_view kTopTenSheetCaption = TONALIS_TEXT("Layouts", "Top Ten Scores");

struct TopTenPageRow {
    std::string_view caption;
    DrillKind kind;
};

// The Top Ten Scores sheet's pages, in tab order, from the kinds' rows: the
// twelve, then those of the kinds added at start-up.
std::vector<TopTenPageRow> TopTenPages();

// Row k of a top-ten page (1 to 10): its time and name fields.
constexpr int TopTenTimeId(int k) { return 1105 + k; }
constexpr int TopTenNameId(int k) { return 1115 + k; }

}  // namespace tonalis
