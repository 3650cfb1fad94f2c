#pragma once

// What the Microphone page sees of the capture: the devices to choose from,
// and a meter that captures only between startMeter and stopMeter.

#include <optional>
#include <string>
#include <vector>

namespace tonalis {

struct MicrophoneMeterReading {
    double levelDb = -120;                             // the level now, below full scale
    std::optional<double> pitch;                       // what is heard now, in fractional note numbers
    std::string problem;                               // why nothing is heard; empty while capturing
    double floorDb = -120;                             // the room's noise floor as tracked now
    std::optional<double> roomFloorDb = std::nullopt;  // once, when a room measurement has ended
};

class MicrophoneProbe {
public:
    virtual ~MicrophoneProbe() = default;
    virtual std::vector<std::string> devices() = 0;
    // device: empty for the system's default.
    virtual void startMeter(const std::string& device, int sensitivity) = 0;
    virtual void stopMeter() = 0;
    virtual MicrophoneMeterReading meter() = 0;
    // Listens to the room for three seconds; the meter then tells its floor.
    virtual void measureRoom() {}
};

}  // namespace tonalis
