// A key pressed on a MIDI keyboard to its verdict on screen: the note-on's
// three bytes written to a named pipe, read by the input's thread, queued to
// the interface thread, judged, and the Note box repainted. Run by hand on
// the offscreen platform:
//
//   build/bench/tonalis_bench_midi_in

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "../tests/support/Fakes.h"
#include "BenchPorts.h"
#include "app/Fonts.h"
#include "app/MidiAnswers.h"
#include "drill/ui/DrillDialog.h"
#include "drills/clef/ClefDrill.h"
#include "drill/TestRecorder.h"
#include "settings/Settings.h"
#include "drill/Sound.h"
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
    ::close(fd);
    if (engine.incorrect() != 0) state.SkipWithError("a key was judged wrong");
}

BENCHMARK(KeyToVerdictDrawn)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tonalis

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tonalis::InstallFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
