#pragma once

// RIFF WAVE sound files: reading one into memory within fixed bounds, the
// frames of a millisecond range, and writing a 16-bit PCM file.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tonalis {

// Little-endian, channels interleaved. 24-bit files are widened to S32.
enum class SampleFormat { U8, S16, S32, F32 };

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
// some tens of megabytes.
struct WaveLimits {
    std::uint64_t maxFileBytes = 16u << 20;  // 95 s of CD-quality stereo
    int maxSeconds = 120;
};

// Parses a whole file image: PCM of 8, 16, 24 or 32 bits or 32-bit float,
// plain or in the extensible header, 1 to 8 channels. Chunks other than
// "fmt " and "data" are skipped. A data chunk that runs past the end of the
// image keeps the whole frames that are there, so a truncated file plays what
// it has.
WaveError ParseWave(std::span<const std::uint8_t> image, const WaveLimits& limits, WaveData& out);

// Reads a regular file of at most limits.maxFileBytes and parses it. Never
// opens a device, pipe or directory, and never blocks on one.
WaveError ReadWaveFile(const std::string& path, const WaveLimits& limits, WaveData& out);

// The message shown for an error, naming the file as the caller gave it.
std::string WaveErrorText(WaveError error, const std::string& name);

// The text shown when the sound layer gives none.
inline constexpr const char* kUnknownSoundError = "Unknown error";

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
