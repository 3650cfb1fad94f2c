/*
 * Derives a salted PBKDF2 hash from a password and packs it with its scheme, iteration count and
 * salt into one text of four fields split by '$', or takes such a text apart to check a password
 * against it. hash() draws a salt, derives and encodes; verify() parses first, then derives again
 * with the count and salt found in the text, so a hash made with another count still matches. Both
 * depend on one table of library functions, filled on first use and shared from then on. Without
 * it hash() gives nothing and verify() gives false.
 */
#include "options/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <climits>
#include <cstdio>
#include <string_view>
#include <vector>

#include "settings/LazyLibrary.h"

namespace tonalis {

namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";

// OpenSSL's crypto library is loaded the first time a password is hashed or
// checked: linked, it would be mapped and relocated at every start-up, and
// stay resident, for a lock that most runs never touch.
struct Crypto {
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2 = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&RAND_bytes) randomBytes = nullptr;
    decltype(&CRYPTO_memcmp) compare = nullptr;
    decltype(&OPENSSL_cleanse) cleanse = nullptr;
    // All five or none: a library that lacks one symbol counts as not loaded, so a caller that has
    // tested this may call through each pointer.
    bool loaded() const { return pbkdf2 && sha256 && randomBytes && compare && cleanse; }
};

const Crypto& LoadedCrypto() {
    // A function-local static is set up once, even with several threads calling. A failed load is
    // kept too: it is not tried again, and the message is printed once.
    static const Crypto crypto = [] {
        Crypto c;
        void* library = LoadLibraryNow(TONALIS_CRYPTO_LIBRARY);
        if (library) {
            BindSymbol(library, "PKCS5_PBKDF2_HMAC", c.pbkdf2);
            BindSymbol(library, "EVP_sha256", c.sha256);
            BindSymbol(library, "RAND_bytes", c.randomBytes);
            BindSymbol(library, "CRYPTO_memcmp", c.compare);
            BindSymbol(library, "OPENSSL_cleanse", c.cleanse);
        }
        if (!c.loaded())
            std::fprintf(stderr, "tonalis: %s cannot be loaded; no password can be set or checked\n",
                         TONALIS_CRYPTO_LIBRARY);
        return c;
    }();
    return crypto;
}
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(const unsigned char* data, std::size_t size) {
    std::string out;
    // Each group of up to three bytes becomes four characters: 16 bytes give 18 / 3 * 4 = 24, 32
    // bytes give 34 / 3 * 4 = 44.
    out.reserve((size + 2) / 3 * 4);
    for (std::size_t i = 0; i < size; i += 3) {
        // Bytes past the end count as zero bits here and turn into '=' below. A 16-byte salt
        // leaves one byte in its last group, so its text ends in "==".
        const unsigned n = static_cast<unsigned>(data[i]) << 16 |
                           (i + 1 < size ? static_cast<unsigned>(data[i + 1]) << 8 : 0u) |
                           (i + 2 < size ? static_cast<unsigned>(data[i + 2]) : 0u);
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += i + 1 < size ? kAlphabet[n >> 6 & 63] : '=';
        out += i + 2 < size ? kAlphabet[n & 63] : '=';
    }
    return out;
}

// The reverse of kAlphabet. '=' gives -1 like any other foreign character, so the decoder has to
// deal with padding before it asks.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Strict: padded, canonical, and exactly `size` bytes long.
bool Unbase64(std::string_view text, std::size_t size, std::vector<unsigned char>& out) {
    // The length check also makes the size a multiple of four, which keeps text[i + k] in bounds
    // below.
    if (text.size() != (size + 2) / 3 * 4) return false;
    out.clear();
    for (std::size_t i = 0; i < text.size(); i += 4) {
        unsigned n = 0;
        int pad = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding may stand only in the last two places of the last group. Once one '=' is
            // seen, a further letter is refused by the pad test below.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++pad;
                n <<= 6;
                continue;
            }
            const int v = Sextet(c);
            if (v < 0 || pad > 0) return false;
            n = n << 6 | static_cast<unsigned>(v);
        }
        out.push_back(static_cast<unsigned char>(n >> 16));
        if (pad < 2) out.push_back(static_cast<unsigned char>(n >> 8 & 255));
        if (pad < 1) out.push_back(static_cast<unsigned char>(n & 255));
    }
    // Encoding again catches stray bits under the padding: "QQ==" and "QR==" both decode to the
    // single byte 65, but only "QQ==" comes back.
    return out.size() == size && Base64(out.data(), out.size()) == text;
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
        // When no '$' is left, `at` is npos and substr takes the whole rest, so the last field is
        // stored before the loop ends.
        parts.push_back(rest.substr(0, at));
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
    if (parts.size() != 4 || parts[0] != kScheme) return std::nullopt;
    const std::string_view count = parts[1];
    // No leading zero, so each count has one spelling. from_chars would take a minus sign, which
    // the range check refuses, and would stop at a trailing letter, which the `end` test refuses.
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
    const Crypto& c = LoadedCrypto();
    // The library takes lengths as int, so a longer password has to be refused before the cast.
    // `out` needs room for kHashBytes.
    if (!c.loaded() || password.size() > static_cast<std::size_t>(INT_MAX)) return false;
    return c.pbkdf2(password.data(), static_cast<int>(password.size()), salt, static_cast<int>(saltSize), iterations,
                    c.sha256(), static_cast<int>(PasswordHasher::kHashBytes), out) == 1;
}

bool SystemRandom(unsigned char* out, std::size_t size) {
    const Crypto& c = LoadedCrypto();
    return c.loaded() && size <= static_cast<std::size_t>(INT_MAX) && c.randomBytes(out, static_cast<int>(size)) == 1;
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
    // Derive() succeeded, so the table is loaded. A plain memset just before the array goes out of
    // scope could be optimised away; this call is not.
    LoadedCrypto().cleanse(derived.data(), derived.size());
    return out;
}

bool PasswordHasher::verify(const std::string& password, const std::string& stored) {
    const auto p = Parse(stored);
    if (!p) return false;
    std::array<unsigned char, kHashBytes> derived{};
    if (!Derive(password, p->salt.data(), p->salt.size(), p->iterations, derived.data())) return false;
    const Crypto& c = LoadedCrypto();
    const bool same = c.compare(derived.data(), p->hash.data(), kHashBytes) == 0;
    c.cleanse(derived.data(), derived.size());
    return same;
}

// Parsing alone answers this, so the crypto library is not loaded for it.
bool PasswordHasher::wellFormed(const std::string& stored) { return Parse(stored).has_value(); }

}  // namespace tonalis
