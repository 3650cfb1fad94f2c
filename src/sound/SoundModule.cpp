#include "sound/SoundModule.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tonalis {

namespace fs = std::filesystem;

std::vector<std::string> SoundModuleCandidates() {
    std::vector<std::string> paths;
    const auto add = [&](const fs::path& p) {
        const std::string s = p.lexically_normal().string();
        if (std::find(paths.begin(), paths.end(), s) == paths.end()) paths.push_back(s);
    };
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
#ifdef TONALIS_MODULE_SUBDIR
    if (!ec) add(exe.parent_path().parent_path() / TONALIS_MODULE_SUBDIR / kSoundModuleName);
#endif
#ifdef TONALIS_INSTALL_MODULE_DIR
    add(fs::path(TONALIS_INSTALL_MODULE_DIR) / kSoundModuleName);
#endif
#ifdef TONALIS_BUILD_MODULE_DIR
    add(fs::path(TONALIS_BUILD_MODULE_DIR) / kSoundModuleName);
#endif
    return paths;
}

std::unique_ptr<SoundBackend> LoadSoundModule(const std::vector<std::string>& candidates, const SoundConfig& config,
                                              Prompts& prompts) {
    std::string reasons;
    for (const std::string& path : candidates) {
        std::error_code ec;
        if (!fs::exists(path, ec)) continue;
        // Kept loaded until the process ends: its threads and the objects it
        // made may outlive any handle we could close.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            reasons += std::string("\n  ") + (why ? why : path);
            continue;
        }
        const auto create = reinterpret_cast<CreateSoundBackendFunction>(dlsym(handle, kSoundModuleEntry));
        if (!create) {
            reasons += "\n  " + path + ": no " + kSoundModuleEntry;
            continue;
        }
        if (SoundBackend* backend = create(&config, &prompts)) return std::unique_ptr<SoundBackend>(backend);
        reasons += "\n  " + path + ": made no backend";
    }
    if (reasons.empty()) reasons = "\n  " + std::string(kSoundModuleName) + " is not installed";
    std::fprintf(stderr, "tonalis: no sound, the sound module could not be loaded:%s\n", reasons.c_str());
    return nullptr;
}

}  // namespace tonalis
