#pragma once

// A note between two naturals has two names: the sharp of the natural below
// and the flat of the one above. The drills that show such a note by its
// place on an instrument (a black key, a fret) take either name.

#include <utility>
#include <vector>

#include "drill/DrillKindHooks.h"
#include "drill/DrillTypes.h"
#include "drill/Random.h"
#include "settings/DrillContent.h"

namespace tonalis {

struct Settings;

AccidentalChoice AccidentalsOf(const Settings& s, DrillKind kind);
// Whether a kind's content asks sharps and flats.
bool AsksAccidentals(const Settings& s, DrillKind kind);

// The answer codes of the note a semitone above the natural at `below`.
AnswerCode SharpAbove(StaffPosition below, int noteNameStyle);
AnswerCode FlatAbove(StaffPosition below, int noteNameStyle);
// The name the drill shows for it: the flat when it asks flats only, else
// the sharp.
AnswerCode SpeltAbove(StaffPosition below, const Settings& s, DrillKind kind);
bool NamesAbove(AnswerCode code, StaffPosition below, int noteNameStyle);

// The items of an instrument whose notes are places (a key, a fret) under
// its content, each given with its written MIDI note: those of the custom
// range, and of them the chosen notes by pitch; a choice that keeps none is
// ignored.
std::vector<DrawnItem> PoolByPitch(const DrillContent& content, const std::vector<std::pair<DrawnItem, int>>& places);

// A naming kind whose answers take sharps and flats: the letter buttons,
// then the sharps over them and the flats under them, shown only while the
// drill asks them.
class AccidentalNamingHooks : public DrillKindHooks {
public:
    int answerButtonCount() const override { return kAccidentalSlotCount; }
    int answerButtonId(int slot) const override { return AccidentalAnswerButtonId(slot); }
    AnswerCode buttonAnswer(int slot) const override { return AccidentalButtonAnswer(slot); }
    bool answerSlotShown(int slot, const Settings& s) const override {
        return slot < kAnswerButtonCount || AccidentalsAsked(s, kind());
    }
    std::string answerButtonName(int slot, const Settings& s) const override { return AccidentalButtonName(slot, s); }
};

}  // namespace tonalis
