#include "sound/DeferredSound.h"

namespace tonalis {

namespace {

class SilentWavePlayer final : public WavePlayer {
public:
    bool open(const std::string&) override { return false; }
    void play(int, int) override {}
    void stop() override {}
    void close() override {}
    bool isOpen() const override { return false; }
};

class SilentBackend final : public SoundBackend {
public:
    bool openMidiOut() override { return false; }
    void closeMidiOut() override {}
    void loadBonkClips() override {}
    void sendMidiShort(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void playBonkClip(Bonk) override {}
    void playFanfare(const std::string&) override {}
    std::unique_ptr<WavePlayer> newWavePlayer() override { return std::make_unique<SilentWavePlayer>(); }
};

}  // namespace

DeferredSoundBackend::DeferredSoundBackend(std::function<std::unique_ptr<SoundBackend>()> make)
    : make_(std::move(make)) {}

DeferredSoundBackend::~DeferredSoundBackend() = default;

SoundBackend& DeferredSoundBackend::real() {
    if (!made_) {
        made_ = true;
        if (make_) real_ = make_();
        if (!real_) real_ = std::make_unique<SilentBackend>();
    }
    return *real_;
}

bool DeferredSoundBackend::openMidiOut() { return real().openMidiOut(); }
void DeferredSoundBackend::closeMidiOut() { real().closeMidiOut(); }
void DeferredSoundBackend::loadBonkClips() { real().loadBonkClips(); }
void DeferredSoundBackend::sendMidiShort(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    real().sendMidiShort(status, data1, data2);
}
void DeferredSoundBackend::playBonkClip(Bonk which) { real().playBonkClip(which); }
void DeferredSoundBackend::playFanfare(const std::string& fileName) { real().playFanfare(fileName); }
std::unique_ptr<WavePlayer> DeferredSoundBackend::newWavePlayer() { return real().newWavePlayer(); }
bool DeferredSoundBackend::tapPlayed(PlayedSound* played) { return real().tapPlayed(played); }

DeferredMidiInput::DeferredMidiInput(std::function<std::unique_ptr<MidiInput>()> make) : make_(std::move(make)) {}

DeferredMidiInput::~DeferredMidiInput() = default;

MidiInput& DeferredMidiInput::real() {
    if (!made_) {
        made_ = true;
        if (make_) real_ = make_();
        if (!real_) real_ = std::make_unique<NoMidiInput>();
    }
    return *real_;
}

void DeferredMidiInput::setListener(Listener listener) { real().setListener(std::move(listener)); }
void DeferredMidiInput::choose(const MidiInputChoice& choice) { real().choose(choice); }
std::vector<std::string> DeferredMidiInput::sources() { return real().sources(); }

}  // namespace tonalis
