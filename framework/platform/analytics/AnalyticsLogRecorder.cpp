/*
 * Gathers one text line per analytics event in memory and appends the batch to a file when enough
 * have gathered or the stage quits.
 */
#include "framework/platform/analytics/AnalyticsLogRecorder.h"

#include "engine/core/Clock.h"
#include "engine/core/Folders.h"
#include "engine/core/Format.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"

namespace keepsake {

namespace {

PerRun<AnalyticsLogRecorder> recorder;

}  // namespace

AnalyticsLogRecorder& AnalyticsLogRecorder::Current() {
    return *recorder;
}

AnalyticsLogRecorder::AnalyticsLogRecorder() {
    const Path folder = Folders::Current().home / "AnalyticsLogs";
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (!failure) _logPath = folder / "analytics.txt";
    Stage::Current().Quitting.Add(this, &AnalyticsLogRecorder::Flush);
}

void AnalyticsLogRecorder::Record(std::string_view eventId, std::string_view json) {
    _pendingLines.push_back(Format("{0:O}Z CorvaneAnalyticsData->{1}={2}", Clock::UtcNow(), eventId, json));
    // After a failed write the count stays at 30 or more, so the 31st line tries again at once.
    if (_pendingLines.size() >= FlushCount) Flush();
}

void AnalyticsLogRecorder::Flush() {
    if (_pendingLines.empty()) return;
    try {
        // The closing line break makes the next batch start on a line of its own.
        if (!_logPath.empty()) AppendToFile(_logPath, Join(_pendingLines, "\n") + '\n');
        // Reached only when the append did not throw.
        _pendingLines.clear();
    } catch (const std::system_error&) {
        // The lines stay, and the next record tries again.
    }
}

}  // namespace keepsake
