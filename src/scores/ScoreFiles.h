#pragma once

// Where score files are read and written, and how a failure is told.

#include <cstdint>
#include <string>
#include <vector>

#include "settings/FileError.h"
#include "settings/Translate.h"

namespace tonalis {

struct FileReadResult {
    FileError error = FileError::None;
    std::vector<std::uint8_t> data;
    // The name is a pipe, a device or a socket: nothing was read, and no
    // score file can be there.
    bool notAFile = false;
};

struct FileWriteResult {
    FileError error = FileError::None;
    bool created = true;  // false when the failure came before any byte could be written
};

class ScoreFiles {
public:
    virtual ~ScoreFiles() = default;
    virtual FileReadResult read(const std::string& path) = 0;
    // Replaces the file only once the new one is complete: a failed write
    // leaves the old file as it was.
    virtual FileWriteResult write(const std::string& path, const std::vector<std::uint8_t>& data) = 0;
};

inline constexpr const char* kUnexpectedFileFormat = TONALIS_TEXT("Messages", "Unexpected file format.");
inline constexpr const char* kPleaseEnterName = TONALIS_TEXT("Messages", "Please enter a name!");

}  // namespace tonalis
