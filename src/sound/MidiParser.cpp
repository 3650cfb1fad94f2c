#include "sound/MidiParser.h"

namespace tonalis {

namespace {
// Data bytes that follow a channel status.
int ChannelDataLength(std::uint8_t status) {
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Data bytes that follow a system common status; they are read and dropped.
int CommonDataLength(std::uint8_t status) {
    switch (status) {
        case 0xF1:
        case 0xF3: return 1;
        case 0xF2: return 2;
        default: return 0;
    }
}
}  // namespace

void MidiParser::reset() {
    status_ = 0;
    have_ = 0;
    need_ = 0;
    inSysEx_ = false;
}

void MidiParser::feed(std::span<const std::uint8_t> bytes, const Sink& sink) {
    for (const std::uint8_t b : bytes) feed(b, sink);
}

void MidiParser::feed(std::uint8_t b, const Sink& sink) {
    // Real-time bytes (clock, start, active sensing, ...) may come between
    // any two bytes, even inside a message, and leave it untouched.
    if (b >= 0xF8) return;
    if (b & 0x80) {
        inSysEx_ = b == 0xF0;
        have_ = 0;
        if (b >= 0xF0) {
            // System common and SysEx cancel the running status; their data
            // bytes are skipped as they come.
            status_ = b;
            need_ = CommonDataLength(b);
            if (b == 0xF7 || need_ == 0) status_ = 0;
            return;
        }
        status_ = b;
        need_ = ChannelDataLength(b);
        return;
    }
    if (inSysEx_ || status_ == 0) return;  // SysEx body, or data with no status
    data_[have_++] = b;
    if (have_ < need_) return;
    have_ = 0;
    if (status_ >= 0xF0) {
        // The end of a system common message; what follows needs a status.
        status_ = 0;
        return;
    }
    sink(DecodeShortMessage(status_, data_[0], need_ == 2 ? data_[1] : 0));
}

}  // namespace tonalis
