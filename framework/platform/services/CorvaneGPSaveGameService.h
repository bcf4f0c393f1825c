#pragma once

#include "engine/core/Callback.h"
#include "framework/foundation/CorvaneInstance.h"
#include "framework/platform/records/PlayServiceRecords.h"

namespace keepsake {

/// The phone's saved games, with their replies as records.
class CorvaneGPSaveGameService : public CorvaneInstance<CorvaneGPSaveGameService> {
public:
    void WriteSnapshot(std::string_view saveData, Callback<const CorvaneSnapshotResult&> callback);
    void ResolvedSnapshot(bool isSaveConflict, Callback<const CorvaneSnapshotResult&> callback);

    /// The phone side answers these three in its own time, through the two callbacks below.
    void LoadSnapshot(std::string_view saveName);
    void LoadSnapshotByPlayerId();
    void ShowSavedGamesUI();
    Callback<const CorvaneSnapshotData&> OnGetSnapshotCallBack;
    Callback<const CorvaneSnapshotDataList&> OnGetMultipleSnapshotsCallBack;

    /// The latest answers.
    const std::optional<CorvaneSnapshotData>& Snapshot() const { return _snapshot; }
    const std::optional<CorvaneSnapshotDataList>& Snapshots() const { return _snapshots; }

    /// For the facade.
    void OnGetSnapshot(std::string_view json);
    void OnGetMultipleSnapshots(std::string_view json);

private:
    std::optional<CorvaneSnapshotData> _snapshot;
    std::optional<CorvaneSnapshotDataList> _snapshots;
};

}  // namespace keepsake
