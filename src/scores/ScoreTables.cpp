#include "scores/ScoreTables.h"

namespace tonalis {

const std::array<StatisticsRow, kDrillKindCount>& StatisticsRows() {
    using D = DrillKind;
    static const std::array<StatisticsRow, kDrillKindCount> rows = {{
        {"Treble Clef:", D::TrebleClef, 1102, 1111, 4, 70},
        {"Bass Clef:", D::BassClef, 1103, 1112, 4, 70},
        {"Alto Clef:", D::AltoClef, 1104, 1113, 4, 70},
        {"Tenor Clef:", D::TenorClef, 1105, 1114, 4, 70},
        {"Grand Staff:", D::GrandStaff, 1106, 1115, 4, 70},
        {"Keyboard-To-Note:", D::KeyboardToNote, 1107, 1116, 0, 74},
        {"Note-To-Keyboard:", D::NoteToKeyboard, 1108, 1117, 0, 74},
        {"Guitar-To-Note:", D::GuitarToNote, 1109, 1118, 4, 70},
        {"Note-To-Guitar:", D::NoteToGuitar, 1110, 1119, 4, 70},
        {"Bass Guitar-To-Note:", D::BassGuitarToNote, 1120, 1122, 0, 74},
        {"Note-To-Bass Guitar:", D::NoteToBassGuitar, 1121, 1123, 0, 74},
        {"Key Signature:", D::KeySignature, 1124, 1125, 0, 74},
    }};
    return rows;
}

const std::array<TopTenPageRow, kTopTenPageCount>& TopTenPages() {
    using D = DrillKind;
    static const std::array<TopTenPageRow, kTopTenPageCount> pages = {{
        {"Treble Clef", D::TrebleClef},
        {"Bass Clef", D::BassClef},
        {"Grand Staff", D::GrandStaff},
        {"Alto Clef", D::AltoClef},
        {"Tenor Clef", D::TenorClef},
        {"Keyboard-to-Note", D::KeyboardToNote},
        {"Note-to-Keyboard", D::NoteToKeyboard},
        {"Guitar-to-Note", D::GuitarToNote},
        {"Note-to-Guitar", D::NoteToGuitar},
        {"Bass Guitar-to-Note", D::BassGuitarToNote},
        {"Note-to-Bass Guitar", D::NoteToBassGuitar},
        // A perfect test of this drill asks for a name too; its table shows here.
        {"Key Signature", D::KeySignature},
    }};
    return pages;
}

}  // namespace tonalis
