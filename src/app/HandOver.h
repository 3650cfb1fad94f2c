#pragma once

// One running copy per user: what a second start hands to the copy already
// running, and how that copy reads it. The message is a header line with the
// length of the rest, then the sender's working folder and its arguments,
// each ended by a NUL byte, so that any file name (which may hold any byte
// but NUL) passes unchanged.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonalis {

// More than any command line the program takes; a longer message is refused.
inline constexpr std::size_t kHandOverMaxBytes = 64 * 1024;

std::string EncodeHandOver(const std::string& workingFolder, const std::vector<std::string>& args);

// Whether the bytes received so far are a whole message, may become one, or
// never will (and the connection can be dropped).
enum class HandOverState { Partial, Whole, Bad };
HandOverState CheckHandOver(std::string_view received);

struct HandOver {
    // The score file to open, made absolute against the sender's folder;
    // empty when the start named none (the running window is only raised).
    std::string scoreFile;
};

// Empty for a message that is not one, is cut short, or whose command line
// does not parse as a start of the program.
std::optional<HandOver> DecodeHandOver(std::string_view message);

}  // namespace tonalis
