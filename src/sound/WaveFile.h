#pragma once

// Sound files: decoding one into memory within fixed bounds (WAV in its
// encodings, FLAC, Ogg Vorbis, MP3, through libsndfile), the frames of a
// millisecond range, and writing a 16-bit PCM WAV file.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "settings/Translate.h"

namespace tonalis {

// Native-endian, channels interleaved. 24- and 32-bit integer files decode
// to S32, float ones to F32, everything else to S16.
enum class SampleFormat { S16, S32, F32 };

struct WaveData {
    int rate = 0;
    int channels = 0;
    SampleFormat format = SampleFormat::S16;
    std::vector<std::uint8_t> samples;

    int frameBytes() const;
    std::int64_t frames() const;
};

enum class WaveError { None, NotFound, NotAFile, TooLarge, TooLong, Unreadable, NotWave, Unsupported };

// What the program is prepared to hold in memory for one sound.
// The bounds keep a file of either kind, converted for the device, within
// some tens of megabytes. A compressed file can decode to far more than its
// size, and its frame count may be missing or only estimated, so the decoded
// bytes are counted while decoding.
struct WaveLimits {
    std::uint64_t maxFileBytes = 16u << 20;     // 95 s of CD-quality stereo
    std::uint64_t maxDecodedBytes = 48u << 20;  // 120 s of 48 kHz stereo float
    int maxSeconds = 120;
};

// Decodes a whole file image of any format libsndfile reads, 1 to 8
// channels at 1 to 384 kHz. A file cut short keeps the whole frames that are
// there, so a truncated file plays what it has.
WaveError ParseWave(std::span<const std::uint8_t> image, const WaveLimits& limits, WaveData& out);

// Reads a regular file of at most limits.maxFileBytes and decodes it. Never
// opens a device, pipe or directory, and never blocks on one.
WaveError ReadWaveFile(const std::string& path, const WaveLimits& limits, WaveData& out);

// The message shown for an error, naming the file as the caller gave it.
std::string WaveErrorText(WaveError error, const std::string& name);

// The text shown when the sound layer gives none.
inline constexpr const char* kUnknownSoundError = TONALIS_TEXT("Messages", "Unknown error");

// Frames [first, first + count) of fromMs..toMs, clipped to the frames there
// are; empty when the range lies outside them or is reversed.
struct FrameRange {
    std::int64_t first = 0;
    std::int64_t count = 0;
};
FrameRange FramesOfMs(int rate, std::int64_t frames, int fromMs, int toMs);

// A 16-bit PCM file image of interleaved samples.
std::vector<std::uint8_t> EncodeWave(int rate, int channels, std::span<const std::int16_t> samples);

}  // namespace tonalis
