/*
 * Keeps the program's English texts by resource number and hands them out as they stand,
 * translated, or as a list for the catalogue. Each lookup reads one table, built on first use and
 * constant afterwards. The translating lookups fetch the English text first and pass it on under
 * the context "Strings"; the two wave file names skip that step and stay out of the list.
 */
#include "resources/Strings.h"

#include <map>

#include "settings/Translate.h"

namespace tonalis {

namespace {
// Being local to the function, the table is built on the first call, so code running during static
// initialisation can use it too.
const std::map<int, std::string>& Table() {
    // A number entered twice would keep just one of its texts, with no error.
    static const std::map<int, std::string> table = {
        {kIdsAppTitle, "Tonalis Music Drills"},
        {kIdsReady, "Ready"},
        {kIdsUntitled, "Untitled"},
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
        {kIdsWrongName, "CORRECT KEY - WRONG NAME"},
        {kIdsContentSharps, "sharps"},
        {kIdsContentFlats, "flats"},
        {kIdsContentSharpsAndFlats, "sharps and flats"},
        {kIdsContentCustomRange, "custom range"},
        {kIdsContentChosenNotes, "chosen notes"},
        {kIdsContentKey, "read in a key"},
        {kIdsContentHistoryOnly, "Practice history only: %1."},
        {kIdsHelpFailed, "Failed to launch help."},
        // Command prompts and tool tips, by command id.
        {57600, "Create a new document\nNew"},
        {57601, "Open an existing document\nOpen"},
        {57603, "Save the active document\nSave"},
        {57604, "Save the active document with a new name\nSave As"},
        {57616, "Open this document"},
        {32781, "Quit the application\nExit"},
        {32778, "Tonalis Options\nOptions"},
        {59392, "Show or hide the toolbar\nToggle ToolBar"},
        {59393, "Show or hide the status bar\nToggle StatusBar"},
        {32827, "Display top ten scores and times\nTop Ten Scores"},
        {32840, "Show the practice history of each drill\nProgress"},
        {32845, "Run the last drill used for one minute under fixed settings\nFluency test"},
        {32850, "Open an assignment and run its drill\nOpen Assignment"},
        {32851, "Save the drill with its settings as an assignment for a class\nSave Assignment"},
        {32852, "Show the results of a class's assignments in a folder\nClass Report"},
        {32779, "Help Table of Contents\nHelp Contents"},
        {57668, "How to use Help\nUsing Help"},
        {57664, "Display program information, version number and copyright\nAbout"},
    };
    return table;
}
}  // namespace

// The reference stays valid until the program ends, whether the number is found or not: 128 gives
// the title in the table, 1 gives the shared empty string.
const std::string& LoadString(int id) {
    // Static because a reference to it is returned; an ordinary local would be gone by then.
    static const std::string empty;
    const auto& t = Table();
    const auto it = t.find(id);
    return it == t.end() ? empty : it->second;
}

namespace {
// Names of files the program reads, not texts.
bool IsFileName(int id) { return id == kIdsPianoWave || id == kIdsGuitarWave; }
}  // namespace

std::string LoadText(int id) { return IsFileName(id) ? LoadString(id) : TrLatin1("Strings", LoadString(id)); }

// Makes the same choice as LoadText, but letters beyond ASCII take several bytes here, so the two
// results can't be interchanged.
std::string LoadTextUtf8(int id) { return IsFileName(id) ? LoadString(id) : Tr("Strings", LoadString(id)); }

// The pairs are copies in ascending order of number, as the map iterates: 128 comes first, then
// 32778.
std::vector<std::pair<int, std::string>> TranslatableStrings() {
    std::vector<std::pair<int, std::string>> out;
    // The same test as in the lookups, so the catalogue offers no text that they would leave
    // untranslated.
    for (const auto& [id, text] : Table())
        if (!IsFileName(id)) out.emplace_back(id, text);
    return out;
}

}  // namespace tonalis
