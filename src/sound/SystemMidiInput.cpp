/*
 * Brings messages from the sequencer or a raw path to one listener. A raw reader's thread pushes
 * into queue_ and posts a wake-up to context_, while the sequencer's descriptors wake pump()
 * through socket notifiers; both ways end in deliver(). A sequencer that is wanted but cannot be
 * opened is tried again by the timer.
 */
#include "sound/SystemMidiInput.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include "sound/alsa/AlsaSeqIn.h"
#include "sound/raw/RawMidiReader.h"

namespace tonalis {

SystemMidiInput::SystemMidiInput(MidiInputConfig config, std::unique_ptr<SeqDriver> driver)
    : config_(std::move(config)),
      seq_(std::move(driver), config_.clientName, config_.feedbackPorts),
      context_(std::make_unique<QObject>()) {
    retry_ = new QTimer(context_.get());
    retry_->setInterval(kSequencerRetryMs);
    QObject::connect(retry_, &QTimer::timeout, context_.get(), [this] { openSequencer(); });
}

SystemMidiInput::~SystemMidiInput() {
    // The reader's thread first, so nothing is queued after the context.
    raw_.reset();
    // Takes the timer and notifiers with it while seq_, destroyed after this body, still holds the
    // driver they watch.
    context_.reset();
}

void SystemMidiInput::setListener(Listener listener) { listener_ = std::move(listener); }

// Checked at delivery, so messages queued before the input was switched off are dropped.
void SystemMidiInput::deliver(const MidiMessage& m) {
    if (enabled_ && listener_) listener_(m);
}

void SystemMidiInput::drainQueue() {
    for (const MidiMessage& m : queue_.take()) deliver(m);
}

void SystemMidiInput::choose(const MidiInputChoice& asked) {
    // With onlySource "24:0" the result is {true, "24:0"}, even when the options ask for no input.
    const MidiInputChoice choice = config_.onlySource.empty() ? asked : MidiInputChoice{true, config_.onlySource};
    enabled_ = choice.enabled;
    const bool file = enabled_ && IsRawMidiPath(choice.source);
    wantsSequencer_ = enabled_ && !file;

    // A reader already on the same path is left running; for another path the old one goes before
    // the new one is made.
    if (!file) {
        raw_.reset();
    } else if (!raw_ || raw_->path() != choice.source) {
        raw_.reset();
        QObject* context = context_.get();
        raw_ = std::make_unique<RawMidiReader>(choice.source, [this, context](std::vector<MidiMessage> messages) {
            // One wake-up waits at a time, however fast the source sends.
            if (queue_.push(std::move(messages)))
                QMetaObject::invokeMethod(
                    context, [this] { drainQueue(); }, Qt::QueuedConnection);
        });
    }

    // Set before opening, because ensureOpen connects whatever source is chosen at that moment.
    // Without a wanted source, nullopt drops the connections but leaves the client open.
    seq_.choose(wantsSequencer_ ? std::optional<std::string>(choice.source) : std::nullopt);
    if (wantsSequencer_)
        openSequencer();
    else
        retry_->stop();
}

void SystemMidiInput::openSequencer() {
    const bool wasOpen = seq_.isOpen();
    if (!seq_.ensureOpen()) {
        // No sequencer now; one may come (a driver loaded later).
        if (wantsSequencer_ && !retry_->isActive()) retry_->start();
        return;
    }
    retry_->stop();
    // Only a fresh opening needs new notifiers; an open sequencer keeps those it has.
    if (!wasOpen) watchSequencer();
}

void SystemMidiInput::watchSequencer() {
    for (QSocketNotifier* n : notifiers_) delete n;
    notifiers_.clear();
    for (const int fd : seq_.pollDescriptors()) {
        auto* n = new QSocketNotifier(fd, QSocketNotifier::Read, context_.get());
        QObject::connect(n, &QSocketNotifier::activated, context_.get(),
                         [this] { seq_.pump([this](const MidiMessage& m) { deliver(m); }); });
        notifiers_.push_back(n);
    }
}

std::vector<std::string> SystemMidiInput::sources() {
    // The list is wanted even while the input is off or reads a file.
    if (!seq_.isOpen() && seq_.ensureOpen()) watchSequencer();
    return seq_.deviceNames();
}

std::unique_ptr<MidiInput> CreateSystemMidiInput(const SoundConfig& config) {
    MidiInputConfig c;
    c.onlySource = config.midiIn;
    // Keeps the program's own notes from coming back as input when every device is read.
    if (!config.midiPort.empty()) c.feedbackPorts.push_back(config.midiPort);
    return std::make_unique<SystemMidiInput>(std::move(c), std::make_unique<AlsaSeqIn>());
}

}  // namespace tonalis
