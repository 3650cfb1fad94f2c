#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "SoundTestSupport.h"
#include "sound/listen/Listener.h"
#include "sound/sdl/SdlCapture.h"
#include "support/TestSignals.h"

namespace tonalis {
namespace {

using testing::ScopedEnv;

class SteadyClock final : public Clock {
public:
    std::uint32_t tickCount() const override {
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    }
    std::uint32_t calendarSeconds() const override { return 0; }
};

// Waits for a condition that real capture makes true, at most a few seconds.
template <typename F>
bool WaitFor(F done) {
    for (int i = 0; i < 400 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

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
    // Stamped on the clock: the onset near 100 ms after the start, heard later.
    EXPECT_LT(static_cast<std::int32_t>(heard[0].onsetTick - opened), 400);
    EXPECT_GT(static_cast<std::int32_t>(heard[0].heardTick - heard[0].onsetTick), 50);
}

}  // namespace
}  // namespace tonalis
