// Key-to-frame probe: the time from a key sent with xdotool, through the X
// server, to the first frame of a window that differs from the one before.
// A measurement by hand (scripts/bench-latency.sh), not a test.
//
//   tonalis_key_to_frame WINDOW-ID KEY [RUNS [GAP-MS]]
//
// Each run waits GAP-MS, reads the window's frame, has xdotool press KEY and
// times until a frame that differs is read back; then the median.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct Area {
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
};

// The window's part of the screen: read from the root window, as the screen
// shows it, and clipped to the screen (a window partly off it cannot be read).
Area OnScreen(Display* d, Window w) {
    XWindowAttributes a{}, root{};
    if (!XGetWindowAttributes(d, w, &a) || !XGetWindowAttributes(d, DefaultRootWindow(d), &root)) return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    const int x1 = std::max(x, 0), y1 = std::max(y, 0);
    const int x2 = std::min(x + a.width, root.width), y2 = std::min(y + a.height, root.height);
    if (x2 <= x1 || y2 <= y1) return {};
    return {x1, y1, static_cast<unsigned>(x2 - x1), static_cast<unsigned>(y2 - y1)};
}

// The area's pixels, or empty when they cannot be read.
std::string Grab(Display* d, const Area& area) {
    XImage* img = XGetImage(d, DefaultRootWindow(d), area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
    if (!img) return {};
    std::string bytes(img->data, static_cast<std::size_t>(img->bytes_per_line) * img->height);
    XDestroyImage(img);
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tonalis_key_to_frame WINDOW-ID KEY [RUNS [GAP-MS]]\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const std::string key = argv[2];
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
    const int gapMs = argc > 4 ? std::max(0, std::atoi(argv[4])) : 1200;
    constexpr double kTimeoutMs = 2000;
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "key_to_frame: no X display\n");
        return 1;
    }
    const Area area = OnScreen(d, window);
    if (!area.width) {
        std::fprintf(stderr, "key_to_frame: window %s is not on the screen\n", argv[1]);
        return 1;
    }

    // One xdotool for every run, reading its commands as they come: its own
    // start-up stays out of the figures.
    int toXdotool[2];
    if (pipe(toXdotool) != 0) return 1;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, toXdotool[0], 0);
    posix_spawn_file_actions_addclose(&files, toXdotool[1]);
    char* args[] = {const_cast<char*>("xdotool"), const_cast<char*>("-"), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdotool", &files, nullptr, args, environ) != 0) {
        std::fprintf(stderr, "key_to_frame: cannot run xdotool\n");
        return 1;
    }
    posix_spawn_file_actions_destroy(&files);
    close(toXdotool[0]);
    const std::string command = "key " + key + "\n";

    std::vector<double> times;
    for (int run = 1; run <= runs; ++run) {
        std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
        const std::string before = Grab(d, area);
        const Clock::time_point start = Clock::now();
        if (write(toXdotool[1], command.data(), command.size()) != static_cast<ssize_t>(command.size())) break;
        double frameMs = -1;
        while (frameMs < 0 && MsSince(start) < kTimeoutMs)
            if (Grab(d, area) != before) frameMs = MsSince(start);
        if (frameMs < 0) {
            std::printf("run %d: no change within %.0f ms\n", run, kTimeoutMs);
            continue;
        }
        std::printf("run %d: %.2f ms\n", run, frameMs);
        std::fflush(stdout);
        times.push_back(frameMs);
    }
    close(toXdotool[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    XCloseDisplay(d);
    if (times.empty()) return 1;
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    std::printf("key to verdict on screen: median %.2f ms, min %.2f, max %.2f over %zu runs\n", median, times.front(),
                times.back(), n);
    return 0;
}
