#include "app/FontPreload.h"

#include <fontconfig/fontconfig.h>

#include <string_view>
#include <system_error>

namespace tonalis {

bool TalksToADisplayServer(const std::vector<std::string>& qtArguments, const char* platformVariable) {
    std::string platform = platformVariable ? platformVariable : "";
    // "-platform name", with one dash or two, or "=name"; the last counts.
    for (std::size_t i = 1; i < qtArguments.size(); ++i) {
        std::string_view arg = qtArguments[i];
        if (arg.substr(0, 2) == "--") arg.remove_prefix(1);
        if (arg == "-platform" && i + 1 < qtArguments.size())
            platform = qtArguments[++i];
        else if (arg.substr(0, 10) == "-platform=")
            platform = std::string(arg.substr(10));
    }
    // A name may carry options after a colon ("offscreen:size=800x600"), and
    // a list tries each in turn: the first is what runs when it is there.
    const std::string name = platform.substr(0, platform.find_first_of(":;"));
    return name != "offscreen" && name != "minimal";
}

FontPreload::FontPreload(const std::vector<std::string>& qtArguments, const char* platformVariable) {
    if (!TalksToADisplayServer(qtArguments, platformVariable)) return;
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself, as it would.
    }
}

FontPreload::~FontPreload() { wait(); }

void FontPreload::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace tonalis
