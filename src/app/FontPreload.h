#pragma once

#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tonalis {

// Reads the system's font configuration on a thread of its own while Qt
// connects to the display, so that the first text measured or drawn does not
// wait for it: Qt's set-up mostly waits on the display server, and reading
// the configuration is a few milliseconds of work. Without a display server
// (Qt's offscreen and minimal platforms) there is no wait to fill, and the
// thread only competes with Qt's own set-up, so it does nothing there. Start
// it before the QApplication; wait() before the first text. Text before the
// wait only has the configuration read twice, never a wrong result.
class FontPreload {
public:
    // `qtArguments` as Qt will see them (its -platform wins over
    // `platformVariable`, the QT_QPA_PLATFORM value or null).
    FontPreload(const std::vector<std::string>& qtArguments, const char* platformVariable);
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    void wait();

private:
    std::thread thread_;
};

// Whether Qt will run on a display server with these arguments and that
// QT_QPA_PLATFORM value.
bool TalksToADisplayServer(const std::vector<std::string>& qtArguments, const char* platformVariable);

}  // namespace tonalis
