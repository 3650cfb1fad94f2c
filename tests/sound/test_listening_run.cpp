// Listening in the program: whole drill runs answered through SDL's disk
// capture driver, fed from a named pipe as each item appears, and the
// capture devices that are missing, refused or lost, on the offscreen
// platform.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <thread>

#include "../support/Fakes.h"
#include "SoundTestSupport.h"
#include "WaitFor.h"
#include "app/Application.h"
#include "drill/ui/DrillDialog.h"
#include "drills/CommandTable.h"
#include "drills/KindTable.h"
#include "sound/sdl/SdlCapture.h"
#include "support/TestSignals.h"

namespace tonalis {
namespace {

using testing::WaitFor;

void Click(DrillDialog* d, int id) { static_cast<QPushButton*>(d->control(id))->click(); }

// The writing end of the pipe SDL's disk driver reads as its capture device:
// silence, and the notes given as they are given. The pipe is made as small
// as it goes, so what is written is heard within a few buffers of SDL's.
class PipeFeeder {
public:
    explicit PipeFeeder(std::filesystem::path fifo) : fifo_(std::move(fifo)), thread_([this] { run(); }) {}
    ~PipeFeeder() {
        stop_ = true;
        // A writer still waiting for SDL to open the pipe is let through.
        const int unblock = opened_ ? -1 : ::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        thread_.join();
        if (unblock >= 0) ::close(unblock);
    }
    void play(const std::vector<std::int16_t>& samples) {
        std::lock_guard lock(mutex_);
        queue_.insert(queue_.end(), samples.begin(), samples.end());
    }
    bool opened() const { return opened_; }

private:
    void run() {
        const int fd = ::open(fifo_.c_str(), O_WRONLY | O_CLOEXEC);  // waits for SDL
        if (fd < 0) return;
        opened_ = true;
        ::fcntl(fd, F_SETPIPE_SZ, 4096);
        constexpr std::size_t kChunk = 256;
        while (!stop_) {
            std::vector<std::int16_t> chunk;
            {
                std::lock_guard lock(mutex_);
                const std::size_t n = std::min(kChunk, queue_.size());
                chunk.assign(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
                queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
            }
            if (chunk.empty()) chunk.assign(kChunk, 0);
            // Fails once SDL has closed its end.
            if (::write(fd, chunk.data(), chunk.size() * 2) < 0) break;
        }
        ::close(fd);
    }

    std::filesystem::path fifo_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::mutex mutex_;
    std::vector<std::int16_t> queue_;
    std::thread thread_;
};

// The program's parts, with sound recorded.
struct App {
    App() {
        auto p = std::make_unique<testing::ScriptedPrompts>();
        prompts = p.get();
        auto b = std::make_unique<testing::RecordingSound>();
        backend = b.get();
        app = std::make_unique<AppServices>(
            AppParts{std::move(b), std::move(p), std::make_unique<testing::MemoryProfileStore>(), nullptr, nullptr});
        app->settings.DrillItems = "10";
        app->settings.Microphone.Listen = 1;
        ApplyStartupSettings(app->settings);
    }
    // Runs drive() inside the drill's modal loop, then Done.
    void launch(int command, const std::function<void(DrillDialog*)>& drive) {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<DrillDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            drive(d);
            Click(d, kDoneButton);
            driven = true;
        });
        LaunchDrill(*FindDrillLaunch(command), *app, nullptr);
        EXPECT_TRUE(driven);
        EXPECT_FALSE(app->microphone.attached());
        EXPECT_FALSE(app->microphone.capturing());
    }

    testing::ScriptedPrompts* prompts = nullptr;
    testing::RecordingSound* backend = nullptr;
    std::unique_ptr<AppServices> app;
};

// SDL's disk driver set to capture from a named pipe, for as long as it
// lives.
struct DiskMicrophone {
    DiskMicrophone() {
        std::signal(SIGPIPE, SIG_IGN);
        EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    }
    testing::TempDir dir;
    std::filesystem::path fifo = dir / "mic.raw";
    testing::ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
    testing::ScopedEnv fileIn{"SDL_DISKAUDIOFILEIN", fifo.c_str()};
    testing::ScopedEnv fileOut{"SDL_DISKAUDIOFILE", (dir / "out.raw").c_str()};
};

int Sounding(DrillDialog* d) { return d->engine().kind().pitchOf(d->engine().currentItem()).noteNumber; }

// A Treble Clef run answered by a plucked string: the item's own note, the
// same letter an octave away (right: no exact octave), and once the wrong
// letter. Each note is written into the pipe when its item appears, after
// enough silence for the bonk of a wrong answer to have died away.
TEST(ListeningRun, ATrebleClefRunAnsweredThroughTheDiskCaptureDriver) {
    DiskMicrophone mic;
    const auto& fifo = mic.fifo;
    if (!testing::MakeSignal(testing::Source::Plucked, 60)) GTEST_SKIP() << "no plucked-string signal";

    App a;
    a.app->settings.PlaySounds = 0;
    a.app->microphone.setCapture([] { return std::make_unique<SdlCapture>(); });
    PipeFeeder feeder(fifo);
    a.launch(kCmdTrebleClef, [&](DrillDialog* d) {
        EXPECT_TRUE(d->windowTitle().endsWith(QStringLiteral(" - Listening"))) << d->windowTitle().toStdString();
        ASSERT_TRUE(WaitFor([&] { return a.app->microphone.capturing(); })) << a.app->microphone.problem();
        // SDL's open returns as the feeder's does; the feeder may not know yet.
        EXPECT_TRUE(WaitFor([&] { return feeder.opened(); }));
        // Idle: a note is heard, as the meter shows, and answers nothing.
        feeder.play(testing::MakeSignal(testing::Source::Plucked, 64, 250, 300)->samples);
        ASSERT_TRUE(WaitFor([&] { return a.app->microphone.meter().pitch.has_value(); }));
        ASSERT_TRUE(WaitFor([&] { return !a.app->microphone.meter().pitch; }));
        EXPECT_EQ(d->engine().correct() + d->engine().incorrect(), 0);
        Click(d, kStartButton);
        for (int i = 0; i < 10; ++i) {
            const int own = Sounding(d);
            int note = own;
            if (i % 3 == 1) note = own >= 72 ? own - 12 : own + 12;
            if (i == 4) note = own + 2;  // another letter, or a black key
            const int remaining = d->engine().remaining();
            feeder.play(testing::MakeSignal(testing::Source::Plucked, note, 250, 350)->samples);
            ASSERT_TRUE(WaitFor([&] {
                return d->engine().remaining() < remaining || d->engine().state() == DrillState::Idle;
            })) << "item "
                << i << ", note " << note;
        }
        EXPECT_EQ(d->engine().state(), DrillState::Idle);
    });
    ASSERT_EQ(a.prompts->results.size(), 1u);
    EXPECT_EQ(a.prompts->results[0].second, "Percent Correct: 90%");
    EXPECT_TRUE(a.prompts->messages.empty());
}

// A capture device that does not answer its open (the disk driver reading
// a pipe nobody writes yet) holds up no drill: each drill opens and says why
// nothing is heard, the next one takes up the same open rather than asking
// the device again, and once the device answers the drill listens.
TEST(ListeningRun, ADeviceThatDoesNotAnswerHoldsUpNoDrill) {
    DiskMicrophone mic;
    const auto& fifo = mic.fifo;
    std::unique_ptr<PipeFeeder> feeder;  // outlives the capture it feeds
    App a;
    a.app->settings.PlaySounds = 0;
    a.app->microphone.setCapture([] { return std::make_unique<SdlCapture>(); });
    a.launch(kCmdTrebleClef, [&](DrillDialog* d) {
        EXPECT_EQ(a.app->microphone.problem(), kMicrophoneNotAnsweringText);
        Click(d, kStartButton);
        for (int i = 0; i < 10; ++i) d->engine().submit(Answer::Slot((d->engine().expectedAnswer() - 'A') % 7));
    });
    ASSERT_EQ(a.prompts->results.size(), 1u);
    EXPECT_EQ(a.prompts->results[0].second, "Percent Correct: 100%");
    a.launch(kCmdTrebleClef, [&](DrillDialog*) {
        EXPECT_EQ(a.app->microphone.problem(), kMicrophoneNotAnsweringText);
        feeder = std::make_unique<PipeFeeder>(fifo);
        // The poll that took it up says so.
        EXPECT_TRUE(WaitFor([&] { return a.app->microphone.problem().empty(); }));
        EXPECT_TRUE(a.app->microphone.capturing());
    });
    EXPECT_TRUE(a.prompts->messages.empty());
}

// A capture device that is missing, refused or lost on demand.
struct FakeDevice {
    std::vector<std::string> names;
    bool opens = true;
    std::string error;
    std::atomic<CaptureDevice::Status> status{CaptureDevice::Status::Closed};
    int opened = 0;
};

class FakeCapture final : public CaptureDevice {
public:
    explicit FakeCapture(FakeDevice& d) : d_(d) {}
    std::vector<std::string> deviceNames() override { return d_.names; }
    bool open(const std::string&, Sink) override {
        ++d_.opened;
        if (!d_.opens) return false;
        d_.status = Status::Capturing;
        return true;
    }
    void close() override { d_.status = Status::Closed; }
    Status status() const override { return d_.status; }
    const std::string& error() const override { return d_.error; }

private:
    FakeDevice& d_;
};

// With no device, a device refused, or one that is lost in the middle of a
// run, the drill goes on by its buttons with no message box, and what the
// Microphone page reads says why nothing is heard.
TEST(Listening, NoDeviceARefusedOneOrALostOneSayWhyAndTheDrillGoesOn) {
    struct Case {
        const char* name;
        bool factory;
        std::vector<std::string> names;
        bool opens;
        bool lost;
        std::string problem;
    } cases[] = {
        {"no capture at all", false, {}, true, false, kNoMicrophoneText},
        {"no device found", true, {}, false, false, kNoMicrophoneText},
        {"refused", true, {"USB Mic"}, false, false, std::string(kMicrophoneRefusedText) + "Permission denied"},
        {"lost", true, {"USB Mic"}, true, true, kMicrophoneLostText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App a;
        FakeDevice device;
        device.names = c.names;
        device.opens = c.opens;
        device.error = "Permission denied";
        if (c.factory) a.app->microphone.setCapture([&] { return std::make_unique<FakeCapture>(device); });
        a.launch(kCmdTrebleClef, [&](DrillDialog* d) {
            EXPECT_TRUE(d->windowTitle().endsWith(QStringLiteral(" - Listening")));
            if (c.lost) {
                EXPECT_TRUE(a.app->microphone.capturing());
                device.status = CaptureDevice::Status::Lost;
                EXPECT_TRUE(WaitFor([&] { return !a.app->microphone.problem().empty(); }));
            }
            EXPECT_EQ(a.app->microphone.problem(), c.problem);
            EXPECT_EQ(a.app->microphone.meter().problem, c.problem);
            EXPECT_FALSE(a.app->microphone.capturing());
            Click(d, kStartButton);
            for (int i = 0; i < 10; ++i) d->engine().submit(Answer::Slot((d->engine().expectedAnswer() - 'A') % 7));
            EXPECT_EQ(d->engine().state(), DrillState::Idle);
        });
        ASSERT_EQ(a.prompts->results.size(), 1u);
        EXPECT_EQ(a.prompts->results[0].second, "Percent Correct: 100%");
        EXPECT_TRUE(a.prompts->messages.empty());
    }
}

// Listening off, or a drill that takes no heard notes: the capture is never
// opened, and the title does not say it listens.
TEST(Listening, CapturesOnlyForADrillThatTakesHeardNotesWithListeningOn) {
    struct Case {
        int command;
        int listen;
        int testMode;
        const char* title;
        int opened;
    } cases[] = {
        {kCmdTrebleClef, 1, 0, "Treble Clef - Listening", 1},
        {kCmdTrebleClef, 1, 1, "Treble Clef - TEST MODE - Listening", 1},
        {kCmdTrebleClef, 0, 1, "Treble Clef - TEST MODE", 0},
        {kCmdKeySignature, 1, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        if (!FindDrillLaunch(c.command)) continue;
        App a;
        a.app->settings.Microphone.Listen = c.listen;
        a.app->settings.TestMode = c.testMode;
        FakeDevice device;
        device.names = {"USB Mic"};
        a.app->microphone.setCapture([&] { return std::make_unique<FakeCapture>(device); });
        a.launch(c.command, [&](DrillDialog* d) {
            const std::string title = d->windowTitle().toStdString();
            if (c.title)
                EXPECT_EQ(title, c.title);
            else
                EXPECT_EQ(title.find("Listening"), std::string::npos) << title;
        });
        EXPECT_EQ(device.opened, c.opened) << c.command;
    }
}

// Everything the program plays closes the gate: an item's pitch, a bonk, a
// fanfare.
TEST(Listening, TheProgramsOwnSoundsCloseTheGate) {
    App a;
    a.app->sound.openMidiOut();
    EXPECT_FALSE(a.app->listenGate.selfSounding());
    a.app->sound.playPitchMidi(60);
    EXPECT_TRUE(a.app->listenGate.selfSounding());
    App b;
    b.app->sound.playBonk(Bonk::Low);
    EXPECT_TRUE(b.app->listenGate.selfSounding());
    App c;
    c.app->gatedBackend.playFanfare("FANFARE.WAV");
    EXPECT_TRUE(c.app->listenGate.selfSounding());
}

}  // namespace
}  // namespace tonalis
