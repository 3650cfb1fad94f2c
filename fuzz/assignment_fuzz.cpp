// libFuzzer target over the assignment file and the results lines, both
// read from a shared folder anyone may write: whatever the bytes, reading
// must not fail, an assignment read must read back the same once written,
// and a results line read must come back whole and signed from its own
// writing.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "scores/Assignment.h"
#include "scores/AssignmentResults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tonalis::AssignmentRead read = tonalis::ReadAssignment(bytes);
    if (read.assignment) {
        const tonalis::AssignmentRead again = tonalis::ReadAssignment(tonalis::WriteAssignment(*read.assignment));
        if (!again.assignment || !(*again.assignment == *read.assignment)) std::abort();
    }
    static const std::string key(64, 'b');
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const tonalis::ReadLine line = tonalis::ParseResultLine(rest.substr(0, end));
        if (line.attempt) {
            const tonalis::ReadLine back = tonalis::ParseResultLine(tonalis::ResultLine(*line.attempt, key));
            if (!back.attempt || !(*back.attempt == *line.attempt) || !tonalis::LineIntact(back, key)) std::abort();
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    (void)tonalis::AttemptsOf(bytes, "0123456789abcdef");
    return 0;
}
