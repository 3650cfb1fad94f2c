#pragma once

// The per-user profile: named sections of typed values. Nested section names
// are joined with a backslash ("TopScores\\TrebleClef"). Texts are byte
// strings and come back exactly as written; a missing key gives the caller's
// default and creates nothing. A write that cannot be stored leaves the value
// in memory and says why when the writes are flushed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tonalis {

class Messages;
struct Settings;

class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    virtual std::int32_t readInteger(std::string_view section, std::string_view key, std::int32_t fallback) const = 0;
    virtual std::string readText(std::string_view section, std::string_view key, const std::string& fallback) const = 0;
    virtual void writeInteger(std::string_view section, std::string_view key, std::int32_t value) = 0;
    virtual void writeText(std::string_view section, std::string_view key, const std::string& text) = 0;
    // Removes a section with all its values.
    virtual void removeSection(std::string_view section) = 0;
    // Makes what was written durable now. Empty when it is stored; otherwise
    // the reason it is not, for the user (the store on disk is then as it was
    // before, and what was written stays in memory for the next flush).
    virtual std::string flush() = 0;
};

// Every settings value in its profile order: seven steps, 54 keys. Saving
// gives flush()'s answer.
void LoadProfile(const ProfileStore& store, Settings& s);
std::string SaveProfile(ProfileStore& store, const Settings& s);

inline constexpr const char* kSettingsNotSaved = "Your settings could not be saved:";

// Tells the user, once per session, that the settings, a top-ten entry or
// the options could not be stored; later failures are not told again.
class ProfileSaveWarning {
public:
    explicit ProfileSaveWarning(Messages& prompts) : prompts_(prompts) {}
    // `reason` is flush()'s answer: empty says nothing.
    void report(const std::string& reason);

private:
    Messages& prompts_;
    bool shown_ = false;
};

// The MidiInput section, read at start-up and written with the others after
// the options' OK: Enabled, ExactOctave, Echo, Source. Saving gives
// flush()'s answer.
void LoadMidiInputProfile(const ProfileStore& store, Settings& s);
std::string SaveMidiInputProfile(ProfileStore& store, const Settings& s);

// The last part of a path: the file's name.
std::string FileNameOf(const std::string& path);

// The recent-file list: full paths, most recent first, at most nine.
class RecentFileList {
public:
    static constexpr std::size_t kSize = 9;
    static constexpr std::size_t kDisplayLength = 30;

    void load(const ProfileStore& store);
    // Empties the section, then writes the non-empty entries as File1, File2,
    // ... A failure is not told: the list matters too little to stop an exit.
    void save(ProfileStore& store) const;

    // Moves (or adds) a path to the top.
    void add(const std::string& path);
    void remove(const std::string& path);
    const std::vector<std::string>& entries() const { return entries_; }

    // The entry as the menu shows it, shortened to at most 30 characters by
    // dropping folders from the middle; entries in `currentDir` show the
    // file name alone.
    static std::string displayName(const std::string& path, const std::string& currentDir);

private:
    std::vector<std::string> entries_;
};

inline constexpr std::string_view kRecentFileSection = "Recent File List";

}  // namespace tonalis
