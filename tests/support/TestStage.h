#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/scene/Stage.h"

namespace keepsake {

/// A folder of its own under the system's temporary one, removed with all in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const Path& Get() const { return _path; }
    Path operator/(const Path& name) const { return _path / name; }

private:
    Path _path;
};

/// Takes the log's output for as long as it lives.
class LogCapture : public Object {
public:
    struct Line {
        LogType type;
        std::string text;
    };

    LogCapture();
    ~LogCapture() override;

    const std::vector<Line>& Lines() const { return _lines; }
    /// The texts of the errors, assertions and exceptions since last asked.
    std::vector<std::string> TakeProblems();

private:
    Log::Receiver _previous;
    std::vector<Line> _lines;
};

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
