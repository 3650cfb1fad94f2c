#include "app/StartupProbe.h"

#include <time.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tonalis {
namespace {

// The fallback origin when /proc cannot tell when the process started: as
// early as a static initialiser of this program runs.
const auto kModuleStart = std::chrono::steady_clock::now();

long long MsSinceProcessStart() {
    // Field 22 of /proc/self/stat is the start in clock ticks after boot.
    // The command name (field 2) may hold spaces, so count from its ')'.
    std::ifstream stat("/proc/self/stat");
    std::string line;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec boot{};
    if (std::getline(stat, line) && ticksPerSecond > 0 && clock_gettime(CLOCK_BOOTTIME, &boot) == 0) {
        const auto close = line.rfind(')');
        if (close != std::string::npos) {
            std::istringstream fields(line.substr(close + 1));
            std::string field;
            // Field 3 follows the ')'; skip 3..21.
            for (int i = 3; i < 22 && (fields >> field); ++i) {
            }
            unsigned long long startTicks = 0;
            if (fields >> startTicks) {
                const long long nowMs = static_cast<long long>(boot.tv_sec) * 1000 + boot.tv_nsec / 1000000;
                const long long startMs =
                    static_cast<long long>(startTicks * 1000ULL / static_cast<unsigned long long>(ticksPerSecond));
                if (nowMs >= startMs) return nowMs - startMs;
            }
        }
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kModuleStart)
        .count();
}

long long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) != 0) continue;
        std::istringstream value(line.substr(6));
        long long kb = -1;
        if (value >> kb) return kb;
        return -1;
    }
    return -1;
}

class StartupProbe final : public QObject {
public:
    StartupProbe(QWidget* window, int settleMs) : QObject(window), window_(window), settleMs_(settleMs) {
        watch(window);
        if (auto* main = qobject_cast<QMainWindow*>(window)) watch(main->centralWidget());
    }

protected:
    // The window stays watched after the paint, for its title.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowTitleChange && watched == window_) {
            std::printf("title=%s\n", window_->windowTitle().toUtf8().constData());
            std::fflush(stdout);
            return false;
        }
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            for (const QPointer<QWidget>& w : watched_)
                if (w && w != window_) w->removeEventFilter(this);
            // The paint is one of several in this frame; a queued call runs
            // after the whole frame is painted and flushed.
            QMetaObject::invokeMethod(this, &StartupProbe::framePainted, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void watch(QWidget* w) {
        if (!w) return;
        w->installEventFilter(this);
        watched_.emplace_back(w);
    }

    void framePainted() {
        paintMs_ = MsSinceProcessStart();
        if (settleMs_ > 0)
            QTimer::singleShot(settleMs_, Qt::PreciseTimer, this, &StartupProbe::report);
        else
            report();
    }

    void report() {
        std::printf("first-paint-ms=%lld rss-kb=%lld\n", paintMs_, ResidentKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget* window_;
    int settleMs_;
    bool painted_ = false;
    long long paintMs_ = 0;
    std::vector<QPointer<QWidget>> watched_;
};

}  // namespace

std::optional<int> StartupProbeSettleMs(std::string_view value) {
    constexpr std::string_view prefix = "settle:";
    if (value.substr(0, prefix.size()) != prefix) return 0;
    const std::string_view digits = value.substr(prefix.size());
    // Unsigned, so a minus sign is malformed.
    unsigned long long ms = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ms);
    if (digits.empty() || error == std::errc::invalid_argument || end != digits.data() + digits.size())
        return std::nullopt;
    // Too large for the type still means "as long as allowed".
    if (error == std::errc::result_out_of_range || ms > static_cast<unsigned long long>(kStartupProbeMaxSettleMs))
        return kStartupProbeMaxSettleMs;
    return static_cast<int>(ms);
}

void InstallStartupProbe(QWidget* mainWindow) {
    const char* value = std::getenv(kStartupProbeVariable);
    if (!value || !mainWindow) return;
    const std::optional<int> settle = StartupProbeSettleMs(value);
    if (!settle)
        std::fprintf(stderr, "%s: \"%s\" is not settle:<ms> with a whole number of ms; not settling\n",
                     kStartupProbeVariable, value);
    new StartupProbe(mainWindow, settle.value_or(0));
}

}  // namespace tonalis
