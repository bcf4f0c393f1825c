#pragma once

#include <deque>
#include <string>
#include <vector>

#include "tools/harness/IAPTestData.h"

namespace keepsake {

/// The purchase harness's numbered account of its steps, and the words that it uses for orders.
class IAPTestLog {
public:
    /// Also goes to the game's log, when that shows all lines.
    void Write(std::string_view label, std::string_view content);
    /// The number of the last entry.
    int Step() const { return _testStepIndex; }
    /// Every entry, the newest first, with a blank line between them.
    std::string LastTestLog() const;
    /// Those written after that step, the oldest first.
    std::vector<std::string> EntriesAfter(int step) const;

    /// Of a step within an action.
    static std::string SubLabel(std::string_view action, std::string_view step);
    static std::string Name(IAPType type);
    static std::string Name(CorvanePayType type);
    static std::string Name(CallBackStatus status);
    static std::string Name(IAPTestPaySceneType scene);
    static std::string OrderSummary(const IAPTestOrderData& order);
    static std::string RecordSummary(const CorvanePayData& data, std::string_view traceId, IAPType type,
                                     bool isRestore);

private:
    int _testStepIndex = 0;
    /// The newest first.
    std::deque<std::string> _lastTestLog;
};

}  // namespace keepsake
