/*
 * Loads a soundfont into FluidSynth and turns short MIDI messages into audio frames on request.
 * Create does the steps that can fail and returns an engine only when settings, synthesiser and
 * soundfont are all in place, so the other methods use the synthesiser without checking it. send
 * changes what sounds, and each render call advances the sound by the frames it writes.
 */
#include "sound/fluid/FluidEngine.h"

#include <fluidsynth.h>
#include <malloc.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "sound/MidiOut.h"
#include "sound/QuietLibraries.h"

namespace tonalis {

namespace {
// A soundfont's header, with the length it declares all there: a cut-off
// file would fail the soundfont loader and go on to the loader for other
// formats, which reports it on standard error.
bool IsWholeSoundFont(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    unsigned char h[12] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    // A file shorter than 12 bytes fails the read and is refused here, as is one whose size cannot
    // be found.
    if (ec || !in || std::memcmp(h, "RIFF", 4) != 0 || std::memcmp(h + 8, "sfbk", 4) != 0) return false;
    // The length is little-endian and leaves out the first 8 bytes: 10 02 00 00 declares 528, so
    // the file needs at least 536. Extra bytes at the end are accepted. The top byte is widened
    // before its shift to keep it out of int's sign bit.
    const std::uintmax_t declared = h[4] | (h[5] << 8) | (h[6] << 16) | (static_cast<std::uintmax_t>(h[7]) << 24);
    return declared + 8 <= size;
}
}  // namespace

std::unique_ptr<FluidEngine> FluidEngine::Create(const std::string& soundFont, int rate, const FluidOptions& o) {
    QuietSoundLibraries();
    if (!IsWholeSoundFont(soundFont)) return nullptr;
    // Owned from the start, so each early return below frees whatever has been created so far.
    std::unique_ptr<FluidEngine> e(new FluidEngine);
    e->settings_ = new_fluid_settings();
    if (!e->settings_) return nullptr;
    fluid_settings_setnum(e->settings_, "synth.sample-rate", rate);
    fluid_settings_setnum(e->settings_, "synth.gain", o.gain);
    fluid_settings_setint(e->settings_, "synth.reverb.active", o.reverb ? 1 : 0);
    fluid_settings_setint(e->settings_, "synth.chorus.active", o.chorus ? 1 : 0);
    fluid_settings_setint(e->settings_, "synth.polyphony", o.polyphony);
    fluid_settings_setint(e->settings_, "synth.dynamic-sample-loading", o.dynamicSampleLoading ? 1 : 0);
    // Pinning the samples in memory would only fail quietly for most users.
    fluid_settings_setint(e->settings_, "synth.lock-memory", 0);
    // The sample rate and the other settings are set before this because the synthesiser takes
    // them up when it is created.
    e->synth_ = new_fluid_synth(e->settings_);
    // The 1 makes the channels select their programs again from the newly loaded font.
    if (!e->synth_ || fluid_synth_sfload(e->synth_, soundFont.c_str(), 1) == FLUID_FAILED) return nullptr;
    // Loading the soundfont leaves megabytes of freed scratch memory in the
    // heap, which would stay resident for the whole run.
    malloc_trim(0);
    return e;
}

FluidOptions LiveSynthOptions() {
    FluidOptions o;
    o.reverb = false;
    o.chorus = false;
    o.polyphony = 32;
    o.dynamicSampleLoading = true;
    return o;
}

// The synthesiser goes first because it still refers to the settings.
FluidEngine::~FluidEngine() {
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

void FluidEngine::send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    const MidiMessage m = DecodeShortMessage(status, data1, data2);
    switch (m.kind) {
        case MidiKind::NoteOn: fluid_synth_noteon(synth_, m.channel, m.data1, m.data2); break;
        case MidiKind::NoteOff: fluid_synth_noteoff(synth_, m.channel, m.data1); break;
        case MidiKind::Controller: fluid_synth_cc(synth_, m.channel, m.data1, m.data2); break;
        case MidiKind::ProgramChange: fluid_synth_program_change(synth_, m.channel, m.data1); break;
        case MidiKind::Ignored: break;
    }
}

void FluidEngine::render(std::int16_t* stereoFrames, int count) {
    // One buffer serves both sides: left starts at 0, right at 1, and each steps by 2, so frame 3
    // fills elements 6 and 7. The buffer must hold 2 * count samples.
    fluid_synth_write_s16(synth_, count, stereoFrames, 0, 2, stereoFrames, 1, 2);
}

void FluidEngine::renderFloat(float* left, float* right, int count) {
    fluid_synth_write_float(synth_, count, left, 0, 1, right, 0, 1);
}

// Channel -1 means all channels.
void FluidEngine::allSoundsOff() { fluid_synth_all_sounds_off(synth_, -1); }

int FluidEngine::program(int channel) const {
    // prog starts at -1, which is returned if the query does not fill it in.
    int sfont = 0, bank = 0, prog = -1;
    fluid_synth_get_program(synth_, channel, &sfont, &bank, &prog);
    return prog;
}

int FluidEngine::activeVoices() const { return fluid_synth_get_active_voice_count(synth_); }

// Order is preference. The error code form makes a path that cannot be examined count as absent
// instead of throwing. The contents are not checked here; Create does that.
std::string FindSoundFont(const std::vector<std::string>& candidates) {
    for (const auto& c : candidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(c, ec)) return c;
    }
    return {};
}

}  // namespace tonalis
