#pragma once

// The sound backend of the running program: MIDI to the built-in
// synthesiser or an external port, and every wave sound through one audio
// device. Without a device, a soundfont or a port it runs silently.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "drill/Sound.h"
#include "sound/MidiOut.h"
#include "sound/SoundConfig.h"
#include "sound/WaveFile.h"

namespace tonalis {

class Messages;
class SdlAudio;

class SystemSoundBackend final : public SoundBackend {
public:
    SystemSoundBackend(std::unique_ptr<MidiOut> midi, std::shared_ptr<SdlAudio> audio, Messages& prompts,
                       std::vector<std::string> dataDirs);
    ~SystemSoundBackend() override;

    bool openMidiOut() override;
    void closeMidiOut() override;
    // Takes the clips from the program's image and starts the audio device
    // in the background.
    void loadBonkClips() override;
    void sendMidiShort(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override;
    void playBonkClip(Bonk which) override;
    // An empty name, a file that cannot be played or no device: nothing, and
    // nothing shown. A fanfare cuts off the one before it.
    void playFanfare(const std::string& fileName) override;
    std::unique_ptr<WavePlayer> newWavePlayer() override;
    // Only the built-in synthesiser's sound passes through the mixer.
    bool tapPlayed(PlayedSound* played) override;

    SdlAudio& audio() { return *audio_; }
    MidiOut& midi() { return *midi_; }

private:
    std::unique_ptr<MidiOut> midi_;
    std::shared_ptr<SdlAudio> audio_;
    Messages& prompts_;
    std::vector<std::string> dataDirs_;
    bool bonksLoaded_ = false;
    std::array<WaveData, 2> bonks_;
    std::array<std::vector<std::uint8_t>, 2> bonkSamples_;  // in the device's format
};

// The program's backend: the synthesiser, or the port config names.
std::unique_ptr<SoundBackend> CreateSystemSoundBackend(const SoundConfig& config, Messages& prompts);

}  // namespace tonalis
