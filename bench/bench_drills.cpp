// Timings of what a player waits on: drawing a run's items, one answer to the
// next note, and a clef dialog opening. Run on the offscreen platform so the
// figures do not depend on a display.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <memory>

#include "../tests/support/Fakes.h"
#include "app/Fonts.h"
#include "drill/DrillEngine.h"
#include "drill/Random.h"
#include "drill/ui/DrillDialog.h"
#include "drills/KindTable.h"
#include "drills/clef/ClefDrill.h"
#include "options/OptionsCommand.h"
#include "resources/DialogLayouts.h"
#include "scores/TestRecorder.h"
#include "settings/Settings.h"
#include "sound/Sound.h"

namespace tonalis {
namespace {

// The ports a clef dialog needs, with no sound device and no score keeping.
// Silent sound rather than a recording one: a log growing with every answer
// would be timed along with the answer.
struct Ports {
    Ports() {
        s.DrillItems = "999";  // a run long enough never to end mid-measurement
        ApplyStartupSettings(s);
    }
    Settings s;
    DrillShared shared;
    testing::FakeTime time;
    SilentSoundBackend backend;
    SoundOps sound{backend, s};
    testing::ScriptedPrompts prompts;
    NullTestRecorder recorder;
    testing::CountingOptions options;
    DrillContext ctx{s, shared, time, sound, prompts, recorder, options};
};

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void GenerateItems300(benchmark::State& state) {
    const ItemRange r = TrebleClefTraits().fullRange;
    DrillRandom random;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        random.seed(seed++);
        auto items = GenerateItems(random, r.first, r.candidates, 300);
        benchmark::DoNotOptimize(items.data());
        benchmark::ClobberMemory();
    }
}

// Answer buttons are pressed at most once per item; restart well before the
// run would end so no iteration reaches the result dialog.
constexpr int kRestartBelow = 10;

void Restart(DrillEngine& engine, std::uint32_t& seed) {
    engine.stop();
    engine.start(seed++);
}

// Press the right answer: judged, the next note drawn into the picture's
// canvas and the counters' texts set, all before click() returns.
void AnswerToNextItem(benchmark::State& state) {
    Ports ports;
    ClefDrill kind(TrebleClefTraits());
    DrillDialog dialog(kind, ClefDialogTemplate(DrillKind::TrebleClef), ports.ctx);
    dialog.show();
    QApplication::processEvents();
    DrillEngine& engine = dialog.engine();
    std::uint32_t seed = 1;
    engine.start(seed++);
    if (engine.state() != DrillState::Running) {
        state.SkipWithError("the run did not start");
        return;
    }
    int wrong = 0;
    for (auto _ : state) {
        if (engine.remaining() < kRestartBelow) {
            state.PauseTiming();
            Restart(engine, seed);
            state.ResumeTiming();
        }
        const int slot = engine.expectedAnswer() - 'A';
        dialog.answerButton(slot)->click();
        if (engine.incorrect() != 0) ++wrong;
    }
    if (wrong != 0) state.SkipWithError("an answer was judged wrong");
}

// The same press followed by the event loop turn that puts the new note and
// counters on screen, for comparison with the figure above.
void AnswerToNextItemPainted(benchmark::State& state) {
    Ports ports;
    ClefDrill kind(TrebleClefTraits());
    DrillDialog dialog(kind, ClefDialogTemplate(DrillKind::TrebleClef), ports.ctx);
    dialog.show();
    QApplication::processEvents();
    PaintCounter counter;
    dialog.pictureWidget()->installEventFilter(&counter);
    DrillEngine& engine = dialog.engine();
    std::uint32_t seed = 1;
    engine.start(seed++);
    QApplication::processEvents();
    for (auto _ : state) {
        if (engine.remaining() < kRestartBelow) {
            state.PauseTiming();
            Restart(engine, seed);
            QApplication::processEvents();
            state.ResumeTiming();
        }
        const int slot = engine.expectedAnswer() - 'A';
        dialog.answerButton(slot)->click();
        QApplication::processEvents();
    }
    if (counter.paints < static_cast<int>(state.iterations()))
        state.SkipWithError("the picture was not repainted after every answer");
}

// From constructing a treble dialog to its first paint on screen, picture
// included. Destruction is left out of the timing.
void OpenClefDialog(benchmark::State& state) {
    Ports ports;
    ClefDrill kind(TrebleClefTraits());
    int unpainted = 0;
    for (auto _ : state) {
        auto dialog = std::make_unique<DrillDialog>(kind, ClefDialogTemplate(DrillKind::TrebleClef), ports.ctx);
        PaintCounter counter;
        dialog->pictureWidget()->installEventFilter(&counter);
        dialog->show();
        // The platform exposes the window through the event queue; if that
        // turn did not paint the picture, paint it now.
        QApplication::processEvents();
        if (counter.paints == 0) dialog->repaint();
        if (counter.paints == 0) ++unpainted;
        state.PauseTiming();
        dialog.reset();
        QApplication::processEvents();  // deferred deletes and window teardown
        state.ResumeTiming();
    }
    if (unpainted != 0) state.SkipWithError("a dialog opened without painting its picture");
}

// A press in the right chart cell to the next note drawn on the staff, on
// both fingering drills (a click through the dialog's mouse path).
void ChartClickToNextItem(benchmark::State& state) {
    Ports ports;
    const auto kind = static_cast<DrillKind>(state.range(0));
    const KindEntry* entry = FindKind(kind);
    const auto hooks = entry->makeHooks();
    DrillDialog dialog(*hooks, entry->layout(), ports.ctx);
    dialog.show();
    QApplication::processEvents();
    DrillEngine& engine = dialog.engine();
    const std::vector<PointedPlace> places = hooks->pointedPlaces();
    std::uint32_t seed = 1;
    engine.start(seed++);
    int wrong = 0;
    for (auto _ : state) {
        if (engine.remaining() < kRestartBelow) {
            state.PauseTiming();
            Restart(engine, seed);
            state.ResumeTiming();
        }
        for (const PointedPlace& p : places)
            if (p.answer == engine.currentPosition()) {
                engine.press(p.x1 + 4, p.y1 + 4);
                break;
            }
        if (engine.incorrect() != 0) ++wrong;
    }
    if (wrong != 0) state.SkipWithError("a press was judged wrong");
    state.SetLabel(std::string(DrillKindName(kind)));
}

// Each guitar dialog from construction to its first paint.
void OpenGuitarDialog(benchmark::State& state) {
    Ports ports;
    const auto kind = static_cast<DrillKind>(state.range(0));
    const KindEntry* entry = FindKind(kind);
    const auto hooks = entry->makeHooks();
    int unpainted = 0;
    for (auto _ : state) {
        auto dialog = std::make_unique<DrillDialog>(*hooks, entry->layout(), ports.ctx);
        PaintCounter counter;
        dialog->pictureWidget()->installEventFilter(&counter);
        dialog->show();
        QApplication::processEvents();
        if (counter.paints == 0) dialog->repaint();
        if (counter.paints == 0) ++unpainted;
        state.PauseTiming();
        dialog.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (unpainted != 0) state.SkipWithError("a dialog opened without painting its picture");
    state.SetLabel(std::string(DrillKindName(kind)));
}

// Medians of nine repetitions, in microseconds.
void Configure(benchmark::internal::Benchmark* b) {
    b->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(GenerateItems300)->Apply(Configure);
BENCHMARK(AnswerToNextItem)->Apply(Configure);
BENCHMARK(AnswerToNextItemPainted)->Apply(Configure);
BENCHMARK(OpenClefDialog)->Apply(Configure);
BENCHMARK(ChartClickToNextItem)
    ->Arg(static_cast<int>(DrillKind::NoteToGuitar))
    ->Arg(static_cast<int>(DrillKind::NoteToBassGuitar))
    ->Apply(Configure);
BENCHMARK(OpenGuitarDialog)
    ->DenseRange(static_cast<int>(DrillKind::GuitarToNote), static_cast<int>(DrillKind::NoteToBassGuitar))
    ->Apply(Configure);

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
