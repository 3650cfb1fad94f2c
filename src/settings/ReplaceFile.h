#pragma once

// Writing a user's file so that a failure never costs the old one. The new
// contents go to a temporary file beside the target; it is flushed, its
// error state checked, synced and closed, and only then renamed over the
// target. Any failure removes the temporary file and leaves the target byte
// for byte as it was. Plain POSIX, no toolkit.

#include <cstdio>
#include <string>
#include <string_view>

namespace tonalis {

// The steps in the order they run.
enum class WriteStep { None, Open, Write, Flush, Sync, Close, Rename };

struct WriteOutcome {
    int error = 0;                     // errno of the failing step; 0 when the target was replaced
    WriteStep step = WriteStep::None;  // the step that failed
    bool ok() const { return error == 0; }
};

// The file-system steps, replaceable so that tests can fail each one in turn.
// Each returns 0 or the errno of its failure.
class FileSteps {
public:
    virtual ~FileSteps() = default;
    // Creates `path`, which must not exist yet, for writing, with `mode`
    // less the process's umask.
    virtual int open(const std::string& path, unsigned mode, std::FILE*& file) = 0;
    virtual int write(std::FILE* file, std::string_view bytes) = 0;
    // Hands the stream's buffer to the system and checks the stream's error state.
    virtual int flush(std::FILE* file) = 0;
    virtual int sync(std::FILE* file) = 0;
    // Releases the stream whatever it returns.
    virtual int close(std::FILE* file) = 0;
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual void remove(const std::string& path) = 0;
};

// The real steps over stdio and POSIX calls.
FileSteps& SystemFileSteps();

// Replaces the file at `path` (the file a symbolic link there points to) with
// `bytes`. A replaced file keeps its permissions; a new one gets `newMode`
// less the umask.
WriteOutcome ReplaceFile(const std::string& path, std::string_view bytes, FileSteps& steps = SystemFileSteps(),
                         unsigned newMode = 0666);

// The temporary files ReplaceFile makes for `path` are named with this
// prefix followed by a few more characters.
std::string TemporaryPrefixFor(const std::string& path);

}  // namespace tonalis
