#include "options/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <climits>
#include <string_view>
#include <vector>

namespace tonalis {

namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
std::string Base64(const unsigned char* data, std::size_t size) {
    std::string out((size + 2) / 3 * 4 + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Strict: padded, canonical, and exactly `size` bytes long. OpenSSL decodes;
// encoding the result again must give the text back, which refuses the
// white space and stray padding its decoder would let through.
bool Unbase64(std::string_view text, std::size_t size, std::vector<unsigned char>& out) {
    if (text.size() != (size + 2) / 3 * 4) return false;
    out.assign(text.size() / 4 * 3, 0);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    // The decoder counts the padding as zero bytes.
    if (n < 0 || static_cast<std::size_t>(n) < size) return false;
    out.resize(size);
    return Base64(out.data(), out.size()) == text;
}

struct Parsed {
    int iterations = 0;
    std::vector<unsigned char> salt, hash;
};

std::optional<Parsed> Parse(const std::string& stored) {
    std::vector<std::string_view> parts;
    std::string_view rest = stored;
    for (;;) {
        const auto at = rest.find('$');
        parts.push_back(rest.substr(0, at));
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
    if (parts.size() != 4 || parts[0] != kScheme) return std::nullopt;
    const std::string_view count = parts[1];
    if (count.empty() || count.front() == '0') return std::nullopt;
    long iterations = 0;
    const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), iterations);
    if (ec != std::errc() || end != count.data() + count.size()) return std::nullopt;
    if (iterations < 1 || iterations > PasswordHasher::kMaxIterations) return std::nullopt;
    Parsed p;
    p.iterations = static_cast<int>(iterations);
    if (!Unbase64(parts[2], PasswordHasher::kSaltBytes, p.salt)) return std::nullopt;
    if (!Unbase64(parts[3], PasswordHasher::kHashBytes, p.hash)) return std::nullopt;
    return p;
}

bool Derive(const std::string& password, const unsigned char* salt, std::size_t saltSize, int iterations,
            unsigned char* out) {
    if (password.size() > static_cast<std::size_t>(INT_MAX)) return false;
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt,
                             static_cast<int>(saltSize), iterations, EVP_sha256(),
                             static_cast<int>(PasswordHasher::kHashBytes), out) == 1;
}

bool SystemRandom(unsigned char* out, std::size_t size) {
    return size <= static_cast<std::size_t>(INT_MAX) && RAND_bytes(out, static_cast<int>(size)) == 1;
}

}  // namespace

PasswordHasher::PasswordHasher(int iterations, SaltSource salt)
    : iterations_(iterations < 1 ? 1 : iterations), salt_(salt ? std::move(salt) : SaltSource(SystemRandom)) {}

std::optional<std::string> PasswordHasher::hash(const std::string& password) const {
    std::array<unsigned char, kSaltBytes> salt{};
    if (!salt_(salt.data(), salt.size())) return std::nullopt;
    std::array<unsigned char, kHashBytes> derived{};
    if (!Derive(password, salt.data(), salt.size(), iterations_, derived.data())) return std::nullopt;
    std::string out(kScheme);
    out += '$';
    out += std::to_string(iterations_);
    out += '$';
    out += Base64(salt.data(), salt.size());
    out += '$';
    out += Base64(derived.data(), derived.size());
    OPENSSL_cleanse(derived.data(), derived.size());
    return out;
}

bool PasswordHasher::verify(const std::string& password, const std::string& stored) {
    const auto p = Parse(stored);
    if (!p) return false;
    std::array<unsigned char, kHashBytes> derived{};
    if (!Derive(password, p->salt.data(), p->salt.size(), p->iterations, derived.data())) return false;
    const bool same = CRYPTO_memcmp(derived.data(), p->hash.data(), kHashBytes) == 0;
    OPENSSL_cleanse(derived.data(), derived.size());
    return same;
}

bool PasswordHasher::wellFormed(const std::string& stored) { return Parse(stored).has_value(); }

}  // namespace tonalis
