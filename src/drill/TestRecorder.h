#pragma once

#include "drill/DrillTypes.h"

namespace tonalis {

// Where a finished test-mode run is handed for the top ten and the score file.
class TestRecorder {
public:
    virtual ~TestRecorder() = default;
    virtual void recordTestResult(DrillKind kind, int correct, int elapsedSeconds) = 0;
};

// Until the score records exist, a finished test is not kept anywhere.
class NullTestRecorder final : public TestRecorder {
public:
    void recordTestResult(DrillKind, int, int) override {}
};

}  // namespace tonalis
