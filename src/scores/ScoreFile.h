#pragma once

// The score file's bytes: the student's name with its one-, three- or
// seven-byte length, then twelve records of two unsigned 16-bit values, all
// little-endian, nothing after the last record.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "scores/TonalisDoc.h"

namespace tonalis {

std::vector<std::uint8_t> EncodeScoreFile(const ScoreRecord& record);

// The record, or nothing when the data ends early or cannot be parsed. An
// empty file is an empty record. Never reads past the data, and allocates no
// more than the data can hold whatever its lengths say. A name stored as
// 16-bit characters is converted to the 8-bit code page ('?' for characters
// it lacks).
std::optional<ScoreRecord> DecodeScoreFile(std::span<const std::uint8_t> data);

}  // namespace tonalis
