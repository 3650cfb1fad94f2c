// A key pressed on a MIDI keyboard to its verdict on screen: the note-on's
// three bytes written to a named pipe, read by the input's thread, queued to
// the interface thread, judged, and the Note box repainted; with the pipe
// idle, and with another writer flooding it with pedal messages as fast as
// it takes them. And a source that never runs dry (/dev/urandom) read for a
// while: the memory it costs and how long the input then takes to stop.
// Run by hand on the offscreen platform:
//
//   build/bench/tonalis_bench_midi_in
//   build/bench/tonalis_bench_midi_in --benchmark_filter=Endless   # 30 s

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "../tests/support/Fakes.h"
#include "BenchPorts.h"
#include "app/Fonts.h"
#include "app/MidiAnswers.h"
#include "drill/Sound.h"
#include "drill/TestRecorder.h"
#include "drill/ui/DrillDialog.h"
#include "drills/clef/ClefDrill.h"
#include "settings/Settings.h"
#include "sound/SystemMidiInput.h"

namespace tonalis {
namespace {

using Ports = BenchPorts;

// The machine has no sequencer; the pipe is the only source.
class NoSequencer final : public SeqDriver {
public:
    bool open(const std::string&) override { return false; }
    void close() override {}
    bool isOpen() const override { return false; }
    int ownClient() const override { return -1; }
    std::vector<SeqPort> ports() const override { return {}; }
    bool connectFrom(SeqAddress) override { return false; }
    void disconnectFrom(SeqAddress) override {}
    std::optional<SeqAddress> parseAddress(const std::string&) const override { return std::nullopt; }
    std::vector<SeqEvent> read() override { return {}; }
    std::vector<int> pollDescriptors() const override { return {}; }
};

class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

constexpr int kRestartBelow = 10;

// Pedal messages, whole ones per write, as fast as the pipe takes them.
class Flood {
public:
    explicit Flood(const QByteArray& fifo) : fd_(::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) {
        if (fd_ < 0) return;
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        for (int i = 0; i < PIPE_BUF / 3; ++i)
            pedal_.insert(pedal_.end(), {0xB0, 64, static_cast<std::uint8_t>(i % 128)});
        thread_ = std::thread([this] {
            while (!stop_ && ::write(fd_, pedal_.data(), pedal_.size()) > 0) {
            }
        });
    }
    ~Flood() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    bool running() const { return fd_ >= 0; }

private:
    int fd_;
    std::vector<std::uint8_t> pedal_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The process's resident memory now and at its peak, in megabytes.
std::pair<double, double> ResidentMb() {
    std::ifstream status("/proc/self/status");
    double now = 0;
    double peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) now = std::stod(line.substr(6)) / 1024;
        if (line.rfind("VmHWM:", 0) == 0) peak = std::stod(line.substr(6)) / 1024;
    }
    return {now, peak};
}

// Argument: 1 to flood the pipe meanwhile.
void KeyToVerdictDrawn(benchmark::State& state) {
    QTemporaryDir dir;
    const QByteArray fifo = QDir(dir.path()).filePath(QStringLiteral("keys")).toLocal8Bit();
    if (::mkfifo(fifo.constData(), 0600) != 0) {
        state.SkipWithError("cannot make a named pipe");
        return;
    }
    Ports ports;
    ClefDrill kind(TrebleClefTraits());
    DrillDialog dialog(kind, ClefDialogTemplate(DrillKind::TrebleClef), ports.ctx);
    dialog.show();
    QApplication::processEvents();
    DrillEngine& engine = dialog.engine();
    MidiAnswers answers(ports.s, ports.backend);
    answers.attach(engine);
    SystemMidiInput input({}, std::make_unique<NoSequencer>());
    input.setListener([&](const MidiMessage& m) { answers.onMessage(m); });
    input.choose({true, fifo.toStdString()});

    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 5000; ++tries) {
        fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) QThread::msleep(1);
    }
    if (fd < 0) {
        state.SkipWithError("the input never opened the pipe");
        return;
    }
    // A full pipe makes the key wait its turn, as a keyboard's would.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::unique_ptr<Flood> flood;
    if (state.range(0) != 0) {
        flood = std::make_unique<Flood>(fifo);
        if (!flood->running()) {
            state.SkipWithError("the flood could not open the pipe");
            return;
        }
    }

    PaintCounter counter;
    dialog.noteBox()->installEventFilter(&counter);
    std::uint32_t seed = 1;
    engine.start(seed++);
    QApplication::processEvents();
    for (auto _ : state) {
        if (engine.remaining() < kRestartBelow) {
            state.PauseTiming();
            engine.stop();
            engine.start(seed++);
            QApplication::processEvents();
            state.ResumeTiming();
        }
        const int judged = engine.correct() + engine.incorrect();
        const int painted = counter.paints;
        const auto note = static_cast<std::uint8_t>(kind.pitchOf(engine.currentItem()).noteNumber);
        const std::uint8_t bytes[3] = {0x90, note, 100};
        if (::write(fd, bytes, sizeof bytes) != 3) {
            state.SkipWithError("the pipe took no bytes");
            break;
        }
        while (engine.correct() + engine.incorrect() == judged || counter.paints == painted)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    }
    // The flood's writes fail once the input has closed the pipe.
    input.choose({false, fifo.toStdString()});
    flood.reset();
    ::close(fd);
    if (engine.incorrect() != 0) state.SkipWithError("a key was judged wrong");
}

BENCHMARK(KeyToVerdictDrawn)
    ->ArgName("flood")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// /dev/urandom as the input for the argument's seconds, its notes answering
// a drill: the growth of resident memory over the run, and the time the
// input takes to stop, as Exit stops it.
void EndlessSourceMemoryAndStop(benchmark::State& state) {
    Ports ports;
    ClefDrill kind(TrebleClefTraits());
    DrillDialog dialog(kind, ClefDialogTemplate(DrillKind::TrebleClef), ports.ctx);
    DrillEngine& engine = dialog.engine();
    MidiAnswers answers(ports.s, ports.backend);
    answers.attach(engine);
    std::uint32_t seed = 1;
    for (auto _ : state) {
        const double before = ResidentMb().first;
        double most = before;
        long delivered = 0;
        auto input = std::make_unique<SystemMidiInput>(MidiInputConfig{}, std::make_unique<NoSequencer>());
        input->setListener([&](const MidiMessage& m) {
            ++delivered;
            answers.onMessage(m);
        });
        input->choose({true, "/dev/urandom"});
        QElapsedTimer run;
        run.start();
        while (run.elapsed() < state.range(0) * 1000) {
            if (engine.state() != DrillState::Running) engine.start(seed++);
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            most = std::max(most, ResidentMb().first);
        }
        QElapsedTimer stop;
        stop.start();
        input.reset();
        state.counters["stop_ms"] = static_cast<double>(stop.nsecsElapsed()) / 1e6;
        state.counters["rss_growth_MB"] = most - before;
        state.counters["rss_peak_MB"] = ResidentMb().second;
        state.counters["delivered"] = static_cast<double>(delivered);
    }
}

BENCHMARK(EndlessSourceMemoryAndStop)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tonalis

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    tonalis::InstallFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
