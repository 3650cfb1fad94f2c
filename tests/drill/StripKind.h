#pragma once

// A drill kind answered by pointing, in virtual time with every port
// recorded: the engine's pointing path without any instrument of its own.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../support/Fakes.h"
#include "drill/DrillEngine.h"
#include "drill/KeyAnswer.h"
#include "settings/Settings.h"

namespace tonalis::testing {

// A kind answered by pointing, as small as the engine allows: a press at x
// in the band 10 < y < 20 answers with position x - 14; presses elsewhere
// do nothing. Same letter a multiple of 7 away is the wrong octave.
class StripKind final : public DrillKindHooks {
public:
    DrillKind kind() const override { return DrillKind::NoteToKeyboard; }
    int pictureId() const override { return 1014; }
    PixelSize pictureSize() const override { return {100, 30}; }
    ItemRange range(int) const override { return {0, 29}; }
    int answerButtonCount() const override { return 0; }
    int pointingControl() const override { return 1014; }
    KeyAnswering keyAnswering() const override { return KeyAnswering::ByPitch; }
    int disableStopFocus() const override { return kStatusLine; }
    ResultLineRules resultLine() const override { return {true, true, true}; }
    std::optional<PointedAnswer> answerAt(int x, int y) const override {
        if (y <= 10 || y >= 20) return std::nullopt;
        return x - kMiddleC;
    }
    Verdict judgePointed(PointedAnswer a, ItemCode item) const override {
        const int p = positionOf(item);
        if (a == p) return Verdict::Right;
        if (a >= -14 && a <= 14 && (a - p) % 7 == 0) return Verdict::WrongOctave;
        return Verdict::Wrong;
    }
    void markAnswer(PictureSet&, ItemCode item, bool on) const override {
        marks.push_back((on ? "mark " : "unmark ") + std::to_string(item));
    }
    mutable std::vector<std::string> marks;
};

struct StripRig : FakePorts {
    explicit StripRig(const std::function<void(Settings&)>& configure = {}) {
        s.DrillItems = "10";
        if (configure) configure(s);
        ApplyStartupSettings(s);
        engine = std::make_unique<DrillEngine>(kind, ctx, surface, time);
        time.setSink([this](int id) { engine->onTimer(id); });
        engine->initDialog();
    }
    // The x that answers the item on display with position p + offset.
    int xFor(int offset) const { return engine->currentPosition() + kMiddleC + offset; }
    std::string line() { return surface.text[kResultLine]; }
    // The item's sounding pitch, and a MIDI key judged by it.
    int sounding() const { return kind.pitchOf(engine->currentItem()).noteNumber; }
    bool key(int note) { return engine->submit(Answer::Pitch(note)); }

    StripKind kind;
    RecordingSurface surface;
    std::unique_ptr<DrillEngine> engine;
};

}  // namespace tonalis::testing
