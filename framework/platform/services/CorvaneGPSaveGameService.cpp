/*
 * Sends saved-game requests to the platform facade. Writing and resolving are answered through the
 * callback handed in, while the three calls without one are answered later through OnGetSnapshot
 * or OnGetMultipleSnapshots. Those two parse the text, keep the record and then run the matching
 * callback.
 */
#include "framework/platform/services/CorvaneGPSaveGameService.h"

#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/services/ParsedReply.h"

namespace keepsake {

void CorvaneGPSaveGameService::WriteSnapshot(std::string_view saveData,
                                             Callback<const CorvaneSnapshotResult&> callback) {
    CorvaneGameEntryBase::Platform->WriteSnapshot(saveData, ParsedReply(std::move(callback)));
}

void CorvaneGPSaveGameService::ResolvedSnapshot(bool isSaveConflict, Callback<const CorvaneSnapshotResult&> callback) {
    CorvaneGameEntryBase::Platform->ResolvedSnapshot(isSaveConflict, ParsedReply(std::move(callback)));
}

void CorvaneGPSaveGameService::LoadSnapshot(std::string_view saveName) {
    CorvaneGameEntryBase::Platform->LoadSnapshot(saveName);
}

void CorvaneGPSaveGameService::LoadSnapshotByPlayerId() {
    CorvaneGameEntryBase::Platform->LoadSnapshotByPlayerId();
}

void CorvaneGPSaveGameService::ShowSavedGamesUI() {
    CorvaneGameEntryBase::Platform->ShowSavedGamesUI();
}

void CorvaneGPSaveGameService::OnGetSnapshot(std::string_view json) {
    // Parsed before it is assigned, so a text that throws leaves the previous answer in place. The
    // callback already finds the new one in Snapshot().
    _snapshot = ParseReply<CorvaneSnapshotData>(json);
    OnGetSnapshotCallBack(*_snapshot);
}

void CorvaneGPSaveGameService::OnGetMultipleSnapshots(std::string_view json) {
    _snapshots = ParseReply<CorvaneSnapshotDataList>(json);
    OnGetMultipleSnapshotsCallBack(*_snapshots);
}

}  // namespace keepsake
