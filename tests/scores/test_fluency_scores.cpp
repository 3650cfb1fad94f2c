/*
 * Checks how fluency results are computed, ranked, stored and described. A run becomes a rate and
 * a percentage, the table finds its place among ten rows, and the rows go to a profile section
 * named after the drill and are read back from it. Each test builds its own table or in-memory
 * store, so their order does not matter. The one shared thing is the process's numeric locale,
 * which the locale test changes and puts back before it ends.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../support/Fakes.h"
#include "scores/FluencyScores.h"

namespace tonalis {
namespace {

using testing::MemoryProfileStore;

// The C library's numbers written with a decimal comma, as the toolkit sets
// them from a German or French environment. The locale is made here, from a
// definition of its numbers alone, so no installed locale is needed.
class CommaLocale {
public:
    CommaLocale() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tonalis-locale-XXXXXX").string();
        // mkdtemp fills in the X's inside the string's own buffer. On failure folder_ stays empty
        // and active_ false, so the destructor removes nothing and the test can skip.
        if (!mkdtemp(tmpl.data())) return;
        folder_ = tmpl;
        // The stream is a temporary, closed at the end of this statement, so the definition is
        // fully on disk before localedef reads it.
        std::ofstream(folder_ / "comma.src") << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\n"
                                                "grouping 3;3\nEND LC_NUMERIC\n";
        const std::string make = "localedef -c -i '" + (folder_ / "comma.src").string() + "' '" +
                                 (folder_ / "xx_COMMA").string() + "' >/dev/null 2>&1";
        // Its warnings of categories left undefined make a failing status; setlocale tells.
        [[maybe_unused]] const int status = std::system(make.c_str());
        ::setenv("LOCPATH", folder_.c_str(), 1);
        // LOCPATH has to be set before this call, because setlocale looks there for the compiled
        // locale. A null return means it could not be loaded and the numbers are unchanged.
        active_ = std::setlocale(LC_NUMERIC, "xx_COMMA") != nullptr;
    }
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, "C");
        ::unsetenv("LOCPATH");
        // With an error code, remove_all reports a failed deletion here rather than throwing out
        // of the destructor, which would end the test program.
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    bool active() const { return active_; }

private:
    // Empty until the folder has been made; the destructor relies on that.
    std::filesystem::path folder_;
    bool active_ = false;
};

TEST(FluencyScores, ScoreIsRightAnswersPerMinuteWithTheAccuracy) {
    EXPECT_DOUBLE_EQ(ScoreFluency(30, 40, 60).perMinute, 30);
    EXPECT_EQ(ScoreFluency(30, 40, 60).percent, 75);
    // 7 right in 45 seconds is 7 * 60 / 45 = 9.33, so the expected 9.3 shows that the rate is
    // rounded to a tenth.
    EXPECT_DOUBLE_EQ(ScoreFluency(7, 7, 45).perMinute, 9.3);  // a test stopped early
    EXPECT_DOUBLE_EQ(ScoreFluency(0, 5, 60).perMinute, 0);
    // No answers, and below no time, must give 0 instead of dividing by zero.
    EXPECT_EQ(ScoreFluency(0, 0, 60).percent, 0);
    EXPECT_DOUBLE_EQ(ScoreFluency(3, 3, 0).perMinute, 0);
}

TEST(FluencyScores, TheTenBestAreKeptInOrderAndStoredPerDrill) {
    FluencyTable t;
    // Asks for the place first and then inserts there, the order the table needs, since the place
    // is worked out against the rows as they stand.
    const auto add = [&](double rate, int percent, const char* name) {
        const int place = FluencyPlace(t, {rate, percent});
        InsertFluency(t, place, {name, rate, percent, "2026-05-10"});
        return place;
    };
    EXPECT_EQ(add(20, 90, "Ann"), 0);
    EXPECT_EQ(add(25, 80, "Bob"), 0);
    EXPECT_EQ(add(20, 95, "Cy"), 1);  // an equal rate, more accurate, goes above
    EXPECT_EQ(add(20, 90, "Di"), 3);  // a full tie goes below
    // Rates 30 to 35 each go in at the top, which fills the table: six Eds, Bob, Cy, Ann, Di. From
    // here a rate must beat the last row to get a place.
    for (int k = 0; k < 6; ++k) add(30 + k, 100, "Ed");
    EXPECT_EQ(FluencyPlace(t, {19, 100}), -1);
    EXPECT_EQ(FluencyPlace(t, {0, 0}), -1);
    // The rate decides before the accuracy: 21 at 50% goes below Bob's 25 and above Cy's 20 at
    // 95%, pushing the last row out.
    EXPECT_EQ(add(21, 50, "Fay"), 7);
    EXPECT_EQ(t.rows[9].name, "Ann");  // Di dropped out

    MemoryProfileStore store;
    EXPECT_EQ(SaveFluency(store, DrillKind::BassClef, t), "");
    // Row 0 is stored under the number 01, and a whole rate still gets its one decimal.
    EXPECT_EQ(store.readText("Fluency\\BassClef", "PerMinute01", ""), "35.0");
    FluencyTable back, other;
    LoadFluency(store, DrillKind::BassClef, back);
    LoadFluency(store, DrillKind::TrebleClef, other);
    for (int k = 0; k < kFluencyRows; ++k) {
        EXPECT_EQ(back.rows[k].name, t.rows[k].name);
        EXPECT_DOUBLE_EQ(back.rows[k].perMinute, t.rows[k].perMinute);
        EXPECT_EQ(back.rows[k].percent, t.rows[k].percent);
        EXPECT_EQ(back.rows[k].date, t.rows[k].date);
        // The other drill has a section of its own, so nothing saved for the bass clef shows up in
        // it.
        EXPECT_TRUE(other.rows[k].empty());
    }
}

TEST(FluencyScores, RowsThatDoNotReadAsScoresAreLeftOut) {
    MemoryProfileStore store;
    const std::string s = FluencySection(DrillKind::KeySignature);
    const char* rates[] = {"abc", "-3", "1e9", "12.5x", "", "22.5"};
    for (int k = 0; k < 6; ++k) {
        const std::string n = "0" + std::to_string(k + 1);
        store.writeText(s, "PerMinute" + n, rates[k]);
        // The percentages of the bad rows are valid, so only the rate can be the reason they are
        // left out.
        store.writeInteger(s, "Percent" + n, k == 5 ? 90 : 50);
        store.writeText(s, "Name" + n, "N" + n);
    }
    store.writeText(s, "PerMinute07", "30");
    // Here the rate is good and the percentage is above 100. Were the row accepted, its 30 would
    // stand above the 22.5.
    store.writeInteger(s, "Percent07", 101);
    FluencyTable t;
    LoadFluency(store, DrillKind::KeySignature, t);
    // The one good row was stored sixth and comes back first, so rows left out leave no gaps.
    EXPECT_EQ(t.rows[0].name, "N06");
    EXPECT_DOUBLE_EQ(t.rows[0].perMinute, 22.5);
    for (int k = 1; k < kFluencyRows; ++k) EXPECT_TRUE(t.rows[k].empty()) << k;
}

// The table is the profile's, read back under whatever locale the next
// session has: its rates are written one way only.
TEST(FluencyScores, RatesAreStoredWithAPointWhateverTheLocale) {
    FluencyTable t;
    InsertFluency(t, 0, {"Ann", 12.5, 90, "2026-05-10"});
    InsertFluency(t, 1, {"Bob", 9.3, 80, "2026-05-11"});
    MemoryProfileStore store;
    const std::string s = FluencySection(DrillKind::TrebleClef);
    {
        CommaLocale comma;
        // The skip returns from the whole test, including the checks after this block; the
        // destructor of comma still restores the locale.
        if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma could be made";
        EXPECT_EQ(SaveFluency(store, DrillKind::TrebleClef, t), "");
        EXPECT_EQ(store.readText(s, "PerMinute01", ""), "12.5");
        EXPECT_EQ(store.readText(s, "PerMinute02", ""), "9.3");
        FluencyTable here;
        // Reading is tested under the comma too: a conversion that follows the locale would stop
        // at the point and take 12.5 for 12.
        LoadFluency(store, DrillKind::TrebleClef, here);
        EXPECT_DOUBLE_EQ(here.rows[0].perMinute, 12.5);
        EXPECT_DOUBLE_EQ(here.rows[1].perMinute, 9.3);
    }
    // A rate a comma locale wrote before still reads, under the C locale.
    store.writeText(s, "PerMinute02", "9,3");
    FluencyTable back;
    LoadFluency(store, DrillKind::TrebleClef, back);
    EXPECT_EQ(back.rows[0].name, "Ann");
    EXPECT_DOUBLE_EQ(back.rows[0].perMinute, 12.5);
    EXPECT_EQ(back.rows[1].name, "Bob");
    EXPECT_DOUBLE_EQ(back.rows[1].perMinute, 9.3);
}

TEST(FluencyScores, TheResultComparesWithTheBestAndTheLastRun) {
    using S = FluencyScore;
    struct Case {
        S score;
        // The runs before this one, empty when there are none. The best must be the one from
        // before the new score was entered, or a new best could not be told.
        std::optional<S> best, last;
        const char* text;
    };
    const Case cases[] = {
        {{24, 96}, {}, {}, "24.0 notes per minute, 96% right. This is your first fluency test of this drill."},
        {{24, 96},
         S{22, 90},
         S{22, 90},
         "24.0 notes per minute, 96% right. A new best: before it, 22.0. "
         "2.0 more than last time."},
        {{20.5, 80},
         S{22, 90},
         S{21, 90},
         "20.5 notes per minute, 80% right. Your best is 22.0. "
         "0.5 fewer than last time."},
        {{22, 80},
         S{22, 90},
         S{22, 90},
         "22.0 notes per minute, 80% right. As fast as your best. "
         "The same as last time."},
    };
    // Only rates are compared: in the last case 22 at 80% counts as equal to 22 at 90%.
    for (const Case& c : cases) EXPECT_EQ(CompareFluency(c.score, c.best, c.last), c.text);
}

}  // namespace
}  // namespace tonalis
