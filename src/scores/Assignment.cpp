/*
 * Converts an Assignment to and from its JSON text, builds a new one from the current settings,
 * and turns one back into the settings for an attempt. Reading has two outcomes: a file that
 * cannot be taken as an assignment gives only an error, while one with poor values still gives an
 * assignment, with defaults in their place and their names in badValues. The Fields helper carries
 * that second rule, and ReadContent shares its list with ReadAssignment. The limits used when
 * building match those checked when reading. The last functions make names for results files.
 */
#include "scores/Assignment.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <cstdio>

#include "drill/TimeText.h"
#include "resources/Strings.h"
#include "scores/ResultsHash.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {

// Inverse of DrillKindName by trying each number from 0 to kDrillKindCount - 1, so the enumerators
// must stay contiguous from 0. The match is exact, case included.
std::optional<DrillKind> KindOfName(std::string_view name) {
    for (int k = 0; k < kDrillKindCount; ++k)
        if (DrillKindName(static_cast<DrillKind>(k)) == name) return static_cast<DrillKind>(k);
    return std::nullopt;
}

// Reads the fields one by one; a missing or unusable one keeps the default
// it was given and is named among the bad values.
class Fields {
public:
    Fields(const QJsonObject& o, std::vector<std::string>& bad) : o_(o), bad_(bad) {}

    // With `required` false, only a missing key is passed over in silence; a present value of the
    // wrong type or out of range is still noted.
    void integer(const char* key, int& into, int low, int high, const char* shown, bool required = true) {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (v.isUndefined() && !required) return;
        const double d = v.toDouble(std::nan(""));
        // A fraction such as 20.5 fails the floor test. The range is checked on the double, before
        // the cast, because converting a double too large for int is undefined.
        if (v.isDouble() && d == std::floor(d) && d >= low && d <= high)
            into = static_cast<int>(d);
        else
            note(shown);
    }
    // A text; `valid` decides whether it can be used.
    template <class Valid>
    void text(const char* key, std::string& into, const char* shown, Valid valid, bool required = true) {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (v.isUndefined() && !required) return;
        const std::string t = v.toString().toStdString();
        if (v.isString() && valid(t))
            into = t;
        else
            note(shown);
    }
    // Several fields may share one shown name, as "id" and "key" do, or both ends of a range; the
    // name is then listed once.
    void note(const char* shown) {
        for (const std::string& b : bad_)
            if (b == shown) return;
        bad_.push_back(shown);
    }

private:
    // References, so a Fields must not outlive the object or the list. The temporary that
    // ReadAssignment passes to ReadContent lives until that call returns.
    const QJsonObject& o_;
    std::vector<std::string>& bad_;
};

// Empty passes because the format writes an unset end of a range as "".
bool IsNote(const std::string& t) { return t.empty() || ParseSpelledNote(t).has_value(); }

// Both ends or neither, lowest first.
bool RangeUsable(const std::string& low, const std::string& high) {
    if (low.empty() && high.empty()) return true;
    const auto l = ParseSpelledNote(low), h = ParseSpelledNote(high);
    return l && h && l->midi() <= h->midi();
}

void ReadContent(const QJsonObject& o, DrillContent& c, std::vector<std::string>& bad) {
    Fields f(o, bad);
    const DrillContent defaults;
    f.integer("accidentals", c.Accidentals, 0, 3, kAssignmentValueAccidentals, false);
    f.integer("key", c.Key, 1, 15, kAssignmentValueKey, false);
    f.text(
        "notes", c.Notes, kAssignmentValueNotes, [](const std::string& t) { return ParseNoteList(t).has_value(); },
        false);
    // Rewrites the list in NoteListText's form, whatever spelling the file used.
    if (const auto notes = ParseNoteList(c.Notes)) c.Notes = NoteListText(*notes);
    const auto range = [&](const char* lowKey, const char* highKey, std::string& low, std::string& high,
                           const char* shown) {
        f.text(lowKey, low, shown, IsNote, false);
        f.text(highKey, high, shown, IsNote, false);
        // Each end can be valid alone while the pair is not, for instance with the lowest above
        // the highest. Both are then cleared, so half a range is never kept.
        if (!RangeUsable(low, high)) {
            f.note(shown);
            low.clear();
            high.clear();
        }
    };
    range("lowest", "highest", c.Lowest, c.Highest, kAssignmentValueRange);
    range("bassLowest", "bassHighest", c.BassLowest, c.BassHighest, kAssignmentValueBassRange);
}

}  // namespace

// %n stores how many characters were consumed; requiring 10 of 10 rejects trailing text and an
// embedded null.
bool IsCalendarDate(std::string_view text) {
    int y = 0, m = 0, d = 0, used = 0;
    const std::string t(text);
    if (t.size() != 10 || std::sscanf(t.c_str(), "%4d-%2d-%2d%n", &y, &m, &d, &used) != 3 || used != 10) return false;
    // sscanf skips leading blanks, so " 2027-1-29" also yields three numbers from 10 characters;
    // it fails here because t[4] is '7'. The month check also keeps the index into kDays within 0
    // to 11.
    if (t[4] != '-' || t[7] != '-' || m < 1 || m > 12 || d < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2028 and 2000 are leap years, 2100 is not: it divides by 100 but not by 400.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

AssignmentRead ReadAssignment(std::string_view bytes) {
    AssignmentRead out;
    if (bytes.size() > kAssignmentMaxBytes) {
        out.error = kReportTooLarge;
        return out;
    }
    QJsonParseError parse{};
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &parse);
    const QJsonObject o = doc.object();
    if (parse.error != QJsonParseError::NoError || !doc.isObject() ||
        o.value(QLatin1String("format")).toString().toStdString() != kAssignmentFormat) {
        out.error = TONALIS_TEXT("Messages", "not an assignment file");
        return out;
    }
    // A missing version reads as 0 and is let through; only a higher number than this program
    // writes is refused.
    if (o.value(QLatin1String("version")).toInt(0) > kAssignmentVersion) {
        out.error = TONALIS_TEXT("Messages", "made by a newer version of Tonalis");
        return out;
    }
    const auto drill = KindOfName(o.value(QLatin1String("drill")).toString().toStdString());
    if (!drill) {
        out.error = TONALIS_TEXT("Messages", "it names no drill of this program");
        return out;
    }
    Assignment a;
    a.drill = *drill;
    a.title = kAssignmentDefaultTitle;
    a.items = 20;
    // Writes straight into out.badValues, so the names follow the order of the reads below.
    Fields f(o, out.badValues);
    f.text("id", a.id, kAssignmentValueResultsKey, [](const std::string& t) { return IsHex(t, 16); });
    f.text("title", a.title, kAssignmentValueTitle, [](const std::string& t) {
        return !t.empty() && t.size() <= 200 && t.find_first_of("\n\r") == std::string::npos;
    });
    const QJsonValue content = o.value(QLatin1String("content"));
    // Missing content leaves the defaults without a note; content of another type, such as a
    // string, is noted under the notes' name.
    if (content.isObject())
        ReadContent(content.toObject(), a.content, out.badValues);
    else if (!content.isUndefined())
        f.note(kAssignmentValueNotes);
    f.integer("items", a.items, 1, kAssignmentMaxItems, kAssignmentValueItems);
    f.integer("timeLimitSeconds", a.timeLimitSeconds, 0, kAssignmentMaxSeconds, kAssignmentValueTime);
    f.integer("passPercent", a.passPercent, 0, 100, kAssignmentValuePass);
    f.text(
        "due", a.due, kAssignmentValueDue, [](const std::string& t) { return IsCalendarDate(t); }, false);
    f.integer("attempts", a.attempts, 0, kAssignmentMaxAttempts, kAssignmentValueAttempts);
    f.text("key", a.key, kAssignmentValueResultsKey, [](const std::string& t) { return IsHex(t, 64); });
    out.assignment = std::move(a);
    return out;
}

std::string WriteAssignment(const Assignment& a) {
    QJsonObject content{{"accidentals", a.content.Accidentals},
                        {"lowest", QString::fromStdString(a.content.Lowest)},
                        {"highest", QString::fromStdString(a.content.Highest)},
                        {"bassLowest", QString::fromStdString(a.content.BassLowest)},
                        {"bassHighest", QString::fromStdString(a.content.BassHighest)},
                        {"notes", QString::fromStdString(a.content.Notes)},
                        {"key", a.content.Key}};
    QJsonObject o{{"format", QString::fromUtf8(kAssignmentFormat.data(), kAssignmentFormat.size())},
                  {"version", kAssignmentVersion},
                  {"id", QString::fromStdString(a.id)},
                  {"title", QString::fromStdString(a.title)},
                  {"drill", QString::fromUtf8(DrillKindName(a.drill).data())},
                  {"content", content},
                  {"items", a.items},
                  {"timeLimitSeconds", a.timeLimitSeconds},
                  {"passPercent", a.passPercent},
                  {"attempts", a.attempts},
                  {"key", QString::fromStdString(a.key)}};
    // Left out when empty, since ReadAssignment accepts a missing "due" but would list "" as a bad
    // value.
    if (!a.due.empty()) o.insert(QLatin1String("due"), QString::fromStdString(a.due));
    return QJsonDocument(o).toJson(QJsonDocument::Indented).toStdString();
}

// The pass mark, attempts and due date keep the struct's defaults: 80, 0 and empty.
std::optional<Assignment> NewAssignment(DrillKind drill, const Settings& s) {
    const auto id = RandomHex(8);
    const auto key = RandomHex(32);
    if (!id || !key) return std::nullopt;
    Assignment a;
    a.id = *id;
    a.key = *key;
    a.title = kAssignmentDefaultTitle;
    a.drill = drill;
    a.content = ContentOf(s, DrillKindName(drill));
    a.items = s.DrillItemCount >= 1 && s.DrillItemCount <= kAssignmentMaxItems ? s.DrillItemCount : 20;
    // A time beyond the maximum of 5999 seconds gives no limit; it is not cut down to the maximum.
    a.timeLimitSeconds = s.SetTimeLimit && s.DrillTimeSeconds > 0 && s.DrillTimeSeconds <= kAssignmentMaxSeconds
                             ? s.DrillTimeSeconds
                             : 0;
    return a;
}

// `s` is a copy, so the caller's settings stay as they are. The user's own content for this drill
// is replaced or erased, or it would carry into the attempt.
Settings AssignmentSettings(Settings s, const Assignment& a) {
    const std::string kind(DrillKindName(a.drill));
    if (a.content.isDefault())
        s.Content.erase(kind);
    else
        s.Content[kind] = a.content;
    // The top tens and the score file compare the drills as the options set
    // them: an assignment's runs are kept in its results instead.
    s.TestMode = 0;
    // The count and its text form are set together so that they agree; the time and pause below
    // follow the same rule.
    s.DrillItemCount = a.items;
    s.DrillItems = std::to_string(a.items);
    s.SetTimeLimit = a.timeLimitSeconds > 0 ? 1 : 0;
    if (a.timeLimitSeconds > 0) {
        // A time limit is kept only while the drill is timed and has no error pause.
        s.TimeDrills = 1;
        s.DrillTimeSeconds = a.timeLimitSeconds;
        s.DrillTime = TimeText(a.timeLimitSeconds);
        s.ErrorPauseSeconds = 0;
        s.ErrorPause = "0:00";
    }
    return s;
}

std::string FileNamePart(std::string_view text, std::string_view fallback) {
    std::string out;
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as control
        // characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
            c == '<' || c == '>' || c == '|')
            out += '_';
        else
            out += c;
    }
    // No hidden file, no "." or "..": leading dots and spaces go.
    const std::size_t start = out.find_first_not_of(". ");
    out = start == std::string::npos ? std::string() : out.substr(start);
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    if (out.size() > 80) {
        // Cut at a character's start, never inside one.
        std::size_t cut = 80;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        // out[cut] is the first byte dropped. If a three-byte character fills bytes 79 to 81,
        // out[80] is a continuation byte, so cut steps back to 79 and the whole character goes.
        out.resize(cut);
    }
    // The fallback is returned unaltered, so callers must pass one already fit for a file name.
    return out.empty() ? std::string(fallback) : out;
}

std::string ResultsFileName(std::string_view student, std::string_view title) {
    return FileNamePart(student, kNoStudentName) + " - " + FileNamePart(title, kAssignmentDefaultTitle) + ".tlxr";
}

}  // namespace tonalis
