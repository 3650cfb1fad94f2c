/*
 * Feeds raw MIDI bytes to MidiParser and compares the messages that come out, written as short
 * text such as "on 0 60 100". The same helpers then build the input for KeepNewestUsable and
 * MidiQueue, so a fault in the parser can show up in the queue tests too. Messages holds the
 * parser for one stream, and Describe turns its output into text that a failure can print.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/MidiParser.h"
#include "sound/MidiQueue.h"

namespace tonalis {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The kind's number is the index into the names, so their order has to follow the enumerators of
// MidiKind. A new or moved enumerator needs the same change here.
std::string Describe(const MidiMessage& m) {
    const char* kinds[] = {"off", "on", "cc", "pc", "other"};
    return std::string(kinds[static_cast<int>(m.kind)]) + " " + std::to_string(m.channel) + " " +
           std::to_string(m.data1) + " " + std::to_string(m.data2);
}

std::vector<std::string> Describe(const std::vector<MidiMessage>& messages) {
    std::vector<std::string> out;
    for (const MidiMessage& m : messages) out.push_back(Describe(m));
    return out;
}

// One parser serves all the pieces, so a message split between two feeds is still put together.
// The last piece is cut to what is left: 5 bytes in chunks of 3 go in as 3 and 2. The chunk must
// be above zero, or the loop never moves on.
std::vector<MidiMessage> Messages(const Bytes& bytes, std::size_t chunk) {
    MidiParser parser;
    std::vector<MidiMessage> out;
    for (std::size_t i = 0; i < bytes.size(); i += chunk) {
        const std::size_t n = std::min(chunk, bytes.size() - i);
        parser.feed(std::span<const std::uint8_t>(bytes.data() + i, n),
                    [&](const MidiMessage& m) { out.push_back(m); });
    }
    return out;
}

std::vector<std::string> Parse(const Bytes& bytes, std::size_t chunk) { return Describe(Messages(bytes, chunk)); }

TEST(MidiParser, ByteStreams) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::vector<std::string> messages;
    };
    // The low four bits of a status byte are the channel, so 0x9F plays on channel 15. A status
    // also serves the data pairs after it: 0x90, 60, 90, 62, 91 is two note-ons. Messages with one
    // data byte show 0 as their second.
    const Case cases[] = {
        {"note on and off", {0x90, 60, 100, 0x80, 60, 64}, {"on 0 60 100", "off 0 60 64"}},
        {"any channel", {0x9F, 21, 1}, {"on 15 21 1"}},
        {"velocity 0 is a note-off", {0x93, 62, 0}, {"off 3 62 0"}},
        {"running status", {0x90, 60, 90, 62, 91, 60, 0}, {"on 0 60 90", "on 0 62 91", "off 0 60 0"}},
        {"real-time bytes inside a message",
         {0x90, 0xF8, 60, 0xFE, 100, 0xFA, 62, 0xFF, 80},
         {"on 0 60 100", "on 0 62 80"}},
        {"SysEx skipped, running status cancelled",
         {0x90, 60, 1, 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7, 62, 1},
         {"on 0 60 1"}},
        {"SysEx ended by another status", {0xF0, 0x43, 0x12, 0x90, 64, 70}, {"on 0 64 70"}},
        {"real-time inside SysEx", {0xF0, 0x43, 0xF8, 0x12, 0xF7, 0x90, 65, 2}, {"on 0 65 2"}},
        {"system common data not taken as notes",
         {0xF2, 0x10, 0x20, 0xF3, 5, 0x90, 67, 3, 0xF1, 0x31, 69, 4},
         {"on 0 67 3"}},
        {"tune request cancels running status", {0x90, 60, 5, 0xF6, 62, 5}, {"on 0 60 5"}},
        {"data with no status dropped", {60, 100, 0x90, 61, 6}, {"on 0 61 6"}},
        {"one-byte programs, running", {0xC0, 5, 24, 0x91, 60, 7}, {"pc 0 5 0", "pc 0 24 0", "on 1 60 7"}},
        {"controller and pressure",
         {0xB0, 64, 127, 0xD0, 50, 0xA0, 60, 20, 0xE0, 0, 64},
         {"cc 0 64 127", "other 0 50 0", "other 0 60 20", "other 0 0 64"}},
        {"a status cuts a half message", {0x90, 60, 0x90, 62, 8}, {"on 0 62 8"}},
        {"an unfinished message waits", {0x90, 60}, {}},
    };
    // One more than the size keeps the chunk above zero and still puts the whole stream into a
    // single feed.
    for (const Case& c : cases) {
        // Whole, then byte by byte: a reader gets its bytes in any pieces.
        EXPECT_EQ(Parse(c.bytes, c.bytes.size() + 1), c.messages) << c.what;
        EXPECT_EQ(Parse(c.bytes, 1), c.messages) << c.what << ", byte by byte";
    }
}

TEST(MidiParser, ResetForgetsTheRunningStatusAndHalfAMessage) {
    MidiParser parser;
    std::vector<std::string> out;
    const auto sink = [&](const MidiMessage& m) { out.push_back(Describe(m)); };
    // This leaves 0x90 as the running status and 62 waiting for its velocity. Without the reset,
    // the next bytes 70, 64, 2 would give "on 0 62 70" and "on 0 64 2".
    parser.feed(Bytes{0x90, 60, 1, 0x90, 62}, sink);
    parser.reset();
    parser.feed(Bytes{70, 64, 2}, sink);
    EXPECT_EQ(out, (std::vector<std::string>{"on 0 60 1"}));
}

// Under a flood the queue keeps its bound by dropping, in this order, what
// the drills cannot use, then the oldest note-offs, then the oldest
// note-ons; what is kept stays in order.
TEST(MidiQueue, KeepsTheNewestUsableMessagesInOrder) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::size_t limit;
        std::vector<std::string> kept;
    };
    // In the second case six messages meet a limit of 3, and dropping the controller, the program
    // and the pressure is enough. In the last, four meet a limit of 2: the only note-off goes
    // first, then the note-on of key 60.
    const Case cases[] = {
        {"within the bound, all", {0xB0, 64, 127, 0x90, 60, 1}, 2, {"cc 0 64 127", "on 0 60 1"}},
        {"controllers, programs and pressure first",
         {0xB0, 64, 127, 0x90, 60, 1, 0xC0, 5, 0x80, 60, 0, 0xD0, 9, 0x90, 62, 2},
         3,
         {"on 0 60 1", "off 0 60 0", "on 0 62 2"}},
        {"then the oldest note-offs",
         {0x80, 59, 0, 0x90, 60, 1, 0x80, 60, 0, 0x80, 61, 0, 0x90, 62, 2},
         3,
         {"on 0 60 1", "off 0 61 0", "on 0 62 2"}},
        {"then the oldest note-ons",
         {0x90, 60, 1, 0x80, 60, 0, 0x90, 61, 1, 0x90, 62, 1},
         2,
         {"on 0 61 1", "on 0 62 1"}},
    };
    for (const Case& c : cases) {
        std::vector<MidiMessage> messages = Messages(c.bytes, c.bytes.size());
        KeepNewestUsable(messages, c.limit);
        EXPECT_EQ(Describe(messages), c.kept) << c.what;
    }
}

// A flood of controllers with one key in it, pushed in batches while the
// taker is away: the bound holds, the key survives, and the taker is told
// once until it takes.
TEST(MidiQueue, AFloodStaysBoundedAndKeepsTheKey) {
    MidiQueue queue(4);
    Bytes pedal;
    // The remainder keeps the value within 0 to 127. From 128 up it would be read as a status
    // byte.
    for (int i = 0; i < 1000; ++i) pedal.insert(pedal.end(), {0xB0, 64, static_cast<std::uint8_t>(i % 128)});
    EXPECT_TRUE(queue.push(Messages(pedal, pedal.size())));
    // False, because the first push was already reported and nothing has been taken since.
    EXPECT_FALSE(queue.push(Messages({0x90, 60, 1}, 3)));
    EXPECT_FALSE(queue.push(Messages(pedal, pedal.size())));
    const std::vector<MidiMessage> taken = queue.take();
    ASSERT_EQ(taken.size(), 4u);
    // The key is older than the controllers that survive the second flood, so it stands first
    // among the four.
    EXPECT_EQ(Describe(taken[0]), "on 0 60 1");
    EXPECT_TRUE(queue.take().empty());
    EXPECT_TRUE(queue.push(Messages({0x80, 60, 0}, 3))) << "empty again: the taker is told";
}

}  // namespace
}  // namespace tonalis
