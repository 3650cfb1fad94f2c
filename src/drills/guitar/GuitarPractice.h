#pragma once

// The practice history of the guitar and bass-guitar drills. Pitches are
// the written ones, an octave above the sounding pitch as guitar music is
// written, so that a MIDI key and a letter button name the same note.
// To-note: "string 3 fret 2" items (strings numbered as the drill's picture
// numbers them), the places Range chooses from as weak-note candidates, and
// the fretboard with each place coloured and named in a table beneath it,
// a sharp fret the history holds in a second row under its string's.
// Note-to: the written notes of the range, shown on the fingering chart at
// their first-position cells, and the sharps and flats the history holds
// at the cells the drill marks for them.

#include "drill/PracticeHooks.h"
#include "drills/guitar/GuitarDrills.h"

namespace tonalis {

// The name of the written note of a table position for an instrument; a
// five-string bass writes its low B below C2.
std::string WrittenName(const FretboardTraits& t, StaffPosition tablePosition);

class GuitarToNotePractice final : public PracticeHooks {
public:
    GuitarToNotePractice(const FretboardTraits& t, DrillKind kind) : t_(t), kind_(kind) {}

    std::string itemText(const DrillKindHooks& kind, ItemCode item) const override;
    std::string expectedText(const DrillKindHooks& kind, ItemCode item) const override;
    std::optional<std::string> givenText(const DrillKindHooks& kind, const AnswerEvent& answer,
                                         const Settings& s) const override;
    std::vector<DrawnItem> practiceCandidates(const DrillKindHooks& kind, const Settings& s) const override;
    PixelSize mapSize(const std::set<std::string>& held = {}) const override;
    std::vector<PracticeCell> drawMap(Picture& picture, const Settings& s,
                                      const std::set<std::string>& held = {}) const override;

private:
    std::string placeText(fret::FretCode c) const;
    // The sharp frets the history holds, from the lowest string up.
    std::vector<fret::FretCode> heldSharpFrets(const std::set<std::string>& held) const;

    const FretboardTraits& t_;
    DrillKind kind_;
};

class NoteToGuitarPractice final : public PracticeHooks {
public:
    NoteToGuitarPractice(const FretboardTraits& t, DrillKind kind) : t_(t), kind_(kind) {}

    std::string expectedText(const DrillKindHooks& kind, ItemCode item) const override;
    std::optional<std::string> givenText(const DrillKindHooks& kind, const AnswerEvent& answer,
                                         const Settings& s) const override;
    PixelSize mapSize(const std::set<std::string>& held = {}) const override;
    std::vector<PracticeCell> drawMap(Picture& picture, const Settings& s,
                                      const std::set<std::string>& held = {}) const override;

private:
    const FretboardTraits& t_;
    DrillKind kind_;
};

// The fretboard map's table of names: a row per string under the board.
inline constexpr int kFretMapLabelHeight = 34;
inline constexpr int kFretMapLabelWidth = 38;  // frets 9 and 10 are 38 pixels apart

const PracticeHooks& GuitarToNotePracticeHooks();
const PracticeHooks& NoteToGuitarPracticeHooks();
const PracticeHooks& BassGuitarToNotePracticeHooks();
const PracticeHooks& NoteToBassGuitarPracticeHooks();
const PracticeHooks& UkuleleToNotePracticeHooks();
const PracticeHooks& NoteToUkulelePracticeHooks();

}  // namespace tonalis
