#pragma once

// The options password is kept only as a salted, slow hash:
// "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>", printable
// ASCII so that it sits in the profile like any other text. Nothing that
// gives the password back is stored anywhere.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tonalis {

class PasswordHasher {
public:
    // OWASP's current figure for PBKDF2-HMAC-SHA256: about a fifth of a
    // second on a desktop, paid once per password check and once per OK
    // that sets a new password.
    static constexpr int kProductionIterations = 600000;
    static constexpr std::size_t kSaltBytes = 16;
    static constexpr std::size_t kHashBytes = 32;
    // Stored counts above this are not ours (and would stall the check).
    static constexpr long kMaxIterations = 10000000;

    // Fills a buffer with random bytes; false when it cannot.
    using SaltSource = std::function<bool(unsigned char* out, std::size_t size)>;

    // Tests pass a small count to stay quick; the program uses the default.
    explicit PasswordHasher(int iterations = kProductionIterations, SaltSource salt = {});

    int iterations() const { return iterations_; }

    // A new hash of the password with a fresh salt; nothing when no random
    // salt could be had.
    std::optional<std::string> hash(const std::string& password) const;

    // Whether the password matches a stored hash, compared in constant time.
    // A stored text that is not a well-formed hash of ours matches nothing.
    static bool verify(const std::string& password, const std::string& stored);
    static bool wellFormed(const std::string& stored);

private:
    int iterations_;
    SaltSource salt_;
};

}  // namespace tonalis
