#pragma once

// The program's MIDI input: the sequencer's ports, or a raw device file or
// named pipe, chosen by the options or for one run by the command line.
// Everything it delivers arrives through the Qt event loop of the thread
// that made it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sound/MidiIn.h"
#include "sound/MidiQueue.h"
#include "sound/SeqInput.h"
#include "sound/SoundConfig.h"

class QObject;
class QTimer;
class QSocketNotifier;

namespace tonalis {

class RawMidiReader;

struct MidiInputConfig {
    // The sequencer client's name, and the name of every client of the
    // program's that is left out of the devices.
    std::string clientName = "Tonalis Music Drills";
    // "--midi-in SOURCE": read from it alone for this run, whatever the
    // options say.
    std::string onlySource;
    // Ports the program's MIDI output is sent to.
    std::vector<std::string> feedbackPorts;
};

class SystemMidiInput final : public MidiInput {
public:
    SystemMidiInput(MidiInputConfig config, std::unique_ptr<SeqDriver> driver);
    ~SystemMidiInput() override;

    void setListener(Listener listener) override;
    void choose(const MidiInputChoice& choice) override;
    std::vector<std::string> sources() override;

    const SeqInput& sequencer() const { return seq_; }
    // The raw reader in use, or nullptr.
    const RawMidiReader* rawReader() const { return raw_.get(); }

    // How often a sequencer that is not there is looked for again.
    static constexpr int kSequencerRetryMs = 3000;

private:
    void deliver(const MidiMessage& m);
    void drainQueue();
    void openSequencer();
    void watchSequencer();

    MidiInputConfig config_;
    SeqInput seq_;
    Listener listener_;
    bool enabled_ = false;
    bool wantsSequencer_ = false;
    // The raw reader's messages, waiting for the interface thread.
    MidiQueue queue_;
    // Owns the notifiers and the timer, and is where the queue's wake-up is
    // posted: a wake-up still pending when it goes is dropped with it.
    std::unique_ptr<QObject> context_;
    QTimer* retry_ = nullptr;
    std::vector<QSocketNotifier*> notifiers_;
    std::unique_ptr<RawMidiReader> raw_;
};

// The input of the running program, on the ALSA sequencer.
std::unique_ptr<MidiInput> CreateSystemMidiInput(const SoundConfig& config);

}  // namespace tonalis
