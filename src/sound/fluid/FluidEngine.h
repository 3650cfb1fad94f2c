#pragma once

// A General MIDI synthesiser in memory: short messages in, 16-bit or float
// stereo frames out. It owns no audio device; whoever holds it pulls frames.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace tonalis {

struct FluidOptions {
    // TimGM6mb is quiet: at 0.5 a medium piano note peaks near -24 dBFS,
    // far below the recordings; 2.0 brings it to about -12 dBFS with room
    // for a bonk on top at the loudest velocity.
    double gain = 2.0;
    bool reverb = true;
    bool chorus = false;
    int polyphony = 64;
    // Samples are read from the soundfont when a program first needs them,
    // not all at once.
    bool dynamicSampleLoading = false;
};

// The running program's synthesiser: one pitch at a time and a bonk over it
// need few voices, and without the effects and with the samples loaded as
// programs need them it holds about half the memory of the defaults.
FluidOptions LiveSynthOptions();

class FluidEngine {
public:
    // Null when the soundfont cannot be loaded.
    static std::unique_ptr<FluidEngine> Create(const std::string& soundFont, int rate,
                                               const FluidOptions& options = {});
    ~FluidEngine();
    FluidEngine(const FluidEngine&) = delete;
    FluidEngine& operator=(const FluidEngine&) = delete;

    // Any thread; the synthesiser serialises its own calls.
    void send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2);
    void render(std::int16_t* stereoFrames, int count);
    void renderFloat(float* left, float* right, int count);
    // Cuts every voice at once, with no release.
    void allSoundsOff();

    int program(int channel) const;
    int activeVoices() const;

private:
    FluidEngine() = default;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
};

// The first of candidates that is a regular file, or empty.
std::string FindSoundFont(const std::vector<std::string>& candidates);

}  // namespace tonalis
