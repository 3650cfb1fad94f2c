#pragma once

// The ports a drill dialog needs in a measurement: virtual time, no sound
// device and no score keeping. Silent sound rather than a recording one: a
// log growing with every answer would be timed along with the answer.

#include "../tests/support/Fakes.h"
#include "drill/DrillEngine.h"
#include "drill/Sound.h"
#include "drill/TestRecorder.h"
#include "settings/Settings.h"

namespace tonalis {

struct BenchPorts {
    BenchPorts() {
        s.DrillItems = "999";  // a run long enough never to end mid-measurement
        ApplyStartupSettings(s);
    }
    Settings s;
    DrillShared shared;
    testing::FakeTime time;
    SilentSoundBackend backend;
    SoundOps sound{backend, s};
    testing::ScriptedPrompts prompts;
    NullTestRecorder recorder;
    testing::CountingOptions options;
    DrillContext ctx{s, shared, time, sound, prompts, recorder, options};
};

}  // namespace tonalis
