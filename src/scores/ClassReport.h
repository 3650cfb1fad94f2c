#pragma once

// The teacher's report over a folder of a class's files: every results file
// (".tlxr"), score file (".tlx") and assignment file (".tlxa") in it and
// below. Assignments give the keys that show a hand-edited result; score
// files name the students who have no result yet. A file that cannot be
// used is listed with its reason and the rest is reported all the same.
// Links that lead out of the folder are not followed.

#include <map>
#include <string>
#include <vector>

#include "scores/AssignmentResults.h"

namespace tonalis {

struct ReportRow {
    std::string student;     // UTF-8; empty for none
    std::string assignment;  // the title
    std::string assignmentId;
    int attempts = 0;
    int bestPercent = 0;
    std::string lastDate;  // ISO 8601 UTC; empty without an attempt
    bool passed = false;   // by any attempt
    // A line whose hash does not match, or that has none.
    bool altered = false;
    // No assignment file in the folder to check the lines against.
    bool unchecked = false;
};

struct ReportProblem {
    std::string path;  // from the folder
    std::string reason;
};

struct ClassReport {
    // Student by student, each's assignments by title.
    std::vector<ReportRow> rows;
    std::vector<ReportProblem> problems;
    // The class's answers to each item, by drill.
    std::map<std::string, std::vector<ItemTally>> items;
    // The drill with the most answers; empty without any.
    std::string busiestDrill() const;
};

inline constexpr std::size_t kReportMaxResultsBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kReportMaxSmallFileBytes = 64 * 1024;

ClassReport BuildClassReport(const std::string& folder);

// The report as CSV, a row per student and assignment under a header row.
std::string ClassReportCsv(const ClassReport& report);

// The name shown for a student: the name, or "(no name)".
std::string ShownStudent(const std::string& student);

}  // namespace tonalis
