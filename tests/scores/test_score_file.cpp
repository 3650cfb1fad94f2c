/*
 * Checks how a ScoreRecord becomes the bytes of a score file and is read back: a length prefix of
 * one, three or seven bytes, the name, then 48 bytes with a 16-bit time and a 16-bit percent for
 * each of twelve drills. EncodeScoreFile and DecodeScoreFile are tested as a round trip and
 * against bytes put together by hand with Concat, Text and Zeros. Data that breaks off or claims
 * an impossible length must give no record.
 */
#include <gtest/gtest.h>

#include "scores/ScoreFile.h"
#include "settings/CodePage.h"

namespace tonalis {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Zeros(std::size_t n) { return Bytes(n, 0); }
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(ScoreFile, NewDocumentIsAZeroLengthAndFortyEightZeroBytes) {
    EXPECT_EQ(EncodeScoreFile(ScoreRecord{}), Zeros(49));
}

TEST(ScoreFile, RecordsAreLittleEndianPairsInDrillOrder) {
    ScoreRecord r;
    r.StudentName = "Ann";
    r.score(DrillKind::TrebleClef) = {0x0102, 95};
    r.score(DrillKind::KeySignature) = {65, 100};
    const Bytes bytes = EncodeScoreFile(r);
    ASSERT_EQ(bytes.size(), 1u + 3u + 48u);
    // The 3 is the name's length. The time 0x0102 has two different bytes so that their order
    // shows: 02 comes first, then 01.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{3, 'A', 'n', 'n', 0x02, 0x01, 95, 0}));
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{65, 0, 100, 0}));
    EXPECT_EQ(DecodeScoreFile(bytes), r);
}

struct LengthCase {
    std::size_t length;
    Bytes prefix;
};

class NameLengthForms : public ::testing::TestWithParam<LengthCase> {};

TEST_P(NameLengthForms, UseTheShortestFormAndReadBack) {
    ScoreRecord r;
    // Prefix lengths change at 255 and 65534. 254 fits one byte; 255 takes FF and a 16-bit length;
    // 65534 takes FF, FF FF and a 32-bit length, because as a 16-bit value it would be FFFE, which
    // marks a wide name.
    r.StudentName = std::string(GetParam().length, 'x');
    r.score(DrillKind::BassClef).BestPercent = 80;
    const Bytes bytes = EncodeScoreFile(r);
    const Bytes& prefix = GetParam().prefix;
    ASSERT_EQ(bytes.size(), prefix.size() + GetParam().length + 48);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(prefix.size())), prefix);
    EXPECT_EQ(DecodeScoreFile(bytes), r);
}

INSTANTIATE_TEST_SUITE_P(ScoreFile, NameLengthForms,
                         ::testing::Values(LengthCase{0, {0}}, LengthCase{254, {254}},
                                           LengthCase{255, {0xFF, 0xFF, 0x00}}, LengthCase{65533, {0xFF, 0xFD, 0xFF}},
                                           LengthCase{65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0}}));

TEST(ScoreFile, ScoresKeepOnlyTheirLow16BitsAndReadUnsigned) {
    ScoreRecord r;
    // 0x12345 loses its top digit and reads back as 0x2345; -1 is stored as FFFF and returns as
    // 65535, not as a negative number.
    r.score(DrillKind::GrandStaff) = {0x12345, -1};
    const auto back = DecodeScoreFile(EncodeScoreFile(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->score(DrillKind::GrandStaff).BestTime, 0x2345);
    EXPECT_EQ(back->score(DrillKind::GrandStaff).BestPercent, 0xFFFF);
}

TEST(ScoreFile, AnEmptyFileIsAnEmptyDocument) { EXPECT_EQ(DecodeScoreFile({}), ScoreRecord{}); }

TEST(ScoreFile, SixteenBitNamesAreReadIntoTheEightBitCodePage) {
    // "Zoë" then a character the code page lacks (U+0141).
    const Bytes data = Concat({{0xFF, 0xFE, 0xFF, 4}, {'Z', 0, 'o', 0, 0xEB, 0, 0x41, 0x01}, Zeros(48)});
    // After the marker FF FE FF, the 4 counts characters, not bytes, so eight name bytes follow.
    // 0x00EB fits one byte, while 0x0141 turns into a question mark.
    const auto r = DecodeScoreFile(data);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->StudentName, "Zo\xEB?");
    // The program itself writes the 8-bit form.
    EXPECT_EQ(EncodeScoreFile(*r)[0], 4);
}

TEST(ScoreFile, MalformedDataIsRejected) {
    // The 2^31 case aims at overflow: at two bytes a character the name takes 2^32 bytes, which
    // wraps to 0 in 32 bits. The name would then pass for empty and the 48 zeros for its records.
    const struct {
        const char* what;
        Bytes data;
    } cases[] = {
        {"name only", Concat({{3}, Text("Ann")})},
        {"47 record bytes", Concat({{3}, Text("Ann"), Zeros(47)})},
        {"name cut short", Concat({{10}, Text("Ann")})},
        {"three-byte length cut", {0xFF, 0x05}},
        {"seven-byte length cut", {0xFF, 0xFF, 0xFF, 0x01}},
        {"a 4 GB name in a short file", Concat({{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, Zeros(48)})},
        {"a wide name of 2^31 characters", Concat({{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80}, Zeros(48)})},
        {"a wide marker twice", Concat({{0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0}, Zeros(48)})},
        {"odd wide name bytes", Concat({{0xFF, 0xFE, 0xFF, 2}, {'A', 0, 'B'}})},
    };
    for (const auto& c : cases) EXPECT_FALSE(DecodeScoreFile(c.data)) << c.what;
}

TEST(ScoreFile, BytesAfterTheLastRecordAreIgnored) {
    const auto r = DecodeScoreFile(Concat({{1}, Text("A"), Zeros(48), {1, 2, 3}}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->StudentName, "A");
}

TEST(ScoreFile, NamesConvertBetweenTheCodePageAndFileNames) {
    EXPECT_EQ(Latin1ToUtf8("Zo\xEB"), "Zo\xC3\xAB");
    EXPECT_EQ(Utf8ToLatin1("Zo\xC3\xAB.tlx"), "Zo\xEB.tlx");
    EXPECT_EQ(Utf8ToLatin1("\xE2\x82\xAC 1"), "? 1");  // the euro sign is not in the code page
    EXPECT_EQ(Utf8ToLatin1("bad \xC3"), "bad ?");
    // A name that is not UTF-8: one mark for each byte that is not text.
    EXPECT_EQ(Utf8ToLatin1("sc\xFF\xFE.tlx"), "sc??.tlx");
    // E2 82 starts a three-byte character that never ends, so each of its two bytes gives a mark.
    // Decoding then picks up again, and the later C3 AB still becomes EB.
    EXPECT_EQ(Utf8ToLatin1("a\xE2\x82.tlx \xC3\xAB"), "a??.tlx \xEB");
}

}  // namespace
}  // namespace tonalis
