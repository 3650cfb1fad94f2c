// libFuzzer target over the score file loader: whatever the bytes, decoding
// must stay inside them, and whatever decodes must survive a save and a load.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "scores/ScoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = tonalis::DecodeScoreFile(std::span<const std::uint8_t>(data, size));
    if (!record) return 0;
    // A name never holds more characters than the file had bytes.
    if (record->StudentName.size() > size) std::abort();
    const auto bytes = tonalis::EncodeScoreFile(*record);
    const auto again = tonalis::DecodeScoreFile(bytes);
    if (!again || !(*again == *record)) std::abort();
    return 0;
}
