/*
 * Checks that the microphone settings load with defaults, survive a save and load, and are brought
 * into range when the stored values are not. Settings pass through an in-memory store in a section
 * of their own, and the save hands back an error text that is empty on success.
 */
#include <gtest/gtest.h>

#include "../support/Fakes.h"
#include "settings/MicrophoneProfile.h"

namespace tonalis {
namespace {

using testing::MemoryProfileStore;

TEST(MicrophoneProfile, DefaultsToNotListening) {
    MemoryProfileStore store;
    Settings s;
    LoadMicrophoneProfile(store, s);
    EXPECT_EQ(s.Microphone.Listen, 0);
    EXPECT_EQ(s.Microphone.Sensitivity, 5);
    EXPECT_EQ(s.Microphone.ExactOctave, 0);
    EXPECT_EQ(s.Microphone.Device, "");
    EXPECT_EQ(s.Microphone.Headphones, 0);
    // Loading from an empty store must not write the defaults into it.
    EXPECT_TRUE(store.writes.empty());
}

TEST(MicrophoneProfile, RoundTripsIntoItsOwnSection) {
    MemoryProfileStore store;
    Settings s;
    // Each value differs from its default, so a field that is not saved or not loaded shows up
    // below.
    s.Microphone = {1, 9, 1, "USB Audio Device Analog Mono", 1};
    EXPECT_EQ(SaveMicrophoneProfile(store, s), "");
    EXPECT_EQ(store.writes,
              (std::vector<std::string>{"Microphone/Listen", "Microphone/Sensitivity", "Microphone/ExactOctave",
                                        "Microphone/Device", "Microphone/Headphones"}));
    EXPECT_EQ(store.flushes, 1);
    Settings back;
    LoadMicrophoneProfile(store, back);
    EXPECT_EQ(back.Microphone.Listen, 1);
    EXPECT_EQ(back.Microphone.Sensitivity, 9);
    EXPECT_EQ(back.Microphone.ExactOctave, 1);
    EXPECT_EQ(back.Microphone.Device, "USB Audio Device Analog Mono");
    EXPECT_EQ(back.Microphone.Headphones, 1);

    store.flushFailure = "disk full";
    // The flush failure comes back as the return value, which leaves it to the caller to tell the
    // user.
    EXPECT_EQ(SaveMicrophoneProfile(store, s), "disk full");
}

// Values a hand-edited profile may hold: flags other than 0 are on, a
// sensitivity out of range goes to the nearer end.
TEST(MicrophoneProfile, OutOfRangeValuesAreMadeSafe) {
    struct Case {
        std::int32_t listen, sensitivity, exact, headphones;
        std::int32_t wantListen, wantSensitivity, wantExact, wantHeadphones;
    };
    // Sensitivity runs from 1 to 10, so 0 becomes 1 and 11 becomes 10, and the two ends of the
    // 32-bit range check that nothing overflows on the way. The lowest one is written as a
    // subtraction because 2147483648 does not fit an int. Negative flags count as on: -1 and -3
    // both read as 1.
    for (const Case c : {Case{7, 0, -1, 5, 1, 1, 1, 1}, Case{-3, 11, 2, -1, 1, 10, 1, 1},
                         Case{0, -2147483647 - 1, 0, 0, 0, 1, 0, 0}, Case{1, 2147483647, 0, 2147483647, 1, 10, 0, 1}}) {
        MemoryProfileStore store;
        // Written straight into the store, so the loader meets the raw values.
        store.writeInteger("Microphone", "Listen", c.listen);
        store.writeInteger("Microphone", "Sensitivity", c.sensitivity);
        store.writeInteger("Microphone", "ExactOctave", c.exact);
        store.writeInteger("Microphone", "Headphones", c.headphones);
        Settings s;
        LoadMicrophoneProfile(store, s);
        EXPECT_EQ(s.Microphone.Listen, c.wantListen);
        EXPECT_EQ(s.Microphone.Sensitivity, c.wantSensitivity);
        EXPECT_EQ(s.Microphone.ExactOctave, c.wantExact);
        EXPECT_EQ(s.Microphone.Headphones, c.wantHeadphones);
    }
}

}  // namespace
}  // namespace tonalis
