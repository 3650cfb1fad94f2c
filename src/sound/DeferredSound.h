#pragma once

// The sound backend the program starts with: it holds the configuration and
// makes the real backend on the first call, so the sound libraries (the
// synthesiser, the audio device and everything they load) stay off the
// start-up path. Start-up's first sound call comes after the first frame.

#include <functional>
#include <memory>
#include <string>

#include "drill/Sound.h"
#include "sound/MidiIn.h"

namespace tonalis {

class DeferredSoundBackend final : public SoundBackend {
public:
    // `make` is called once, on the first call of any operation; a null
    // result leaves the program silent: no MIDI output, and wave players
    // that open nothing.
    explicit DeferredSoundBackend(std::function<std::unique_ptr<SoundBackend>()> make);
    ~DeferredSoundBackend() override;

    bool openMidiOut() override;
    void closeMidiOut() override;
    void loadBonkClips() override;
    void sendMidiShort(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override;
    void playBonkClip(Bonk which) override;
    void playFanfare(const std::string& fileName) override;
    std::unique_ptr<WavePlayer> newWavePlayer() override;
    bool tapPlayed(PlayedSound* played) override;

    // Whether the real backend has been asked for yet.
    bool made() const { return made_; }

private:
    SoundBackend& real();

    std::function<std::unique_ptr<SoundBackend>()> make_;
    bool made_ = false;
    std::unique_ptr<SoundBackend> real_;
};

// The same for the MIDI input: made on the first call, none at all when
// `make` gives nothing.
class DeferredMidiInput final : public MidiInput {
public:
    explicit DeferredMidiInput(std::function<std::unique_ptr<MidiInput>()> make);
    ~DeferredMidiInput() override;

    void setListener(Listener listener) override;
    void choose(const MidiInputChoice& choice) override;
    std::vector<std::string> sources() override;

    bool made() const { return made_; }

private:
    MidiInput& real();

    std::function<std::unique_ptr<MidiInput>()> make_;
    bool made_ = false;
    std::unique_ptr<MidiInput> real_;
};

}  // namespace tonalis
