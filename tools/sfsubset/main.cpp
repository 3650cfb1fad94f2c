// Build tool: cuts a General MIDI soundfont down to the presets the program
// plays.
//
//   tonalis_sfsubset SOUNDFONT OUT.sf2
//
// The output is written whole or not at all; an input that is not a whole
// soundfont fails the tool with the reason.

#include <iostream>
#include <iterator>
#include <vector>

#include "SoundFontSubset.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tonalis_sfsubset SOUNDFONT OUT.sf2\n";
        return 2;
    }
    const std::vector<tonalis::SoundFontPreset> keep(std::begin(tonalis::kPresetsPlayed),
                                                     std::end(tonalis::kPresetsPlayed));
    const std::string error = tonalis::WriteSoundFontSubset(argv[1], argv[2], keep);
    if (!error.empty()) {
        std::cerr << "tonalis_sfsubset: " << error << "\n";
        return 1;
    }
    return 0;
}
