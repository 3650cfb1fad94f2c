#include "sound/SeqInput.h"

#include <algorithm>

namespace tonalis {

std::string SeqPortName(const SeqPort& port) {
    // A device with one port calls it after itself; the client's name says it.
    if (port.portName.empty() || port.portName == port.clientName) return port.clientName;
    return port.clientName + ": " + port.portName;
}

SeqInput::SeqInput(std::unique_ptr<SeqDriver> driver, std::string clientName, std::vector<std::string> feedbackPorts)
    : driver_(std::move(driver)), clientName_(std::move(clientName)), feedbackPortTexts_(std::move(feedbackPorts)) {}

bool SeqInput::ensureOpen() {
    if (driver_->isOpen()) return true;
    if (!driver_->open(clientName_)) return false;
    connected_.clear();
    feedbackPorts_.clear();
    for (const std::string& text : feedbackPortTexts_)
        if (const auto a = driver_->parseAddress(text)) feedbackPorts_.push_back(*a);
    reconnect();
    return true;
}

bool SeqInput::isDevice(const SeqPort& port, int ownClient) const {
    // Each of these would feed the drill's own pitches back as answers.
    if (!port.readable || port.address.client == kSeqSystemClient || port.address.client == ownClient) return false;
    if (port.clientName == clientName_ || port.clientName == kMidiThroughClient) return false;
    return std::find(feedbackPorts_.begin(), feedbackPorts_.end(), port.address) == feedbackPorts_.end();
}

std::vector<std::string> SeqInput::deviceNames() const {
    std::vector<std::string> names;
    if (!driver_->isOpen()) return names;
    const int own = driver_->ownClient();
    for (const SeqPort& p : driver_->ports())
        if (isDevice(p, own)) names.push_back(SeqPortName(p));
    return names;
}

std::vector<SeqAddress> SeqInput::wanted() const {
    std::vector<SeqAddress> out;
    if (!source_ || !driver_->isOpen()) return out;
    const std::vector<SeqPort> ports = driver_->ports();
    const int own = driver_->ownClient();
    if (source_->empty()) {
        for (const SeqPort& p : ports)
            if (isDevice(p, own)) out.push_back(p.address);
        return out;
    }
    for (const SeqPort& p : ports)
        if (p.readable && SeqPortName(p) == *source_) return {p.address};
    // Not listed by that name: an address or a client name, as the
    // command line gives it; only while such a port exists.
    if (const auto a = driver_->parseAddress(*source_)) {
        for (const SeqPort& p : ports)
            if (p.address == *a) return {*a};
    }
    return out;
}

void SeqInput::reconnect() {
    const std::vector<SeqAddress> want = wanted();
    for (const SeqAddress& a : connected_)
        if (std::find(want.begin(), want.end(), a) == want.end()) driver_->disconnectFrom(a);
    std::vector<SeqAddress> now;
    for (const SeqAddress& a : want) {
        const bool had = std::find(connected_.begin(), connected_.end(), a) != connected_.end();
        if (had || driver_->connectFrom(a)) now.push_back(a);
    }
    connected_ = std::move(now);
}

void SeqInput::choose(std::optional<std::string> source) {
    source_ = std::move(source);
    if (driver_->isOpen()) reconnect();
}

void SeqInput::pump(const MidiInput::Listener& listener) {
    if (!driver_->isOpen()) return;
    bool changed = false;
    for (const SeqEvent& e : driver_->read()) {
        switch (e.kind) {
            case SeqEvent::Kind::Message:
                if (listener) listener(e.message);
                break;
            case SeqEvent::Kind::PortGone:
                // The sequencer drops the subscriptions of a port that has
                // gone; one that comes back under the same address needs a
                // new one.
                std::erase_if(connected_, [&](const SeqAddress& a) {
                    return a.client == e.address.client && (e.address.port < 0 || a.port == e.address.port);
                });
                changed = true;
                break;
            case SeqEvent::Kind::PortAppeared: changed = true; break;
        }
    }
    if (changed) reconnect();
}

std::vector<int> SeqInput::pollDescriptors() const {
    return driver_->isOpen() ? driver_->pollDescriptors() : std::vector<int>{};
}

}  // namespace tonalis
