#pragma once

#include <cstdint>

#include "scores/ScoreFiles.h"
#include "settings/ReplaceFile.h"

namespace tonalis {

// Score files on disk. Writing goes through ReplaceFile: a new file beside the
// old one, synced and checked, replaces it only once complete, so a failed or
// interrupted save leaves the scores already there as they were.
class QtScoreFiles final : public ScoreFiles {
public:
    explicit QtScoreFiles(FileSteps& steps = SystemFileSteps()) : steps_(steps) {}

    // More than any real score file holds; a longer file is read only this far.
    static constexpr std::int64_t kMaxBytes = std::int64_t(1) << 24;

    FileReadResult read(const std::string& path) override;
    FileWriteResult write(const std::string& path, const std::vector<std::uint8_t>& data) override;

private:
    FileSteps& steps_;
};

}  // namespace tonalis
