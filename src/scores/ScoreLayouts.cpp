/*
 * Builds the templates of the three score dialogs as lists of controls with fixed positions. The
 * name entry is one literal, while the other two add their rows in a loop. Fields to be filled
 * later start empty and carry the ids under which ScoreCommands hands over their texts.
 */
#include "scores/ScoreLayouts.h"

#include "scores/ScoreTables.h"

namespace tonalis {

namespace {
constexpr const char* kScoreDialogFont = "MS Sans Serif";
}

DialogTemplate NameEntryDialogTemplate() {
    using K = ControlKind;
    return {kNameEntryDialogId,
            "",
            148,
            57,
            kScoreDialogFont,
            8,
            {
                {kStaticId, K::RightLabel, "Name:", 2, 12, 30, 8},
                {kNameEntryEdit, K::Edit, "", 36, 10, 104, 12},
                {kScoreOkButton, K::DefaultPushButton, "OK", 104, 34, 36, 14},
            }};
}

DialogTemplate StatisticsDialogTemplate() {
    using K = ControlKind;
    DialogTemplate d{kStatisticsDialogId, std::string(kStatisticsCaption), 226, 199, kScoreDialogFont, 8, {}};
    d.controls = {
        {kStaticId, K::Label, "Best Score\n (by percent)", 72, 8, 46, 18},
        {kStaticId, K::Label, "Best Time\n(for 100% score)", 120, 8, 58, 18},
    };
    // Rows start under the two-line headings, which end at 26, and lie 14 units apart: the third
    // is at 56.
    int y = 28;
    for (const StatisticsRow& row : StatisticsRows()) {
        d.controls.push_back({kStaticId, K::RightLabel, std::string(row.label), row.labelX, y, row.labelWidth, 10});
        // Centred in 32 units at 80, the percent stands under its heading, whose middle is at 95;
        // the time column is set likewise.
        d.controls.push_back({row.percentId, K::Label, "", 80, y, 32, 10});
        d.controls.push_back({row.timeId, K::Label, "", 134, y, 32, 10});
        y += 14;
    }
    d.controls.push_back({kScoreOkButton, K::DefaultPushButton, "OK", 182, 178, 36, 14});
    return d;
}

DialogTemplate TopTenPageTemplate() {
    using K = ControlKind;
    DialogTemplate d{kTopTenDialogId, "", 208, 167, kScoreDialogFont, 8, {}};
    d.controls = {
        {kStaticId, K::Label, "Time", 20, 8, 40, 10},
        {kStaticId, K::Label, "Name", 70, 8, 130, 10},
    };
    for (int k = 1; k <= 10; ++k) {
        // Rank 1 is at 20 and rank 10 at 146, ending at 156 within the page's 167.
        const int y = 20 + 14 * (k - 1);
        d.controls.push_back({kStaticId, K::RightLabel, std::to_string(k) + ".", 4, y, 12, 10});
        d.controls.push_back({TopTenTimeId(k), K::Label, "", 20, y, 40, 10});
        d.controls.push_back({TopTenNameId(k), K::Label, "", 70, y, 130, 10});
    }
    return d;
}

}  // namespace tonalis
