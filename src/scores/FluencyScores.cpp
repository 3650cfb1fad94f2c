/*
 * Scores a timed reading test, keeps a table of the best scores for each drill in the profile, and
 * words the comparison with earlier tests. A run goes through ScoreFluency, then FluencyPlace
 * finds its row and InsertFluency puts it there; LoadFluency and SaveFluency move the table
 * between memory and the store. Rates are rounded to one decimal when scored and stored with one
 * decimal, so a rate read back equals the one that was saved and can be compared with ==.
 */
#include "scores/FluencyScores.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "settings/ProfileStore.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {
// More than anyone reads in a minute: a stored rate above it is damage.
constexpr double kMaxPerMinute = 1000;

// Rows count from 0 in memory and from 1 in the profile: row 0 of "PerMinute" is stored as
// PerMinute01.
std::string Key(const char* stem, int row) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%s%02d", stem, row + 1);
    return buf;
}

// A rate as the result shows it, in the user's language.
std::string OneDecimal(double v) { return DecimalLatin1(v, 1); }

// The profile's rates are written with a point whatever the C library's
// locale, which the toolkit sets from the environment: a table written under
// one locale is read under another. A comma, as a comma locale wrote them
// before, still reads.
std::string StoredRate(double v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::optional<double> ReadRate(std::string text) {
    // Only the first comma is changed. "12,5" reads as 12.5, while "1,2,3" becomes "1.2,3", where
    // the parse stops early and the text is refused.
    if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
    double v = 0;
    const char* const last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, v, std::chars_format::fixed);
    // The whole text must be used up, so "12.5x" is refused and not read as 12.5.
    if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
    return v;
}

// The rate decides and the percent breaks a tie. A score equal in both is not better, so the
// earlier entry keeps its place.
bool Better(const FluencyScore& a, const FluencyEntry& b) {
    return b.empty() || a.perMinute > b.perMinute || (a.perMinute == b.perMinute && a.percent > b.percent);
}
}  // namespace

FluencyScore ScoreFluency(int right, int answered, double seconds) {
    FluencyScore s;
    // Multiplying by 600 and dividing by 10 after rounding gives notes per minute to one decimal:
    // 20 right in 74 seconds is 162.16, rounded to 162, so 16.2.
    if (seconds > 0 && right > 0) s.perMinute = std::round(right * 600.0 / seconds) / 10;
    // Integer division rounds down: 2 right of 3 is 66.
    if (answered > 0) s.percent = right * 100 / answered;
    return s;
}

std::string FluencySection(DrillKind drill) { return "Fluency\\" + std::string(DrillKindName(drill)); }

void LoadFluency(const ProfileStore& store, DrillKind drill, FluencyTable& table) {
    const std::string section = FluencySection(drill);
    table = FluencyTable{};
    int filled = 0;
    for (int k = 0; k < kFluencyRows; ++k) {
        const std::optional<double> perMinute = ReadRate(store.readText(section, Key("PerMinute", k), ""));
        const int percent = store.readInteger(section, Key("Percent", k), 0);
        // Written as a negated range so that NaN, which from_chars can read and which fails both
        // comparisons, is refused too.
        if (!perMinute || !(*perMinute > 0 && *perMinute <= kMaxPerMinute) || percent < 0 || percent > 100) continue;
        // Good rows close up over refused ones: if the second stored row is damaged, the third
        // lands at index 1. The stored order is otherwise kept and not sorted again.
        FluencyEntry& e = table.rows[static_cast<std::size_t>(filled++)];
        e.perMinute = *perMinute;
        e.percent = percent;
        e.name = store.readText(section, Key("Name", k), "");
        e.date = store.readText(section, Key("Date", k), "");
    }
}

std::string SaveFluency(ProfileStore& store, DrillKind drill, const FluencyTable& table) {
    const std::string section = FluencySection(drill);
    for (int k = 0; k < kFluencyRows; ++k) {
        const FluencyEntry& e = table.rows[static_cast<std::size_t>(k)];
        store.writeText(section, Key("Name", k), e.name);
        // An empty entry is written as empty text, which ReadRate refuses, so it is passed over on
        // the next load. Writing these rows as well overwrites what they held before.
        store.writeText(section, Key("PerMinute", k), e.empty() ? std::string() : StoredRate(e.perMinute));
        store.writeInteger(section, Key("Percent", k), e.percent);
        store.writeText(section, Key("Date", k), e.date);
    }
    return store.flush();
}

int FluencyPlace(const FluencyTable& table, const FluencyScore& score) {
    // Needed because Better lets anything beat an empty row; a run with nothing right would
    // otherwise enter a table that is not full.
    if (score.perMinute <= 0) return -1;
    for (int k = 0; k < kFluencyRows; ++k)
        if (Better(score, table.rows[static_cast<std::size_t>(k)])) return k;
    return -1;
}

void InsertFluency(FluencyTable& table, int place, const FluencyEntry& entry) {
    // Takes the -1 of FluencyPlace as "no place", so its result can be passed on without a test.
    if (place < 0 || place >= kFluencyRows) return;
    // Runs from the bottom up so that each row is copied before it is overwritten. The last row
    // drops out.
    for (int k = kFluencyRows - 1; k > place; --k)
        table.rows[static_cast<std::size_t>(k)] = table.rows[static_cast<std::size_t>(k - 1)];
    table.rows[static_cast<std::size_t>(place)] = entry;
}

std::string CompareFluency(const FluencyScore& score, const std::optional<FluencyScore>& best,
                           const std::optional<FluencyScore>& last) {
    // Whole sentences, each in the user's language, one after the other.
    const auto say = [](const char* format, std::string_view value = {}) {
        return FillArgs(TrLatin1("Messages", format), {value});
    };
    std::string text = FillArgs(TrLatin1("Messages", "%1 notes per minute, %2% right."),
                                {OneDecimal(score.perMinute), std::to_string(score.percent)});
    if (!best && !last) return text + say(TONALIS_TEXT("Messages", " This is your first fluency test of this drill."));
    // Both earlier scores must be taken before this one is stored. If best already included this
    // score, a new best would be reported as only equal to it.
    if (best) {
        if (score.perMinute > best->perMinute)
            text += say(TONALIS_TEXT("Messages", " A new best: before it, %1."), OneDecimal(best->perMinute));
        else if (score.perMinute == best->perMinute)
            text += say(TONALIS_TEXT("Messages", " As fast as your best."));
        else
            text += say(TONALIS_TEXT("Messages", " Your best is %1."), OneDecimal(best->perMinute));
    }
    if (last) {
        // Rounded again because the difference of two decimals is not exact in binary; a change is
        // then a clean tenth or exactly 0.
        const double change = std::round((score.perMinute - last->perMinute) * 10) / 10;
        if (change > 0)
            text += say(TONALIS_TEXT("Messages", " %1 more than last time."), OneDecimal(change));
        else if (change < 0)
            text += say(TONALIS_TEXT("Messages", " %1 fewer than last time."), OneDecimal(-change));
        else
            text += say(TONALIS_TEXT("Messages", " The same as last time."));
    }
    return text;
}

}  // namespace tonalis
