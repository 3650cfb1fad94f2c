#pragma once

// Notes to listen to, as a microphone would give them: mono 16-bit samples at
// 44.1 kHz. Instruments rendered from the General MIDI soundfont of the build,
// recorded instruments (a sampled grand piano, guitar and basses from another
// soundfont, whose samples were recorded from real instruments), and
// synthetic sounds: a plucked string, a sung vowel with vibrato, noise.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tonalis::testing {

enum class Source {
    Piano,
    Guitar,
    Bass,
    Flute,
    Plucked,
    Voice,
    WhiteNoise,
    PinkNoise,
    Silence,
    RecordedPiano,
    RecordedGuitar,
    RecordedBass,
    RecordedAcousticBass,
    PatchPiano,
    PatchGuitar,
};
inline constexpr Source kRecordedSources[] = {Source::RecordedPiano, Source::RecordedGuitar, Source::RecordedBass,
                                              Source::RecordedAcousticBass};
// Recordings of another maker's piano and guitar, as sample patches.
inline constexpr Source kPatchSources[] = {Source::PatchPiano, Source::PatchGuitar};

const char* SourceName(Source s);
// The notes each source is tried on: its instrument's range, E1 to C7 in all.
std::vector<int> SourceNotes(Source s);

struct Signal {
    std::vector<std::int16_t> samples;
    std::int64_t onsetSample = 0;  // where the note begins
};

// The sound of one note (noteNumber is ignored for noise and silence):
// leadMs of silence, then the note for noteMs at about peakDb below full scale.
// Null when a rendered instrument is asked for and no soundfont is present.
std::optional<Signal> MakeSignal(Source s, int noteNumber, int noteMs = 600, int leadMs = 150, double peakDb = -12);

// The soundfont the build renders its pitch files from; empty if none.
std::string TestSoundFont();
// The soundfont of recorded instruments; empty if it is not installed.
std::string RecordingsSoundFont();
// True when the patches of the second set of recordings are installed.
bool PatchesInstalled();

// Pink noise at levelDb RMS below full scale, mixed under the whole of a.
void AddPinkNoise(std::vector<std::int16_t>& a, double levelDb, unsigned seed = 7);

// Mixes b into a from offset on, at gain.
void MixInto(std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b, std::size_t offset, double gain = 1.0);

}  // namespace tonalis::testing
