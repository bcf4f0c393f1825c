#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Object.h"

namespace keepsake {

/// The local record of the analytics that were sent: "AnalyticsLogs/analytics.txt" in the home folder. Lines are
/// written in batches and at quit. It never reports a failure: lines that cannot be written wait for the next try.
class AnalyticsLogRecorder final : public Object {
public:
    static constexpr size_t FlushCount = 30;

    static AnalyticsLogRecorder& Current();
    AnalyticsLogRecorder();

    void Record(std::string_view eventId, std::string_view json);
    void Flush();

private:
    /// Empty when the folder cannot be made; lines are dropped then.
    Path _logPath;
    std::vector<std::string> _pendingLines;
};

}  // namespace keepsake
