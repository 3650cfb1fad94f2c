// libFuzzer target over the profile's values as the program parses them:
// every settings key, the MIDI input section, the top-ten tables and the
// recent-file list take texts cut from the input, integers included; then
// the derived values are computed, the stored password hash is parsed and
// the texts are shown as the screen shows them.
// Nothing may crash, overflow or take time beyond the length of the input.

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "options/PasswordHash.h"
#include "scores/TopScores.h"
#include "settings/ProfileStore.h"
#include "settings/ProfileText.h"
#include "settings/Settings.h"

namespace {

// Every value read is the next piece of the input, up to a NUL byte, so the
// fuzzer controls each key separately. Integers go through the same text
// conversion a hand-edited file would.
class InputStore final : public tonalis::ProfileStore {
public:
    InputStore(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::int32_t readInteger(std::string_view, std::string_view, std::int32_t fallback) const override {
        const std::string text = next();
        if (text.empty()) return fallback;
        return tonalis::ParseInteger(text);
    }
    std::string readText(std::string_view, std::string_view, const std::string& fallback) const override {
        if (at_ >= size_) return fallback;
        return next();
    }
    void writeInteger(std::string_view, std::string_view, std::int32_t) override {}
    void writeText(std::string_view, std::string_view, const std::string&) override {}
    void removeSection(std::string_view) override {}
    std::string flush() override { return {}; }

private:
    std::string next() const {
        std::string out;
        while (at_ < size_ && data_[at_] != 0) out.push_back(static_cast<char>(data_[at_++]));
        if (at_ < size_) ++at_;
        return out;
    }
    const std::uint8_t* data_;
    std::size_t size_;
    mutable std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputStore store(data, size);
    tonalis::Settings s;
    tonalis::LoadProfile(store, s);
    tonalis::LoadMidiInputProfile(store, s);
    tonalis::ApplyStartupSettings(s);
    tonalis::ApplyDerivedSettings(s, true);

    tonalis::TopScoreTable table;
    tonalis::LoadTopScores(store, tonalis::DrillKind::TrebleClef, table);
    // A hand-edited table need not be in order; a new time still finds its
    // place, or none, inside it.
    const int place = tonalis::TopScorePlace(table, s.DrillTimeSeconds);
    if (place >= 0) {
        if (place >= tonalis::kTopScoreRows) std::abort();
        tonalis::InsertTopScore(table, place, s.DrillTimeSeconds, s.Score[1]);
    }

    tonalis::RecentFileList recent;
    recent.load(store);
    if (recent.entries().size() > tonalis::RecentFileList::kSize) std::abort();
    for (const std::string& path : recent.entries()) {
        if (path.empty()) std::abort();
        const std::string shown = tonalis::RecentFileList::displayName(path, "/home/student");
        if (shown.size() > path.size() + 4) std::abort();
        (void)tonalis::FileNameOf(path);
    }

    // The options password's stored hash is parsed, never trusted: a text
    // that parses names no more iterations than the check allows.
    (void)tonalis::PasswordHasher::wellFormed(s.OptionsSecurity);
    (void)tonalis::PasswordHasher::wellFormed(s.SecurityCode);

    // Every byte is its own character on screen, and back.
    for (const std::string* text : {&s.BMPFilePath, &s.Score[0], &s.Sound[5], &s.DrillTime}) {
        const QString shown = tonalis::FromProfileText(*text);
        if (shown.size() != static_cast<qsizetype>(text->size())) std::abort();
        if (tonalis::ToProfileText(shown) != *text) std::abort();
    }
    return 0;
}
