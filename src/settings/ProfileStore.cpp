/*
 * Moves settings and the recent-file list between memory and a ProfileStore. The main settings go
 * through one walk that takes a pair of callbacks, the MidiInput section through a key table, and
 * the recent files through numbered keys. Saving first hands the values to the store and then
 * calls flush(), whose answer goes back to the caller for the settings and is dropped for the
 * recent files. ProfileSaveWarning turns the first non-empty answer it is given into a message.
 */
#include "settings/ProfileStore.h"

#include <algorithm>
#include <array>

#include "settings/Messages.h"
#include "settings/ProfileSection.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {

// One walk of the profile order shared by loading and saving, so the two can
// never disagree about a key, its section or its kind.
template <typename TextFn, typename IntFn>
void WalkProfile(Settings& s, TextFn text, IntFn integer) {
    // The last argument is what a missing key reads as when loading; saving ignores it.
    text("Version", "SecurityCode", s.SecurityCode, "");
    text("Version", "OptionsSecurity", s.OptionsSecurity, "");

    text("Settings", "DrillTime", s.DrillTime, "1:00");
    text("Settings", "DrillItems", s.DrillItems, "20");
    text("Settings", "TestItems", s.TestItems, "50");
    text("Settings", "ErrorPause", s.ErrorPause, "0:00");
    text("Settings", "FlashPause", s.FlashPause, "0:00");
    text("Settings", "BMPFilePath", s.BMPFilePath, "");
    text("Settings", "BMPFileName", s.BMPFileName, "");

    // Numbers pass through just as the store gives them; the on/off folding of the MidiInput flags
    // does not happen here.
    integer("Settings", "ConfirmExit", s.ConfirmExit, 1);
    integer("Settings", "DisableStop", s.DisableStop, 0);
    integer("Settings", "LargeLetters", s.LargeLetters, 1);
    integer("Settings", "Range", s.Range, 0);
    integer("Settings", "SetTimeLimit", s.SetTimeLimit, 0);
    integer("Settings", "ShowNote", s.ShowNote, 1);
    integer("Settings", "ShowNoteName", s.ShowNoteName, 1);
    integer("Settings", "ShowTimeBar", s.ShowTimeBar, 0);
    integer("Settings", "TimeDrills", s.TimeDrills, 1);
    integer("Settings", "ToolbarAlign", s.ToolbarAlign, 0);
    integer("Settings", "WallpaperBitmap", s.WallpaperBitmap, 6);
    integer("Settings", "TestMode", s.TestMode, 0);
    integer("Settings", "StretchImage", s.StretchImage, 0);
    integer("Settings", "KeySignatureDrillClef", s.KeySignatureDrillClef, 0);
    integer("Settings", "KeySignatureDrillScaleMode", s.KeySignatureDrillScaleMode, 0);
    integer("Settings", "KeySignatureRangeCount", s.KeySignatureRangeCount, 6);
    integer("Settings", "KeySignatureScope", s.KeySignatureScope, 3);
    integer("Settings", "NoteNameStyle", s.NoteNameStyle, 0);
    integer("Settings", "SecurityCheck", s.SecurityCheck, 0);
    integer("Settings", "KeyboardAccelerator", s.KeyboardAccelerator, 1);

    integer("Sound", "PlaySounds", s.PlaySounds, 0);
    integer("Sound", "SoundType", s.SoundType, kSoundTypeWave);
    integer("Sound", "MidiVolume", s.MidiVolume, 2);
    integer("Sound", "MidiBonk", s.MidiBonk, 0);

    static constexpr std::array<const char*, 6> kScoreDefaults = {
        "Keep Smiling!", "You Can Do Better!", "Not Bad!", "Good Job!", "Excellent Job!", "PERFECT SCORE!"};
    // Entry i of each key table belongs to entry i of the field array, so reordering one alone
    // would load texts into the wrong fields.
    for (std::size_t i = 0; i < 6; ++i) text("Messages", kScoreKeys[i], s.Score[i], kScoreDefaults[i]);
    for (std::size_t i = 0; i < 6; ++i) text("Messages", kSoundKeys[i], s.Sound[i], "");

    static constexpr std::array<const char*, 7> kLabelKeys = {"LabelA", "LabelB", "LabelC", "LabelD",
                                                              "LabelE", "LabelF", "LabelG"};
    static constexpr std::array<const char*, 7> kLabelDefaults = {"A", "B", "C", "D", "E", "F", "G"};
    for (std::size_t i = 0; i < 7; ++i) text("NoteNames", kLabelKeys[i], s.Label[i], kLabelDefaults[i]);
    integer("NoteNames", "SetIndex", s.SetIndex, 0);
    integer("NoteNames", "NoteNameRotateIndex", s.NoteNameRotateIndex, 0);
}

}  // namespace

void LoadProfile(const ProfileStore& store, Settings& s) {
    // Each field the walk visits is overwritten, with the fallback when its key is missing, so
    // values set in them before loading do not survive.
    WalkProfile(
        s,
        [&](const char* section, const char* key, std::string& field, const char* fallback) {
            field = store.readText(section, key, fallback);
        },
        [&](const char* section, const char* key, std::int32_t& field, std::int32_t fallback) {
            field = store.readInteger(section, key, fallback);
        });
}

std::string SaveProfile(ProfileStore& store, const Settings& settings) {
    // The walk takes a mutable record only so that loading can share it.
    Settings s = settings;
    // Writes every visited field, including those still at their fallback; whether an unchanged
    // value reaches the disk is up to the store.
    WalkProfile(
        s,
        [&](const char* section, const char* key, std::string& field, const char*) {
            store.writeText(section, key, field);
        },
        [&](const char* section, const char* key, std::int32_t& field, std::int32_t) {
            store.writeInteger(section, key, field);
        });
    return store.flush();
}

void ProfileSaveWarning::report(const std::string& reason) {
    if (reason.empty() || shown_) return;
    // Set before the message is shown, so a second failure reported while the message is still
    // open stays quiet too.
    shown_ = true;
    prompts_.message(std::string(kSettingsNotSaved) + "\n" + reason, MessageIcon::Warning, MessageButtons::Ok);
}

namespace {
constexpr const char* kMidiInputSection = "MidiInput";
using MidiInputKey = ProfileKey<Settings::MidiInputSection>;
// Flags out of range read as on, like any non-zero flag.
constexpr std::initializer_list<MidiInputKey> kMidiInputKeys = {
    {.key = "Enabled", .number = &Settings::MidiInputSection::Enabled, .flag = true},
    {.key = "ExactOctave", .number = &Settings::MidiInputSection::ExactOctave, .flag = true},
    {.key = "Echo", .number = &Settings::MidiInputSection::Echo, .flag = true},
    {.key = "Source", .text = &Settings::MidiInputSection::Source},
};
}  // namespace

// A missing key takes its value from a freshly constructed section, not from what s.MidiInput held
// before. A stored flag of 7 loads as 1.
void LoadMidiInputProfile(const ProfileStore& store, Settings& s) {
    LoadProfileSection(store, kMidiInputSection, kMidiInputKeys, s.MidiInput);
}

std::string SaveMidiInputProfile(ProfileStore& store, const Settings& s) {
    return SaveProfileSection(store, kMidiInputSection, kMidiInputKeys, s.MidiInput);
}

void RecentFileList::load(const ProfileStore& store) {
    entries_.clear();
    // Reads File1 to File9 and closes gaps: with File2 empty, File3 becomes the second entry.
    for (std::size_t i = 1; i <= kSize; ++i) {
        std::string path = store.readText(kRecentFileSection, "File" + std::to_string(i), "");
        if (!path.empty()) entries_.push_back(std::move(path));
    }
}

void RecentFileList::save(ProfileStore& store) const {
    // Without this, saving three entries over an earlier five would leave the old File4 and File5
    // to be loaded again.
    store.removeSection(kRecentFileSection);
    std::size_t n = 0;
    for (const auto& path : entries_)
        if (!path.empty()) store.writeText(kRecentFileSection, "File" + std::to_string(++n), path);
    (void)store.flush();
}

void RecentFileList::add(const std::string& path) {
    if (path.empty()) return;
    // Dropping the old entry first keeps each path in the list once: adding C to A, B, C gives C,
    // A, B. Paths are compared byte for byte, so two spellings of one file count as two entries.
    entries_.erase(std::remove(entries_.begin(), entries_.end(), path), entries_.end());
    entries_.insert(entries_.begin(), path);
    // The newest entry is at the front, so the cut takes the oldest one.
    if (entries_.size() > kSize) entries_.resize(kSize);
}

// A path without a slash comes back whole, and one that ends in a slash gives an empty name.
std::string FileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void RecentFileList::remove(const std::string& path) {
    entries_.erase(std::remove(entries_.begin(), entries_.end(), path), entries_.end());
}

std::string RecentFileList::displayName(const std::string& path, const std::string& currentDir) {
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash);
    // A path without a slash has an empty dir, which never matches here because currentDir must be
    // non-empty.
    if (!currentDir.empty() && dir == currentDir) return name;
    // An empty path also returns here, so path[0] below has a character to read.
    if (path.size() <= kDisplayLength) return path;

    // Keep the first folder and the name; drop folders after the first until
    // it fits, showing "..." where they were.
    const auto first = path.find('/', path[0] == '/' ? 1 : 0);
    // Lengths are counted, not built, so a long path of many folders (a
    // hand-edited profile) costs one pass.
    if (first != std::string::npos && first < slash) {
        // The kept head includes its slash, and a leading slash does not count as a folder:
        // "/home/user/music/lessons/scales.txt" has the head "/home/", 6 characters.
        const std::size_t head = first + 1;
        // The first cut that fits drops the fewest folders. The last cut tried is the final slash,
        // which leaves only the first folder and the name.
        for (auto cut = path.find('/', head); cut != std::string::npos; cut = path.find('/', cut + 1)) {
            const std::size_t rest = cut + 1;
            // The 4 is the length of ".../". For the 35-character path above, dropping "user/"
            // gives 6 + 4 + 24 = 34, too long; dropping "music/" as well gives 6 + 4 + 18 = 28, so
            // "/home/.../lessons/scales.txt" is returned.
            if (head + 4 + (path.size() - rest) <= kDisplayLength)
                return path.substr(0, head) + ".../" + path.substr(rest);
        }
    }
    if (name.size() <= kDisplayLength) return name;
    // 27 characters of the name and three dots make exactly 30.
    return name.substr(0, kDisplayLength - 3) + "...";
}

}  // namespace tonalis
