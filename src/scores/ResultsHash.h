#pragma once

// The keyed hash of an assignment's results, HMAC-SHA256 with the key the
// assignment file carries, and the random bytes of new keys and ids. It
// shows a line changed by hand; anyone with the assignment file holds the
// key, so it stops casual edits, not a determined student.

#include <optional>
#include <string>
#include <string_view>

namespace tonalis {

// `bytes` random bytes as lower-case hex; nothing when the system gives none.
std::optional<std::string> RandomHex(std::size_t bytes);
// The HMAC-SHA256 of message under the key given in hex, as lower-case hex;
// nothing when the key is not hex or the crypto library is missing.
std::optional<std::string> HmacSha256Hex(std::string_view keyHex, std::string_view message);
// Whether two digests are the same, in time independent of where they differ.
bool SameDigest(std::string_view a, std::string_view b);
bool IsHex(std::string_view text, std::size_t length);

}  // namespace tonalis
