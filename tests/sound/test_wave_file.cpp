/*
 * Checks how sound files become sample data, and how unusable ones are turned away with a specific
 * error. Small helpers assemble wave images byte by byte, so a test can state sizes or formats
 * that an encoder would refuse to write; compressed images come from libsndfile instead. Images go
 * to ParseWave in memory, while ReadWaveFile is used where the file system matters, as with pipes,
 * folders and sparse files. Limits on length and decoded size are tried from both sides. The last
 * tests cover error texts and the conversion of milliseconds to frames.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <sndfile.h>

#include <cstring>

#include "SoundTestSupport.h"
#include "sound/WaveFile.h"

namespace tonalis {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low byte first, as RIFF requires, whatever the host's byte order: 0x1234 becomes 34
// 12. Bits above the sixteenth are dropped.
void Put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
// Writes the low half before the high half, so 0x12345678 becomes 78 56 34 12.
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// Writes the declared size as given, even when it disagrees with the body, and adds no padding.
// This is how a chunk that claims too much is made. The id must have at least four characters.
Bytes Chunk(const char* id, const Bytes& body, std::uint32_t declared) {
    Bytes b(id, id + 4);
    Put32(b, declared);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}
// An odd body gets a pad byte that its size field does not count: three bytes declare 3 but take
// up 12 with the header. A reader that forgets the pad looks for the next chunk one byte early.
Bytes Chunk(const char* id, const Bytes& body) {
    Bytes b = Chunk(id, body, static_cast<std::uint32_t>(body.size()));
    if (body.size() % 2) b.push_back(0);
    return b;
}

// Builds the 16-byte body of a format chunk. A negative blockAlign means it is worked out: 2
// channels of 16 bits give 4 bytes a frame, and 88200 bytes a second at 22050 Hz.
Bytes Fmt(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits, int blockAlign = -1) {
    Bytes b;
    const unsigned align = blockAlign < 0 ? channels * bits / 8 : static_cast<unsigned>(blockAlign);
    Put16(b, tag);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * align);
    Put16(b, align);
    Put16(b, bits);
    return b;
}

Bytes Extensible(unsigned subTag, unsigned channels, std::uint32_t rate, unsigned bits) {
    Bytes b = Fmt(0xFFFE, channels, rate, bits);
    // Counts the bytes that follow this field: 2 for the valid bits, 4 for the mask and 16 for the
    // identifier that starts with subTag. The whole body is then 40 bytes.
    Put16(b, 22);    // extra size
    Put16(b, bits);  // valid bits
    Put32(b, 3);     // channel mask
    Put16(b, subTag);
    const std::uint8_t guidRest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                       0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    b.insert(b.end(), guidRest, guidRest + 14);
    return b;
}

Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b{'R', 'I', 'F', 'F'};
    // The outer size covers the WAVE mark and the chunks but not the eight bytes of the RIFF
    // header itself. Padding added by Chunk is included.
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Gives neighbouring bytes different values, so a shifted or swapped read shows up; the values
// start again at 0 after 255.
Bytes Counting(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i);
    return b;
}

Bytes Le16(std::initializer_list<int> values) {
    Bytes b;
    // The cast and mask keep the two's complement pattern of negative values: -32768 is written as
    // 00 80.
    for (const int v : values) Put16(b, static_cast<unsigned>(v) & 0xFFFF);
    return b;
}

TEST(WaveFile, ReadsTheWaveFilesItPlaysAndRefusesTheRest) {
    const Bytes data8 = Counting(8);
    // The fields after error are compared only when error is None; refused images carry zeros
    // there as fillers.
    struct Case {
        const char* what;
        Bytes image;
        WaveError error;
        int rate, channels;
        SampleFormat format;
        Bytes samples;
    };
    // Two rows need arithmetic. Widening takes 128 as the middle and multiplies by 256, so 255
    // becomes 127 * 256 = 32512. The overlong data chunk really holds 10 bytes; at 4 bytes a frame
    // two frames fit, and the 2 bytes left over are dropped. The nine-channel row holds one
    // complete frame of 18 bytes, so the channel count is what gets it refused.
    const Case cases[] = {
        {"16-bit stereo", Riff({Chunk("fmt ", Fmt(1, 2, 22050, 16)), Chunk("data", data8)}), WaveError::None, 22050, 2,
         SampleFormat::S16, data8},
        {"8-bit mono, widened to 16 bits",
         Riff({Chunk("fmt ", Fmt(1, 1, 11025, 8)), Chunk("data", Bytes{0, 128, 255})}), WaveError::None, 11025, 1,
         SampleFormat::S16, Le16({-32768, 0, 32512})},
        {"float", Riff({Chunk("fmt ", Fmt(3, 1, 48000, 32)), Chunk("data", Bytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0xBF})}),
         WaveError::None, 48000, 1, SampleFormat::F32, Bytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0xBF}},
        {"extensible 16-bit", Riff({Chunk("fmt ", Extensible(1, 2, 44100, 16)), Chunk("data", data8)}), WaveError::None,
         44100, 2, SampleFormat::S16, data8},
        {"odd-sized chunk before fmt, padded",
         Riff({Chunk("LIST", Bytes{1, 2, 3}), Chunk("fmt ", Fmt(1, 2, 22050, 16)), Chunk("data", data8)}),
         WaveError::None, 22050, 2, SampleFormat::S16, data8},
        {"data chunk declared longer than the file: whole frames kept",
         Riff({Chunk("fmt ", Fmt(1, 2, 22050, 16)), Chunk("data", Counting(10), 4000000000u)}), WaveError::None, 22050,
         2, SampleFormat::S16, data8},
        {"nothing", {}, WaveError::NotWave, 0, 0, SampleFormat::S16, {}},
        {"text",
         Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'},
         WaveError::NotWave,
         0,
         0,
         SampleFormat::S16,
         {}},
        {"header cut short",
         Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't'},
         WaveError::NotWave,
         0,
         0,
         SampleFormat::S16,
         {}},
        {"no data chunk", Riff({Chunk("fmt ", Fmt(1, 2, 22050, 16))}), WaveError::NotWave, 0, 0, SampleFormat::S16, {}},
        {"fmt chunk too short",
         Riff({Chunk("fmt ", Bytes(10)), Chunk("data", data8)}),
         WaveError::NotWave,
         0,
         0,
         SampleFormat::S16,
         {}},
        {"no channels",
         Riff({Chunk("fmt ", Fmt(1, 0, 22050, 16)), Chunk("data", data8)}),
         WaveError::NotWave,
         0,
         0,
         SampleFormat::S16,
         {}},
        {"nine channels",
         Riff({Chunk("fmt ", Fmt(1, 9, 22050, 16)), Chunk("data", Counting(18))}),
         WaveError::Unsupported,
         0,
         0,
         SampleFormat::S16,
         {}},
        {"rate below 1 kHz",
         Riff({Chunk("fmt ", Fmt(1, 2, 500, 16)), Chunk("data", data8)}),
         WaveError::Unsupported,
         0,
         0,
         SampleFormat::S16,
         {}},
    };
    for (const auto& c : cases) {
        WaveData w;
        EXPECT_EQ(ParseWave(c.image, WaveLimits{}, w), c.error) << c.what;
        if (c.error != WaveError::None) {
            // A refusal must leave no samples behind, so a caller that overlooks the error has
            // nothing to play.
            EXPECT_TRUE(w.samples.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(w.rate, c.rate) << c.what;
        EXPECT_EQ(w.channels, c.channels) << c.what;
        EXPECT_EQ(w.format, c.format) << c.what;
        EXPECT_EQ(w.samples, c.samples) << c.what;
    }
}

TEST(WaveFile, WidensTwentyFourBitSamples) {
    const Bytes data{0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF};
    WaveData w;
    ASSERT_EQ(ParseWave(Riff({Chunk("fmt ", Fmt(1, 1, 8000, 24)), Chunk("data", data)}), WaveLimits{}, w),
              WaveError::None);
    EXPECT_EQ(w.format, SampleFormat::S32);
    // Each sample moves to the top of a 32-bit word with a zero byte below it: 0x123456 becomes
    // 0x12345600. Full scale stays full scale, and the sign needs no extension.
    EXPECT_EQ(w.samples, (Bytes{0, 0x56, 0x34, 0x12, 0, 0xFF, 0xFF, 0xFF}));
}

Bytes Encoded(int format, int rate, int channels, std::int64_t frames, bool tone = true) {
    return testing::EncodedSound(format, rate, channels, frames, tone);
}

TEST(WaveFile, ReadsTheCompressedFormatsOfFanfares) {
    const struct {
        const char* what;
        int format;
        SampleFormat decoded;
    } cases[] = {
        {"IMA ADPCM WAV", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, SampleFormat::S16},
        {"24-bit WAV", SF_FORMAT_WAV | SF_FORMAT_PCM_24, SampleFormat::S32},
        {"FLAC", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, SampleFormat::S16},
        {"Ogg Vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS, SampleFormat::S16},
        {"MP3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, SampleFormat::S16},
    };
    for (const auto& c : cases) {
        const Bytes image = Encoded(c.format, 22050, 2, 11025);
        // Stops at an image the encoder could not produce, so that this is not mistaken for a
        // parsing failure.
        ASSERT_FALSE(image.empty()) << c.what;
        WaveData w;
        ASSERT_EQ(ParseWave(image, WaveLimits{}, w), WaveError::None) << c.what;
        EXPECT_EQ(w.rate, 22050) << c.what;
        EXPECT_EQ(w.channels, 2) << c.what;
        EXPECT_EQ(w.format, c.decoded) << c.what;
        // Lossy coders pad to their own frame size.
        EXPECT_NEAR(static_cast<double>(w.frames()), 11025.0, 2400.0) << c.what;

        // Cut in half, the file still plays its first part (or is refused),
        // never more than was there.
        WaveData half;
        // Cuts at half the bytes, not at a frame or packet boundary, so the decoder meets its end
        // in the middle of the data.
        const Bytes cut(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(image.size() / 2));
        const WaveError e = ParseWave(cut, WaveLimits{}, half);
        if (e == WaveError::None) {
            EXPECT_LE(half.frames(), w.frames()) << c.what;
        }
    }
}

TEST(WaveFile, ACompressedFileIsStoppedAtTheLimitWhileItDecodes) {
    // 200 s of silence compresses to a few kilobytes.
    const Bytes flac = Encoded(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 8000, 1, 200 * 8000, false);
    // Shows that the small file size cannot be what triggers the refusal below: the length appears
    // only on decoding.
    ASSERT_LT(flac.size(), 200000u);
    WaveData w;
    EXPECT_EQ(ParseWave(flac, WaveLimits{}, w), WaveError::TooLong);
    EXPECT_TRUE(w.samples.empty());

    // Declaring 2^36 - 1 frames changes nothing: the frames that come count.
    Bytes lying = flac;
    ASSERT_EQ(std::string(lying.begin(), lying.begin() + 4), "fLaC");
    // In a FLAC header the 36-bit frame total takes the low half of byte 21 and the four bytes
    // after it. The OR keeps the upper half of byte 21, which belongs to the sample size.
    lying[21] |= 0x0F;
    for (int i = 22; i < 26; ++i) lying[static_cast<std::size_t>(i)] = 0xFF;
    const Bytes shortFlac = Encoded(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 8000, 1, 4000, false);
    Bytes shortLying = shortFlac;
    shortLying[21] |= 0x0F;
    for (int i = 22; i < 26; ++i) shortLying[static_cast<std::size_t>(i)] = 0xFF;
    EXPECT_EQ(ParseWave(lying, WaveLimits{}, w), WaveError::TooLong);
    // The same false total on a half-second file does no harm: 4000 frames decode and 4000 are
    // reported.
    ASSERT_EQ(ParseWave(shortLying, WaveLimits{}, w), WaveError::None);
    EXPECT_EQ(w.frames(), 4000);

    // Eight channels at 48 kHz pass the decoded-size limit before the time
    // limit.
    const Bytes wide = Encoded(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 8, 80 * 48000, false);
    EXPECT_EQ(ParseWave(wide, WaveLimits{}, w), WaveError::TooLarge);

    WaveLimits small;
    // 64 KiB holds 32768 mono 16-bit frames, about 4 seconds, so here the size limit is reached
    // first and the same file gives TooLarge instead of TooLong.
    small.maxDecodedBytes = 64 * 1024;
    EXPECT_EQ(ParseWave(flac, small, w), WaveError::TooLarge);
    // The file decodes to 1,600,000 frames of 2 bytes, 3.2 million bytes. That fits in 4 MiB, and
    // its 200 seconds fit in 300, so with both limits raised it is accepted whole.
    small.maxDecodedBytes = 4u << 20;
    small.maxSeconds = 300;
    EXPECT_EQ(ParseWave(flac, small, w), WaveError::None);
    EXPECT_EQ(w.frames(), 200 * 8000);
}

TEST(WaveFile, RefusesASoundLongerThanTheLimit) {
    WaveLimits limits;
    limits.maxSeconds = 1;
    // 16000 one-byte mono frames last exactly 2 seconds at 8000 Hz. The second half of the test
    // shows that a sound exactly as long as the limit is accepted.
    const Bytes twoSeconds(2 * 8000, 0x80);
    WaveData w;
    EXPECT_EQ(ParseWave(Riff({Chunk("fmt ", Fmt(1, 1, 8000, 8)), Chunk("data", twoSeconds)}), limits, w),
              WaveError::TooLong);
    limits.maxSeconds = 2;
    EXPECT_EQ(ParseWave(Riff({Chunk("fmt ", Fmt(1, 1, 8000, 8)), Chunk("data", twoSeconds)}), limits, w),
              WaveError::None);
}

TEST(WaveFile, EncodedFileReadsBack) {
    testing::TempDir dir;
    // Six interleaved values make three stereo frames. Both ends of the 16-bit range are among
    // them, so an error in sign or byte order would show.
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 1234};
    testing::WriteBytes(dir / "a.wav", EncodeWave(22050, 2, samples));
    WaveData w;
    ASSERT_EQ(ReadWaveFile((dir / "a.wav").string(), WaveLimits{}, w), WaveError::None);
    EXPECT_EQ(w.rate, 22050);
    EXPECT_EQ(w.channels, 2);
    ASSERT_EQ(w.frames(), 3);
    std::vector<std::int16_t> back(6);
    std::memcpy(back.data(), w.samples.data(), 12);
    EXPECT_EQ(back, samples);
}

TEST(WaveFile, FilesThatAreNotSoundsAreRefusedWithoutReadingThem) {
    testing::TempDir dir;
    const auto fifo = dir / "fifo.wav";
    // Nobody writes to this pipe. A plain blocking open for reading would wait for a writer and
    // hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A sparse file: refused by its size, so this costs no memory.
    const auto huge = dir / "huge.wav";
    // A valid header goes in first, so the refusal comes from the size and not from the contents.
    // The truncate call then extends the file to 4 GiB.
    testing::WriteBytes(huge, EncodeWave(22050, 2, {}));
    ASSERT_EQ(::truncate(huge.c_str(), 1ll << 32), 0);
    testing::WriteBytes(dir / "text.wav", Bytes{'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd', '\n'});

    const struct {
        std::string path;
        WaveError error;
    } cases[] = {
        {(dir / "missing.wav").string(), WaveError::NotFound},
        {(dir / "missing" / "x.wav").string(), WaveError::NotFound},
        {dir.path().string(), WaveError::NotAFile},
        {fifo.string(), WaveError::NotAFile},  // opened without blocking
        {"/dev/zero", WaveError::NotAFile},
        {huge.string(), WaveError::TooLarge},
        {(dir / "text.wav").string(), WaveError::NotWave},
    };
    for (const auto& c : cases) {
        WaveData w;
        EXPECT_EQ(ReadWaveFile(c.path, WaveLimits{}, w), c.error) << c.path;
        EXPECT_TRUE(w.samples.empty()) << c.path;
    }
}

TEST(WaveFile, EveryErrorHasATextNamingTheFile) {
    // The name is expected in quotation marks, which keeps names with spaces readable in the
    // message.
    for (WaveError e : {WaveError::NotFound, WaveError::NotAFile, WaveError::TooLarge, WaveError::TooLong,
                        WaveError::Unreadable, WaveError::NotWave, WaveError::Unsupported})
        EXPECT_NE(WaveErrorText(e, "PIANO.WAV").find("\"PIANO.WAV\""), std::string::npos);
    EXPECT_EQ(WaveErrorText(WaveError::NotFound, "PIANO.WAV"), "Cannot find the sound file \"PIANO.WAV\".");
}

TEST(WaveFile, MillisecondRangesBecomeWholeFrames) {
    // Fractions of a frame are dropped: 375 ms at 44100 Hz is 16537.5 frames and gives 16537. A
    // start before the file is moved to 0, and one past the end to the end, so -100..100 gives the
    // 4410 frames that exist. A reversed range keeps its start and counts 0 frames, never a
    // negative number.
    const struct {
        int rate;
        std::int64_t frames;
        int from, to;
        std::int64_t first, count;
    } cases[] = {
        {44100, 44100 * 14, 0, 375, 0, 16537},           // piano slot 0
        {44100, 44100 * 14, 5600, 5975, 246960, 16537},  // middle C
        {22050, 22050 * 14, 5600, 5975, 123480, 8268},
        {44100, 44100, 800, 1175, 35280, 8820},  // runs past the end: what there is
        {44100, 44100, 1200, 1575, 44100, 0},    // wholly past the end
        {44100, 44100, -100, 100, 0, 4410},
        {44100, 44100, 500, 400, 22050, 0},  // reversed
        {44100, 0, 0, 375, 0, 0},
    };
    for (const auto& c : cases) {
        const FrameRange r = FramesOfMs(c.rate, c.frames, c.from, c.to);
        EXPECT_EQ(r.first, c.first) << c.from << ".." << c.to;
        EXPECT_EQ(r.count, c.count) << c.from << ".." << c.to;
    }
}

}  // namespace
}  // namespace tonalis
