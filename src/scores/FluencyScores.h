#pragma once

// The fluency test: a run of exactly kFluencySeconds that scores right
// answers per minute, with the accuracy beside it. Each drill keeps its own
// ten best in the profile under Fluency\<drill>.

#include <array>
#include <optional>
#include <string>

#include "drill/DrillTypes.h"

namespace tonalis {

class ProfileStore;

inline constexpr int kFluencySeconds = 60;
inline constexpr int kFluencyRows = 10;

struct FluencyScore {
    double perMinute = 0;  // right answers per minute
    int percent = 0;       // right of those answered
};

// The score of `right` answers of `answered` in `seconds` (the full minute
// for a finished test).
FluencyScore ScoreFluency(int right, int answered, double seconds);

struct FluencyEntry {
    std::string name;
    double perMinute = 0;
    int percent = 0;
    std::string date;  // "2026-05-01"
    bool empty() const { return perMinute <= 0; }
};

// Best first; empty rows after the filled ones.
struct FluencyTable {
    std::array<FluencyEntry, kFluencyRows> rows{};
};

std::string FluencySection(DrillKind drill);
// A stored row that does not read as a score (negative, absurd or not a
// number) is left empty.
void LoadFluency(const ProfileStore& store, DrillKind drill, FluencyTable& table);
// flush()'s answer: empty when stored, else why not.
std::string SaveFluency(ProfileStore& store, DrillKind drill, const FluencyTable& table);

// The row a score takes: above every lower rate, and above an equal rate of
// lower accuracy; -1 when it is not among the ten.
int FluencyPlace(const FluencyTable& table, const FluencyScore& score);
void InsertFluency(FluencyTable& table, int place, const FluencyEntry& entry);

// What the result dialog says of a score against the student's best and
// last fluency runs of the drill (nothing: none before).
std::string CompareFluency(const FluencyScore& score, const std::optional<FluencyScore>& best,
                           const std::optional<FluencyScore>& last);

}  // namespace tonalis
