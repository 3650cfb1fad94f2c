#pragma once

// Listening: hands the notes the microphone hears to the open drill, through
// the same answer path as the keys of a MIDI keyboard, and serves the meter
// of the Microphone page. The capture is open only while a drill's dialog is
// open with listening on, or while the page is on show. A device that is
// missing, refused or lost costs nothing but the answers it would give: no
// message box; problem() says why nothing is heard.

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "drill/KeyAnswer.h"
#include "drill/Sound.h"
#include "options/MicrophoneProbe.h"
#include "settings/Translate.h"
#include "sound/Capture.h"
#include "sound/listen/ListenGate.h"
#include "sound/listen/Listener.h"
#include "sound/listen/PlayedSound.h"

namespace tonalis {

class DrillEngine;
struct Settings;

using CaptureFactory = std::function<std::unique_ptr<CaptureDevice>()>;

inline constexpr const char* kNoMicrophoneText =
    TONALIS_TEXT("Messages", "No microphone was found, so nothing is heard.");
inline constexpr const char* kMicrophoneLostText =
    TONALIS_TEXT("Messages", "The microphone stopped (unplugged or failed), so nothing is heard.");
inline constexpr const char* kMicrophoneRefusedText =
    TONALIS_TEXT("Messages", "The microphone could not be opened, so nothing is heard: ");
inline constexpr const char* kMicrophoneNotAnsweringText =
    TONALIS_TEXT("Messages", "The microphone has not answered yet, so nothing is heard.");

class Microphone final : public MicrophoneProbe {
public:
    // clock must be readable from any thread and be the drills' clock.
    // sound: what the program plays through, to hear it back by; may be null.
    Microphone(const Settings& settings, const Clock& clock, ListenGate& gate, SoundBackend* sound = nullptr);
    ~Microphone() override;
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;

    // Where capture devices come from; none (a machine with no capture
    // device) until this is called. Before any drill or page uses it.
    void setCapture(CaptureFactory factory);

    // While a drill's dialog is open: listens when the settings say so.
    void attach(DrillEngine& engine);
    void detach();
    bool attached() const { return engine_ != nullptr; }
    // The options were taken: listen, or stop, as they now say.
    void follow();

    // Whether samples are arriving now.
    bool capturing() const;
    // Why nothing is heard; empty while capturing or not asked to.
    const std::string& problem() const { return problem_; }

    // The Microphone page.
    std::vector<std::string> devices() override;
    void startMeter(const std::string& device, int sensitivity) override;
    void stopMeter() override;
    MicrophoneMeterReading meter() override;
    void measureRoom() override;

    // The notes queued by the capture thread, answered now. The capture's
    // notice calls this through the event loop.
    void deliver();

private:
    void open(const std::string& device, int sensitivity);
    void close();
    void poll();
    // Why an open failed, the capture's reason in it.
    std::string refusal();
    void listenForDrill();
    // How the program's own sound is kept from answering, as the settings
    // and the sound device allow.
    void handleOwnSound();

    const Settings& settings_;
    const Clock& clock_;
    ListenGate& gate_;
    SoundBackend* sound_;
    PlayedSound played_;
    bool tapped_ = false;
    CaptureFactory factory_;
    std::unique_ptr<CaptureDevice> capture_;
    std::unique_ptr<Listener> listener_;
    std::string problem_;
    DrillEngine* engine_ = nullptr;
    bool metering_ = false;
    // The capture thread's notices arrive through it on the interface thread.
    QObject context_;
    QTimer poll_;
};

}  // namespace tonalis
