/*
 * Turns random bytes and keyed message hashes into lower-case hex text, calling libcrypto through
 * function pointers bound at run time. RandomHex and HmacSha256Hex both take those pointers from
 * LoadedCrypto and return nothing unless all three were found. HexValue serves both the check of a
 * key's text and its conversion to bytes, so the two accept the same digits.
 */
#include "scores/ResultsHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <vector>

#include "settings/LazyLibrary.h"

namespace tonalis {

namespace {

// Loaded at the first use, as the options password's hash loads it: most
// runs never open an assignment.
struct Crypto {
    decltype(&HMAC) hmac = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&RAND_bytes) randomBytes = nullptr;
    bool loaded() const { return hmac && sha256 && randomBytes; }
};

const Crypto& LoadedCrypto() {
    // Initialised once, at the first call, and shared from then on. A failed load is kept as well:
    // later calls get the same unloaded set and do not try again.
    static const Crypto crypto = [] {
        Crypto c;
        if (void* library = LoadLibraryNow(TONALIS_CRYPTO_LIBRARY)) {
            BindSymbol(library, "HMAC", c.hmac);
            BindSymbol(library, "EVP_sha256", c.sha256);
            BindSymbol(library, "RAND_bytes", c.randomBytes);
        }
        return c;
    }();
    return crypto;
}

constexpr char kHexDigits[] = "0123456789abcdef";

std::string Hex(const unsigned char* data, std::size_t size) {
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High four bits first: the byte 0xA7 gives 'a' (10) and then '7'.
        out += kHexDigits[data[i] >> 4];
        out += kHexDigits[data[i] & 15];
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool IsHex(std::string_view text, std::size_t length) {
    if (text.size() != length) return false;
    for (const char c : text)
        if (HexValue(c) < 0) return false;
    return true;
}

std::optional<std::string> RandomHex(std::size_t bytes) {
    const Crypto& c = LoadedCrypto();
    if (!c.loaded()) return std::nullopt;
    std::vector<unsigned char> buffer(bytes);
    if (c.randomBytes(buffer.data(), static_cast<int>(bytes)) != 1) return std::nullopt;
    return Hex(buffer.data(), bytes);
}

std::optional<std::string> HmacSha256Hex(std::string_view keyHex, std::string_view message) {
    // Two digits make one key byte, so an odd count is refused; 64 digits give a 32-byte key. Past
    // this check HexValue cannot return -1 below.
    if (keyHex.empty() || keyHex.size() % 2 != 0 || !IsHex(keyHex, keyHex.size())) return std::nullopt;
    const Crypto& c = LoadedCrypto();
    if (!c.loaded()) return std::nullopt;
    std::vector<unsigned char> key(keyHex.size() / 2);
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<unsigned char>(HexValue(keyHex[2 * i]) * 16 + HexValue(keyHex[2 * i + 1]));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!c.hmac(c.sha256(), key.data(), static_cast<int>(key.size()),
                reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &size))
        return std::nullopt;
    return Hex(digest, size);
}

bool SameDigest(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    // Differences are gathered over the whole length instead of stopping at the first, which keeps
    // the time independent of where they lie.
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace tonalis
