/*
 * Drives the password hasher from typed text to stored text and back. hash() makes one printable
 * line of four parts joined by '$': scheme, iteration count, salt and hash. The static verify()
 * gets nothing but a password and that line, so count and salt must come from the line itself. The
 * tests cover exact matching, fresh salts, the default count, rejection of malformed lines and a
 * failing salt source. Most hashers here use 1000 iterations to stay quick.
 */
#include <gtest/gtest.h>

#include "options/PasswordHash.h"

namespace tonalis {
namespace {

TEST(PasswordHash, MatchesOnlyTheExactPassword) {
    const PasswordHasher hasher(1000);
    const auto stored = hasher.hash("Treble Clef");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(PasswordHasher::wellFormed(*stored));
    EXPECT_TRUE(PasswordHasher::verify("Treble Clef", *stored));
    for (const char* wrong : {"treble clef", "TREBLE CLEF", "Treble Clef ", "Treble Cle", ""})
        EXPECT_FALSE(PasswordHasher::verify(wrong, *stored)) << wrong;
    // Latin-1 bytes are bytes like any other.
    const auto accented = hasher.hash(
        "Cl\xE9"
        "f");
    // The literal is split because f is a hex digit: unsplit, the escape would take it in as well.
    EXPECT_TRUE(
        PasswordHasher::verify("Cl\xE9"
                               "f",
                               *accented));
    EXPECT_FALSE(PasswordHasher::verify("Clef", *accented));
}

TEST(PasswordHash, StoresPrintableTextWithAFreshSaltEachTime) {
    const PasswordHasher hasher(1000);
    const auto a = hasher.hash("secret");
    const auto b = hasher.hash("secret");
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(a->rfind("pbkdf2-sha256$1000$", 0), 0u) << *a;
    EXPECT_EQ(a->find("secret"), std::string::npos);
    for (const char ch : *a) EXPECT_TRUE(ch >= 0x21 && ch <= 0x7E) << *a;
}

TEST(PasswordHash, TheProgramStoresItsProductionCount) {
    EXPECT_GE(PasswordHasher::kProductionIterations, 100000);
    const auto stored = PasswordHasher().hash("secret");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rfind("pbkdf2-sha256$" + std::to_string(PasswordHasher::kProductionIterations) + "$", 0), 0u);
    EXPECT_TRUE(PasswordHasher::verify("secret", *stored));
}

TEST(PasswordHash, ATextThatIsNotOneOfOurHashesMatchesNothing) {
    const std::string good = *PasswordHasher(1000).hash("secret");
    const auto parts = [&] {
        std::vector<std::string> p;
        std::size_t start = 0;
        for (std::size_t at; (at = good.find('$', start)) != std::string::npos; start = at + 1)
            p.push_back(good.substr(start, at - start));
        // The text after the last '$' has no separator to end it; three separators thus give four
        // parts.
        p.push_back(good.substr(start));
        return p;
    }();
    ASSERT_EQ(parts.size(), 4u);
    const std::string& salt = parts[2];
    const std::string& hash = parts[3];
    // The last character before the padding with its unused low bit set:
    // the same bytes, spelled in a way no encoder writes.
    std::string loose = hash;
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    char& last = loose[loose.find('=') - 1];
    // Setting the low bit of the character's index turns E (4) into F (5), for instance; the bits
    // that carry data stay as they were.
    last = alphabet[alphabet.find(last) | 1];
    const std::string bad[] = {
        "pbkdf2-sha256$1000$" + salt + "$" + loose,
        "pbkdf2-sha256$1000$ " + salt.substr(1) + "$" + hash,  // white space a lenient decoder skips
        "pbkdf2-sha256$1000$" + salt + "$" + hash.substr(0, 20) + "\n" + hash.substr(21),
        "",
        "3735928559",  // a decimal digest, as older profiles hold
        "pbkdf2-sha1$1000$" + salt + "$" + hash,
        "pbkdf2-sha256$0$" + salt + "$" + hash,
        "pbkdf2-sha256$01000$" + salt + "$" + hash,
        "pbkdf2-sha256$-1000$" + salt + "$" + hash,
        "pbkdf2-sha256$1000x$" + salt + "$" + hash,
        "pbkdf2-sha256$99999999999$" + salt + "$" + hash,  // would stall the check
        "pbkdf2-sha256$1000$" + salt.substr(4) + "$" + hash,
        "pbkdf2-sha256$1000$" + salt + "$" + hash.substr(0, 40),
        "pbkdf2-sha256$1000$" + salt + "$" + hash + "$",
        "pbkdf2-sha256$1000$" + salt + "$" + std::string(hash.size() - 1, '*') + "=",
        "pbkdf2-sha256$1000$" + salt + "$" + hash.substr(0, hash.size() - 1) + "A",  // not padded
        "pbkdf2-sha256$1000$" + salt + hash,
    };
    for (const auto& b : bad) {
        // The right password is offered with each line, so a refusal can come only from the line's
        // form.
        EXPECT_FALSE(PasswordHasher::wellFormed(b)) << b;
        EXPECT_FALSE(PasswordHasher::verify("secret", b)) << b;
    }
}

TEST(PasswordHash, NoSaltNoHash) {
    // The second argument fills the salt and reports success; on false, hash() must return an
    // empty optional.
    const PasswordHasher hasher(1000, [](unsigned char*, std::size_t) { return false; });
    EXPECT_FALSE(hasher.hash("secret"));
}

}  // namespace
}  // namespace tonalis
