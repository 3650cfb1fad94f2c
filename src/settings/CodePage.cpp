/*
 * Converts between the one-byte code page and UTF-8. Going to UTF-8 loses nothing; coming back
 * puts a '?' for each character or stray byte that has no place in one byte.
 */
#include "settings/CodePage.h"

#include <cstring>

namespace tonalis {

std::string Latin1ToUtf8(const std::string& latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // Two bytes hold every value from 0x80 to 0xFF: 0xE9 becomes 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string Utf8ToLatin1(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // A byte that starts no whole sequence (a file name that is not
        // UTF-8) stands alone as one mark, as file managers show it.
        const std::size_t len = c >= 0xF8 ? 0 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        // The length is checked first, so the loop below never reads past the end of a cut-off
        // sequence.
        bool whole = len != 0 && i + len <= utf8.size();
        for (std::size_t k = 1; whole && k < len; ++k) whole = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            out.push_back('?');
            ++i;
            continue;
        }
        // Only two-byte sequences can give 0xFF or less: C3 A9 gives 0xE9. Longer ones get 0x100,
        // which forces the '?'.
        const unsigned code = len == 2 ? ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) : 0x100;
        out.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
        i += len;
    }
    return out;
}

std::string ErrorTextLatin1(int error) { return Utf8ToLatin1(std::strerror(error)); }

}  // namespace tonalis
