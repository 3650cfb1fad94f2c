/*
 * Checks the tool that cuts a soundfont down to the presets the program plays, and the order in
 * which soundfonts are tried for playing. The cut is judged by ear, so to speak: Render plays the
 * same notes from the whole font and the small one, and the samples must be equal. Damaged copies
 * of a good small font then have to fail with the right reason and leave the output alone. Tests
 * that need a full General MIDI soundfont skip where none is installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "SoundFontSubset.h"
#include "SoundTestSupport.h"
#include "sound/SoundConfig.h"
#include "sound/fluid/FluidEngine.h"
#include "sound/fluid/FluidSynthOut.h"

namespace tonalis {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

const std::vector<SoundFontPreset> kPlayed(std::begin(kPresetsPlayed), std::end(kPresetsPlayed));

// A file that cannot be opened gives an empty vector, not an error.
Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The soundfont the build cuts down, or empty where none is installed.
std::string FullSoundFont() {
    const std::string font = TONALIS_TEST_SOUNDFONT;
    return fs::is_regular_file(font) ? font : std::string();
}

// Every note of `preset` from a fresh live synthesiser, held and let go.
std::vector<std::int16_t> Render(const std::string& font, SoundFontPreset preset, int note) {
    // A new synthesiser for each note, so no ringing voice or effect tail from an earlier one gets
    // into the comparison.
    auto engine = FluidEngine::Create(font, 44100, LiveSynthOptions());
    // Empty means that the synthesiser could not be made. Two failures would compare equal, so the
    // caller has to check for this.
    if (!engine) return {};
    // Bank 128 holds the drum kits, which General MIDI plays on channel 10, numbered 9 here
    // because channels count from 0.
    const std::uint8_t channel = preset.bank == 128 ? 9 : 0;
    engine->send(static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(preset.program), 0);
    engine->send(static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(note), 100);
    // Two values for each of 8820 frames, 0.2 seconds at 44100 Hz. The key is held for the first
    // half and let go for the second, so the release is compared too.
    std::vector<std::int16_t> frames(2 * 8820);
    engine->render(frames.data(), 4410);
    engine->send(static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(note), 0);
    engine->render(frames.data() + 2 * 4410, 4410);
    return frames;
}

// The cut-down soundfont sounds the same as the whole one, sample for
// sample, for every note of every preset the program plays.
TEST(SoundFontSubset, EveryPlayedPresetSoundsAsInTheWholeSoundFont) {
    const std::string full = FullSoundFont();
    if (full.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    testing::TempDir dir;
    const std::string small = (dir / "small.sf2").string();
    ASSERT_EQ(WriteSoundFontSubset(full, small, kPlayed), "");
    // The small file must be under a quarter of the whole one, or little was cut.
    EXPECT_LT(fs::file_size(small) * 4, fs::file_size(full));
    for (const SoundFontPreset& preset : kPlayed) {
        int sounding = 0;
        // Steps of three take the notes 0, 3 and so on to 126, 43 for each preset.
        for (int note = 0; note < 128; note += 3) {
            const auto expected = Render(full, preset, note);
            const auto got = Render(small, preset, note);
            ASSERT_FALSE(got.empty());
            // Counts the notes that give any sound. Without it, two silent fonts would pass as
            // equal.
            sounding += std::any_of(expected.begin(), expected.end(), [](std::int16_t v) { return v != 0; });
            ASSERT_EQ(got, expected) << "bank " << preset.bank << " program " << preset.program << " note " << note;
        }
        EXPECT_GT(sounding, 10) << "bank " << preset.bank << " program " << preset.program;
    }
    // Its indices are whole: cutting it down again changes nothing.
    const Bytes once = ReadAll(small);
    const SubsetResult again = SoundFontSubset(once, kPlayed);
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(again.bytes, once);
    // A preset it no longer holds is asked for by name.
    EXPECT_EQ(SoundFontSubset(once, {{0, 40}}).error, "there is no preset 40 in bank 0");
}

// Offset of the body of the first chunk `id` in a soundfont's bytes.
std::size_t BodyOf(const Bytes& sf, const char* id) {
    // A chunk is a four-byte id, a four-byte size and then the body, hence the 8. So the size
    // field starts at the result minus 4 and the id at minus 8, which the damaged cases use. The
    // id has to be in the bytes.
    const auto it = std::search(sf.begin(), sf.end(), id, id + 4);
    return static_cast<std::size_t>(it - sf.begin()) + 8;
}

// Low byte first, as soundfont files store numbers: 0x7FFF goes in as 0xFF, 0x7F.
void Put16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A damaged input fails the tool with the reason, and the output file is
// neither made nor touched.
TEST(SoundFontSubset, ADamagedSoundFontFailsWithItsReasonAndWritesNothing) {
    const std::string full = FullSoundFont();
    if (full.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    testing::TempDir dir;
    const std::string small = (dir / "small.sf2").string();
    ASSERT_EQ(WriteSoundFontSubset(full, small, kPlayed), "");
    const Bytes good = ReadAll(small);
    // Each case edits its own copy, so one kind of damage never mixes with another.
    const auto edited = [&](auto edit) {
        Bytes b = good;
        edit(b);
        return b;
    };
    // Each case breaks one thing. Writing 0x40 at the pbag body minus 2 hits the third byte of its
    // size, which then claims over 4 MB. Taking 1 off the phdr size leaves its last record
    // incomplete. Offset 24 in a preset record is its first zone index, and offset 26 in a sample
    // record is the upper half of the sample's end.
    const struct {
        const char* what;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "it is not a soundfont"},
        {"a wave file", edited([](Bytes& b) { std::memcpy(b.data() + 8, "WAVE", 4); }), "it is not a soundfont"},
        {"cut in its samples", Bytes(good.begin(), good.begin() + 5000), "the file is cut short"},
        {"cut in its presets", Bytes(good.begin(), good.end() - 300), "the file is cut short"},
        {"a chunk longer than its list", edited([](Bytes& b) { b[BodyOf(b, "pbag") - 2] = 0x40; }),
         "the pbag chunk runs past the end of its pdta list"},
        {"a ragged table", edited([](Bytes& b) { b[BodyOf(b, "phdr") - 4] -= 1; }),
         "the phdr table's size is not a whole number of records"},
        {"zones out of order", edited([](Bytes& b) { Put16(b, BodyOf(b, "phdr") + 24, 0x7FFF); }),
         "the preset zone indices are out of order"},
        {"an instrument not there", edited([](Bytes& b) {
             const std::size_t gens = BodyOf(b, "pgen");
             // Generator records are four bytes, a number and then its amount. Number 41 names the
             // instrument, so its amount becomes 999, far past the last one; changing the first
             // found is enough.
             for (std::size_t at = gens; at < b.size(); at += 4)
                 if (b[at] == 41 && b[at + 1] == 0) {
                     Put16(b, at + 2, 999);
                     break;
                 }
         }),
         "a zone names an instrument that is not there"},
        {"a sample past the data", edited([](Bytes& b) { Put16(b, BodyOf(b, "shdr") + 26, 0x7FFF); }),
         "a sample runs past the end of the sample data"},
        {"no presets table", edited([](Bytes& b) { std::memcpy(b.data() + BodyOf(b, "phdr") - 8, "xhdr", 4); }),
         "the phdr table is missing"},
    };
    for (const auto& c : cases) {
        const fs::path in = dir / "in.sf2";
        // The same input file is written over for each case.
        testing::WriteBytes(in, c.bytes);
        // The reason is checked twice: bare from the function that works in memory, then with the
        // file name in front from the one that writes files.
        EXPECT_EQ(SoundFontSubset(c.bytes, kPlayed).error, c.reason) << c.what;
        const fs::path fresh = dir / "fresh.sf2";
        EXPECT_EQ(WriteSoundFontSubset(in.string(), fresh.string(), kPlayed),
                  in.string() + " is not a soundfont that can be cut down: " + c.reason)
            << c.what;
        EXPECT_FALSE(fs::exists(fresh)) << c.what;
        // The output here is the good small font from before, which must still hold the same bytes
        // after the failure.
        EXPECT_NE(WriteSoundFontSubset(in.string(), small, kPlayed), "") << c.what;
        EXPECT_EQ(ReadAll(small), good) << c.what;
    }
    EXPECT_EQ(WriteSoundFontSubset((dir / "none.sf2").string(), small, kPlayed),
              "cannot read " + (dir / "none.sf2").string());
    // Nothing else was left behind.
    std::vector<std::string> names;
    // Lists the whole directory, so a temporary file left by a failed write would show up as an
    // extra name.
    for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"in.sf2", "small.sf2"}));
}

// The synthesiser plays the program's own soundfont from its data
// directories before the system's, and a damaged one gives way to the next.
TEST(SoundFontSubset, TheProgramsOwnSoundFontComesFirstAndADamagedOneGivesWay) {
    const SoundConfig config = DefaultSoundConfig();
    std::vector<std::string> expected;
    // The data directories come in their own order, all of them before the system's soundfonts.
    for (const auto& d : config.dataDirs) expected.push_back((fs::path(d) / kPlayedSoundFontName).string());
    for (const auto& f : SystemSoundFonts()) expected.push_back(f);
    EXPECT_EQ(config.soundFonts, expected);
#ifdef TONALIS_PITCH_RECORDINGS
    EXPECT_EQ(FindSoundFont(config.soundFonts), (fs::path(TONALIS_TEST_DATA_DIR) / kPlayedSoundFontName).string());
#endif

    const std::string full = FullSoundFont();
    if (full.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    testing::TempDir dir;
    const fs::path own = dir / kPlayedSoundFontName;
    const Bytes whole(8000, 0);
    testing::WriteBytes(own, whole);  // the right length, but no soundfont
    // Made before the synthesiser output, which uses its audio, and so destroyed after it.
    testing::DummyAudio dev;
    testing::StderrCapture err;
    // The damaged font comes first and the full one second, so a successful start means that the
    // second was used.
    FluidSynthOut out(dev.audio, {own.string(), full});
    ASSERT_TRUE(out.open());
    out.waitUntilStarted();
    EXPECT_TRUE(out.isOpen());
    out.close();
    // Passing over the damaged font is quiet: nothing reaches the error stream.
    EXPECT_EQ(err.text(), "");
}

}  // namespace
}  // namespace tonalis
