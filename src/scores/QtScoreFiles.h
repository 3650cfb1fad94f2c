#pragma once

#include <cstdint>

#include "scores/ScoreFiles.h"

namespace tonalis {

// Score files on disk. Writing goes to a new file beside the old one, which
// replaces it only once complete (QSaveFile), so a failed or interrupted save
// never destroys the scores already there.
class QtScoreFiles final : public ScoreFiles {
public:
    // More than any real score file holds; a longer file is read only this far.
    static constexpr std::int64_t kMaxBytes = std::int64_t(1) << 24;

    FileReadResult read(const std::string& path) override;
    FileWriteResult write(const std::string& path, const std::vector<std::uint8_t>& data) override;
};

}  // namespace tonalis
