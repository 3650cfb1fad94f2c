/*
 * Walks a folder, sorts what it finds by file extension and builds a table of students against
 * assignments. Builder works in two steps: scan reads the files into its maps and sets, then tally
 * joins them into rows, item sums and sorted lists. The order matters, since a row can be judged
 * only when the assignment files, which hold the keys, have been read, and the walk may meet them
 * after the results. Files that fail become entries in the problem list and the walk goes on.
 * ClassReportCsv and busiestDrill work on the finished report.
 */
#include "scores/ClassReport.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "resources/Strings.h"
#include "scores/Assignment.h"
#include "scores/AssignmentRun.h"
#include "scores/ScoreFile.h"
#include "settings/CodePage.h"
#include "settings/CsvField.h"

namespace tonalis {

namespace {

namespace fs = std::filesystem;

// Within the folder: no ".." after resolving every link.
bool Inside(const fs::path& root, const fs::path& resolved) {
    // Compared one path component at a time, not as text, so /school/class2 is not taken to lie
    // inside /school/class. Both paths must already be canonical for the answer to mean anything.
    auto r = root.begin(), p = resolved.begin();
    for (; r != root.end(); ++r, ++p)
        if (p == resolved.end() || *p != *r) return false;
    return true;
}

// Ordered by student, then id, by the defaulted comparison, which is what lets it serve as a map
// key.
struct Key {
    std::string student, id;
    auto operator<=>(const Key&) const = default;
};

struct Builder {
    fs::path root;
    ClassReport report;
    std::map<std::string, Assignment> assignments;  // by id
    std::map<std::string, std::string> titles;      // id -> title seen in results
    std::set<std::string> students;
    struct Seen {
        std::vector<ReadLine> lines;
    };
    std::map<Key, Seen> results;

    // The reason in the user's language, as the report shows it.
    void problem(const fs::path& p, std::string_view reason, std::initializer_list<std::string_view> values = {}) {
        // The path is shown relative to the folder; a problem with the folder itself comes out as
        // ".".
        report.problems.push_back({p.lexically_relative(root).string(), FillArgs(Tr("Messages", reason), values)});
    }

    std::optional<std::string> read(const fs::path& p, std::size_t limit) {
        int error = 0;
        auto text = ReadSmallFile(p.string(), limit, &error);
        if (!text) problem(p, error == EFBIG ? kReportTooLarge : kReportUnreadable);
        return text;
    }

    void results_file(const fs::path& p) {
        const auto text = read(p, kReportMaxResultsBytes);
        if (!text) return;
        std::string_view rest = *text;
        int lineNo = 0, used = 0;
        std::vector<int> damaged;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            // Blank lines are counted too, so that the number in a problem matches what a text
            // editor shows.
            ++lineNo;
            if (line.find_first_not_of(" \t\r") != std::string_view::npos) {
                ReadLine r = ParseResultLine(line);
                if (r.attempt) {
                    ++used;
                    const Attempt& a = *r.attempt;
                    // The first title seen for an id stays. This and the next insert copy out of
                    // r, which must happen before r is moved into the results.
                    titles.emplace(a.assignmentId, a.title);
                    students.insert(a.student);
                    results[{a.student, a.assignmentId}].lines.push_back(std::move(r));
                } else {
                    damaged.push_back(lineNo);
                }
            }
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        // When no line could be read, the file is reported once as not being results. With even
        // one good line, each damaged line is reported by its number instead. A file with nothing
        // but blank lines gives no problem.
        if (used == 0 && !damaged.empty())
            problem(p, kReportNotResults);
        else
            for (const int n : damaged) problem(p, kReportDamagedLine, {std::to_string(n)});
    }

    void score_file(const fs::path& p) {
        const auto text = read(p, kReportMaxSmallFileBytes);
        if (!text) return;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text->data());
        const auto record = DecodeScoreFile(std::span(bytes, text->size()));
        if (!record) return problem(p, kReportNotScores);
        // The name as the history and the results keep it.
        const std::string name =
            record->StudentName.empty() ? std::string() : Latin1ToUtf8(ShownName(record->StudentName));
        // Only the name is taken from a score file. It goes into the same set as the names from
        // results, so a student found in both places is still one student.
        students.insert(name);
    }

    void assignment_file(const fs::path& p) {
        const auto text = read(p, kReportMaxSmallFileBytes);
        if (!text) return;
        AssignmentRead r = ReadAssignment(*text);
        if (!r.assignment) return problem(p, r.error);
        // The first file read for an id is kept and later ones are ignored. An assignment without
        // an id is passed over silently, since results are matched by id.
        if (!r.assignment->id.empty()) assignments.emplace(r.assignment->id, std::move(*r.assignment));
    }

    void scan() {
        std::error_code ec;
        // The folder may itself be reached through a link, so its resolved form is what the
        // resolved link targets are held against.
        const fs::path canonicalRoot = fs::canonical(root, ec);
        if (ec) return problem(root, kReportUnreadable);
        // Without the option to follow directory links, the walk does not descend into a linked
        // folder. Linked files are still met, and are checked below.
        fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end;
        if (ec) return problem(root, kReportUnreadable);
        for (; it != end; it.increment(ec)) {
            if (ec) {
                // A folder that cannot be listed: said, and passed over.
                problem(it->path(), kReportUnreadable);
                ec.clear();
                continue;
            }
            const fs::path& p = it->path();
            const std::string ext = p.extension().string();
            if (ext != ".tlxr" && ext != ".tlx" && ext != ".tlxa") continue;
            std::error_code e2;
            if (it->is_symlink(e2)) {
                const fs::path target = fs::canonical(p, e2);
                if (e2 || !Inside(canonicalRoot, target)) {
                    problem(p, kReportOutside);
                    continue;
                }
            }
            // This looks through a link to its target, so a folder that happens to be named like a
            // results file is skipped here.
            if (!it->is_regular_file(e2)) continue;
            if (ext == ".tlxr")
                results_file(p);
            else if (ext == ".tlx")
                score_file(p);
            else
                assignment_file(p);
        }
    }

    void tally() {
        std::map<std::string, std::map<std::string, ItemTally>> items;
        std::set<std::string> ids;
        for (const auto& [id, a] : assignments) ids.insert(id);
        for (const auto& [id, t] : titles) ids.insert(id);
        // A row is made for each pairing, also where there is no attempt: 3 students and 2 ids
        // give 6 rows. This is how a student known only from a score file appears.
        for (const std::string& student : students)
            for (const std::string& id : ids) {
                ReportRow row;
                row.student = student;
                row.assignmentId = id;
                const auto a = assignments.find(id);
                // An id without an assignment file can only have come from titles, so the lookup
                // finds it and adds nothing.
                row.assignment = a != assignments.end() ? a->second.title : titles[id];
                row.unchecked = a == assignments.end();
                const auto seen = results.find({student, id});
                if (seen != results.end())
                    for (const ReadLine& line : seen->second.lines) {
                        const Attempt& at = *line.attempt;
                        ++row.attempts;
                        row.bestPercent = std::max(row.bestPercent, at.percent);
                        // Comparing as text gives the latest date as long as the dates share one
                        // ISO 8601 UTC form. The empty starting value sorts before them all.
                        row.lastDate = std::max(row.lastDate, at.date);
                        row.passed = row.passed || at.passed;
                        // A line that fails the check only marks the row. Its percent, pass and
                        // items are counted like those of the other lines.
                        if (!row.unchecked && !LineIntact(line, a->second.key)) row.altered = true;
                        for (const ItemTally& t : at.items) {
                            ItemTally& sum = items[at.drill][t.item];
                            sum.item = t.item;
                            sum.answers += t.answers;
                            sum.wrong += t.wrong;
                        }
                    }
                report.rows.push_back(std::move(row));
            }
        // The id comes last so that two assignments with the same title still have a fixed order;
        // no two rows share both student and id.
        std::sort(report.rows.begin(), report.rows.end(), [](const ReportRow& x, const ReportRow& y) {
            return std::tie(x.student, x.assignment, x.assignmentId) <
                   std::tie(y.student, y.assignment, y.assignmentId);
        });
        for (auto& [drill, byItem] : items)
            for (auto& [item, t] : byItem) report.items[drill].push_back(t);
        std::sort(report.problems.begin(), report.problems.end(),
                  [](const ReportProblem& x, const ReportProblem& y) { return x.path < y.path; });
    }
};

}  // namespace

std::string ClassReport::busiestDrill() const {
    std::string best;
    long most = 0;
    for (const auto& [drill, tallies] : items) {
        long n = 0;
        for (const ItemTally& t : tallies) n += t.answers;
        // Strictly greater, so with equal counts the drill whose name sorts first is kept, and a
        // drill with no answers is never chosen.
        if (n > most) {
            most = n;
            best = drill;
        }
    }
    return best;
}

ClassReport BuildClassReport(const std::string& folder) {
    Builder b;
    b.root = fs::path(folder);
    b.scan();
    b.tally();
    // The move is written out because a member of a local is not moved on return by itself.
    return std::move(b.report);
}

std::string ShownStudent(const std::string& student) { return student.empty() ? kNoStudentName : student; }

// Without an attempt the best percent is left blank, which tells it apart from a real 0. The
// altered column is blank when there was no assignment file to check against, so 0 there means
// checked and matching.
std::string ClassReportCsv(const ClassReport& report) {
    std::string out = "student,assignment,best_percent,attempts,last_date,passed,altered\r\n";
    for (const ReportRow& r : report.rows)
        out += CsvField(ShownStudent(r.student)) + ',' + CsvField(r.assignment) + ',' +
               (r.attempts ? std::to_string(r.bestPercent) : std::string()) + ',' + std::to_string(r.attempts) + ',' +
               CsvField(r.lastDate) + ',' + (r.passed ? "1" : "0") + ',' +
               (r.unchecked ? std::string()
                : r.altered ? "1"
                            : "0") +
               "\r\n";
    return out;
}

}  // namespace tonalis
