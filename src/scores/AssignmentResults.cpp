/*
 * Turns an attempt into one line of signed JSON and back, and adds such lines to a results file.
 * ResultLine hashes the JSON object and puts the hash inside it as the last field. ParseResultLine
 * undoes that and gives both the attempt and the bytes that were hashed, which LineIntact hashes
 * again with the key and compares. Parsing does not check the hash, so a caller that cares must
 * call LineIntact too. AppendResultLine reads the old text through ReadSmallFile and hands the
 * enlarged text to ReplaceFile.
 */
#include "scores/AssignmentResults.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "scores/ResultsHash.h"

namespace tonalis {

namespace {

constexpr std::string_view kHmacField = ",\"hmac\":\"";
constexpr std::size_t kDigestHex = 64;
// A results file of a few years of daily attempts stays far below this.
constexpr std::size_t kMaxResultsBytes = 16 * 1024 * 1024;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// JSON numbers arrive as doubles, so a fraction such as 85.5 is refused rather than cut to 85. The
// range is checked before the cast, because converting a double that does not fit an int is
// undefined.
std::optional<int> WholeNumber(const QJsonValue& v, int low, int high) {
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    if (d != std::floor(d) || d < low || d > high) return std::nullopt;
    return static_cast<int>(d);
}

}  // namespace

std::string ResultLine(const Attempt& a, std::string_view keyHex) {
    QJsonArray items;
    for (const ItemTally& t : a.items)
        items.append(QJsonObject{{"item", Q(t.item)}, {"answers", t.answers}, {"wrong", t.wrong}});
    const QJsonObject o{{"assignment", Q(a.assignmentId)},
                        {"title", Q(a.title)},
                        {"student", Q(a.student)},
                        {"drill", Q(a.drill)},
                        {"date", Q(a.date)},
                        {"percent", a.percent},
                        {"seconds", a.seconds},
                        {"answers", a.answers},
                        {"right", a.right},
                        {"passed", a.passed},
                        {"items", items}};
    std::string body = QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
    // Hashed with the closing brace still on: {"a":1} is what the hash covers, and
    // {"a":1,"hmac":"..."} is what is written. ParseResultLine has to put the brace back to get
    // the same bytes, so the two must change together.
    const auto hmac = HmacSha256Hex(keyHex, body);
    body.pop_back();  // the closing brace: the hash goes inside
    return body + std::string(kHmacField) + hmac.value_or("") + "\"}\n";
}

ReadLine ParseResultLine(std::string_view line) {
    ReadLine out;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    QJsonParseError parse{};
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray(line.data(), static_cast<qsizetype>(line.size())), &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) return out;
    const QJsonObject o = doc.object();
    Attempt a;
    a.assignmentId = o.value(QLatin1String("assignment")).toString().toStdString();
    a.title = o.value(QLatin1String("title")).toString().toStdString();
    a.student = o.value(QLatin1String("student")).toString().toStdString();
    a.drill = o.value(QLatin1String("drill")).toString().toStdString();
    a.date = o.value(QLatin1String("date")).toString().toStdString();
    const auto percent = WholeNumber(o.value(QLatin1String("percent")), 0, 100);
    const auto seconds = WholeNumber(o.value(QLatin1String("seconds")), 0, 1 << 30);
    const auto answers = WholeNumber(o.value(QLatin1String("answers")), 0, 1 << 30);
    const auto right = WholeNumber(o.value(QLatin1String("right")), 0, 1 << 30);
    const QJsonValue passed = o.value(QLatin1String("passed"));
    if (a.assignmentId.empty() || a.date.empty() || !percent || !seconds || !answers || !right || !passed.isBool())
        return out;
    a.percent = *percent;
    a.seconds = *seconds;
    a.answers = *answers;
    a.right = *right;
    a.passed = passed.toBool();
    for (const QJsonValue& v : o.value(QLatin1String("items")).toArray()) {
        const QJsonObject t = v.toObject();
        const auto n = WholeNumber(t.value(QLatin1String("answers")), 0, 1 << 30);
        const auto w = WholeNumber(t.value(QLatin1String("wrong")), 0, 1 << 30);
        const std::string item = t.value(QLatin1String("item")).toString().toStdString();
        // A bad tally is dropped by itself and the attempt is kept. More wrong answers than
        // answers is refused, as is an item without a name.
        if (n && w && *w <= *n && !item.empty()) a.items.push_back({item, *n, *w});
    }
    out.attempt = std::move(a);
    // The hash is the line's last field, as written.
    const std::size_t at = line.rfind(kHmacField);
    // The tail must have the exact length: 9 characters of field name, 64 digits and the 2 closing
    // characters, 75 in all from `at`. A line written without a usable key has an empty hash, so
    // it fails here, hmac stays empty and LineIntact answers false, while the attempt itself is
    // still returned.
    if (at != std::string_view::npos && line.size() == at + kHmacField.size() + kDigestHex + 2 &&
        line.substr(line.size() - 2) == "\"}") {
        // Cut from the line as read, not rebuilt from the parsed values: another field order or
        // number spelling would give other bytes and so another hash.
        out.signedPart = std::string(line.substr(0, at)) + "}";
        out.hmac = std::string(line.substr(at + kHmacField.size(), kDigestHex));
    }
    return out;
}

bool LineIntact(const ReadLine& line, std::string_view keyHex) {
    if (!line.attempt || line.hmac.empty()) return false;
    const auto expected = HmacSha256Hex(keyHex, line.signedPart);
    return expected && SameDigest(*expected, line.hmac);
}

int AttemptsOf(std::string_view text, std::string_view assignmentId) {
    int n = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        const ReadLine read = ParseResultLine(line);
        if (read.attempt && read.attempt->assignmentId == assignmentId) ++n;
        // The last line counts even without a line break; substr with npos has already taken all
        // that was left.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return n;
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit, int* error) {
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        if (error) *error = errno ? errno : EIO;
        return std::nullopt;
    }
    std::string out;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        // Tested before appending, so the text held never passes the limit. A file of exactly
        // `limit` bytes is still accepted.
        if (out.size() + n > limit) {
            std::fclose(f);
            if (error) *error = EFBIG;
            return std::nullopt;
        }
        out.append(buffer, n);
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        if (error) *error = EIO;
        return std::nullopt;
    }
    return out;
}

int AppendResultLine(const std::string& path, std::string_view line, FileSteps& steps) {
    int error = 0;
    std::optional<std::string> text = ReadSmallFile(path, kMaxResultsBytes, &error);
    if (!text) {
        // A missing file is the one error that means starting from nothing. Going on after another
        // error would replace the earlier lines with this one alone.
        if (error != ENOENT) return error;
        text.emplace();
    }
    // A last line cut short by an earlier failure stays a line of its own.
    if (!text->empty() && text->back() != '\n') *text += '\n';
    *text += line;
    return ReplaceFile(path, *text, steps).error;
}

}  // namespace tonalis
