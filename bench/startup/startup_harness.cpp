// Start-up harness: starts the program and a bare Qt main window in turn,
// each with the start-up probe on, and compares how long each takes to its
// first painted frame and how much memory it holds then. A measurement, not a
// test: it reports the goals but exits 0 whenever every run was measured.
//
//   tonalis_startup_harness [options] PROGRAM [BARE]
//
// Times run from just before the spawn to the probe's line (first paint) and
// to the reaped exit.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Each run is spawned with both output streams on pipes, timed against one steady clock, and
// reduced to a record of figures or a failure text. Options are checked first, then the probe
// variable is set in this process's own environment, which the children inherit, so it must be set
// before a round begins. A round alternates the two programs and keeps the measured runs in one
// series per program, from which the medians, extremes and ratios are printed. A settle time adds
// a second round with a different probe value. The first failed run ends the whole measurement
// with exit code 1.
extern char** environ;

namespace {

#ifndef TONALIS_BARE_WINDOW
// A fallback without a slash is looked up in the current directory, since the path goes to access
// and posix_spawn, neither of which searches PATH.
#define TONALIS_BARE_WINDOW "bare_window"
#endif

using Clock = std::chrono::steady_clock;

// The lower bound for --runs. It also keeps the medians and extremes from being taken over an
// empty series.
constexpr int kMinRuns = 5;
constexpr double kTimeGoal = 1.10;                // program start-up / bare start-up
// Both memory goals are in kB, the unit of the probe's rss-kb figure: 45 * 1024 is 46080 and 35 *
// 1024 is 35840.
constexpr long long kRssGoalKb = 45 * 1024;       // 45 MB once the synthesiser is up
constexpr long long kPaintRssGoalKb = 35 * 1024;  // 35 MB before the first sound

struct Options {
    int runs = 7;
    int warmup = 1;
    int settleMs = 0;
    int timeoutS = 30;
    bool quiet = false;
    std::string program;
    std::string bare = TONALIS_BARE_WINDOW;
};

// The outcome of one spawn. The figures count only when ok is true; otherwise failure holds the
// text to print, and some figures may still be at their defaults.
struct Run {
    bool ok = false;
    double paintMs = 0;    // spawn to the probe line
    double exitMs = 0;     // spawn to the reaped exit
    long long selfMs = 0;  // the probe's own figure, from process start
    long long rssKb = -1;
    std::string failure;
};

// The caller picks the stream: help that was asked for goes to stdout, help after a mistake to
// stderr.
void Usage(std::FILE* to) {
    std::fprintf(to,
                 "Usage: tonalis_startup_harness [options] PROGRAM [BARE]\n"
                 "\n"
                 "Starts PROGRAM and BARE (default: the bare_window built with this tool)\n"
                 "alternately with TONALIS_STARTUP_PROBE set, and reports the time to the\n"
                 "first paint and to exit, and the resident size at the first paint.\n"
                 "QT_QPA_PLATFORM is passed on as set, or set to offscreen.\n"
                 "\n"
                 "  --runs N      measured runs of each program (default 7, at least %d)\n"
                 "  --warmup N    unmeasured runs of each first (default 1)\n"
                 "  --settle MS   also measure the resident size MS after the first paint,\n"
                 "                in a second round of runs\n"
                 "  --timeout S   give up on a run after S seconds (default 30)\n"
                 "  --quiet       print only the summary\n",
                 kMinRuns);
}

// Accepts a plain decimal number that fills the whole text and lies within least and most, both
// included. "7x" stops short of the end, "+7" and " 7" do not parse, and a number too large for
// int gives an error, so each yields nullopt.
std::optional<int> ParseCount(std::string_view text, int least, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

// Returns 0 to go on, or the exit code to stop with.
int ParseOptions(int argc, char** argv, Options& o) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the argument after the current option and steps i past it, so the loop does not
        // read the value as a positional path. On failure it has printed the reason and left the
        // setting unchanged.
        auto number = [&](int& into, int least, int most) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "startup_harness: %s needs a value\n", argv[i]);
                return false;
            }
            const std::optional<int> v = ParseCount(argv[i + 1], least, most);
            if (!v) {
                std::fprintf(stderr, "startup_harness: %s wants a whole number from %d to %d, not \"%s\"\n", argv[i],
                             least, most, argv[i + 1]);
                return false;
            }
            into = *v;
            ++i;
            return true;
        };
        if (arg == "-h" || arg == "--help") {
            Usage(stdout);
            // Nonzero so that main stops, negative so that main can turn it into exit code 0.
            return -1;
        }
        if (arg == "--runs") {
            if (!number(o.runs, kMinRuns, 1000)) return 2;
        } else if (arg == "--warmup") {
            if (!number(o.warmup, 0, 100)) return 2;
        } else if (arg == "--settle") {
            if (!number(o.settleMs, 0, 60000)) return 2;
        } else if (arg == "--timeout") {
            // The upper limit of 3600 s is 3,600,000 ms, which fits the int that poll takes as its
            // timeout.
            if (!number(o.timeoutS, 1, 3600)) return 2;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "startup_harness: unknown option %s\n", argv[i]);
            Usage(stderr);
            return 2;
        } else {
            positional.emplace_back(arg);
        }
    }
    if (positional.empty() || positional.size() > 2) {
        Usage(stderr);
        return 2;
    }
    o.program = positional[0];
    if (positional.size() == 2) o.bare = positional[1];
    // Checked before the first run, so that a mistyped path stops with a usage code of 2 rather
    // than as a failed run later.
    for (const std::string* path : {&o.program, &o.bare}) {
        if (access(path->c_str(), X_OK) != 0) {
            std::fprintf(stderr, "startup_harness: cannot run %s: %s\n", path->c_str(), std::strerror(errno));
            return 2;
        }
    }
    return 0;
}

double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Reads what is there on fd into text; false at end of file or on error.
bool Drain(int fd, std::string& text) {
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
        return true;
    }
    // A read interrupted by a signal leaves the stream open for another try; n == 0 is end of
    // file.
    return n < 0 && errno == EINTR;
}

// The probe's line among whatever else the program printed.
bool ParseProbeLine(const std::string& out, Run& run) {
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t end = out.find('\n', at);
        // A read can end mid-line. Parsing "rss-kb=41" when "41200" is still arriving would
        // succeed with the wrong size, so only text up to a newline is parsed.
        if (end == std::string::npos) return false;  // the line is not complete yet
        const std::string line = out.substr(at, end - at);
        long long self = 0;
        long long rss = 0;
        // Both numbers must convert. The match starts at the beginning of the line, and text after
        // the second number is ignored.
        if (std::sscanf(line.c_str(), "first-paint-ms=%lld rss-kb=%lld", &self, &rss) == 2) {
            run.selfMs = self;
            run.rssKb = rss;
            return true;
        }
        at = end + 1;
    }
    return false;
}

// Keeps the last bytes, where the final error message usually is. The dots come on top of most, so
// the result can be three bytes longer.
std::string Tail(const std::string& text, std::size_t most) {
    return text.size() <= most ? text : "..." + text.substr(text.size() - most);
}

// Runs the program once, in three stages: spawn it, read both pipes until they close or the
// deadline passes, then reap it and settle the verdict. Errors come back in the Run's failure
// text.
Run RunOnce(const std::string& path, const Options& o) {
    Run run;
    int out[2];
    int err[2];
    // Close-on-exec keeps the original pipe ends out of the child; the copies that dup2 makes on
    // stdout and stderr do not carry the flag and stay open.
    if (pipe2(out, O_CLOEXEC) != 0) {
        run.failure = std::string("pipe: ") + std::strerror(errno);
        return run;
    }
    if (pipe2(err, O_CLOEXEC) != 0) {
        run.failure = std::string("pipe: ") + std::strerror(errno);
        close(out[0]);
        close(out[1]);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    std::vector<char*> args{const_cast<char*>(path.c_str()), nullptr};

    const Clock::time_point t0 = Clock::now();
    pid_t pid = -1;
    // posix_spawn returns the error number itself, so the message below is built from spawned and
    // not from errno.
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write ends, or the pipes would not reach end of file when the
    // child exits and the loop would wait out the timeout.
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        run.failure = std::string("spawn: ") + std::strerror(spawned);
        close(out[0]);
        close(err[0]);
        return run;
    }

    const Clock::time_point deadline = t0 + std::chrono::seconds(o.timeoutS);
    std::string stdoutText;
    std::string stderrText;
    bool gotLine = false;
    bool outOpen = true;
    bool errOpen = true;
    bool timedOut = false;
    // Reading goes on after the probe line, for both streams: a child blocked on a full pipe could
    // not exit, and the exit time would be wrong.
    while (outOpen || errOpen) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        // poll skips a negative descriptor, so a closed stream no longer wakes the loop while the
        // other is still open.
        pollfd fds[2] = {{outOpen ? out[0] : -1, POLLIN, 0}, {errOpen ? err[0] : -1, POLLIN, 0}};
        const int ready = poll(fds, 2, static_cast<int>(left));
        if (ready < 0 && errno != EINTR) break;
        // A timeout or a signal goes back to the top, where the time left is worked out afresh.
        if (ready <= 0) continue;
        // A hang-up may come without POLLIN. It still has to lead to a read, which sees the end of
        // file and clears the flag; otherwise poll would return at once again and again.
        if (outOpen && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            outOpen = Drain(out[0], stdoutText);
            // The whole text is searched again after each read, because the line may arrive in
            // pieces. Once found it is not looked for again, so paintMs stays at the first
            // sighting.
            if (!gotLine && ParseProbeLine(stdoutText, run)) {
                gotLine = true;
                run.paintMs = MsSince(t0);
            }
        }
        if (errOpen && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) errOpen = Drain(err[0], stderrText);
    }
    close(out[0]);
    close(err[0]);

    // Reap it; one that outlives the deadline is killed. A pidfd turns
    // readable the moment the process ends; without one, look every ms.
    if (timedOut) kill(pid, SIGKILL);
    // Called through syscall, so no library wrapper is needed. A kernel without the call gives -1,
    // which selects the 1 ms polling below.
    const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    int status = 0;
    for (;;) {
        // WNOHANG keeps the wait from blocking past the deadline: a program may close both streams
        // and still run on.
        const pid_t reaped = waitpid(pid, &status, WNOHANG);
        if (reaped == pid) break;
        if (reaped < 0 && errno != EINTR) break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (!timedOut && left <= 0) {
            timedOut = true;
            kill(pid, SIGKILL);
        }
        pollfd ended{pidFd, POLLIN, 0};
        // With a pidfd the wait lasts until the exit or the deadline; without one, or after the
        // kill, it is 1 ms before waitpid is tried again.
        poll(&ended, pidFd >= 0 ? 1 : 0, pidFd >= 0 && !timedOut ? static_cast<int>(left) : 1);
    }
    if (pidFd >= 0) close(pidFd);
    run.exitMs = MsSince(t0);

    // The timeout is tested first, since a killed child would otherwise be reported as ended by a
    // signal, hiding the real cause.
    if (timedOut) {
        run.failure = gotLine ? "did not exit within the timeout after its probe line"
                              : "no probe line within the timeout (is the start-up probe installed?)";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.failure = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                          : "exited with " + std::to_string(WEXITSTATUS(status));
    } else if (!gotLine) {
        run.failure = "exited without a probe line (is the start-up probe installed?)";
    } else {
        run.ok = true;
    }
    if (!run.ok && !stderrText.empty()) run.failure += "\n  its stderr: " + Tail(stderrText, 800);
    return run;
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Takes a copy, because sorting must not disturb the run order in the series. An even count
// averages the middle two: 10, 20, 30, 90 gives 25. The list must not be empty.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// One program's measured runs. The four lists grow together, so the same index in each belongs to
// the same run.
struct Series {
    std::string name;
    std::vector<double> paint, exit, self, rss;
    void add(const Run& r) {
        paint.push_back(r.paintMs);
        exit.push_back(r.exitMs);
        self.push_back(static_cast<double>(r.selfMs));
        rss.push_back(static_cast<double>(r.rssKb));
    }
};

// Alternates the two programs, bare first, for warm-up then measured runs.
// False when a run failed; the failure is printed. lineLabel names the time
// to the probe's line in the per-run lines.
bool Round(const Options& o, Series& program, Series& bare, const char* lineLabel) {
    // With the defaults this is 1 + 7 = 8 passes, 16 spawns in all; pass 0 is the warm-up and
    // passes 1 to 7 are kept.
    const int total = o.warmup + o.runs;
    for (int i = 0; i < total; ++i) {
        const bool measured = i >= o.warmup;
        // Taking turns within a pass spreads slow changes in the machine's load over both programs
        // instead of letting them fall on one.
        for (auto* s : {&bare, &program}) {
            const std::string& path = s == &bare ? o.bare : o.program;
            const Run r = RunOnce(path, o);
            if (!r.ok) {
                std::fprintf(stderr, "startup_harness: %s: %s\n", path.c_str(), r.failure.c_str());
                return false;
            }
            if (!o.quiet)
                std::printf("  %-7s %-16s %s %7.1f ms  exit %7.1f ms  self %5lld ms  rss %7lld kB\n",
                            measured ? "run" : "warm-up", s->name.c_str(), lineLabel, r.paintMs, r.exitMs, r.selfMs,
                            r.rssKb);
            std::fflush(stdout);
            if (measured) s->add(r);
        }
    }
    return true;
}

// Overwrites the earlier value, which lets the settle round replace "1". RunOnce passes environ
// on, so the next spawn sees it.
void SetProbe(const std::string& value) { setenv("TONALIS_STARTUP_PROBE", value.c_str(), 1); }

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (const int stop = ParseOptions(argc, argv, o)) return stop < 0 ? 0 : stop;

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || !*platform) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Read again because the pointer from before may be null or out of date after setenv.
    platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    std::printf("start-up of %s against %s\n", o.program.c_str(), o.bare.c_str());
    std::printf("QT_QPA_PLATFORM=%s%s%s; %d measured runs each, alternating, after %d warm-up\n", platform,
                display ? ", DISPLAY=" : "", display ? display : "", o.runs, o.warmup);
    std::fflush(stdout);

    Series program{BaseName(o.program), {}, {}, {}, {}};
    Series bare{BaseName(o.bare), {}, {}, {}, {}};
    // Two builds of the same program in different folders would otherwise have identical labels in
    // the table.
    if (program.name == bare.name) bare.name += " (bare)";
    SetProbe("1");
    if (!Round(o, program, bare, "paint")) return 1;

    std::printf("\n%-16s %21s %21s %23s\n", "", "to first paint (ms)", "to exit (ms)", "rss at paint (kB)");
    std::printf("%-16s %10s %10s %10s %10s %11s %11s\n", "", "median", "min", "median", "min", "median", "max");
    for (const Series* s : {&program, &bare})
        std::printf("%-16s %10.1f %10.1f %10.1f %10.1f %11.0f %11.0f\n", s->name.c_str(), Median(s->paint),
                    Min(s->paint), Median(s->exit), Min(s->exit), Median(s->rss), Max(s->rss));
    // Medians keep one slow run from deciding the result: 210 ms against 200 ms gives 1.05, within
    // the goal.
    const double paintRatio = Median(program.paint) / Median(bare.paint);
    const double exitRatio = Median(program.exit) / Median(bare.exit);
    std::printf("ratio of medians %s/%s: first paint %.2f, exit %.2f\n", program.name.c_str(), bare.name.c_str(),
                paintRatio, exitRatio);
    std::printf("goal: first paint within %.2f x the bare window: %s (%.2f)\n", kTimeGoal,
                paintRatio <= kTimeGoal ? "met" : "NOT met", paintRatio);
    // Judged by the largest run, not the median, so a single run above 35840 kB misses the goal.
    std::printf("goal: rss at most %lld kB at first paint: %s (%.0f kB)\n", kPaintRssGoalKb,
                Max(program.rss) <= static_cast<double>(kPaintRssGoalKb) ? "met" : "NOT met", Max(program.rss));

    if (o.settleMs > 0) {
        std::printf("\nresident size %d ms after the first paint\n", o.settleMs);
        Series settledProgram{program.name, {}, {}, {}, {}};
        Series settledBare{bare.name, {}, {}, {}, {}};
        // In this round the probe's line comes after the settle time, so paintMs is no longer the
        // paint time. The label changes to "line", and the summary takes the first paint from the
        // probe's own figure.
        SetProbe("settle:" + std::to_string(o.settleMs));
        Options settled = o;
        // The first round has already started both programs several times, so no further warm-up
        // is run.
        settled.warmup = 0;
        if (!Round(settled, settledProgram, settledBare, " line")) return 1;
        for (const Series* s : {&settledProgram, &settledBare})
            std::printf("%-16s rss median %.0f kB, max %.0f kB; first paint by its own clock: median %.0f ms\n",
                        s->name.c_str(), Median(s->rss), Max(s->rss), Median(s->self));
        std::printf("goal: rss at most %lld kB after start-up: %s (%.0f kB settled)\n", kRssGoalKb,
                    Max(settledProgram.rss) <= static_cast<double>(kRssGoalKb) ? "met" : "NOT met",
                    Max(settledProgram.rss));
    }
    return 0;
}
