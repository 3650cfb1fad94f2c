// Soak: 10,000 answers through the real dialog of every drill kind on the
// offscreen platform, each given as the player would (the right answer
// button, or a press on the right key, cell or string). Prints, per kind, the
// resident growth over the run and the time of the first and the last
// thousand answers, and fails when the growth reaches 2 MB or the last
// thousand take 10 percent longer than the first. Under AddressSanitizer
// the leak check at exit covers the whole run (its quarantine grows memory
// on purpose, so use the release build for the figures).
//
// Usage: tonalis_soak [ANSWERS]   (default 10000, at least 1000)

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../tests/support/Fakes.h"
#include "BenchPorts.h"
#include "app/Fonts.h"
#include "drill/DrillEngine.h"
#include "drill/OptionsCommand.h"
#include "drill/Sound.h"
#include "drill/TestRecorder.h"
#include "drill/ui/DrillDialog.h"
#include "drills/KindTable.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

using Ports = BenchPorts;

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

using Clock = std::chrono::steady_clock;

struct Figures {
    long growthKb = 0;
    double firstMs = 0, lastMs = 0;
    int wrong = 0;
};

// One answer through the dialog, the right one for the item shown.
void Answer(DrillDialog& dialog, DrillKindHooks& kind, const Settings& s) {
    DrillEngine& engine = dialog.engine();
    if (const int id = kind.pointingControl(); id != 0) {
        QWidget* picture = dialog.control(id);
        QPoint at = picture->contentsRect().topLeft();
        bool found = false;
        for (const PointingTarget& t : kind.pointingTargets())
            if (t.answer == engine.currentPosition()) {
                at += QPoint((t.x1 + t.x2) / 2, (t.y1 + t.y2) / 2);
                found = true;
                break;
            }
        // The keyboard's white keys are found by position, not by a table.
        if (!found) at += QPoint(360 + 24 * engine.currentPosition(), 120);
        QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, at);
        return;
    }
    for (int slot = 0; slot < kind.answerButtonCount(); ++slot)
        if (kind.answerMatches(kind.buttonAnswer(slot), engine.expectedAnswer(), engine.currentItem(), s)) {
            dialog.answerButton(slot)->click();
            return;
        }
    dialog.answerButton(0)->click();
}

// The time of the thousand answers from `from`, as ten times the median of
// its ten blocks of a hundred: one stall of a shared machine does not decide.
double BlockTime(const std::vector<double>& ms, std::size_t from) {
    const std::size_t n = std::min<std::size_t>(1000, ms.size() - from);
    const std::size_t blockSize = std::max<std::size_t>(1, n / 10);
    std::vector<double> blocks;
    for (std::size_t b = from; b + blockSize <= from + n; b += blockSize) {
        double sum = 0;
        for (std::size_t i = b; i < b + blockSize; ++i) sum += ms[i];
        blocks.push_back(sum);
    }
    std::sort(blocks.begin(), blocks.end());
    return blocks[blocks.size() / 2] * static_cast<double>(n) / static_cast<double>(blockSize);
}

Figures Soak(const KindEntry& entry, int answers) {
    Ports ports;
    const auto kind = entry.makeHooks();
    auto dialog = std::make_unique<DrillDialog>(*kind, entry.layout(), ports.ctx);
    dialog->show();
    QApplication::processEvents();
    DrillEngine& engine = dialog->engine();
    std::uint32_t seed = 1;
    engine.start(seed++);

    // A short warm-up: fonts, caches and the first allocations of each path.
    Figures f;
    const auto step = [&] {
        if (engine.remaining() < 10) {
            engine.stop();
            engine.start(seed++);
        }
        const int before = engine.incorrect();
        Answer(*dialog, *kind, ports.s);
        f.wrong += engine.incorrect() - before;
        QApplication::processEvents();
    };
    for (int i = 0; i < 200; ++i) step();
    std::vector<double> ms(static_cast<std::size_t>(answers));  // before the first reading
    const long startKb = ResidentKb();
    for (int i = 0; i < answers; ++i) {
        const auto t0 = Clock::now();
        step();
        ms[static_cast<std::size_t>(i)] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    f.firstMs = BlockTime(ms, 0);
    f.lastMs = BlockTime(ms, ms.size() - std::min<std::size_t>(ms.size(), 1000));
    f.growthKb = ResidentKb() - startKb;
    dialog.reset();
    QApplication::processEvents();
    return f;
}

}  // namespace
}  // namespace tonalis

// The sanitizer's quarantine and checks change both figures on purpose;
// there only the answers and the leak check at exit count.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kFiguresCount = false;
#else
constexpr bool kFiguresCount = true;
#endif

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tonalis::InstallFonts();
    const int answers = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 10000;
    int failed = 0;
    std::printf("%d answers per kind; times of the first and the last thousand (medians of blocks of 100)\n", answers);
    std::printf("%-20s %10s %12s %12s %7s\n", "kind", "growth", "first", "last", "wrong");
    for (int k = 0; k < tonalis::kDrillKindCount; ++k) {
        const tonalis::KindEntry* found = tonalis::FindKind(static_cast<tonalis::DrillKind>(k));
        if (!found) continue;
        const tonalis::KindEntry& entry = *found;
        const auto f = tonalis::Soak(entry, answers);
        const bool grew = f.growthKb >= 2048;
        const bool slowed = f.lastMs > f.firstMs * 1.10;
        std::printf("%-20s %7ld KB %9.1f ms %9.1f ms %7d%s%s\n",
                    std::string(tonalis::DrillKindName(entry.kind)).c_str(), f.growthKb, f.firstMs, f.lastMs, f.wrong,
                    grew ? "  grew" : "", slowed ? "  slowed" : "");
        failed |= f.wrong != 0 || (kFiguresCount && (grew || slowed));
    }
    return failed;
}
