#pragma once

#include "engine/core/LogCapture.h"
#include "engine/core/TempFolder.h"
#include "engine/scene/Stage.h"

namespace keepsake {

/// A stage for one test: virtual time from 2025-03-10 12:00 UTC, seed 1, a fresh home folder, the baked package, and a
/// captured log. A problem that the test has not taken from the log fails it.
class TestStage {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Give a home folder to start twice from the same one.
    explicit TestStage(const Path& home = {});
    ~TestStage();

    Node& Root() const { return stage.Root(); }
    void Step(int frames = 1);
    void Wait(double seconds);

    TempFolder scratch;
    LogCapture log;
    Stage stage;
};

}  // namespace keepsake
