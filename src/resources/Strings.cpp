#include "resources/Strings.h"

#include <map>

namespace tonalis {

namespace {
const std::map<int, std::string>& Table() {
    static const std::map<int, std::string> table = {
        {kIdsAppTitle, "Tonalis Music Drills"},
        {kIdsReady, "Ready"},
        {kIdsPianoWave, "PIANO.WAV"},
        {kIdsGuitarWave, "GUITAR.WAV"},
        {kIdsScreenWarning,
         "SYSTEM REQUIREMENT WARNING!\n\nFor best results your screen resolution must be set at "
         "800x600 or greater to run Tonalis Music Drills. Please check the system requirements in "
         "the Tonalis help file for more information."},
        {kIdsPressGo, "Press GO to begin drill."},
        {kIdsPressStop, "Press STOP to end drill."},
        {kIdsCorrect, "C O R R E C T"},
        {kIdsIncorrect, "I N C O R R E C T"},
        {kIdsWrongOctave, "CORRECT KEY - WRONG OCTAVE"},
        {kIdsHelpFailed, "Failed to launch help."},
    };
    return table;
}
}  // namespace

const std::string& LoadString(int id) {
    static const std::string empty;
    const auto& t = Table();
    const auto it = t.find(id);
    return it == t.end() ? empty : it->second;
}

}  // namespace tonalis
