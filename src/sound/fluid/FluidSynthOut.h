#pragma once

// The built-in General MIDI synthesiser as the program's MIDI output. Opening
// returns at once: the soundfont is loaded and the audio device opened on a
// worker thread. Program changes and controllers sent meanwhile are held and
// applied in order once it is ready; notes are not held. No device or a
// soundfont that will not load closes the output again, silently.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/MidiOut.h"
#include "sound/fluid/FluidEngine.h"
#include "sound/sdl/SdlAudio.h"

namespace tonalis {

class FluidSynthOut final : public MidiOut, private SynthRenderer {
public:
    // The first of soundFonts that loads is played.
    FluidSynthOut(std::shared_ptr<SdlAudio> audio, std::vector<std::string> soundFonts, FluidOptions options = {});
    ~FluidSynthOut() override;

    // False when no soundfont is present or the output is open already.
    bool open() override;
    void close() override;
    bool isOpen() const override;
    void send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override;

    // Waits for the start to succeed or fail.
    void waitUntilStarted();
    // The running synthesiser, or null; for inspection after the start.
    const FluidEngine* engine() const { return engine_.get(); }

private:
    enum class State { Closed, Starting, Open };
    void start();
    void render(std::int16_t* frames, int count) override;

    std::shared_ptr<SdlAudio> audio_;
    std::vector<std::string> soundFonts_;
    FluidOptions options_;
    mutable std::mutex mutex_;
    State state_ = State::Closed;
    std::vector<std::array<std::uint8_t, 3>> held_;
    std::unique_ptr<FluidEngine> engine_;
    bool attached_ = false;
    std::thread starter_;
};

}  // namespace tonalis
