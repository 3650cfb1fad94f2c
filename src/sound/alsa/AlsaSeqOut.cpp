/*
 * Sends short MIDI messages to one external sequencer port, named at construction. open creates a
 * client with its own port and connects it to the destination; send then turns each message into a
 * sequencer event and delivers it at once. Without an open client, send does nothing.
 */
#include "sound/alsa/AlsaSeqOut.h"

#include <alsa/asoundlib.h>

#include "sound/QuietLibraries.h"

namespace tonalis {

AlsaSeqOut::AlsaSeqOut(std::string port) : port_(std::move(port)) { QuietSoundLibraries(); }

AlsaSeqOut::~AlsaSeqOut() { close(); }

bool AlsaSeqOut::open() {
    // A second open reports false but leaves the existing connection working.
    if (seq_) return false;
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) return false;
    snd_seq_set_client_name(seq, "Tonalis Music Drills");
    snd_seq_addr_t dest{};
    const int own = snd_seq_create_simple_port(seq, "MIDI out", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                               SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    // The order matters: dest is filled by the parse and only then used to connect. A failure at
    // any step closes the client, and seq_ stays null.
    if (own < 0 || snd_seq_parse_address(seq, &dest, port_.c_str()) < 0 ||
        snd_seq_connect_to(seq, own, dest.client, dest.port) < 0) {
        snd_seq_close(seq);
        return false;
    }
    seq_ = seq;
    ownPort_ = own;
    destClient_ = dest.client;
    destPort_ = dest.port;
    return true;
}

void AlsaSeqOut::close() {
    if (!seq_) return;
    snd_seq_close(seq_);
    seq_ = nullptr;
}

void AlsaSeqOut::send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    if (!seq_) return;
    const MidiMessage m = DecodeShortMessage(status, data1, data2);
    snd_seq_event_t ev;
    snd_seq_ev_clear(&ev);
    const auto ch = static_cast<unsigned char>(m.channel);
    const auto d1 = static_cast<unsigned char>(m.data1);
    const auto d2 = static_cast<unsigned char>(m.data2);
    switch (m.kind) {
        case MidiKind::NoteOn: snd_seq_ev_set_noteon(&ev, ch, d1, d2); break;
        // The release velocity is always sent as 0; data2 is not passed on.
        case MidiKind::NoteOff: snd_seq_ev_set_noteoff(&ev, ch, d1, 0); break;
        case MidiKind::Controller: snd_seq_ev_set_controller(&ev, ch, m.data1, m.data2); break;
        case MidiKind::ProgramChange: snd_seq_ev_set_pgmchange(&ev, ch, m.data1); break;
        case MidiKind::Ignored: return;
    }
    snd_seq_ev_set_source(&ev, static_cast<unsigned char>(ownPort_));
    snd_seq_ev_set_dest(&ev, static_cast<unsigned char>(destClient_), static_cast<unsigned char>(destPort_));
    // The event skips the sequencer's queues, and the direct output below skips the client's
    // buffer, so no drain is needed.
    snd_seq_ev_set_direct(&ev);
    snd_seq_event_output_direct(seq_, &ev);
}

}  // namespace tonalis
