#pragma once

#include <optional>

#include "tools/harness/IAPTestData.h"

namespace keepsake {

class IAPTestLog;

/// What the purchase harness keeps in the settings for the next run: the answers that are still to be given, a snapshot
/// of each order that a recheck can replay, and the products to recheck at the next start. Every change is saved.
class IAPTestMemory {
public:
    /// Unreadable text is logged and emptied. The single values that older versions kept become lists.
    void Load(IAPTestLog& log);

    const std::vector<IAPTestDelayOrderData>& DelayedOrders() const { return _delayOrderQueue; }
    void Enqueue(IAPTestDelayOrderData answer);
    /// The first in the queue whose time has come.
    std::optional<IAPTestDelayOrderData> TakeDue(DateTime utcNow);
    void RemoveDelayedOrders(int shopId);

    const std::vector<IAPTestOrderData>& Snapshots() const { return _snapshots; }
    void SaveSnapshot(IAPTestOrderData order);
    void RemoveSnapshot(int shopId);
    void ClearSnapshots();

    const std::vector<int>& RestartFlags() const { return _restartFlags; }
    void FlagForRestart(int shopId);
    void RemoveRestartFlag(int shopId);
    void ClearRestartFlags();

private:
    void ConvertOlderSnapshot(IAPTestLog& log);
    void ConvertOlderRestartFlag();

    std::vector<IAPTestDelayOrderData> _delayOrderQueue;
    std::vector<IAPTestOrderData> _snapshots;
    std::vector<int> _restartFlags;
};

}  // namespace keepsake
