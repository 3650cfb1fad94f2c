#pragma once

// A real file system with no room left: a small tmpfs mounted in this test
// process's own mount namespace, so nothing outside sees it and it goes away
// with the process.

#include <string>

namespace tonalis::testing {

// Call first thing in main, while the process has one thread: enters a
// private mount namespace (in a user namespace of its own when not root).
void EnterPrivateMountNamespace();

class FullFileSystem {
public:
    static constexpr long kBlock = 4096;

    // Mounts a tmpfs of `bytes` on a new folder; see mounted().
    explicit FullFileSystem(long bytes = 64 * 1024);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    // Why there is no file system, for the skip message.
    const std::string& whyNot() const { return whyNot_; }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // Takes every free block but `spare` with a filler file; false when the
    // file system would not give them up as asked.
    bool fill(long spare = 0);
    long freeBlocks() const;

private:
    std::string path_;
    std::string whyNot_;
    bool mounted_ = false;
};

}  // namespace tonalis::testing
