// The Microphone page.

#include <algorithm>
#include <cmath>

#include "options/OptionsLayouts.h"
#include "options/pages/OptionsPages.h"
#include "options/pages/PageSupport.h"
#include "settings/Messages.h"
#include "settings/Sensitivity.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {

using namespace page;

namespace {
// The meter's floor: quieter than any sensitivity listens for.
constexpr double kMeterFloorDb = -80;
constexpr const char* kMeasuringText = TONALIS_TEXT("Messages", "Measuring the room: keep quiet for three seconds.");
constexpr const char* kCannotMeasureText =
    TONALIS_TEXT("Messages", "The microphone could not be opened, so the room cannot be measured.");
}  // namespace

// The pitch is a MIDI note number with a fraction, 69 being A4. For 69.12 the nearest note is 69,
// 69 % 12 = 9 picks "A", 69 / 12 - 1 = 4 is the octave, and the remainder gives "+12 cents".
std::string HeardNoteText(double pitch) {
    static const char* const kNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const int note = static_cast<int>(std::lround(pitch));
    const int cents = static_cast<int>(std::lround((pitch - note) * 100));
    // In C++ the remainder of a negative number is negative; adding 12 and reducing again keeps
    // the index within 0 to 11.
    std::string text = std::string(kNames[((note % 12) + 12) % 12]) + std::to_string(note / 12 - 1);
    // Only the plus sign is added here, as to_string() supplies the minus. An exact note shows no
    // cents.
    if (cents != 0) text += (cents > 0 ? " +" : " ") + std::to_string(cents) + " cents";
    return text;
}

// Maps -80..0 dB linearly to 0..100 and clamps anything outside: -20 dB is 60 above the floor, and
// 60 * 100 / 80 = 75.
int MeterPercent(double levelDb) {
    const double clamped = std::clamp(levelDb, kMeterFloorDb, 0.0);
    return static_cast<int>(std::lround((clamped - kMeterFloorDb) * 100 / -kMeterFloorDb));
}

std::string FloorText(double floorDb) {
    // Quieter readings are shown as -80, the same floor as the meter's bar.
    const int db = static_cast<int>(std::lround(std::max(floorDb, kMeterFloorDb)));
    return FillArgs(TrLatin1("Messages", "Room noise: %1 dB"), {std::to_string(db)});
}

std::string RoomMeasuredText(double floorDb, int sensitivity) {
    const int db = static_cast<int>(std::lround(floorDb));
    // The whole sentence is chosen before it is translated, so the lowest sensitivity has its own
    // text with the extra advice.
    const char* format =
        sensitivity == kMinSensitivity
            ? TONALIS_TEXT("Messages",
                           "The room's noise is at %1 dB below full scale, so the sensitivity is now %2. "
                           "The room is loud: play or sing close to the microphone.")
            : TONALIS_TEXT("Messages", "The room's noise is at %1 dB below full scale, so the sensitivity is now %2.");
    return FillArgs(TrLatin1("Messages", format), {std::to_string(db), std::to_string(sensitivity)});
}

// items_ is declared before layout_ because the template is built from it. Clamping the
// sensitivity to 1..10 keeps the list row, sensitivity_ - 1, within 0..9.
MicrophonePage::MicrophonePage(const Settings& s, MicrophoneProbe* probe, FilePrompts& prompts)
    : probe_(probe),
      prompts_(prompts),
      items_(WithChosen(probe ? probe->devices() : std::vector<std::string>{}, s.Microphone.Device)),
      layout_(MicrophonePageTemplate(items_)),
      listen_(s.Microphone.Listen),
      sensitivity_(std::clamp(s.Microphone.Sensitivity, 1, 10)),
      exactOctave_(s.Microphone.ExactOctave),
      headphones_(s.Microphone.Headphones),
      device_(s.Microphone.Device) {}

// Ends a capture still running when the page is destroyed, so the probe must outlive the page.
MicrophonePage::~MicrophonePage() { stopMeter(); }

void MicrophonePage::open(PageControls& c) {
    using namespace microphone_page;
    PutCheck(c, kListen, listen_);
    PutCheck(c, kExactOctave, exactOctave_);
    PutCheck(c, kHeadphones, headphones_);
    const auto it = std::find(items_.begin(), items_.end(), device_);
    // Row 0 is the default device, stored as an empty name, so items_ begins at row 1: the second
    // item is row 3 - 1 = 2.
    c.select(kDevice, device_.empty() || it == items_.end() ? 0 : static_cast<int>(it - items_.begin()) + 1);
    c.select(kSensitivity, sensitivity_ - 1);
}

void MicrophonePage::activate(PageControls& c) {
    startMeter();
    // Fills in the readings now instead of waiting for the next tick.
    tick(c);
}

void MicrophonePage::tick(PageControls& c) {
    using namespace microphone_page;
    // metering_ is set only when there is a probe, so this also guards the null pointer.
    if (!metering_) return;
    const MicrophoneMeterReading r = probe_->meter();
    c.setLevel(kMeter, r.problem.empty() ? MeterPercent(r.levelDb) : 0);
    // A problem ends the measuring before the texts are chosen, so the request for quiet does not
    // stay on show.
    if (measuring_ && !r.problem.empty()) measuring_ = false;
    c.setText(kHeard, measuring_                     ? kMeasuringText
                      : r.problem.empty() && r.pitch ? "Heard: " + HeardNoteText(*r.pitch)
                                                     : "");
    c.setText(kFloor, r.problem.empty() ? FloorText(r.floorDb) : "");
    c.setText(kProblem, r.problem);
    // Comes last, since measured() puts up a message and the controls should be current by then.
    if (measuring_ && r.roomFloorDb) measured(c, *r.roomFloorDb);
}

void MicrophonePage::measured(PageControls& c, double floorDb) {
    using namespace microphone_page;
    // Cleared before the message, so a tick that arrives while it is up cannot report the result
    // again.
    measuring_ = false;
    sensitivity_ = SensitivityForFloor(floorDb);
    c.select(kSensitivity, sensitivity_ - 1);
    // Starts the meter again to hand the probe the new sensitivity.
    startMeter();
    prompts_.message(RoomMeasuredText(floorDb, sensitivity_), MessageIcon::Information, MessageButtons::Ok);
}

void MicrophonePage::closed() { stopMeter(); }

void MicrophonePage::handle(PageControls& c, int id, ControlEvent event) {
    using namespace microphone_page;
    if ((id == kDevice || id == kSensitivity) && event == ControlEvent::Selected) {
        fromControls(c);
        // The meter follows the choice at once, to set it up by.
        startMeter();
        tick(c);
    } else if (id == kMeasure && event == ControlEvent::Clicked && metering_) {
        // A meter that hears nothing would end the measuring unseen.
        if (!probe_->meter().problem.empty()) {
            prompts_.message(kCannotMeasureText, MessageIcon::Warning, MessageButtons::Ok);
            return;
        }
        // Only starts the measuring; the result arrives later as roomFloorDb, which tick() picks
        // up.
        probe_->measureRoom();
        measuring_ = true;
        c.setText(kHeard, kMeasuringText);
    }
}

void MicrophonePage::fromControls(const PageControls& c) {
    using namespace microphone_page;
    GetCheck(c, kListen, listen_);
    GetCheck(c, kExactOctave, exactOctave_);
    GetCheck(c, kHeadphones, headphones_);
    const int sel = c.selection(kDevice);
    // The reverse of open(): row 0 clears the name and row n is item n - 1. A selection outside
    // the list leaves the device as it was.
    if (sel == 0)
        device_.clear();
    else if (sel > 0 && static_cast<std::size_t>(sel) <= items_.size())
        device_ = items_[static_cast<std::size_t>(sel - 1)];
    const int level = c.selection(kSensitivity);
    if (level >= 0 && level < 10) sensitivity_ = level + 1;
}

bool MicrophonePage::leave(PageControls& c) {
    fromControls(c);
    // The controls are read first, then the capture ends, as it runs only while the page is shown.
    stopMeter();
    return true;
}

void MicrophonePage::apply(Settings& s) const {
    s.Microphone.Listen = listen_;
    s.Microphone.Sensitivity = sensitivity_;
    s.Microphone.ExactOctave = exactOctave_;
    s.Microphone.Device = device_;
    s.Microphone.Headphones = headphones_;
}

// Also called while the meter runs, to pass on a changed device or sensitivity. Without a probe
// metering_ stays false, which turns tick(), stopMeter() and the measure button into no-ops.
void MicrophonePage::startMeter() {
    if (!probe_) return;
    probe_->startMeter(device_, sensitivity_);
    metering_ = true;
}

void MicrophonePage::stopMeter() {
    // Makes repeated calls harmless: leave(), closed() and the destructor may all come here.
    if (!metering_) return;
    metering_ = false;
    measuring_ = false;
    probe_->stopMeter();
}

}  // namespace tonalis
