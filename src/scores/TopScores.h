#pragma once

// The ten best times of perfect test runs, per drill, kept in the profile
// under TopScores\<drill>; shared by everyone on this computer.

#include <array>
#include <string>

#include "drill/DrillTypes.h"

namespace tonalis {

class ProfileStore;

inline constexpr int kTopScoreRows = 10;

// Rows 0 to 9, fastest first; time 0 marks an empty row, after the filled ones.
struct TopScoreTable {
    std::array<int, kTopScoreRows> time{};
    std::array<std::string, kTopScoreRows> name{};
};

std::string TopScoreSection(DrillKind drill);

void LoadTopScores(const ProfileStore& store, DrillKind drill, TopScoreTable& table);
// The table's section, not yet flushed.
void WriteTopScores(ProfileStore& store, DrillKind drill, const TopScoreTable& table);
// All twenty keys: the ten times, then the ten names, flushed at once. Both
// give flush()'s answer: empty when stored, else why not.
std::string SaveTopScores(ProfileStore& store, DrillKind drill, const TopScoreTable& table);
// Empties the table and writes it as every drill's table.
std::string ClearAllTopScores(ProfileStore& store, TopScoreTable& table);

// The row a new time of `seconds` takes: the first empty one or the first
// whose time is not below it, so that it goes above an equal time; -1 when all
// ten rows are faster.
int TopScorePlace(const TopScoreTable& table, int seconds);
// Moves rows place..8 down by one (the last row drops out) and puts the entry at place.
void InsertTopScore(TopScoreTable& table, int place, int seconds, const std::string& name);

}  // namespace tonalis
