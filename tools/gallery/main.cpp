// Writes a PNG of each drill dialog in telling states, so the look can be
// reviewed without a display:  tonalis_gallery OUTDIR

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <functional>

#include "../../tests/support/Fakes.h"
#include "app/Fonts.h"
#include "drill/Random.h"
#include "drill/Result.h"
#include "drill/ui/DrillDialog.h"
#include "drill/ui/ResultDialog.h"
#include "drills/clef/ClefDrill.h"
#include "resources/DialogLayouts.h"
#include "settings/NoteNames.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

struct Gallery {
    QDir out;
    int written = 0;
    bool failed = false;

    void save(QWidget& w, const QString& name) {
        const QString path = out.filePath(name + QStringLiteral(".png"));
        if (w.grab().save(path)) {
            ++written;
        } else {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            failed = true;
        }
    }
};

// One dialog with its own ports; scripted prompts keep the run going.
struct Scene : testing::FakePorts {
    Scene(const ClefTraits& traits, const std::function<void(Settings&)>& configure) : kind(traits) {
        if (configure) configure(s);
        ApplyStartupSettings(s);
        dialog = std::make_unique<DrillDialog>(kind, ClefDialogTemplate(traits.kind), ctx);
        dialog->show();
    }
    void answer(bool right) {
        const int slot = dialog->engine().expectedAnswer() - 'A';
        dialog->engine().answer(right ? slot : (slot + 3) % 7);
    }

    ClefDrill kind;
    std::unique_ptr<DrillDialog> dialog;
};

// A seed whose first note lies on the second leger line above or below.
std::uint32_t SeedForSecondLegerLine(const ClefDrill& kind, const Settings& s) {
    for (std::uint32_t seed = 1; seed < 100000; ++seed) {
        DrillRandom r;
        r.seed(seed);
        const auto items = kind.generateItems(r, s);
        if (items.empty()) break;
        const int step = kind.stepOf(ToStaffPosition(items.back()));
        if (step == 12 || step == -4) return seed;
    }
    return 1;
}

void Shoot(Gallery& g, const ClefTraits& t) {
    const QString base = QString::fromLatin1(DrillKindName(t.kind).data());
    {
        Scene idle(t, {});
        g.save(*idle.dialog, base + QStringLiteral("-idle"));
    }
    {
        Scene run(t, {});
        run.dialog->engine().start(SeedForSecondLegerLine(run.kind, run.s));
        g.save(*run.dialog, base + QStringLiteral("-leger-line"));
        run.answer(true);
        g.save(*run.dialog, base + QStringLiteral("-correct"));
        run.answer(false);
        g.save(*run.dialog, base + QStringLiteral("-incorrect"));
    }
    {
        Scene pause(t, [](Settings& s) { s.ErrorPause = "0:03"; });
        pause.dialog->engine().start(7);
        pause.answer(false);
        g.save(*pause.dialog, base + QStringLiteral("-error-pause"));
    }
    {
        Scene test(t, [](Settings& s) {
            s.TestMode = 1;
            s.NoteNameStyle = 1;
            for (std::size_t k = 0; k < 7; ++k) s.Label[k] = kLabelSets[1].labels[k];
        });
        test.dialog->engine().start(3);
        test.answer(true);
        g.save(*test.dialog, base + QStringLiteral("-test-mode-solfege"));
    }
}

}  // namespace
}  // namespace tonalis

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    tonalis::InstallFonts();
    tonalis::Gallery g{QDir(QString::fromLocal8Bit(argv[1]))};
    if (!g.out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    using namespace tonalis;
    for (const ClefTraits* t : {&TrebleClefTraits(), &BassClefTraits(), &AltoClefTraits(), &TenorClefTraits()})
        Shoot(g, *t);
    {
        Scene owner(TrebleClefTraits(), {});
        ResultDialog result(QStringLiteral("Excellent Job!"), QString::fromStdString(PercentLine(95)),
                            CurrentDrillMetrics(), owner.dialog.get());
        result.show();
        g.save(result, QStringLiteral("result"));
        ResultDialog timeUp(QString::fromLatin1(kTimeUpMessage), QString::fromLatin1(kTimeUpSecond),
                            CurrentDrillMetrics(), owner.dialog.get());
        timeUp.show();
        g.save(timeUp, QStringLiteral("result-time-up"));
    }
    std::printf("gallery: %d pictures in %s\n", g.written, argv[1]);
    return g.failed ? 1 : 0;
}
