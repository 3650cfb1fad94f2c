// Pictures of the score dialogs: name entry, Individual Score Statistics and
// the Top Ten Scores sheet.

#include <QLineEdit>
#include <QTabWidget>

#include "../../tests/support/Fakes.h"
#include "Gallery.h"
#include "drill/TimeText.h"
#include "scores/ScoreTables.h"
#include "scores/ui/ScoreDialogWidgets.h"

namespace tonalis {

namespace {

// The statistics texts of a document with these best percents and times,
// indexed by DrillKind.
FieldTexts Statistics(const std::string& student, const std::array<int, kDrillKindCount>& percent,
                      const std::array<int, kDrillKindCount>& seconds) {
    // Texts are keyed by control id, as the dialog shows them; an empty student leaves the caption
    // without the dash.
    FieldTexts t{std::string(kStatisticsCaption), {}};
    if (!student.empty()) t.caption += " - " + student;
    for (const StatisticsRow& row : StatisticsRows()) {
        // The row's kind picks the array element, so the order of the rows does not matter: the
        // kind with value 7 gets 100 percent and 3615 seconds from the filled sample below.
        const auto k = static_cast<std::size_t>(row.kind);
        t.fields[row.percentId] = std::to_string(percent[k]);
        t.fields[row.timeId] = TimeText(seconds[k]);
    }
    return t;
}

}  // namespace

void ShootScoreDialogs(Gallery& g) {
    {
        testing::ScriptedPrompts prompts;
        NameEntryDialog name("Maria Lindqvist", prompts);
        name.show();
        g.save(name, QStringLiteral("name-entry"));
        name.edit()->clear();
        g.save(name, QStringLiteral("name-entry-empty"));
    }
    {
        // The empty braces zero both arrays, so each row shows 0 percent and the text for a zero
        // time.
        ScoreStatisticsDialog fresh(Statistics("", {}, {}));
        fresh.show();
        g.save(fresh, QStringLiteral("score-statistics-new"));
        // Times are nonzero just where the percent is 100, and run from under a minute to over an
        // hour.
        ScoreStatisticsDialog filled(Statistics("Maria Lindqvist",
                                                {100, 95, 88, 100, 72, 100, 64, 100, 90, 59, 100, 100},
                                                {42, 0, 0, 75, 0, 600, 0, 3615, 0, 0, 131, 58}));
        filled.show();
        g.save(filled, QStringLiteral("score-statistics-filled"));
    }
    {
        std::vector<FieldTexts> pages;
        const char* names[] = {"Maria Lindqvist", "Tom", "Lee & Kim", "Anonymous", ""};
        // Runs parallel to names, best time first, with a tie at 45 and a last entry one second
        // short of an hour.
        const int times[] = {38, 45, 45, 61, 3599};
        for (const TopTenPageRow& p : TopTenPages()) {
            FieldTexts page{std::string(p.caption), {}};
            const bool filled = p.kind == DrillKind::AltoClef || p.kind == DrillKind::KeySignature;
            for (int k = 1; k <= 10; ++k) {
                // Ranks count from 1 and the arrays from 0, so rank 3 reads times[2], 45, and "Lee
                // & Kim". Ranks 6 to 10 have no sample and must not index the arrays; they get a
                // zero time and an empty name.
                const bool row = filled && k <= 5;
                page.fields[TopTenTimeId(k)] = TimeText(row ? times[k - 1] : 0);
                page.fields[TopTenNameId(k)] = row ? names[k - 1] : "";
            }
            pages.push_back(page);
        }
        TopTenSheet sheet(pages);
        // Tabs are chosen by position, so the picture names hold only while TopTenPages keeps alto
        // clef fourth, an unfilled page first and key signature last.
        sheet.tabs()->setCurrentIndex(3);
        sheet.show();
        g.save(sheet, QStringLiteral("top-ten-alto-clef"));
        sheet.tabs()->setCurrentIndex(0);
        g.save(sheet, QStringLiteral("top-ten-empty"));
        sheet.tabs()->setCurrentIndex(sheet.tabs()->count() - 1);
        g.save(sheet, QStringLiteral("top-ten-key-signature"));
    }
}

}  // namespace tonalis
