/*
 * Receives notes from other sequencer ports and follows ports as they come and go. open creates
 * the client and its port; a null seq_ means closed, and then the other methods do nothing or
 * return an empty result. A caller can wait on pollDescriptors and then call read, which drains
 * the queue. Port announcements arrive in that same queue, in order with the notes.
 */
#include "sound/alsa/AlsaSeqIn.h"

#include <alsa/asoundlib.h>

#include "sound/QuietLibraries.h"

namespace tonalis {

AlsaSeqIn::AlsaSeqIn() { QuietSoundLibraries(); }

AlsaSeqIn::~AlsaSeqIn() { close(); }

// When already open this succeeds and ignores the new name. The members are set only after every
// step has worked, so a failure leaves the object closed.
bool AlsaSeqIn::open(const std::string& clientName) {
    if (seq_) return true;
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK) < 0) return false;
    snd_seq_set_client_name(seq, clientName.c_str());
    // untranslated: the port's name in the sound system
    const int port = snd_seq_create_simple_port(seq, "MIDI in", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                                SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    // The announce subscription brings the port and client events that read turns into
    // PortAppeared and PortGone.
    if (port < 0 || snd_seq_connect_from(seq, port, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE) < 0) {
        snd_seq_close(seq);
        return false;
    }
    seq_ = seq;
    ownClient_ = snd_seq_client_id(seq);
    ownPort_ = port;
    return true;
}

// Closing twice is harmless, which the destructor relies on after an explicit close.
void AlsaSeqIn::close() {
    if (!seq_) return;
    snd_seq_close(seq_);
    seq_ = nullptr;
    ownClient_ = -1;
    ownPort_ = -1;
}

std::vector<SeqPort> AlsaSeqIn::ports() const {
    std::vector<SeqPort> out;
    if (!seq_) return out;
    snd_seq_client_info_t* client = nullptr;
    snd_seq_port_info_t* port = nullptr;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    // The query moves to the next number above the one set, so -1 makes it start at client 0. The
    // port number is reset the same way for each client.
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(seq_, client) >= 0) {
        const int c = snd_seq_client_info_get_client(client);
        snd_seq_port_info_set_client(port, c);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(seq_, port) >= 0) {
            const unsigned caps = snd_seq_port_info_get_capability(port);
            const unsigned need = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
            SeqPort p;
            p.address = {c, snd_seq_port_info_get_port(port)};
            p.clientName = snd_seq_client_info_get_name(client);
            p.portName = snd_seq_port_info_get_name(port);
            // Both bits are needed to subscribe to a port. Ports that fail the test are still
            // listed, with readable false.
            p.readable = (caps & need) == need && !(caps & SND_SEQ_PORT_CAP_NO_EXPORT);
            out.push_back(std::move(p));
        }
    }
    return out;
}

bool AlsaSeqIn::connectFrom(SeqAddress source) {
    return seq_ && snd_seq_connect_from(seq_, ownPort_, source.client, source.port) >= 0;
}

void AlsaSeqIn::disconnectFrom(SeqAddress source) {
    if (seq_) snd_seq_disconnect_from(seq_, ownPort_, source.client, source.port);
}

// Needs the open client because a name in the text is looked up among the running clients.
std::optional<SeqAddress> AlsaSeqIn::parseAddress(const std::string& text) const {
    if (!seq_) return std::nullopt;
    snd_seq_addr_t a{};
    if (snd_seq_parse_address(seq_, &a, text.c_str()) < 0) return std::nullopt;
    return SeqAddress{a.client, a.port};
}

std::vector<SeqEvent> AlsaSeqIn::read() {
    std::vector<SeqEvent> out;
    if (!seq_) return out;
    while (true) {
        snd_seq_event_t* ev = nullptr;
        // The client is non-blocking, so an empty queue gives a negative result and ends the loop.
        // The event belongs to the library, so its values are copied into e.
        const int r = snd_seq_event_input(seq_, &ev);
        if (r == -ENOSPC) continue;  // the queue overran; what is left still counts
        if (r < 0 || !ev) break;
        SeqEvent e;
        switch (ev->type) {
            case SND_SEQ_EVENT_NOTEON:
            case SND_SEQ_EVENT_NOTEOFF: {
                // Rebuilds the MIDI status byte for the shared decoder: a note-on on channel 9
                // becomes 0x99.
                const auto status = static_cast<std::uint8_t>((ev->type == SND_SEQ_EVENT_NOTEON ? 0x90 : 0x80) |
                                                              (ev->data.note.channel & 0x0F));
                e.message = DecodeShortMessage(status, ev->data.note.note, ev->data.note.velocity);
                break;
            }
            case SND_SEQ_EVENT_PORT_START:
            case SND_SEQ_EVENT_CLIENT_START:
            case SND_SEQ_EVENT_PORT_CHANGE:
                e.kind = SeqEvent::Kind::PortAppeared;
                e.address = {ev->data.addr.client, ev->data.addr.port};
                break;
            case SND_SEQ_EVENT_PORT_EXIT:
                e.kind = SeqEvent::Kind::PortGone;
                e.address = {ev->data.addr.client, ev->data.addr.port};
                break;
            case SND_SEQ_EVENT_CLIENT_EXIT:
                e.kind = SeqEvent::Kind::PortGone;
                // Port -1 stands for every port of the client that left.
                e.address = {ev->data.addr.client, -1};
                break;
            // This continues the outer loop, so no entry is added for other event types.
            default: continue;
        }
        out.push_back(e);
    }
    return out;
}

std::vector<int> AlsaSeqIn::pollDescriptors() const {
    std::vector<int> fds;
    if (!seq_) return fds;
    const int n = snd_seq_poll_descriptors_count(seq_, POLLIN);
    if (n <= 0) return fds;
    std::vector<pollfd> p(static_cast<std::size_t>(n));
    const int got = snd_seq_poll_descriptors(seq_, p.data(), static_cast<unsigned>(n), POLLIN);
    // Only the descriptors are passed on; the caller must itself wait for them to become readable.
    for (int i = 0; i < got; ++i) fds.push_back(p[static_cast<std::size_t>(i)].fd);
    return fds;
}

}  // namespace tonalis
