/*
 * Finds the sound module on disk, loads it and turns its C entry points into owned objects.
 * ModuleCandidates lists the paths, FindEntry walks them until one yields the wanted symbol, and
 * the Load functions call that symbol and take ownership of the result. A null entry passes
 * through as a null object, so callers have one case to test.
 */
#include "sound/SoundModule.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tonalis {

namespace fs = std::filesystem;

namespace {

// The entry `name` of the first candidate that loads and has it; null, with
// the reasons on standard error, when none does. A module stays loaded until
// the process ends: its threads and the objects it made may outlive any
// handle we could close.
void* FindEntry(const std::vector<std::string>& candidates, const char* name) {
    std::string reasons;
    for (const std::string& path : candidates) {
        std::error_code ec;
        // A path that does not exist leaves no reason behind, so when none exists the message
        // below says the module is not installed.
        if (!fs::exists(path, ec)) continue;
        // RTLD_NOW makes an unresolved function fail here, where the next candidate can still be
        // tried, and not at a later call.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // Read once and kept, because dlerror clears the error it returns.
            const char* why = dlerror();
            reasons += std::string("\n  ") + (why ? why : path);
            continue;
        }
        if (void* entry = dlsym(handle, name)) return entry;
        reasons += "\n  " + path + ": no " + name;
    }
    if (reasons.empty()) reasons = "\n  " + std::string(kSoundModuleName) + " is not installed";
    std::fprintf(stderr, "tonalis: no sound, the sound module could not be loaded:%s\n", reasons.c_str());
    return nullptr;
}

}  // namespace

std::vector<std::string> ModuleCandidates(const char* fileName) {
    std::vector<std::string> paths;
    const auto add = [&](const fs::path& p) {
        const std::string s = p.lexically_normal().string();
        // Normalised before comparing, so a program running from its install prefix does not list
        // the same module twice.
        if (std::find(paths.begin(), paths.end(), s) == paths.end()) paths.push_back(s);
    };
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Two parents up: /opt/t/bin/prog gives /opt/t, to which the module's subdirectory is added.
    if (!ec) add(exe.parent_path().parent_path() / TONALIS_MODULE_SUBDIR / fileName);
    add(fs::path(TONALIS_INSTALL_MODULE_DIR) / fileName);
#ifdef TONALIS_BUILD_MODULE_DIR
    add(fs::path(TONALIS_BUILD_MODULE_DIR) / fileName);
#endif
    return paths;
}

std::unique_ptr<SoundBackend> LoadSoundModule(const std::vector<std::string>& candidates, const SoundConfig& config,
                                              Messages& prompts) {
    // Nothing checks this cast: the function type in the header and the module's definition must
    // change together.
    const auto create = reinterpret_cast<CreateSoundBackendFunction>(FindEntry(candidates, kSoundModuleEntry));
    return std::unique_ptr<SoundBackend>(create ? create(&config, &prompts) : nullptr);
}

std::unique_ptr<MidiInput> LoadMidiInputModule(const std::vector<std::string>& candidates, const SoundConfig& config) {
    const auto create = reinterpret_cast<CreateMidiInputFunction>(FindEntry(candidates, kMidiInputEntry));
    return std::unique_ptr<MidiInput>(create ? create(&config) : nullptr);
}

std::unique_ptr<CaptureDevice> LoadCaptureModule(const std::vector<std::string>& candidates) {
    const auto create = reinterpret_cast<CreateCaptureFunction>(FindEntry(candidates, kCaptureEntry));
    return std::unique_ptr<CaptureDevice>(create ? create() : nullptr);
}

}  // namespace tonalis
