#pragma once

// A drill's pitch player: the whole file is read into memory when it is
// opened, and each play hands the excerpt asked for to the mixer.

#include <memory>
#include <string>
#include <vector>

#include "drill/Sound.h"
#include "sound/WaveFile.h"

namespace tonalis {

class Messages;
class SdlAudio;

class SdlWavePlayer final : public WavePlayer {
public:
    // A bare name not in the working directory is looked for in dataDirs.
    SdlWavePlayer(std::shared_ptr<SdlAudio> audio, Messages& prompts, std::vector<std::string> dataDirs);
    ~SdlWavePlayer() override;

    // A file that cannot be had is reported in a message box, every time.
    bool open(const std::string& fileName) override;
    // Plays what the file has of the range; without a sound device, nothing.
    void play(int fromMs, int toMs) override;
    void stop() override;
    void close() override;
    bool isOpen() const override { return open_; }

private:
    void report(const std::string& text);

    std::shared_ptr<SdlAudio> audio_;
    Messages& prompts_;
    std::vector<std::string> dataDirs_;
    WaveData wave_;
    bool open_ = false;
    int channel_ = -1;
};

}  // namespace tonalis
