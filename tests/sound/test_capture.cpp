#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "SoundTestSupport.h"
#include "WaitFor.h"
#include "sound/listen/Listener.h"
#include "sound/listen/NoteTracker.h"
#include "sound/sdl/SdlCapture.h"
#include "support/TestSignals.h"

namespace tonalis {
namespace {

using testing::ScopedEnv;
using testing::WaitFor;

class SteadyClock final : public Clock {
public:
    std::uint32_t tickCount() const override {
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    }
    std::uint32_t calendarSeconds() const override { return 0; }
};

// The dummy driver's capture device gives silence: it opens, samples arrive,
// nothing is heard and the meter reads silence.
TEST(Capture, TheDummyDeviceGivesSilence) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SteadyClock clock;
    Listener listener(clock, 10);
    std::atomic<std::size_t> samples{0};
    SdlCapture capture;
    ASSERT_TRUE(capture.open("", [&](std::span<const std::int16_t> s) {
        samples += s.size();
        listener.hear(s);
    })) << capture.error();
    EXPECT_EQ(capture.status(), SdlCapture::Status::Capturing);
    EXPECT_TRUE(WaitFor([&] { return samples.load() >= 44100 / 2; }));
    capture.close();
    EXPECT_EQ(capture.status(), SdlCapture::Status::Closed);
    EXPECT_TRUE(listener.takeNotes().empty());
    EXPECT_LE(listener.meter().levelDb, -100);
    EXPECT_FALSE(listener.meter().pitch);
}

TEST(Capture, ADeviceThatIsNotThereDoesNotOpen) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlCapture capture;
    EXPECT_FALSE(capture.open("no such microphone", [](std::span<const std::int16_t>) {}));
    EXPECT_FALSE(capture.error().empty());
    EXPECT_EQ(capture.status(), SdlCapture::Status::Closed);
}

// The disk driver reads raw samples from a file as a device would, in real
// time: a rendered guitar A3 is heard, once, as A3, on SDL's thread.
TEST(Capture, TheDiskDriverIsHeardThroughTheListener) {
    const auto note = testing::MakeSignal(testing::Source::Guitar, 57, 500, 100);
    if (!note) GTEST_SKIP() << "no General MIDI soundfont installed";
    testing::TempDir dir;
    {
        std::ofstream in(dir / "in.raw", std::ios::binary);
        in.write(reinterpret_cast<const char*>(note->samples.data()),
                 static_cast<std::streamsize>(note->samples.size() * 2));
    }
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv fileIn("SDL_DISKAUDIOFILEIN", (dir / "in.raw").c_str());
    ScopedEnv fileOut("SDL_DISKAUDIOFILE", (dir / "out.raw").c_str());
    SteadyClock clock;
    Listener listener(clock, 5);
    std::atomic<int> notified{0};
    listener.setNotify([&] { ++notified; });
    SdlCapture capture;
    std::atomic<bool> onOtherThread{false};
    const auto interfaceThread = std::this_thread::get_id();
    const std::uint32_t opened = clock.tickCount();
    ASSERT_TRUE(capture.open("", [&](std::span<const std::int16_t> s) {
        if (std::this_thread::get_id() != interfaceThread) onOtherThread = true;
        listener.hear(s);
    })) << capture.error();
    std::vector<HeardEvent> heard;
    EXPECT_TRUE(WaitFor([&] {
        auto n = listener.takeNotes();
        heard.insert(heard.end(), n.begin(), n.end());
        return !heard.empty();
    }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    capture.close();
    auto rest = listener.takeNotes();
    heard.insert(heard.end(), rest.begin(), rest.end());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].noteNumber, 57);
    EXPECT_EQ(notified.load(), 1);
    EXPECT_TRUE(onOtherThread.load());
    // Stamped on the clock: the onset near 100 ms after the start, heard
    // later by at least the time the pitch must hold.
    EXPECT_LT(static_cast<std::int32_t>(heard[0].onsetTick - opened), 400);
    EXPECT_GE(static_cast<std::int32_t>(heard[0].heardTick - heard[0].onsetTick),
              static_cast<std::int32_t>(NoteTracker::kHoldMs));
}

// The disk driver opens its input file as a device would open itself, and a
// pipe that nobody writes keeps it from answering. open() does not wait for
// it; a device that answers while still wanted captures, and one that
// answers after close() is closed by the thread that asked for it, which
// its writer sees as a pipe with no reader.
TEST(Capture, ADeviceThatAnswersLate) {
    std::signal(SIGPIPE, SIG_IGN);
    for (const bool closedFirst : {false, true}) {
        SCOPED_TRACE(closedFirst ? "closed before it answers" : "answers while wanted");
        testing::TempDir dir;
        const auto fifo = dir / "in.raw";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv fileIn("SDL_DISKAUDIOFILEIN", fifo.c_str());
        ScopedEnv fileOut("SDL_DISKAUDIOFILE", (dir / "out.raw").c_str());
        SdlCapture capture;
        std::atomic<std::size_t> samples{0};
        ASSERT_TRUE(capture.open("", [&](std::span<const std::int16_t> s) { samples += s.size(); })) << capture.error();
        EXPECT_EQ(capture.status(), SdlCapture::Status::Opening);
        if (closedFirst) {
            capture.close();
            EXPECT_EQ(capture.status(), SdlCapture::Status::Closed);
        }
        // The driver's open, waiting for a writer, lets this one in.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(writer, 0);
        const std::vector<std::int16_t> silence(SdlCapture::kBufferSamples, 0);
        const auto write = [&] { return ::write(writer, silence.data(), silence.size() * 2); };
        if (closedFirst) {
            EXPECT_TRUE(WaitFor([&] { return write() < 0 && errno == EPIPE; }));
        } else {
            EXPECT_TRUE(WaitFor([&] { return capture.status() == SdlCapture::Status::Capturing; }));
            EXPECT_TRUE(WaitFor([&] {
                write();
                return samples.load() > 0;
            }));
            capture.close();
        }
        ::close(writer);
    }
}

}  // namespace
}  // namespace tonalis
