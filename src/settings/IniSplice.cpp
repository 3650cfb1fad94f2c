/*
 * Splits the text into lines tagged with section and key, edits that list, and joins it again, so
 * lines no edit touches keep their own text. SpliceIni works in a fixed order: removals, then
 * replacements and additions, then a sweep for empty sections. Because removals come first, a key
 * named in both lists ends up set, placed at the end of its section.
 */
#include "settings/IniSplice.h"

#include <algorithm>
#include <optional>

namespace tonalis {

namespace {

// Counting '\r' as blank lets keys and headers match in a text with CRLF line ends, while the
// stored line keeps its '\r'.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

struct Line {
    std::string text;  // without its '\n'
    std::string section;
    std::optional<std::string> header;  // the section a header line opens
    std::optional<std::string> key;     // the key of a key line
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::string section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        Line line{std::string(raw), section, std::nullopt, std::nullopt};
        const std::string_view t = Trim(raw);
        if (!t.empty() && t.front() == '[') {
            const std::size_t close = t.find(']');
            // A header without its ']' takes the rest of the line as its name.
            section = std::string(Trim(t.substr(1, close == std::string_view::npos ? t.size() - 1 : close - 1)));
            line.section = section;
            line.header = section;
        } else if (!t.empty() && t.front() != ';' && t.front() != '#') {
            const std::size_t equals = t.find('=');
            // A line with no '=' gets no key, so no entry matches it and it is carried through as
            // text.
            if (equals != std::string_view::npos) line.key = std::string(Trim(t.substr(0, equals)));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

bool Matches(const Line& line, const IniEntry& entry) {
    return line.key && *line.key == entry.key && line.section == entry.section;
}

bool Blank(const Line& line) { return Trim(line.text).empty(); }

}  // namespace

std::vector<IniEntry> ParseIniEntries(std::string_view text) {
    std::vector<IniEntry> entries;
    for (Line& line : SplitLines(text))
        if (line.key) entries.push_back({line.section, *line.key, std::move(line.text)});
    return entries;
}

std::string SpliceIni(std::string_view text, const std::vector<IniEntry>& removed, const std::vector<IniEntry>& set) {
    std::vector<Line> lines = SplitLines(text);
    const auto erase = [&](const IniEntry& e) {
        lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const Line& l) { return Matches(l, e); }),
                    lines.end());
    };
    for (const IniEntry& e : removed) erase(e);
    for (const IniEntry& e : set) {
        Line fresh{e.line, e.section, std::nullopt, e.key};
        const auto first = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return Matches(l, e); });
        if (first != lines.end()) {
            *first = fresh;
            // The duplicates after it, which a reader might prefer.
            lines.erase(std::remove_if(first + 1, lines.end(), [&](const Line& l) { return Matches(l, e); }),
                        lines.end());
            continue;
        }
        // After the last non-blank line of the section's last stretch.
        std::optional<std::size_t> after;
        // In "[A]", "x=1", "", "[B]" a new key for A goes in at index 2, ahead of the blank line
        // that parts the sections. A bare header counts too, so a section with no keys yet is
        // still found.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].section == e.section && (lines[i].header || !Blank(lines[i]))) after = i;
        if (after) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*after + 1), fresh);
            continue;
        }
        // Sets the new section off with a blank line unless the text is empty or already ends in
        // one.
        if (!lines.empty() && !Blank(lines.back())) lines.push_back({"", "", std::nullopt, std::nullopt});
        lines.push_back({"[" + e.section + "]", e.section, e.section, std::nullopt});
        lines.push_back(fresh);
    }
    // Headers of sections that hold nothing now, with the blank line after.
    for (std::size_t i = 0; i < lines.size();) {
        if (!lines[i].header) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < lines.size() && !lines[j].header && Blank(lines[j])) ++j;
        // A comment is neither blank nor a header, so it keeps its section alive.
        const bool empty = j == lines.size() || lines[j].header;
        if (!empty) {
            i = j;
            continue;
        }
        // i stays put, since the header that followed, if there was one, has moved into its place
        // and needs the same test.
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.begin() + static_cast<std::ptrdiff_t>(j));
    }
    std::string out;
    // The last line gets a '\n' even if the input ended without one.
    for (const Line& l : lines) out += l.text + "\n";
    return out;
}

}  // namespace tonalis
