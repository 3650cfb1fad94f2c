// The options sheet on each of its tabs, the options password dialog,
// and the sheet's pictures enlarged.

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTest>

#include "../../tests/support/Fakes.h"
#include "Gallery.h"
#include "app/Microphone.h"
#include "options/MicrophoneProbe.h"
#include "options/OptionsController.h"
#include "options/OptionsLayouts.h"
#include "options/ui/OptionsSheetDialog.h"
#include "options/ui/PasswordDialog.h"
#include "resources/artwork/Artwork.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {

QImage Enlarged(QImage img, int factor) {
    img.setDevicePixelRatio(1);
    return img.scaled(img.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The previews, sharps above flats by range count, the blank one and the
// test icon below, each enlarged on white.
QImage PictureSheet(int zoom) {
    const QSize cell = art::kPreviewSize * zoom + QSize(8, 8);
    QImage sheet(QSize(7 * cell.width(), 3 * cell.height()), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < 7; ++i) {
        p.drawImage(QPoint(i * cell.width(), 0), Enlarged(art::DrillBitmap(bmp::kSharpPreviews[i]), zoom));
        p.drawImage(QPoint(i * cell.width(), cell.height()), Enlarged(art::DrillBitmap(bmp::kFlatPreviews[i]), zoom));
    }
    p.drawImage(QPoint(0, 2 * cell.height()), Enlarged(art::DrillBitmap(bmp::kBlankPreview), zoom));
    p.drawImage(QPoint(cell.width(), 2 * cell.height()), Enlarged(art::DrillBitmap(bmp::kFanfareTestIcon), zoom));
    return sheet;
}

constexpr const char* kShotNames[] = {"general",    "drill",         "timer",      "sound",    "messages",
                                      "fanfares",   "key-signature", "note-names", "security", "midi-input",
                                      "microphone", "instruments",   "content"};

// The Microphone page's meter, reading what it is given.
class StillMicrophone final : public MicrophoneProbe {
public:
    explicit StillMicrophone(MicrophoneMeterReading reading) : reading_(std::move(reading)) {}
    std::vector<std::string> devices() override { return {"USB Audio Mic", "Webcam C270"}; }
    void startMeter(const std::string&, int) override {}
    void stopMeter() override {}
    MicrophoneMeterReading meter() override { return reading_; }

private:
    MicrophoneMeterReading reading_;
};

}  // namespace

void ShootOptionsSheet(Gallery& g) {
    {
        Settings s;
        s.WallpaperBitmap = general_page::kBmpFileIndex;
        s.BMPFileName = "staves.bmp";
        s.Sound[5] = "/usr/share/sounds/tonalis/fanfare-perfect.wav";
        testing::ScriptedPrompts prompts;
        s.MidiInput.Source = "Keystation 49";
        s.Microphone.Listen = 1;
        s.Microphone.Device = "USB Audio Mic";
        // The first drill of the Content page, with sharps, flats and its own range.
        DrillContent treble;
        treble.Accidentals = 3;
        treble.Lowest = "G3";
        treble.Highest = "E6";
        s.Content["TrebleClef"] = treble;
        // A guitar's A string, a little sharp, well above the sensitivity,
        // in a room with a computer's fan.
        StillMicrophone microphone({-24, 45.08, "", -58});
        const auto sheet = MakeOptionsSheet(
            s, prompts, {}, {}, PasswordHasher(1),
            [] {
                return std::vector<std::string>{"Keystation 49", "USB Piano: USB Piano MIDI 1"};
            },
            &microphone);
        OptionsSheetDialog dialog(*sheet);
        dialog.show();
        for (int i = 0; i < static_cast<int>(std::size(kShotNames)); ++i) {
            dialog.tabs()->setCurrentIndex(i);
            g.save(dialog, QStringLiteral("options-%1").arg(QString::fromLatin1(kShotNames[i])));
        }
    }
    {
        // Test mode greys the Timer page; a pause greys its timing boxes.
        Settings s;
        s.TestMode = 1;
        testing::ScriptedPrompts prompts;
        const auto sheet = MakeOptionsSheet(s, prompts, {}, {}, PasswordHasher(1));
        OptionsSheetDialog dialog(*sheet);
        dialog.show();
        dialog.tabs()->setCurrentIndex(2);
        g.save(dialog, QStringLiteral("options-timer-test-mode"));
        // The lock being switched on, a password typed.
        dialog.tabs()->setCurrentIndex(8);
        const BuiltDialog& security = dialog.page(8);
        qobject_cast<QCheckBox*>(security.find(security_page::kEnable))->click();
        QTest::keyClicks(qobject_cast<QLineEdit*>(security.find(security_page::kPassword)), "andante");
        g.save(dialog, QStringLiteral("options-security-typing"));
    }
    {
        // No keyboard found, and input switched off: the rest greyed.
        Settings s;
        s.MidiInput.Enabled = 0;
        testing::ScriptedPrompts prompts;
        const auto sheet = MakeOptionsSheet(s, prompts, {}, {}, PasswordHasher(1));
        OptionsSheetDialog dialog(*sheet);
        dialog.show();
        dialog.tabs()->setCurrentIndex(9);
        g.save(dialog, QStringLiteral("options-midi-input-none-found"));
    }
    {
        // No microphone: the page says why nothing is heard.
        Settings s;
        testing::ScriptedPrompts prompts;
        StillMicrophone microphone({-120, std::nullopt, kNoMicrophoneText});
        const auto sheet = MakeOptionsSheet(s, prompts, {}, {}, PasswordHasher(1), {}, &microphone);
        OptionsSheetDialog dialog(*sheet);
        dialog.show();
        dialog.tabs()->setCurrentIndex(10);
        g.save(dialog, QStringLiteral("options-microphone-none-found"));
    }
    {
        PasswordDialog password;
        password.show();
        QTest::keyClicks(password.edit(), "secret");
        g.save(password, QStringLiteral("options-password"));
    }
    g.save(PictureSheet(6), QStringLiteral("options-pictures-x6"));
}

}  // namespace tonalis
