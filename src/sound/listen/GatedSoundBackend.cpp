/*
 * Wraps a sound backend so that a call which starts a sound closes the listening gate before it is
 * passed on. The order matters: the gate is shut by the time the inner backend can sound. Wave
 * players are wrapped too, since they sound later, in play(), not when they are made.
 */
#include "sound/listen/GatedSoundBackend.h"

namespace tonalis {

namespace {
class GatedWavePlayer final : public WavePlayer {
public:
    GatedWavePlayer(std::unique_ptr<WavePlayer> inner, ListenGate& gate) : inner_(std::move(inner)), gate_(gate) {}
    bool open(const std::string& fileName) override { return inner_->open(fileName); }
    void play(int fromMs, int toMs) override {
        // play(500, 2000) closes the gate for 1500 ms; a reversed range would wrap to a huge
        // unsigned length.
        if (inner_->isOpen() && toMs > fromMs) gate_.soundFor(static_cast<std::uint32_t>(toMs - fromMs));
        inner_->play(fromMs, toMs);
    }
    void stop() override { inner_->stop(); }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }

private:
    std::unique_ptr<WavePlayer> inner_;
    ListenGate& gate_;
};
}  // namespace

void GatedSoundBackend::sendMidiShort(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    // Note-ons with a velocity, on any channel: pitches, echoed keys, bonks.
    if ((status & 0xF0) == 0x90 && data2 != 0) gate_.soundFor((status & 0x0F) == 9 ? kBonkMs : kMidiNoteMs);
    inner_.sendMidiShort(status, data1, data2);
}

void GatedSoundBackend::playBonkClip(Bonk which) {
    gate_.soundFor(kBonkMs);
    inner_.playBonkClip(which);
}

void GatedSoundBackend::playFanfare(const std::string& fileName) {
    if (!fileName.empty()) gate_.soundFor(kFanfareMs);
    inner_.playFanfare(fileName);
}

// The player keeps a reference to the gate, which must outlive it.
std::unique_ptr<WavePlayer> GatedSoundBackend::newWavePlayer() {
    return std::make_unique<GatedWavePlayer>(inner_.newWavePlayer(), gate_);
}

}  // namespace tonalis
