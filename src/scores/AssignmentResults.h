#pragma once

// The results of an assignment: a ".tlxr" file of JSON lines, one per
// attempt, each signed with the assignment's key:
//
//   {"assignment":"<id>","answers":20,"date":"2027-01-20T15:04:05Z",
//    "drill":"BassClef","items":[{"answers":2,"item":"C3 bass","wrong":1},...],
//    "passed":true,"percent":85,"right":17,"seconds":74,"student":"Ann",
//    "title":"Week 3","hmac":"<64 hex digits>"}
//
// The hash covers the line's bytes before its "hmac" field. A line is only
// ever added: the file is written whole through the checked writer, so a
// failed write leaves every earlier line as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ReplaceFile.h"

namespace tonalis {

struct ItemTally {
    std::string item;
    int answers = 0;
    int wrong = 0;
    friend bool operator==(const ItemTally&, const ItemTally&) = default;
};

struct Attempt {
    std::string assignmentId;
    std::string title;
    std::string student;  // UTF-8; empty for none
    std::string drill;    // DrillKind name
    std::string date;     // ISO 8601 UTC
    int percent = 0;
    int seconds = 0;
    int answers = 0;  // items the run asked
    int right = 0;
    bool passed = false;
    std::vector<ItemTally> items;
    friend bool operator==(const Attempt&, const Attempt&) = default;
};

// The line, ending in a line break; without a usable key the line has no
// hash, and the report shows it as altered.
std::string ResultLine(const Attempt& a, std::string_view keyHex);

struct ReadLine {
    std::optional<Attempt> attempt;  // nothing: the line is damaged
    std::string signedPart;          // the bytes the hash covers
    std::string hmac;
};
ReadLine ParseResultLine(std::string_view line);
// Whether the line is as written with this key.
bool LineIntact(const ReadLine& line, std::string_view keyHex);

// The attempts of one assignment (by id) the file's text holds.
int AttemptsOf(std::string_view fileText, std::string_view assignmentId);

// Adds the line to the results file at path, keeping what it holds. The
// errno of the failure, 0 when the line was added; an existing file that
// cannot be read is never replaced.
int AppendResultLine(const std::string& path, std::string_view line, FileSteps& steps = SystemFileSteps());

// The whole file's text, at most `limit` bytes; nothing when it cannot be
// read or is larger (errno in `error`).
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit, int* error = nullptr);

}  // namespace tonalis
