// libFuzzer target over what a later start hands to the running copy: any
// process of the user can write these bytes to its socket. Fed in pieces as
// a socket delivers them, then whole.
// Nothing may crash, and a refused message must stay refused.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/HandOver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (std::size_t cut = 0; cut <= bytes.size(); cut += 1 + cut / 4)
        (void)tonalis::CheckHandOver(bytes.substr(0, cut));
    const tonalis::HandOverState state = tonalis::CheckHandOver(bytes);
    const auto handOver = tonalis::DecodeHandOver(bytes);
    if (handOver && state != tonalis::HandOverState::Whole) std::abort();
    // A file to open is always absolute.
    if (handOver && !handOver->scoreFile.empty() && handOver->scoreFile.front() != '/') std::abort();
    return 0;
}
