// Timings of what a player waits on: drawing a run's items, one answer to the
// next note, and a clef dialog opening. Run on the offscreen platform so the
// figures do not depend on a display.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "../tests/support/Fakes.h"
#include "BenchPorts.h"
#include "app/Fonts.h"
#include "drill/DrillEngine.h"
#include "drill/OptionsCommand.h"
#include "drill/Random.h"
#include "drill/Sound.h"
#include "drill/TestRecorder.h"
#include "drill/ui/DrillDialog.h"
#include "drills/KindTable.h"
#include "drills/NotePicker.h"
#include "drills/clef/ClefDrill.h"
#include "drills/guitar/GuitarDrills.h"
#include "drills/keyboard/Keyboard.h"
#include "drills/keysignature/KeySignatureDrill.h"
#include "options/ui/NotePickerDialog.h"
#include "resources/DialogLayouts.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using Ports = BenchPorts;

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

// The same with sharps and flats on: the items carry accidentals, drawn
// before the note head, and the answer is a sharp or flat button.
void AnswerToNextItemWithAccidentals(benchmark::State& state) {
    Ports ports;
    ports.s.Content["TrebleClef"].Accidentals = static_cast<std::int32_t>(AccidentalChoice::Both);
    ClefDrill kind(TrebleClefTraits());
    DrillDialog dialog(kind, ClefDialogTemplate(DrillKind::TrebleClef), ports.ctx);
    dialog.show();
    QApplication::processEvents();
    DrillEngine& engine = dialog.engine();
    std::uint32_t seed = 1;
    engine.start(seed++);
    int wrong = 0;
    for (auto _ : state) {
        if (engine.remaining() < kRestartBelow) {
            state.PauseTiming();
            Restart(engine, seed);
            state.ResumeTiming();
        }
        const AnswerCode expected = engine.expectedAnswer();
        const int alter = (expected & kSharpBit) ? 1 : (expected & kFlatBit) ? -1 : 0;
        const int slot = AccidentalSlot((expected & 0xFF) - 'A', alter);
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

// A left click on the item's white key, as the platform delivers it to the
// keyboard picture: judged by position, the next note drawn on the grand
// staff and the counters' texts set, all before the press returns.
void ClickKeyToNextItem(benchmark::State& state) {
    Ports ports;
    const KindEntry& entry = *FindKind(DrillKind::NoteToKeyboard);
    const auto kind = entry.makeHooks();
    DrillDialog dialog(*kind, entry.layout(), ports.ctx);
    dialog.show();
    QApplication::processEvents();
    QWidget* keys = dialog.control(kKeyboardPicture);
    const QPoint origin = keys->contentsRect().topLeft();
    DrillEngine& engine = dialog.engine();
    std::uint32_t seed = 1;
    engine.start(seed++);
    int wrong = 0;
    for (auto _ : state) {
        if (engine.remaining() < kRestartBelow) {
            state.PauseTiming();
            Restart(engine, seed);
            state.ResumeTiming();
        }
        const QPoint at = origin + QPoint(360 + 24 * engine.currentPosition(), 120);
        QTest::mousePress(keys, Qt::LeftButton, Qt::NoModifier, at);
        state.PauseTiming();
        QTest::mouseRelease(keys, Qt::LeftButton, Qt::NoModifier, at);
        state.ResumeTiming();
        if (engine.incorrect() != 0) ++wrong;
    }
    if (wrong != 0) state.SkipWithError("a click on the right key was judged wrong");
}

// A left click in the right chart cell, as the platform delivers it to the
// chart, to the next note drawn on the staff, on both fingering drills.
void ChartClickToNextItem(benchmark::State& state, DrillKind kindId) {
    Ports ports;
    const KindEntry& entry = *FindKind(kindId);
    const auto kind = entry.makeHooks();
    DrillDialog dialog(*kind, entry.layout(), ports.ctx);
    dialog.show();
    QApplication::processEvents();
    QWidget* chart = dialog.control(kind->pointingControl());
    const QPoint origin = chart->contentsRect().topLeft();
    const std::vector<PointingTarget> cells = kind->pointingTargets();
    DrillEngine& engine = dialog.engine();
    std::uint32_t seed = 1;
    engine.start(seed++);
    int wrong = 0;
    for (auto _ : state) {
        if (engine.remaining() < kRestartBelow) {
            state.PauseTiming();
            Restart(engine, seed);
            state.ResumeTiming();
        }
        QPoint at = origin;
        for (const PointingTarget& c : cells)
            if (c.answer == engine.currentPosition()) {
                at += QPoint((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
                break;
            }
        QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, at);
        state.PauseTiming();
        QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, at);
        state.ResumeTiming();
        if (engine.incorrect() != 0) ++wrong;
    }
    if (wrong != 0) state.SkipWithError("a click in the right cell was judged wrong");
}

// Key Signature: the right one of the 21 buttons, and the next signature
// cleared and drawn (up to seven AND-combined accidentals) before click()
// returns.
void AnswerToNextSignature(benchmark::State& state) {
    Ports ports;
    KeySignatureDrill kind;
    DrillDialog dialog(kind, KeySignatureDialogTemplate(), ports.ctx);
    dialog.show();
    QApplication::processEvents();
    DrillEngine& engine = dialog.engine();
    const auto rightSlot = [&] {
        for (int slot = 0; slot < kKeySignatureButtonCount; ++slot)
            if (kind.answerMatches(kind.buttonAnswer(slot), engine.expectedAnswer(), engine.currentItem(), ports.s))
                return slot;
        return 0;
    };
    std::uint32_t seed = 1;
    engine.start(seed++);
    int wrong = 0;
    for (auto _ : state) {
        if (engine.remaining() < kRestartBelow) {
            state.PauseTiming();
            Restart(engine, seed);
            state.ResumeTiming();
        }
        dialog.answerButton(rightSlot())->click();
        if (engine.incorrect() != 0) ++wrong;
    }
    if (wrong != 0) state.SkipWithError("an answer was judged wrong");
}

// From constructing the dialog of a kind to its first paint on screen, every
// picture included. Destruction is left out of the timing.
void OpenKindDialog(benchmark::State& state, DrillKind kindId) {
    Ports ports;
    const KindEntry& entry = *FindKind(kindId);
    const auto kind = entry.makeHooks();
    int unpainted = 0;
    for (auto _ : state) {
        auto dialog = std::make_unique<DrillDialog>(*kind, entry.layout(), ports.ctx);
        std::vector<std::unique_ptr<PaintCounter>> counters;
        for (const int id : kind->pictureIds()) {
            counters.push_back(std::make_unique<PaintCounter>());
            dialog->control(id)->installEventFilter(counters.back().get());
        }
        dialog->show();
        QApplication::processEvents();
        for (const auto& c : counters)
            if (c->paints == 0) {
                dialog->repaint();
                break;
            }
        for (const auto& c : counters)
            if (c->paints == 0) ++unpainted;
        state.PauseTiming();
        dialog.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (unpainted != 0) state.SkipWithError("a dialog opened without painting its pictures");
}

// The note picker of a drill page opening with sharps and flats asked: its
// notes gathered, the dialog built and its picture painted once on screen.
// The budget is 50 ms.
void OpenNotePicker(benchmark::State& state, DrillKind kind) {
    Settings s;
    DrillContent content;
    content.Accidentals = static_cast<int>(AccidentalChoice::Both);
    for (auto _ : state) {
        NotePicker picker(kind, s, content, {"C4", "F#4"});
        auto dialog = std::make_unique<NotePickerDialog>(picker);
        dialog->show();
        QApplication::processEvents();
        state.PauseTiming();
        dialog.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// Medians of nine repetitions, in microseconds.
void Configure(benchmark::internal::Benchmark* b) {
    b->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(GenerateItems300)->Apply(Configure);
BENCHMARK(AnswerToNextItem)->Apply(Configure);
BENCHMARK(AnswerToNextItemPainted)->Apply(Configure);
BENCHMARK(AnswerToNextItemWithAccidentals)->Apply(Configure);
BENCHMARK(OpenClefDialog)->Apply(Configure);
BENCHMARK(ClickKeyToNextItem)->Apply(Configure);
BENCHMARK_CAPTURE(OpenKindDialog, GrandStaff, DrillKind::GrandStaff)->Apply(Configure);
BENCHMARK_CAPTURE(OpenKindDialog, KeyboardToNote, DrillKind::KeyboardToNote)->Apply(Configure);
BENCHMARK_CAPTURE(OpenKindDialog, NoteToKeyboard, DrillKind::NoteToKeyboard)->Apply(Configure);
BENCHMARK(AnswerToNextSignature)->Apply(Configure);
BENCHMARK_CAPTURE(ChartClickToNextItem, NoteToGuitar, DrillKind::NoteToGuitar)->Apply(Configure);
BENCHMARK_CAPTURE(ChartClickToNextItem, NoteToBassGuitar, DrillKind::NoteToBassGuitar)->Apply(Configure);
BENCHMARK_CAPTURE(OpenKindDialog, GuitarToNote, DrillKind::GuitarToNote)->Apply(Configure);
BENCHMARK_CAPTURE(OpenKindDialog, NoteToGuitar, DrillKind::NoteToGuitar)->Apply(Configure);
BENCHMARK_CAPTURE(OpenKindDialog, BassGuitarToNote, DrillKind::BassGuitarToNote)->Apply(Configure);
BENCHMARK_CAPTURE(OpenKindDialog, NoteToBassGuitar, DrillKind::NoteToBassGuitar)->Apply(Configure);
BENCHMARK_CAPTURE(OpenKindDialog, KeySignature, DrillKind::KeySignature)->Apply(Configure);
BENCHMARK_CAPTURE(OpenNotePicker, TrebleClef, DrillKind::TrebleClef)->Apply(Configure);
BENCHMARK_CAPTURE(OpenNotePicker, GrandStaff, DrillKind::GrandStaff)->Apply(Configure);
BENCHMARK_CAPTURE(OpenNotePicker, KeyboardToNote, DrillKind::KeyboardToNote)->Apply(Configure);
BENCHMARK_CAPTURE(OpenNotePicker, NoteToKeyboard, DrillKind::NoteToKeyboard)->Apply(Configure);
BENCHMARK_CAPTURE(OpenNotePicker, GuitarToNote, DrillKind::GuitarToNote)->Apply(Configure);
BENCHMARK_CAPTURE(OpenNotePicker, NoteToBassGuitar, DrillKind::NoteToBassGuitar)->Apply(Configure);
BENCHMARK_CAPTURE(OpenNotePicker, UkuleleToNote, kUkuleleToNote)->Apply(Configure);
BENCHMARK_CAPTURE(OpenNotePicker, NoteToUkulele, kNoteToUkulele)->Apply(Configure);

}  // namespace
}  // namespace tonalis

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tonalis::InstallFonts();
    tonalis::RegisterMoreKinds();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
