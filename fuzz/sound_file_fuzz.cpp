// libFuzzer target over the sound file reader: whatever the bytes, decoding
// stays inside them and within its limits, and any millisecond range of what
// decodes lies inside the samples.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "sound/WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Small limits, so that a run fuzzes the reader rather than the decoders'
    // inner loops.
    tonalis::WaveLimits limits;
    limits.maxDecodedBytes = 1u << 20;
    limits.maxSeconds = 10;
    tonalis::WaveData wave;
    const auto error = tonalis::ParseWave(std::span<const std::uint8_t>(data, size), limits, wave);
    if (error != tonalis::WaveError::None) {
        if (!wave.samples.empty()) std::abort();
        return 0;
    }
    if (wave.channels < 1 || wave.channels > 8 || wave.rate < 1000 || wave.rate > 384000) std::abort();
    if (wave.samples.size() > limits.maxDecodedBytes) std::abort();
    if (wave.samples.size() % static_cast<std::size_t>(wave.frameBytes()) != 0) std::abort();
    if (wave.frames() > static_cast<std::int64_t>(limits.maxSeconds) * wave.rate) std::abort();
    const int from = size > 0 ? data[0] * 40 : 0;
    const auto range = tonalis::FramesOfMs(wave.rate, wave.frames(), from, from + 375);
    if (range.first < 0 || range.count < 0 || range.first + range.count > wave.frames()) std::abort();
    return 0;
}
