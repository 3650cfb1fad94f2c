/*
 * Holds the Drill menu as one fixed table and finds its rows by command id. The table is built on
 * first use and kept until the program ends, so references and row pointers handed out stay good.
 */
#include "app/Commands.h"

namespace tonalis {

const std::vector<CommandRow>& DrillMenuCommands() {
    using K = DrillKind;
    // Row order is menu order, not id order: 32783 follows 32773. The shortcut stands twice, after
    // the tab for display and in `key` for the accelerator, so change both together. A row without
    // a drill is a separator or a command such as Options.
    static const std::vector<CommandRow> rows = {
        {32771, "&Treble Clef\t1", "Treble clef note drill", "Treble Clef", "1", K::TrebleClef, 0},
        {32772, "&Bass Clef\t2", "Bass clef note drill", "Bass Clef", "2", K::BassClef, 0},
        {32773, "&Grand Staff\t3", "Grand staff note drill", "Grand Staff", "3", K::GrandStaff, 0},
        {0, "", "", "", "", std::nullopt, 0},
        {32783, "&Alto Clef\t4", "Alto clef note drill", "Alto Clef", "4", K::AltoClef, 0},
        {32784, "&Tenor Clef\t5", "Tenor clef note drill", "Tenor Clef", "5", K::TenorClef, 0},
        {0, "", "", "", "", std::nullopt, 0},
        {32774, "&Keyboard-to-Note\t6", "Keyboard to note drill", "Keyboard to Note", "6", K::KeyboardToNote, 0},
        {32775, "&Note-to-Keyboard\tAlt+6", "Note to keyboard drill", "Note to Keyboard", "Alt+6",
         K::NoteToKeyboard, 0},
        {0, "", "", "", "", std::nullopt, 0},
        {32776, "&Guitar-to-Note\t7", "Guitar to note drill", "Guitar to Note", "7", K::GuitarToNote, 24},
        {32777, "Note-to-Guitar\tAlt+7", "Note to guitar drill", "Note to Guitar", "Alt+7", K::NoteToGuitar, 24},
        {0, "", "", "", "", std::nullopt, 0},
        {32803, "&Bass Guitar-To-Note\t8", "Bass Guitar to note drill", "Bass Guitar to Note", "8",
         K::BassGuitarToNote, 24},
        {32804, "Note-To-Bass Guitar\tAlt+8", "Note to bass guitar drill", "Note to Bass Guitar", "Alt+8",
         K::NoteToBassGuitar, 24},
        {0, "", "", "", "", std::nullopt, 0},
        {32820, "Key Signature\t9", "Key signature drill", "Key Signature", "9", K::KeySignature, 0},
        {0, "", "", "", "", std::nullopt, 0},
        {32778, "&Options...\tO", "Tonalis Options", "Options", "O", std::nullopt, 0},
    };
    return rows;
}

// Id 0 is refused because the separators share it. An id outside the table, such as kCmdExit,
// gives null.
const CommandRow* FindCommand(int id) {
    for (const auto& row : DrillMenuCommands())
        if (row.id == id && id != 0) return &row;
    return nullptr;
}

}  // namespace tonalis
