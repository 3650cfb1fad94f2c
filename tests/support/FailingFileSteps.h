#pragma once

// The real file-system steps, with one of them made to fail with a chosen
// errno, as a full disk, a quota or a failing device would.

#include <cerrno>

#include "settings/ReplaceFile.h"

namespace tonalis::testing {

class FailingFileSteps final : public FileSteps {
public:
    FailingFileSteps(WriteStep failAt, int error) : failAt_(failAt), error_(error) {}

    int open(const std::string& path, unsigned mode, std::FILE*& file) override {
        return failAt_ == WriteStep::Open ? error_ : real().open(path, mode, file);
    }
    // A failing write still hands part of the data on, as a short write does.
    int write(std::FILE* file, std::string_view bytes) override {
        if (failAt_ != WriteStep::Write) return real().write(file, bytes);
        real().write(file, bytes.substr(0, bytes.size() / 2));
        return error_;
    }
    int flush(std::FILE* file) override { return failAt_ == WriteStep::Flush ? error_ : real().flush(file); }
    int sync(std::FILE* file) override { return failAt_ == WriteStep::Sync ? error_ : real().sync(file); }
    // The stream is released either way, as fclose does.
    int close(std::FILE* file) override {
        const int e = real().close(file);
        return failAt_ == WriteStep::Close ? error_ : e;
    }
    int rename(const std::string& from, const std::string& to) override {
        return failAt_ == WriteStep::Rename ? error_ : real().rename(from, to);
    }
    void remove(const std::string& path) override { real().remove(path); }

private:
    static FileSteps& real() { return SystemFileSteps(); }
    WriteStep failAt_;
    int error_;
};

}  // namespace tonalis::testing
