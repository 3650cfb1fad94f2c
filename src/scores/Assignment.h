#pragma once

// An assignment: what a teacher sets for a class, kept in a small JSON file
// (".tlxa") that a student opens. It fixes the drill, its content, the
// item count and the time limit, sets a pass mark and the attempts allowed,
// and carries the key the results are signed with. The format:
//
//   {"format": "tonalis-assignment", "version": 1,
//    "id": "<16 hex digits>", "title": "Week 3: bass clef",
//    "drill": "BassClef",
//    "content": {"accidentals": 0, "lowest": "", "highest": "", "bassLowest": "",
//                "bassHighest": "", "notes": "", "key": 8},
//    "items": 20, "timeLimitSeconds": 0, "passPercent": 80,
//    "due": "2027-01-29", "attempts": 3, "key": "<64 hex digits>"}
//
// "due" may be missing; "attempts" 0 allows any number; "timeLimitSeconds"
// 0 sets none. Plain C++ over Qt's JSON reader; no widget.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drill/DrillTypes.h"
#include "settings/DrillContent.h"

namespace tonalis {

struct Settings;

inline constexpr std::string_view kAssignmentFormat = "tonalis-assignment";
inline constexpr int kAssignmentVersion = 1;
inline constexpr int kAssignmentMaxItems = 999;
inline constexpr int kAssignmentMaxSeconds = 99 * 60 + 59;
inline constexpr int kAssignmentMaxAttempts = 999;
inline constexpr int kAssignmentDefaultPass = 80;
// An assignment file is a few hundred bytes; anything far larger is not one.
inline constexpr std::size_t kAssignmentMaxBytes = 64 * 1024;

struct Assignment {
    std::string id;  // ties the results to the assignment
    std::string title;
    DrillKind drill = DrillKind::TrebleClef;
    DrillContent content;
    int items = 20;
    int timeLimitSeconds = 0;  // 0: none
    int passPercent = kAssignmentDefaultPass;
    std::string due;   // "YYYY-MM-DD"; empty: none
    int attempts = 0;  // 0: any number
    std::string key;   // 64 hex digits: the HMAC key of the results
    friend bool operator==(const Assignment&, const Assignment&) = default;
};

struct AssignmentRead {
    // Nothing when the file is not an assignment at all (then `error` says why).
    std::optional<Assignment> assignment;
    std::string error;
    // The names of the values that were out of range or unreadable, each
    // replaced by its default, in the order of the format.
    std::vector<std::string> badValues;
};

AssignmentRead ReadAssignment(std::string_view bytes);
std::string WriteAssignment(const Assignment& a);

// A new assignment of the drill under these settings: the drill's content,
// item count and time limit, a fresh id and key. Nothing when no random
// key can be had.
std::optional<Assignment> NewAssignment(DrillKind drill, const Settings& s);

// The settings an attempt runs under: a copy of the user's with the
// assignment's drill content, item count and time limit, out of test mode.
Settings AssignmentSettings(Settings s, const Assignment& a);

// "YYYY-MM-DD" of a real date.
bool IsCalendarDate(std::string_view text);

// A title or a name made safe as part of a file name: no path separators,
// no control characters, no leading dots, never empty, at most 80 bytes.
std::string FileNamePart(std::string_view text, std::string_view fallback);
// "<name> - <title>.tlxr".
std::string ResultsFileName(std::string_view student, std::string_view title);

}  // namespace tonalis
