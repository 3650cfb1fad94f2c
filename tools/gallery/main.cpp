// Writes a PNG of each drill dialog in telling states, of the main window on
// its backgrounds, of the main window's artwork (toolbar, background
// tiles, cursors), of the score dialogs and of the options sheet, so the look
// can be reviewed without a display:  tonalis_gallery OUTDIR

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QTest>
#include <QToolBar>
#include <cstdio>
#include <functional>

#include "../../tests/support/Fakes.h"
#include "Gallery.h"
#include "KindShots.h"
#include "app/AccessKeyStyle.h"
#include "app/Application.h"
#include "app/Fonts.h"
#include "app/MainWindow.h"
#include "drill/Random.h"
#include "drill/Result.h"
#include "drill/ui/DrillDialog.h"
#include "drill/ui/ResultDialog.h"
#include "drills/CommandTable.h"
#include "drills/KindTable.h"
#include "drills/ToolbarStrip.h"
#include "drills/clef/ClefDrill.h"
#include "drills/guitar/GuitarDrills.h"
#include "resources/DialogLayouts.h"
#include "resources/artwork/Artwork.h"
#include "scores/TonalisDoc.h"
#include "settings/NoteNames.h"
#include "settings/Settings.h"

namespace tonalis {

void ShootScoreDialogs(Gallery& g);                // ScoreShots.cpp
void ShootOptionsSheet(Gallery& g);                // OptionsShots.cpp
void ShootProgressWindow(Gallery& g);              // ProgressShots.cpp
void ShootKeyboardDrills(Gallery& g);              // KeyboardShots.cpp
void ShootKeySignature(Gallery& g);                // KeySignatureShots.cpp
void ShootGuitarDrills(Gallery& g);                // GuitarShots.cpp
void ShootFretboardSetups(Gallery& g);             // GuitarShots.cpp
void ShootSharpsAndFlats(Gallery& g);              // SharpShots.cpp
void ShootNotePicker(Gallery& g, DrillKind kind);  // SharpShots.cpp

namespace {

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
        dialog->engine().submit(Answer::Slot(right ? slot : (slot + 3) % 7));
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
        const int step = kind.stepOf(kind.positionOf(items.back()));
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
        // The access keys' underlines show only while Alt is held.
        QTest::keyPress(run.dialog.get(), Qt::Key_Alt, Qt::AltModifier);
        g.save(*run.dialog, base + QStringLiteral("-alt-held"));
        QTest::keyRelease(run.dialog.get(), Qt::Key_Alt);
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

// Nearest-neighbour enlargement, so single pixels can be judged.
QImage Enlarged(const QImage& img, int factor) {
    QImage copy = img;
    copy.setDevicePixelRatio(1);
    return copy.scaled(copy.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// `tile` repeated from the top-left corner over `size`, as the background does.
QImage Tiled(const QImage& tile, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.drawTiledPixmap(img.rect(), QPixmap::fromImage(tile));
    return img;
}

constexpr int kToolbarWidth = 1000;

void ShootShellArt(Gallery& g) {
    const QImage strip = ToolbarStrip();
    g.save(strip, QStringLiteral("toolbar"));
    g.save(Enlarged(strip, 4), QStringLiteral("toolbar-x4"));
    g.save(ToolbarStrip(2), QStringLiteral("toolbar-ratio2"));

    // The buttons as icons on a toolbar, grouped as in the main window.
    {
        QToolBar bar;
        bar.setIconSize(art::kToolbarButtonSize);
        int index = 0;
        for (const MenuEntry& entry : ToolbarButtons()) {
            if (entry.id == 0) {
                bar.addSeparator();
                continue;
            }
            QIcon icon(QPixmap::fromImage(ToolbarButtonImage(index)));
            icon.addPixmap(QPixmap::fromImage(ToolbarButtonImage(index, 2)));
            bar.addAction(icon, QString::fromStdString(CommandTip(entry.id)));
            ++index;
        }
        // Wide enough for every button: no overflow menu.
        bar.resize(bar.sizeHint().expandedTo(QSize(kToolbarWidth, 0)));
        bar.show();
        g.save(bar, QStringLiteral("toolbar-widget"));
        g.save(Enlarged(bar.grab().toImage(), 2), QStringLiteral("toolbar-widget-x2"));
    }

    const QSize wall(400, 260);
    g.save(Tiled(art::DrillBitmap(art::BitmapId::Logo), wall), QStringLiteral("background-logo"));
    g.save(Tiled(art::DrillBitmap(art::BitmapId::LogoNegative), wall), QStringLiteral("background-logo-negative"));
    g.save(Enlarged(art::DrillBitmap(art::BitmapId::Logo), 4), QStringLiteral("logo-tile-x4"));

    // Each cursor enlarged on light and dark ground, its hotspot boxed in red.
    constexpr int kZoom = 8;
    const int ids[] = {bmp::kCursorLinkHand, bmp::kCursorKeyHand, bmp::kCursorRing};
    QImage sheet(QSize(3 * 34 * kZoom, 2 * 34 * kZoom), QImage::Format_RGB32);
    sheet.fill(QColor(255, 255, 255));
    QPainter p(&sheet);
    for (int col = 0; col < 3; ++col) {
        const art::CursorArt c = art::CursorArtOf(ids[col]);
        for (int row = 0; row < 2; ++row) {
            const QPoint at((col * 34 + 1) * kZoom, (row * 34 + 1) * kZoom);
            p.fillRect(QRect(at, QSize(32, 32) * kZoom), row == 0 ? QColor(192, 192, 192) : QColor(64, 64, 64));
            p.drawImage(at, Enlarged(c.image, kZoom));
            p.setPen(QPen(Qt::red, 2));
            p.drawRect(QRect(at + c.hotspot * kZoom, QSize(kZoom, kZoom)));
        }
    }
    p.end();
    g.save(sheet, QStringLiteral("cursors-x8"));
}

// The main window at 800 x 600 on each kind of background; value 10 names
// a file that does not exist, so it shows the plain fallback.
void ShootMainWindow(Gallery& g) {
    for (const int wallpaper : {0, 1, 2, 6, 9, 10}) {
        auto store = std::make_unique<testing::MemoryProfileStore>();
        store->writeInteger("Settings", "WallpaperBitmap", wallpaper);
        store->writeText("Settings", "BMPFilePath", "/nonexistent/wall.bmp");
        AppServices app(AppParts{std::make_unique<SilentSoundBackend>(), std::make_unique<testing::ScriptedPrompts>(),
                                 std::move(store), nullptr, nullptr});
        LoadStartupState(app);
        MainWindow window(app);
        window.resize(800, 600);
        window.show();
        g.save(window, QStringLiteral("main-window-wallpaper-%1").arg(wallpaper));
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
    tonalis::InstallAccessKeyStyle(app);
    tonalis::Gallery g{QDir(QString::fromLocal8Bit(argv[1]))};
    if (!g.out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    using namespace tonalis;
    for (const ClefTraits* t : {&TrebleClefTraits(), &BassClefTraits(), &AltoClefTraits(), &TenorClefTraits()})
        Shoot(g, *t);
    ShootKeyboardDrills(g);
    ShootKeySignature(g);
    {
        Scene owner(TrebleClefTraits(), {});
        ResultDialog result(QStringLiteral("Excellent Job!"), QString::fromStdString(PercentLine(95)),
                            owner.dialog->metrics(), owner.dialog.get());
        result.show();
        g.save(result, QStringLiteral("result"));
        ResultDialog timeUp(QString::fromLatin1(kTimeUpMessage), QString::fromLatin1(kTimeUpSecond),
                            owner.dialog->metrics(), owner.dialog.get());
        timeUp.show();
        g.save(timeUp, QStringLiteral("result-time-up"));
    }
    ShootShellArt(g);
    ShootMainWindow(g);
    ShootScoreDialogs(g);
    ShootOptionsSheet(g);
    ShootProgressWindow(g);
    ShootGuitarDrills(g);
    ShootSharpsAndFlats(g);
    // The fretboards under other settings, and the drills beyond the twelve,
    // added last so that every picture above
    // stays as the twelve alone show it.
    ShootFretboardSetups(g);
    RegisterMoreKinds();
    for (const KindEntry& k : Kinds())
        if (!InScoreFile(k.kind)) ShootKindStates(g, k.kind, 7);
    for (const DrillKind kind : {kUkuleleToNote, kNoteToUkulele}) ShootNotePicker(g, kind);
    std::printf("gallery: %d pictures in %s\n", g.written, argv[1]);
    // Everything again at twice the scale, as a high-density screen shows it.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        QProcess twice;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        twice.setProcessEnvironment(env);
        twice.setProcessChannelMode(QProcess::ForwardedChannels);
        twice.start(QCoreApplication::applicationFilePath(), {g.out.filePath(QStringLiteral("scale-2"))});
        if (!twice.waitForFinished(-1) || twice.exitStatus() != QProcess::NormalExit || twice.exitCode() != 0) {
            std::fprintf(stderr, "the gallery at scale 2 failed\n");
            return 1;
        }
    }
    return g.failed ? 1 : 0;
}
