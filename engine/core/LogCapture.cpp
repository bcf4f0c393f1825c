/*
 * Installs a recording receiver as the log's output and puts the previous one back on destruction,
 * so nested captures must end in reverse order.
 */
#include "engine/core/LogCapture.h"

namespace keepsake {

LogCapture::LogCapture() {
    _previous = Log::SetOutput({this, [this](LogType type, std::string_view text) {
                                    _lines.push_back({type, std::string(text)});
                                }});
}

LogCapture::~LogCapture() {
    Log::SetOutput(_previous);
}

std::vector<std::string> LogCapture::TakeProblems() {
    std::vector<std::string> problems;
    std::erase_if(_lines, [&](const Line& line) {
        // Tested by exclusion, so a type added to LogType later counts as a problem.
        const bool problem = line.type != LogType::Log && line.type != LogType::Warning;
        if (problem) problems.push_back(line.text);
        return problem;
    });
    return problems;
}

}  // namespace keepsake
