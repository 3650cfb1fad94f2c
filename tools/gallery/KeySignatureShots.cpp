// The Key Signature dialog in each clef and mode, with seven sharps and seven
// flats, after a right and a wrong answer, in the error pause and in test
// mode; and its two accidentals enlarged.

#include <QPainter>
#include <functional>

#include "../../tests/support/Fakes.h"
#include "Gallery.h"
#include "drill/Random.h"
#include "drill/ui/DrillDialog.h"
#include "drills/keysignature/KeySignatureDrill.h"
#include "resources/artwork/Artwork.h"
#include "settings/NoteNames.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {

// A shown dialog with its own settings, one per picture or short sequence, so no scene inherits
// another's state. The fake ports supply `s` and `ctx`.
struct KeyScene : testing::FakePorts {
    KeyScene(int clef, int mode, const std::function<void(Settings&)>& configure = {}) : kind(clef, mode) {
        // Runs before the start-up settings are applied and the dialog is built, so both see the
        // changed values.
        if (configure) configure(s);
        ApplyStartupSettings(s);
        dialog = std::make_unique<DrillDialog>(kind, KeySignatureDialogTemplate(), ctx);
        dialog->show();
    }
    // The first seed whose run opens with signature `first`.
    void startWith(KeySignatureIndex first) {
        // Tries each seed on a fresh generator and looks at the last item, since a run takes its
        // items from the back. The engine then gets the same seed to draw the same list. If no
        // seed fits, seed 1 is used and the picture shows whatever signature that gives.
        for (std::uint32_t seed = 1; seed < 100000; ++seed) {
            DrillRandom r;
            r.seed(seed);
            const auto items = kind.generateItems(r, s);
            if (!items.empty() && items.back() == first) {
                dialog->engine().start(seed);
                return;
            }
        }
        dialog->engine().start(1);
    }
    // Submits the first button whose verdict, by the drill's own matching, equals `right`. If slot
    // 3 is correct, true submits 3 and false submits 0. Nothing is submitted when no slot fits.
    void answer(bool right) {
        for (int slot = 0; slot < kKeySignatureButtonCount; ++slot) {
            const bool matches = kind.answerMatches(kind.buttonAnswer(slot), dialog->engine().expectedAnswer(),
                                                    dialog->engine().currentItem(), s);
            if (matches == right) {
                dialog->engine().submit(Answer::Slot(slot));
                return;
            }
        }
    }

    // Declared before the dialog built on it, so it is destroyed after it.
    KeySignatureDrill kind;
    std::unique_ptr<DrillDialog> dialog;
};

// Indexed by clef number, so it needs an entry, in the same order, for each clef the loop below
// visits.
const char* const kClefNames[] = {"treble", "bass", "alto", "tenor"};

// With the ratio at 1 the painter draws the result at its full pixel size; at ratio 2 it would
// come out half as large. Fast transformation keeps each pixel a sharp square block.
QImage Enlarged(QImage img, int factor) {
    img.setDevicePixelRatio(1);
    return img.scaled(img.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

void ShootKeySignature(Gallery& g) {
    for (int clef = 0; clef < kKeySignatureClefCount; ++clef) {
        const QString base = QStringLiteral("KeySignature-%1").arg(QLatin1String(kClefNames[clef]));
        {
            KeyScene idle(clef, kMajorMode);
            g.save(*idle.dialog, base + QStringLiteral("-idle"));
        }
        {
            KeyScene sharps(clef, kMajorMode);
            sharps.startWith(15);
            g.save(*sharps.dialog, base + QStringLiteral("-seven-sharps"));
        }
        {
            KeyScene flats(clef, kMinorMode);
            flats.startWith(1);
            g.save(*flats.dialog, base + QStringLiteral("-minor-seven-flats"));
        }
    }
    {
        KeyScene run(kTrebleClef, kMinorMode);
        run.startWith(12);
        run.answer(true);
        g.save(*run.dialog, QStringLiteral("KeySignature-correct"));
        // The expected answer is read anew on each call, so this is wrong for whichever item is
        // current after the right answer.
        run.answer(false);
        g.save(*run.dialog, QStringLiteral("KeySignature-incorrect"));
    }
    {
        KeyScene pause(kBassClef, kMajorMode, [](Settings& s) { s.ErrorPause = "0:03"; });
        pause.startWith(3);
        pause.answer(false);
        // Saved straight after the answer, while the three-second pause still holds the marker.
        g.save(*pause.dialog, QStringLiteral("KeySignature-error-pause"));
    }
    {
        KeyScene test(kAltoClef, kMajorMode, [](Settings& s) {
            s.TestMode = 1;
            s.NoteNameStyle = 1;
            for (std::size_t k = 0; k < 7; ++k) s.Label[k] = kLabelSets[1].labels[k];
        });
        test.startWith(8);
        test.answer(true);
        g.save(*test.dialog, QStringLiteral("KeySignature-test-mode-solfege"));
    }
    // The flat and the sharp, four times their size, on white: from the music
    // font, then the hand-drawn stand-ins.
    constexpr int kZoom = 4;
    const QImage pictures[] = {art::DrillBitmap(bmp::kFlat), art::DrillBitmap(bmp::kSharp),
                               art::RenderDrillBitmap(bmp::kFlat, QString()),
                               art::RenderDrillBitmap(bmp::kSharp, QString())};
    // Each cell is 24 * 4 + 8 = 104 pixels wide, so the sheet is 416 by 328. The pictures start at
    // x = 4, 108, 212 and 316, and the last ends at 412, leaving the same margin of 4.
    QImage sheet(QSize(4 * (24 * kZoom + 8), 80 * kZoom + 8), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < 4; ++i) p.drawImage(QPoint(4 + i * (24 * kZoom + 8), 4), Enlarged(pictures[i], kZoom));
    p.end();
    g.save(sheet, QStringLiteral("KeySignature-accidentals-x4"));
}

}  // namespace tonalis
