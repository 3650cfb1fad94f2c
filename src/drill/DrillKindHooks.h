#pragma once

// What one drill family adds to the shared run cycle.

#include <string>
#include <vector>

#include "drill/DrillTypes.h"
#include "drill/Ports.h"
#include "drill/Random.h"

namespace tonalis {

struct Settings;

struct ItemRange {
    int first = 0;       // first NaturalIndex
    int candidates = 0;  // how many in a row
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct Pitch {
    int noteNumber = 0;    // MIDI note
    int segmentStart = 0;  // excerpt of the pitch recording, ms
    int segmentEnd = 0;
};

class DrillKindHooks {
public:
    virtual ~DrillKindHooks() = default;

    virtual DrillKind kind() const = 0;
    virtual int pictureId() const = 0;
    // The pixel size the dialog scaling gives the picture control.
    virtual PixelSize pictureSize() const = 0;
    // MIDI program of the drill's instrument.
    virtual int midiProgram() const { return 0; }
    // Resource number of the name of the pitch recording.
    virtual int pitchWaveStringId() const;

    // Range 0 is the full range; every other value is the in-staff range.
    virtual ItemRange range(int rangeSetting) const = 0;
    virtual std::vector<NaturalIndex> generateItems(DrillRandom& random, const Settings& s) const;

    // The static picture under every item.
    virtual void paintBackground(Picture& picture) const = 0;
    // Draws the item at p, first restoring the background under previous when
    // erasePrevious is set and previous is not kNoItem.
    virtual void drawItem(Picture& picture, StaffPosition p, StaffPosition previous,
                          bool erasePrevious) const = 0;
    // What a sighted student sees of the item, for assistive technology.
    virtual std::string describeItem(StaffPosition) const { return {}; }
    virtual StaffPosition positionOf(NaturalIndex v) const { return ToStaffPosition(v); }
    virtual AnswerCode expectedAnswer(StaffPosition p, const Settings& s) const;
    virtual Pitch pitchOf(NaturalIndex v) const;
};

}  // namespace tonalis
