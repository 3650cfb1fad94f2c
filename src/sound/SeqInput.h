#pragma once

// The sequencer side of MIDI input: a port of the program's own that the
// chosen sources are connected to, kept right as devices come and go. The
// sequencer itself is behind SeqDriver, so the rules run without one.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sound/MidiIn.h"
#include "sound/MidiOut.h"

namespace tonalis {

struct SeqAddress {
    int client = -1;
    int port = -1;
    bool operator==(const SeqAddress&) const = default;
};

struct SeqPort {
    SeqAddress address;
    std::string clientName;
    std::string portName;
    // Others may subscribe to what it sends.
    bool readable = false;
};

struct SeqEvent {
    // PortGone with port -1: every port of the client has gone.
    enum class Kind { Message, PortAppeared, PortGone };
    Kind kind = Kind::Message;
    MidiMessage message;
    SeqAddress address;
};

// What the sequencer offers; the real one is the ALSA sequencer.
class SeqDriver {
public:
    virtual ~SeqDriver() = default;
    // Opens a client called clientName with one input port, subscribed to
    // the system announce port. False when there is no sequencer.
    virtual bool open(const std::string& clientName) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // The client number of the program's own input client.
    virtual int ownClient() const = 0;
    virtual std::vector<SeqPort> ports() const = 0;
    virtual bool connectFrom(SeqAddress source) = 0;
    virtual void disconnectFrom(SeqAddress source) = 0;
    // "24:0", "Client name:0", a client name: as the sequencer's tools take it.
    virtual std::optional<SeqAddress> parseAddress(const std::string& text) const = 0;
    // What has arrived, without waiting.
    virtual std::vector<SeqEvent> read() = 0;
    // Descriptors that become readable when read() has something.
    virtual std::vector<int> pollDescriptors() const = 0;
};

// The name a port is listed and chosen by.
std::string SeqPortName(const SeqPort& port);

// The client every sequencer has, with its timer and announce ports.
inline constexpr int kSeqSystemClient = 0;
// The loop-back client that echoes whatever it is sent.
inline constexpr const char* kMidiThroughClient = "Midi Through";

class SeqInput {
public:
    // clientName: the program's; every client of that name (its own MIDI
    // output among them) is left out of the devices. feedbackPorts: more
    // ports to leave out, as parseAddress takes them (the port the program's
    // MIDI output is sent to).
    SeqInput(std::unique_ptr<SeqDriver> driver, std::string clientName, std::vector<std::string> feedbackPorts);

    // Opens the sequencer when it is not open yet; false while there is none.
    bool ensureOpen();
    // Empty: every connected device. Anything else: that port alone, by
    // listed name or address, whether or not it is there now.
    void choose(std::optional<std::string> source);
    // Takes what has arrived: messages to listener, and after a device came
    // or went the connections made right again.
    void pump(const MidiInput::Listener& listener);
    // The devices that "every connected device" means, by name.
    std::vector<std::string> deviceNames() const;
    std::vector<int> pollDescriptors() const;
    bool isOpen() const { return driver_->isOpen(); }
    const std::vector<SeqAddress>& connected() const { return connected_; }

private:
    bool isDevice(const SeqPort& port, int ownClient) const;
    std::vector<SeqAddress> wanted() const;
    void reconnect();

    std::unique_ptr<SeqDriver> driver_;
    std::string clientName_;
    std::vector<std::string> feedbackPortTexts_;
    std::vector<SeqAddress> feedbackPorts_;
    // Nothing chosen: read nothing. Empty text: every device.
    std::optional<std::string> source_;
    std::vector<SeqAddress> connected_;
};

}  // namespace tonalis
