#pragma once

// The student's score document: a name and, per drill, the best percent of
// any test run and the best time of a perfect one.

#include <array>
#include <cstdint>
#include <string>

#include "drill/DrillTypes.h"

namespace tonalis {

class CScore {
public:
    std::int32_t BestTime = 0;     // seconds; 0 = none yet
    std::int32_t BestPercent = 0;  // 0 when none

    // True when the time was taken: the first one, or a faster one.
    bool UpdateBestTime(std::int32_t t);
    // True when the percent was taken: a higher one.
    bool UpdateBestPercent(std::int32_t p);
    void clear() { BestTime = BestPercent = 0; }

    friend bool operator==(const CScore&, const CScore&) = default;
};

// Whether the kind has a record in a score file: the twelve have, in
// DrillKind order; a kind added beyond them never has one, so that every
// file stays readable by any reader of the format.
constexpr bool InScoreFile(DrillKind k) { return static_cast<int>(k) >= 0 && static_cast<int>(k) < kDrillKindCount; }

// The most of a student's name that is shown or copied: a window title, a
// dialog, a row of the practice history. A file's name is kept whole, as
// read, so that saving gives it back unchanged.
inline constexpr std::size_t kShownNameLength = 255;
// The name cut to kShownNameLength characters (one byte each in the 8-bit
// code page).
std::string ShownName(const std::string& studentName);

// What a score file holds.
struct ScoreRecord {
    std::string StudentName;  // the 8-bit code page (ISO 8859-1), as the profile's texts
    std::array<CScore, kDrillKindCount> Scores{};

    CScore& score(DrillKind k) { return Scores[static_cast<std::size_t>(k)]; }
    const CScore& score(DrillKind k) const { return Scores[static_cast<std::size_t>(k)]; }
    friend bool operator==(const ScoreRecord&, const ScoreRecord&) = default;
};

class CTonalisDoc {
public:
    ScoreRecord record;
    bool modified = false;
    std::string path;  // file-system bytes; empty for a new document

    std::string& StudentName() { return record.StudentName; }
    const std::string& StudentName() const { return record.StudentName; }
    CScore& score(DrillKind k) { return record.score(k); }

    // The path's file name, or "Untitled".
    std::string title() const;
    // Empties the name and the scores and clears the modified flag; the path stays.
    void clearContents();
};

}  // namespace tonalis
