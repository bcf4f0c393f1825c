#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace keepsake {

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
    std::vector<Line> TakeLines() { return std::exchange(_lines, {}); }
    /// The texts of the errors, assertions and exceptions since last asked.
    std::vector<std::string> TakeProblems();

private:
    Log::Receiver _previous;
    std::vector<Line> _lines;
};

}  // namespace keepsake
