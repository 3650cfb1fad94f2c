/*
 * Packs a starting copy's folder and arguments into one byte string, and reads such a string back
 * at the other end. The check made while bytes arrive and the final decode share one framing step,
 * so they agree on what a whole message is. Decoding then splits the body at its NULs, parses the
 * arguments as a command line and makes a relative score path absolute.
 */
#include "app/HandOver.h"

#include <charconv>

#include "settings/CommandLine.h"

namespace tonalis {

namespace {

// untranslated: a word of the hand-over between two copies
constexpr std::string_view kHeader = "tonalis-hand-over 1 ";
// The header: kHeader, the body's length in decimal, a line end.
constexpr std::size_t kMaxHeader = kHeader.size() + 8;

struct Framed {
    HandOverState state;
    std::string_view body;
};

Framed Frame(std::string_view received) {
    // Only the bytes both sides have are compared, so "ton" is still Partial while "tom" is Bad at
    // once.
    const std::size_t start = std::min(received.size(), kHeader.size());
    if (received.substr(0, start) != kHeader.substr(0, start)) return {HandOverState::Bad, {}};
    const std::size_t end = received.find('\n');
    if (end == std::string_view::npos)
        return {received.size() > kMaxHeader ? HandOverState::Bad : HandOverState::Partial, {}};
    // A line end found here lies past kHeader, which matched and holds none, so the start of this
    // substr is in range.
    const std::string_view digits = received.substr(kHeader.size(), end - std::min(end, kHeader.size()));
    std::size_t length = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    // The number must fill the field: "12x" stops the parse before the end and is Bad.
    if (end < kHeader.size() || digits.empty() || error != std::errc() || last != digits.data() + digits.size() ||
        length > kHandOverMaxBytes)
        return {HandOverState::Bad, {}};
    const std::string_view body = received.substr(end + 1);
    if (body.size() < length) return {HandOverState::Partial, {}};
    if (body.size() > length) return {HandOverState::Bad, {}};
    return {HandOverState::Whole, body};
}

}  // namespace

std::string EncodeHandOver(const std::string& workingFolder, const std::vector<std::string>& args) {
    std::string body = workingFolder;
    body += '\0';
    for (const std::string& a : args) {
        body += a;
        body += '\0';
    }
    // For folder "/a" and arguments "tonalis" and "b", the body is 3 + 8 + 2 = 13 bytes, and the
    // header ends in "13".
    return std::string(kHeader) + std::to_string(body.size()) + "\n" + body;
}

HandOverState CheckHandOver(std::string_view received) { return Frame(received).state; }

std::optional<HandOver> DecodeHandOver(std::string_view message) {
    const Framed framed = Frame(message);
    if (framed.state != HandOverState::Whole) return std::nullopt;
    std::string_view body = framed.body;
    std::vector<std::string> fields;
    while (!body.empty()) {
        const std::size_t end = body.find('\0');
        // Each field needs its closing NUL; an empty argument still counts as a field.
        if (end == std::string_view::npos) return std::nullopt;
        fields.emplace_back(body.substr(0, end));
        body.remove_prefix(end + 1);
    }
    // The folder, then the program's own name at least.
    if (fields.size() < 2) return std::nullopt;
    const std::string folder = fields.front();
    fields.erase(fields.begin());
    const CommandLine line = ParseCommandLine(fields);
    if (line.action != CommandLine::Action::Run) return std::nullopt;
    HandOver h;
    h.scoreFile = line.scoreFile;
    if (!h.scoreFile.empty() && h.scoreFile.front() != '/') {
        // A sender with no folder to tell leaves its relative name unusable.
        if (folder.empty() || folder.front() != '/') return std::nullopt;
        h.scoreFile = folder + (folder.back() == '/' ? "" : "/") + h.scoreFile;
    }
    return h;
}

}  // namespace tonalis
