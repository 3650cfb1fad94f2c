// The sequencer side of MIDI input on a driver that plays the sequencer:
// devices appearing and going, the feedback ports left out.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "sound/SeqInput.h"

namespace tonalis {
namespace {

// Stands in for the system's sequencer. Its whole state lives outside it in State, so a test can
// still change and inspect that state after the driver has been handed over to SeqInput.
class FakeSeq final : public SeqDriver {
public:
    struct State {
        bool available = true;
        bool open = false;
        std::string clientName;
        std::vector<SeqPort> ports;
        // Kept in the order of subscribing, which the tests compare as well.
        std::vector<SeqAddress> subscribed;
        std::vector<SeqEvent> pending;
        std::map<std::string, SeqAddress> addresses;  // what parseAddress knows
    };
    explicit FakeSeq(State& s) : s_(s) {}

    bool open(const std::string& name) override {
        if (!s_.available) return false;
        s_.open = true;
        s_.clientName = name;
        return true;
    }
    void close() override { s_.open = false; }
    bool isOpen() const override { return s_.open; }
    int ownClient() const override { return kOwnClient; }
    std::vector<SeqPort> ports() const override { return s_.ports; }
    bool connectFrom(SeqAddress a) override {
        // A second subscription to the same address is refused and leaves the list as it was, so a
        // double connection cannot hide as a repeated entry.
        if (std::find(s_.subscribed.begin(), s_.subscribed.end(), a) != s_.subscribed.end()) return false;
        s_.subscribed.push_back(a);
        return true;
    }
    void disconnectFrom(SeqAddress a) override { std::erase(s_.subscribed, a); }
    // Knows only the texts put into addresses. "USB Piano" is not among them, so a source chosen
    // by that name has to be found through the port list.
    std::optional<SeqAddress> parseAddress(const std::string& text) const override {
        const auto it = s_.addresses.find(text);
        if (it == s_.addresses.end()) return std::nullopt;
        return it->second;
    }
    // Hands the events over and leaves the list empty, so each is read once.
    std::vector<SeqEvent> read() override { return std::exchange(s_.pending, {}); }
    // A made-up number, given whether or not the sequencer is open. SeqInput itself has to hold it
    // back while closed, as the test without a sequencer expects.
    std::vector<int> pollDescriptors() const override { return {7}; }

    static constexpr int kOwnClient = 130;

private:
    State& s_;
};

constexpr const char* kProgram = "Tonalis Music Drills";

SeqPort Port(int client, int port, std::string clientName, std::string portName, bool readable = true) {
    return {{client, port}, std::move(clientName), std::move(portName), readable};
}

struct SeqRig {
    explicit SeqRig(std::vector<std::string> feedback = {}) {
        // Most of these ports are here to be left out, each for its own reason: the system's
        // client, the through port, the program's own client, its output client known by name, and
        // a port that cannot be read. 20:0 is always a device, and 128:0 is one unless it is named
        // as feedback.
        st.ports = {
            Port(0, 0, "System", "Timer"),
            Port(0, 1, "System", "Announce"),
            Port(14, 0, "Midi Through", "Midi Through Port-0"),
            Port(FakeSeq::kOwnClient, 0, kProgram, "MIDI in", false),
            Port(129, 0, kProgram, "MIDI out"),  // the program's MIDI output client
            Port(128, 0, "FLUID Synth (1234)", "Synth input port (1234:0)"),
            Port(20, 0, "Keystation 49", "Keystation 49 MIDI 1"),
            Port(20, 1, "Keystation 49", "Keystation 49 MIDI 2", false),
        };
        // An address and a client name can lead to the same port.
        st.addresses = {
            {"128:0", {128, 0}}, {"FLUID Synth (1234)", {128, 0}}, {"20:0", {20, 0}}, {"Keystation 49", {20, 0}}};
        input = std::make_unique<SeqInput>(std::make_unique<FakeSeq>(st), kProgram, std::move(feedback));
    }
    // The port is listed before its event waits, so a pump that answers the event by reading
    // ports() finds it.
    void appear(SeqPort p) {
        st.ports.push_back(p);
        st.pending.push_back({SeqEvent::Kind::PortAppeared, {}, p.address});
    }
    // Takes away the client's ports and its subscriptions together. The event carries -1 as the
    // port, so SeqInput has to go by the client number alone.
    void vanish(int client) {
        std::erase_if(st.ports, [&](const SeqPort& p) { return p.address.client == client; });
        std::erase_if(st.subscribed, [&](const SeqAddress& a) { return a.client == client; });
        st.pending.push_back({SeqEvent::Kind::PortGone, {}, {client, -1}});
    }

    // Declared before input and so destroyed after it: the driver inside input keeps a reference
    // to this state.
    FakeSeq::State st;
    std::unique_ptr<SeqInput> input;
};

TEST(SeqInput, AllDevicesLeaveOutTheSystemThroughTheProgramAndItsOutputPort) {
    SeqRig rig({"128:0"});  // --midi-port sends the pitches to the synthesiser
    rig.input->choose(std::string());
    ASSERT_TRUE(rig.input->ensureOpen());
    EXPECT_EQ(rig.st.clientName, kProgram);
    EXPECT_EQ(rig.st.subscribed, (std::vector<SeqAddress>{{20, 0}}));
    EXPECT_EQ(rig.input->deviceNames(), (std::vector<std::string>{"Keystation 49: Keystation 49 MIDI 1"}));

    // Without --midi-port the synthesiser's port is a device like any other.
    SeqRig plain;
    plain.input->choose(std::string());
    plain.input->ensureOpen();
    // Subscribed in the order of the port list, where 128:0 stands before 20:0.
    EXPECT_EQ(plain.st.subscribed, (std::vector<SeqAddress>{{128, 0}, {20, 0}}));
}

TEST(SeqInput, FollowsDevicesThatComeAndGo) {
    SeqRig rig({"128:0"});
    rig.input->choose(std::string());
    rig.input->ensureOpen();
    rig.appear(Port(24, 0, "USB Piano", "USB Piano"));
    // An empty listener is allowed here: port events are dealt with all the same.
    rig.input->pump({});
    EXPECT_EQ(rig.st.subscribed, (std::vector<SeqAddress>{{20, 0}, {24, 0}}));
    // The client and port names are equal, so the name is given once. Where they differ, as with
    // the Keystation, both are shown with a colon between them.
    EXPECT_EQ(rig.input->deviceNames().back(), "USB Piano");

    rig.vanish(20);
    rig.input->pump({});
    // Asks SeqInput and not the driver, because vanish has already cleared the driver's list.
    EXPECT_EQ(rig.input->connected(), (std::vector<SeqAddress>{{24, 0}}));
    // Plugged in again under the same number: subscribed again.
    rig.appear(Port(20, 0, "Keystation 49", "Keystation 49 MIDI 1"));
    rig.input->pump({});
    // This works only if SeqInput forgot 20:0 when it went. It comes back at the end of the list.
    EXPECT_EQ(rig.st.subscribed, (std::vector<SeqAddress>{{24, 0}, {20, 0}}));
}

TEST(SeqInput, OneChosenSourceAloneByNameOrAddressWheneverItIsThere) {
    SeqRig rig;
    rig.input->choose(std::string("USB Piano"));
    rig.input->ensureOpen();
    EXPECT_TRUE(rig.st.subscribed.empty()) << "not plugged in";
    rig.appear(Port(24, 0, "USB Piano", "USB Piano"));
    rig.input->pump({});
    EXPECT_EQ(rig.st.subscribed, (std::vector<SeqAddress>{{24, 0}}));

    rig.input->choose(std::string("20:0"));  // as --midi-in gives it
    // A new choice on an open sequencer takes effect at once, with no pump between: 24:0 is let go
    // and 20:0 connected.
    EXPECT_EQ(rig.st.subscribed, (std::vector<SeqAddress>{{20, 0}}));
    rig.input->choose(std::nullopt);  // input off, or reading a file
    EXPECT_TRUE(rig.st.subscribed.empty());
}

TEST(SeqInput, NoSequencerReadsNothingAndListsNothing) {
    SeqRig rig;
    rig.st.available = false;
    rig.input->choose(std::string());
    EXPECT_FALSE(rig.input->ensureOpen());
    EXPECT_TRUE(rig.input->deviceNames().empty());
    EXPECT_TRUE(rig.input->pollDescriptors().empty());
    rig.input->pump([](const MidiMessage&) { ADD_FAILURE(); });
    // It comes later: opened then, and the devices connected.
    rig.st.available = true;
    EXPECT_TRUE(rig.input->ensureOpen());
    // Both 128:0 and 20:0, since this rig names no feedback port.
    EXPECT_EQ(rig.st.subscribed.size(), 2u);
}

TEST(SeqInput, MessagesReachTheListenerInOrder) {
    SeqRig rig;
    rig.input->choose(std::string());
    rig.input->ensureOpen();
    // The port event in the middle names 25:0, which is not in the port list; it must neither
    // reach the listener nor hold up the message after it. The second message has velocity 0 and
    // so arrives as a note-off.
    rig.st.pending = {{SeqEvent::Kind::Message, DecodeShortMessage(0x90, 60, 80), {}},
                      {SeqEvent::Kind::PortAppeared, {}, {25, 0}},
                      {SeqEvent::Kind::Message, DecodeShortMessage(0x90, 60, 0), {}}};
    std::vector<MidiKind> kinds;
    rig.input->pump([&](const MidiMessage& m) { kinds.push_back(m.kind); });
    EXPECT_EQ(kinds, (std::vector<MidiKind>{MidiKind::NoteOn, MidiKind::NoteOff}));
}

}  // namespace
}  // namespace tonalis
