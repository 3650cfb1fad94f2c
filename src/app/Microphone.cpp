/*
 * Runs the microphone for two users, the open drill and the level meter, with the meter coming
 * first while it is on. Samples go from the capture thread into a listener, whose notices are
 * queued to the interface thread, where heard notes pass the gate and become answers. A timer
 * polls the device's status meanwhile. Every open starts by closing, so one listener exists at a
 * time.
 */
#include "app/Microphone.h"

#include "drill/DrillEngine.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {
// SDL tells of a lost device only on its event queue, which a Qt program
// does not read; its status is polled instead.
constexpr int kPollMs = 250;
}  // namespace

Microphone::Microphone(const Settings& settings, const Clock& clock, ListenGate& gate, SoundBackend* sound)
    : settings_(settings), clock_(clock), gate_(gate), sound_(sound) {
    poll_.setInterval(kPollMs);
    QObject::connect(&poll_, &QTimer::timeout, &context_, [this] { poll(); });
}

Microphone::~Microphone() { close(); }

void Microphone::setCapture(CaptureFactory factory) {
    close();
    capture_.reset();
    factory_ = std::move(factory);
}

// The capture is made on first need and kept; if the factory gives none, the next call tries
// again.
std::vector<std::string> Microphone::devices() {
    if (!factory_) return {};
    if (!capture_) capture_ = factory_();
    return capture_ ? capture_->deviceNames() : std::vector<std::string>{};
}

void Microphone::open(const std::string& device, int sensitivity) {
    close();
    if (!capture_ && factory_) capture_ = factory_();
    if (!capture_) {
        problem_ = TrLatin1("Messages", kNoMicrophoneText);
        return;
    }
    listener_ = std::make_unique<Listener>(clock_, sensitivity);
    listener_->setNotify([this] {
        // Queued, so the notes are answered on the thread of context_ and not on the one that
        // heard them.
        QMetaObject::invokeMethod(
            &context_, [this] { deliver(); }, Qt::QueuedConnection);
    });
    handleOwnSound();
    // The capture holds a bare pointer, which is why close() stops the capture before it frees the
    // listener.
    Listener* listener = listener_.get();
    if (!capture_->open(device, [listener](std::span<const std::int16_t> s) { listener->hear(s); })) {
        problem_ = refusal();
        listener_.reset();
        return;
    }
    // A device that is slow to open is waited for by the poll, while the
    // drill goes on without it.
    problem_ = capture_->status() == CaptureDevice::Status::Opening ? TrLatin1("Messages", kMicrophoneNotAnsweringText)
                                                                    : std::string();
    poll_.start();
}

std::string Microphone::refusal() {
    const std::string why = capture_->error();
    if (capture_->deviceNames().empty()) return TrLatin1("Messages", kNoMicrophoneText);
    return TrLatin1("Messages", kMicrophoneRefusedText) +
           (why.empty() ? TrLatin1("Messages", "no reason given.") : why);
}

void Microphone::close() {
    poll_.stop();
    // Waits for the capture thread's last call, so the listener can go.
    if (capture_) capture_->close();
    // tapped_ is set only when sound_ exists, so no null check is needed.
    if (tapped_) sound_->tapPlayed(nullptr);
    tapped_ = false;
    gate_.setEcho(EchoHandling::Gated);
    listener_.reset();
    problem_.clear();
}

// Headphones need no tap on the played sound. Otherwise a tap that works lets the echo be
// cancelled, and without one the gate falls back to Gated.
void Microphone::handleOwnSound() {
    if (settings_.Microphone.Headphones != 0) {
        gate_.setEcho(EchoHandling::Headphones);
        return;
    }
    // Before the capture starts, so that its thread finds the canceller set.
    tapped_ = sound_ && sound_->tapPlayed(&played_);
    if (tapped_) listener_->setPlayed(&played_);
    gate_.setEcho(tapped_ ? EchoHandling::Cancelled : EchoHandling::Gated);
}

bool Microphone::capturing() const {
    return listener_ && capture_ && capture_->status() == CaptureDevice::Status::Capturing;
}

void Microphone::poll() {
    if (!listener_ || !capture_) return;
    switch (capture_->status()) {
        case CaptureDevice::Status::Opening: return;
        // Clears the notice left by a device that was slow to open.
        case CaptureDevice::Status::Capturing: problem_.clear(); return;
        case CaptureDevice::Status::Lost:
            // close() empties problem_, so the reason is set after it.
            close();
            problem_ = TrLatin1("Messages", kMicrophoneLostText);
            return;
        case CaptureDevice::Status::Closed: {
            // The open failed after all.
            const std::string why = refusal();
            close();
            problem_ = why;
            return;
        }
    }
}

// Opens afresh even if already listening, so a changed device or sensitivity takes effect; with no
// drill attached it closes.
void Microphone::listenForDrill() {
    if (engine_ && settings_.Microphone.Listen != 0 && engine_->kind().keyAnswering() != KeyAnswering::None)
        open(settings_.Microphone.Device, settings_.Microphone.Sensitivity);
    else
        close();
}

void Microphone::attach(DrillEngine& engine) {
    engine_ = &engine;
    listenForDrill();
}

void Microphone::detach() {
    engine_ = nullptr;
    close();
}

// While the meter runs the capture is left to it; stopMeter applies the settings afterwards.
void Microphone::follow() {
    if (!metering_) listenForDrill();
}

void Microphone::startMeter(const std::string& device, int sensitivity) {
    metering_ = true;
    open(device, sensitivity);
}

void Microphone::stopMeter() {
    // Without a meter running, a stray call must not interrupt the drill's listening.
    if (!metering_) return;
    metering_ = false;
    close();
    // Back to what the open drill listens for, if any.
    listenForDrill();
}

MicrophoneMeterReading Microphone::meter() {
    MicrophoneMeterReading r;
    r.problem = problem_;
    if (listener_) {
        const MeterReading m = listener_->meter();
        r.levelDb = m.levelDb;
        r.floorDb = m.floorDb;
        r.roomFloorDb = m.roomFloorDb;
        r.pitch = m.pitch;
    }
    return r;
}

void Microphone::measureRoom() {
    if (listener_) listener_->measureRoom();
}

void Microphone::deliver() {
    // A queued notice can arrive after close() has freed the listener.
    if (!listener_) return;
    // Taken before the metering check, so notes heard for the meter are dropped and not answered
    // later.
    const std::vector<HeardEvent> notes = listener_->takeNotes();
    if (metering_) return;
    for (const HeardEvent& n : notes) {
        // The drill may have ended, or been closed, by the answer before.
        if (!engine_ || engine_->state() != DrillState::Running) return;
        // Told anew for each note, since the answer before may have changed the item shown.
        gate_.itemShownAt(engine_->itemShownTick());
        if (gate_.accepts(n.onsetTick, n.heardTick))
            engine_->submit(Answer::Pitch(n.noteNumber, AnswerInput::Microphone));
    }
}

}  // namespace tonalis
