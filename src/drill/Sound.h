#pragma once

// Sound behind one small interface: three-byte MIDI messages, the two bonk
// clips, fanfare files, and wave players that play a millisecond range.
// SoundOps builds the program's MIDI vocabulary on top of it.

#include <cstdint>
#include <memory>
#include <string>

namespace tonalis {

struct Settings;
class PlayedSound;

enum class Bonk { Low, High };

class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    // Closes a file already open first. False when the file cannot be opened.
    virtual bool open(const std::string& fileName) = 0;
    // Starts playing fromMs..toMs and returns at once; nothing when closed.
    virtual void play(int fromMs, int toMs) = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Opens the MIDI output. False, and the output stays closed, when it is
    // open already or none is available.
    virtual bool openMidiOut() = 0;
    // Closes the MIDI output if it is open.
    virtual void closeMidiOut() = 0;
    // Readies the two bonk clips for the whole run.
    virtual void loadBonkClips() = 0;
    // Skipped silently while no MIDI output is open.
    virtual void sendMidiShort(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) = 0;
    // Plays a bonk clip to its end before returning.
    virtual void playBonkClip(Bonk which) = 0;
    // Starts a wave file and returns at once; skipped while the device is busy.
    virtual void playFanfare(const std::string& fileName) = 0;
    virtual std::unique_ptr<WavePlayer> newWavePlayer() = 0;
    // Hands every sample the program plays, as it is played, to played, or
    // stops with null. False when not all of its sound passes here, as with
    // an external MIDI synthesiser, or there is no device.
    virtual bool tapPlayed(PlayedSound*) { return false; }
};

// The program's sound operations; the only MIDI messages it ever sends.
class SoundOps {
public:
    SoundOps(SoundBackend& backend, const Settings& settings) : backend_(backend), settings_(settings) {}

    // All notes off on channel 1, then program change to P.
    void resetMidiChannel(int program);
    void programChange(int program);
    void playPitchMidi(int noteNumber);
    // By SoundType: the clip from memory, or a note-on on channel 10.
    void playBonk(Bonk which);
    void silenceBonks();
    // The fanfare of the result band of correct out of items (items >= 1).
    void playFanfare(int correct, int items);
    // Start-up: program change on channel 10 to program 0.
    void startupProgramChange();
    // Result ignored by every caller, as a missing device is not an error.
    bool openMidiOut() { return backend_.openMidiOut(); }
    // Resets channel 1 to the guitar, then the piano, then closes the output;
    // a second call finds it closed and sends nothing.
    void closeMidiOut();

    SoundBackend& backend() { return backend_; }

private:
    SoundBackend& backend_;
    const Settings& settings_;
};

// No device at all: every call is skipped.
class SilentSoundBackend final : public SoundBackend {
public:
    bool openMidiOut() override { return false; }
    void closeMidiOut() override {}
    void loadBonkClips() override {}
    void sendMidiShort(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void playBonkClip(Bonk) override {}
    void playFanfare(const std::string&) override {}
    std::unique_ptr<WavePlayer> newWavePlayer() override;
};

}  // namespace tonalis
