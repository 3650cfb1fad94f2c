#pragma once

// The small interfaces through which the run cycle meets the world: time, the
// dialog's controls and its picture. Qt implements them for the real dialogs;
// tests implement them as recorders driven in virtual time.

#include <cstdint>
#include <string>

#include "resources/Colours.h"
#include "settings/NoteNames.h"

namespace tonalis {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, wrapping at 2^32; only unsigned
    // differences of two readings are meaningful.
    virtual std::uint32_t tickCount() const = 0;
    // Calendar time in whole seconds, the seed of every run.
    virtual std::uint32_t calendarSeconds() const = 0;
};

// Periodic timers of one dialog. Ticks arrive through the owner's onTimer(id).
class TimerHost {
public:
    virtual ~TimerHost() = default;
    virtual void startTimer(int id, int periodMs) = 0;
    // Killing a timer that is not running does nothing.
    virtual void killTimer(int id) = 0;
};

enum TimerIds : int { kElapsedTimer = 1, kErrorPauseTimer = 2, kFlashTimer = 3 };
inline constexpr int kElapsedPeriodMs = 500;
inline constexpr int kErrorPausePeriodMs = 490;
inline constexpr int kFlashPeriodMs = 500;

enum class RasterOp { Copy, And };

// A drill's picture control: an off-screen canvas onto which bitmaps (by
// resource number) are copied or AND-combined.
class Picture {
public:
    virtual ~Picture() = default;
    // The bitmap's top-left (x2 - x1) x (y2 - y1) pixels at (x1, y1).
    virtual void blitToRect(int bitmap, int x1, int y1, int x2, int y2, RasterOp op) = 0;
    // The bitmap's top-left at (dx, dy), as much as fits.
    virtual void blitAtOffset(int bitmap, int dx, int dy, RasterOp op) = 0;
    // The whole bitmap centred in the picture.
    virtual void blitCentred(int bitmap, RasterOp op) = 0;
    // The ellipse filling the box from (x1, y1) to (x2, y2), excluded, in one
    // solid colour with no outline.
    virtual void fillEllipse(int x1, int y1, int x2, int y2, Rgb colour) = 0;
};

// The picture controls of one dialog, by control id.
class PictureSet {
public:
    virtual ~PictureSet() = default;
    // An id the dialog does not have gives its main picture.
    virtual Picture& pictureOf(int controlId) = 0;
    // Accessible description of what picture controlId shows now, for a mark
    // a kind draws outside its items (empty: nothing).
    virtual void describe(int /*controlId*/, const std::string& /*text*/) {}
};

// Control ids shared by every drill dialog.
enum ControlIds : int {
    kDoneButton = 1,
    kOptionsButton = 2000,
    kStartButton = 1035,
    kStopButton = 1036,
    kFirstAnswerButton = 1002,  // to 1008
    kCorrectBox = 1037,
    kIncorrectBox = 1038,
    kTimeBox = 1039,
    kRemainingBox = 1040,
    kNoteBox = 1041,
    kStatusLine = 1017,
    kProgressBar = 1054,
    kResultLine = 1048,
};
inline constexpr int kAnswerButtonCount = 7;

// What the run cycle asks of its dialog.
class DrillSurface : public PictureSet {
public:
    virtual ~DrillSurface() = default;
    virtual void enableControl(int id, bool enable) = 0;
    virtual void setFocus(int id) = 0;
    // Read-only boxes and the status line.
    virtual void setText(int id, const std::string& text) = 0;
    // The seven answer buttons together.
    virtual void enableAnswerButtons(bool enable) = 0;
    // Captions and font of the answer buttons from the current settings.
    virtual void setUpAnswerButtons(bool accessKeys) = 0;
    // The Note box: the label of code in black on back (0x800: colour only).
    virtual void showNoteLetter(AnswerCode code, Rgb back) = 0;
    virtual void drawProgressBar(double total, double value, bool clear) = 0;
    // The pictures with the kind's background restored, nothing on them.
    virtual void restorePicture() = 0;
    // Title text and banner follow the test-mode setting.
    virtual void showTestMode(bool on) = 0;
    // The main picture, the one the dialog scaling sizes.
    virtual Picture& picture() = 0;
    Picture& pictureOf(int) override { return picture(); }
    // Accessible description of what the picture shows now.
    virtual void describePicture(const std::string& text) = 0;
    // Checks or unchecks a radio button.
    virtual void checkControl(int /*id*/, bool /*checked*/) {}
    // Ends the modal dialog (Done).
    virtual void endDialog() = 0;
};

}  // namespace tonalis
