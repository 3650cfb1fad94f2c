// MIDI input through named pipes, which carry raw bytes as a device file
// does: the reader, the program's input, and whole drill runs answered from
// a pipe on the offscreen platform. The sequencer is not there on these
// machines; its absence is what start-up is tested against.

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "../support/Fakes.h"
#include "SoundTestSupport.h"
#include "WaitFor.h"
#include "app/Application.h"
#include "drill/ui/DrillDialog.h"
#include "drills/KindTable.h"
#include "resources/Strings.h"
#include "sound/SystemMidiInput.h"
#include "sound/SystemSound.h"
#include "sound/raw/RawMidiReader.h"

namespace tonalis {
namespace {

using testing::WaitFor;

using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// The writing end of a named pipe: a keyboard that is plugged in while it
// is open.
class Keyboard {
public:
    // Waits until the reader has the pipe open (a write end cannot open
    // before).
    explicit Keyboard(const std::filesystem::path& fifo) : fifo_(fifo) { plug(); }
    ~Keyboard() { unplug(); }
    void send(const Bytes& b) {
        // Plugged in again just as the reader saw the last keyboard go, the
        // pipe may still have lost its reader: plug in again, as a player
        // would, once the reader has reopened it.
        struct sigaction quiet {};
        struct sigaction old {};
        quiet.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &quiet, &old);
        // Each plug-in may itself land in the reader's next reopening, so
        // try a few times.
        ssize_t n = ::write(fd_, b.data(), b.size());
        for (int tries = 0; tries < 5 && n < 0 && errno == EPIPE; ++tries) {
            unplug();
            plug();
            n = ::write(fd_, b.data(), b.size());
        }
        ::sigaction(SIGPIPE, &old, nullptr);
        ASSERT_EQ(n, static_cast<ssize_t>(b.size()));
    }
    void unplug() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    void plug() {
        WaitFor([&] {
            fd_ = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            return fd_ >= 0;
        });
        EXPECT_GE(fd_, 0) << "the reader never opened " << fifo_;
    }
    std::filesystem::path fifo_;
    int fd_ = -1;
};

std::filesystem::path MakeFifo(const testing::TempDir& dir, const std::string& name = "keys") {
    const auto p = dir / name;
    EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
    return p;
}

// What the reader hands over, from its own thread.
struct Inbox {
    std::mutex m;
    std::vector<MidiMessage> got;
    RawMidiReader::Post post() {
        return [this](std::vector<MidiMessage> batch) {
            std::lock_guard lock(m);
            got.insert(got.end(), batch.begin(), batch.end());
        };
    }
    std::size_t size() {
        std::lock_guard lock(m);
        return got.size();
    }
};

TEST(RawMidiReader, ReadsAPipeAndReopensItWhenItsWriterGoes) {
    testing::TempDir dir;
    const auto fifo = MakeFifo(dir);
    Inbox inbox;
    RawMidiReader reader(fifo.string(), inbox.post());
    {
        Keyboard k(fifo);
        k.send({0x90, 60});
        k.send({100, 0xF8, 62, 90});  // running status, a clock byte between
    }
    ASSERT_TRUE(WaitFor([&] { return inbox.size() == 2; }));
    // The writer has gone: a fresh open waits for the next one, which is heard.
    Keyboard again(fifo);
    again.send({0x80, 60, 0});
    ASSERT_TRUE(WaitFor([&] { return inbox.size() == 3; }));
    EXPECT_EQ(inbox.got[0].kind, MidiKind::NoteOn);
    EXPECT_EQ(inbox.got[1].data1, 62);
    EXPECT_EQ(inbox.got[2].kind, MidiKind::NoteOff);
    EXPECT_TRUE(reader.isOpen());
}

TEST(RawMidiReader, AMissingFileIsTriedAgainUntilItIsThere) {
    testing::TempDir dir;
    testing::StderrCapture err;
    Inbox inbox;
    const auto path = dir / "later";
    auto reader = std::make_unique<RawMidiReader>(path.string(), inbox.post());
    EXPECT_FALSE(reader->isOpen());
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    {
        Keyboard k(path);
        k.send({0x90, 64, 1});
    }
    ASSERT_TRUE(WaitFor([&] { return inbox.size() == 1; }));
    reader.reset();  // stops at once, even while waiting to retry
    EXPECT_EQ(err.text(), "");
}

TEST(RawMidiReader, APlainFileIsNoSource) {
    testing::TempDir dir;
    const auto path = dir / "notes";
    testing::WriteBytes(path, {0x90, 60, 100, 0x90, 62, 100});
    Inbox inbox;
    RawMidiReader reader(path.string(), inbox.post());
    // Read, it would have ended at once and been read again on the retry.
    ASSERT_TRUE(WaitFor([&] { return reader.attempts() >= 2; }));
    EXPECT_EQ(inbox.size(), 0u);
    EXPECT_FALSE(reader.isOpen());
}

TEST(RawMidiReader, APipeMadeAgainUnderItsPathIsReadAgain) {
    testing::TempDir dir;
    const auto fifo = MakeFifo(dir);
    Inbox inbox;
    RawMidiReader reader(fifo.string(), inbox.post());
    ASSERT_TRUE(WaitFor([&] { return reader.isOpen(); }));
    // Held open with no writer, the old pipe would never tell it has gone.
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Keyboard k(fifo);
    k.send({0x90, 62, 1});
    ASSERT_TRUE(WaitFor([&] { return inbox.size() == 1; }));
    EXPECT_EQ(inbox.got[0].data1, 62);
}

// A sequencer that is not there.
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

TEST(SystemMidiInput, AFileSourceDeliversOnTheInterfaceThreadWhileInputIsOn) {
    testing::TempDir dir;
    const auto fifo = MakeFifo(dir);
    SystemMidiInput input({}, std::make_unique<NoSequencer>());
    std::vector<int> notes;
    input.setListener([&](const MidiMessage& m) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        if (m.kind == MidiKind::NoteOn) notes.push_back(m.data1);
    });
    input.choose({true, fifo.string()});
    ASSERT_NE(input.rawReader(), nullptr);
    Keyboard k(fifo);
    k.send({0x90, 60, 70, 0xB0, 64, 127, 0x90, 67, 70});
    ASSERT_TRUE(WaitFor([&] { return notes.size() == 2; }));
    EXPECT_EQ(notes, (std::vector<int>{60, 67}));

    input.choose({false, fifo.string()});
    EXPECT_EQ(input.rawReader(), nullptr) << "input off closes the file";
    EXPECT_TRUE(input.sources().empty());
}

// Writes pedal messages into a pipe as fast as it takes them, in whole
// messages per write, so a key pressed in the flood stays whole; press()
// puts a key between two writes.
class Flood {
public:
    explicit Flood(const std::filesystem::path& fifo) {
        WaitFor([&] {
            fd_ = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            return fd_ >= 0;
        });
        EXPECT_GE(fd_, 0) << "the reader never opened " << fifo;
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        for (int i = 0; i < PIPE_BUF / 3; ++i)
            pedal_.insert(pedal_.end(), {0xB0, 64, static_cast<std::uint8_t>(i % 128)});
        thread_ = std::thread([this] { run(); });
    }
    ~Flood() {
        stop_ = true;
        thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    void press(std::uint8_t key) { key_ = key; }

private:
    void run() {
        while (!stop_ && fd_ >= 0) {
            if (const int key = key_.exchange(0)) {
                const std::uint8_t on[3] = {0x90, static_cast<std::uint8_t>(key), 99};
                if (::write(fd_, on, sizeof on) < 0) break;
            }
            // Fails once the reader has closed its end.
            if (::write(fd_, pedal_.data(), pedal_.size()) < 0) break;
        }
    }
    int fd_ = -1;
    Bytes pedal_;
    std::atomic<int> key_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Sources that never run dry: the reader reads them on, the interface
// thread finds no more than the queue's bound waiting however long it was
// away, a key pressed in a flooded pipe is heard, and the reader stops at
// once when asked.
TEST(SystemMidiInput, HostileSourcesStayBoundedAndStopAtOnce) {
    ::signal(SIGPIPE, SIG_IGN);
    testing::TempDir dir;
    const auto fifo = MakeFifo(dir);
    struct Case {
        std::string source;
        bool flood;
    } cases[] = {{"/dev/zero", false}, {"/dev/urandom", false}, {fifo.string(), true}};
    for (const Case& c : cases) {
        if (!c.flood && ::access(c.source.c_str(), R_OK) != 0) continue;
        SCOPED_TRACE(c.source);
        SystemMidiInput input({}, std::make_unique<NoSequencer>());
        std::size_t delivered = 0;
        std::vector<int> keys;
        input.setListener([&](const MidiMessage& m) {
            ++delivered;
            if (m.kind == MidiKind::NoteOn && m.data2 == 99) keys.push_back(m.data1);
        });
        input.choose({true, c.source});
        std::unique_ptr<Flood> flood;
        if (c.flood) flood = std::make_unique<Flood>(fifo);
        // Away from the event loop while a few megabytes come in.
        const RawMidiReader* reader = input.rawReader();
        QElapsedTimer away;
        away.start();
        while (reader->bytesRead() < (4u << 20) && away.elapsed() < 10000) std::this_thread::yield();
        ASSERT_GE(reader->bytesRead(), 4u << 20);
        QCoreApplication::processEvents();
        EXPECT_LE(delivered, MidiQueue::kLimit);
        if (flood) {
            flood->press(61);
            EXPECT_TRUE(WaitFor([&] { return !keys.empty(); }));
            EXPECT_EQ(keys, std::vector<int>{61});
        }
        input.choose({false, c.source});
        EXPECT_EQ(input.rawReader(), nullptr);
    }
}

TEST(SystemMidiInput, TheCommandLineSourceWinsOverTheOptions) {
    testing::TempDir dir;
    const auto fifo = MakeFifo(dir);
    MidiInputConfig config;
    config.onlySource = fifo.string();
    SystemMidiInput input(config, std::make_unique<NoSequencer>());
    input.choose({false, "Keystation 49"});
    ASSERT_NE(input.rawReader(), nullptr);
    EXPECT_EQ(input.rawReader()->path(), fifo.string());
}

TEST(SoundConfig, MidiInFromTheCommandLineOrTheEnvironment) {
    struct Case {
        Strings args;
        const char* env;
        std::string midiIn;
    } cases[] = {
        {{"tonalis", "--midi-in", "/dev/midi1"}, nullptr, "/dev/midi1"},
        {{"tonalis", "--midi-in=24:0"}, "/tmp/keys", "24:0"},  // the option wins
        {{"tonalis"}, "Keystation 49", "Keystation 49"},
        {{"tonalis", "--midi-in"}, nullptr, ""},  // no value: ignored
        {{"tonalis", "--midi-port", "20:0"}, nullptr, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundConfigFromArguments(c.args, nullptr, c.env).midiIn, c.midiIn);
}

// The program's parts, with MIDI output to a recording port.
struct App {
    App() {
        auto p = std::make_unique<testing::ScriptedPrompts>();
        prompts = p.get();
        auto backend =
            std::make_unique<SystemSoundBackend>(std::make_unique<testing::RecordingMidiOut>(bytes),
                                                 std::make_shared<SdlAudio>(), *p, std::vector<std::string>{});
        app = std::make_unique<AppServices>(AppParts{
            std::move(backend), std::move(p), std::make_unique<testing::MemoryProfileStore>(), nullptr, nullptr});
    }
    testing::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    Strings bytes;
    testing::ScriptedPrompts* prompts = nullptr;
    std::unique_ptr<AppServices> app;
};

TEST(MidiInputStartUp, NoSequencerNoDeviceAndABadPathSayNothing) {
    for (const char* source : {"", "Keystation 49", "/nonexistent/midi7"}) {
        App a;
        testing::StderrCapture err;
        SoundConfig config = DefaultSoundConfig();
        config.midiIn = source;
        a.app->midiIn = CreateSystemMidiInput(config);
        LoadStartupState(*a.app);
        FinishStartup(*a.app, 1024, 768);
        if (!std::filesystem::exists("/dev/snd/seq")) {
            EXPECT_TRUE(a.app->midiIn->sources().empty()) << source;
        }
        QCoreApplication::processEvents();
        a.app->midiIn.reset();
        EXPECT_EQ(err.text(), "") << source;
        EXPECT_TRUE(a.prompts->messages.empty()) << source;
    }
}

void Click(DrillDialog* d, int id) { static_cast<QPushButton*>(d->control(id))->click(); }

// The key of an item's sounding pitch, octaves up or down.
std::uint8_t KeyOf(DrillDialog* d, int octaves = 0) {
    return static_cast<std::uint8_t>(d->engine().kind().pitchOf(d->engine().currentItem()).noteNumber + 12 * octaves);
}

// Above a white key, or below E and B.
std::uint8_t BlackKeyBeside(std::uint8_t white) {
    return static_cast<std::uint8_t>(white % 12 == 4 || white % 12 == 11 ? white - 1 : white + 1);
}

// The program with its input on a pipe; a drill launched from its command
// and driven by drive() inside its modal loop.
class PipeRun : public ::testing::Test {
protected:
    void SetUp() override {
        fifo = MakeFifo(dir);
        a.app->settings.DrillItems = "10";
        a.app->settings.MidiInput.Echo = 1;  // heard whatever Play Sounds says
        ApplyStartupSettings(a.app->settings);
        SoundConfig config = DefaultSoundConfig();
        config.midiIn = fifo.string();
        a.app->midiIn = CreateSystemMidiInput(config);
        a.app->sound.openMidiOut();
        a.app->midiIn->setListener([this](const MidiMessage& m) { a.app->midiAnswers.onMessage(m); });
        a.app->midiIn->choose(MidiInputChoiceOf(a.app->settings));
    }

    void launch(int command, const std::function<void(DrillDialog*)>& drive) {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<DrillDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            keyboard = std::make_unique<Keyboard>(fifo);
            drive(d);
            Click(d, kDoneButton);
            driven = true;
        });
        LaunchDrill(*FindDrillLaunch(command), *a.app, nullptr);
        EXPECT_TRUE(driven);
        EXPECT_FALSE(a.app->midiAnswers.attached());
    }

    // Plays one key, with a pedal and a clock byte first (no answer), and
    // waits for the item it answers to be judged.
    void play(DrillDialog* d, std::uint8_t key) {
        const int remaining = d->engine().remaining();
        keyboard->send({0xB0, 64, 127, 0xF8, 0x90, key, 0x33, 0x80, key, 0});
        ASSERT_TRUE(WaitFor([&] {
            return d->engine().remaining() < remaining || d->engine().state() == DrillState::Idle;
        })) << "key "
            << int(key);
    }

    std::string resultLine(DrillDialog* d) const {
        return qobject_cast<QLabel*>(d->control(kResultLine))->text().toStdString();
    }

    testing::TempDir dir;
    std::filesystem::path fifo;
    App a;
    std::unique_ptr<Keyboard> keyboard;
};

TEST_F(PipeRun, ATrebleClefRunAnsweredFromAPipe) {
    launch(kCmdTrebleClef, [&](DrillDialog* d) {
        // Idle: a key answers nothing, but is heard.
        keyboard->send({0x90, 60, 0x33});
        ASSERT_TRUE(WaitFor([&] { return !a.bytes.empty() && a.bytes.back() == "90 3c 33"; }));
        EXPECT_EQ(d->engine().correct(), 0);

        Click(d, kStartButton);
        for (int i = 0; i < 10; ++i) {
            if (i == 5) {
                // Unplugged in the middle of the run, and plugged in again.
                keyboard.reset();
                keyboard = std::make_unique<Keyboard>(fifo);
            }
            // One black key; the others the item's letter an octave off.
            play(d, i == 3 ? BlackKeyBeside(KeyOf(d)) : KeyOf(d, i % 2 ? 1 : -1));
        }
        EXPECT_EQ(d->engine().state(), DrillState::Idle);
    });
    ASSERT_EQ(a.prompts->results.size(), 1u);
    EXPECT_EQ(a.prompts->results[0].second, "Percent Correct: 90%");
    // Each key echoed on the drill's channel, note-on and note-off.
    EXPECT_EQ(
        std::count_if(a.bytes.begin(), a.bytes.end(), [](const std::string& s) { return s.rfind("80 ", 0) == 0; }), 10);
}

TEST_F(PipeRun, ANoteToKeyboardRunAnsweredFromAPipe) {
    if (!DrillAvailable(DrillKind::NoteToKeyboard)) GTEST_SKIP() << "Note-to-Keyboard is not built yet";
    launch(kCmdNoteToKeyboard, [&](DrillDialog* d) {
        Click(d, kStartButton);
        for (int i = 0; i < 9; ++i) {
            const std::uint8_t own = KeyOf(d);
            switch (i % 3) {
                case 0:
                    play(d, own);
                    EXPECT_EQ(resultLine(d), LoadString(kIdsCorrect));
                    break;
                case 1:
                    play(d, own <= 72 ? own + 12 : own - 12);
                    EXPECT_EQ(resultLine(d), LoadString(kIdsWrongOctave));
                    break;
                default:
                    play(d, own + 1);
                    EXPECT_EQ(resultLine(d), LoadString(kIdsIncorrect));
                    break;
            }
        }
        play(d, KeyOf(d));
        EXPECT_EQ(d->engine().state(), DrillState::Idle);
    });
    ASSERT_EQ(a.prompts->results.size(), 1u);
    EXPECT_EQ(a.prompts->results[0].second, "Percent Correct: 40%");
}

}  // namespace
}  // namespace tonalis
