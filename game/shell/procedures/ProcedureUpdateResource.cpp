/*
 * Compares the resources on the device with the version list and downloads the group "Base" if
 * anything is out of date. The work runs through callbacks: the check leads to OnCheckComplete,
 * which either finishes at once or starts the download, and the download ends in OnGroupComplete.
 * Both set the one flag that OnUpdate waits for before it changes to ProcedurePreload. Beside
 * this, the file events keep a record of the bytes received under each file's name.
 */
#include "game/shell/procedures/ProcedureUpdateResource.h"

#include "engine/core/Log.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/shell/GameEntry.h"
#include "game/shell/loading/LoadingView.h"
#include "game/shell/procedures/ProcedurePreload.h"
#include "runtime/events/EventComponent.h"
#include "runtime/resources/ResourceComponent.h"

namespace keepsake {

namespace {

constexpr char BaseGroup[] = "Base";

void WarnInvalid(const std::string& name) {
    Log::Warning(Format("Update resource '{0}' is invalid.", name));
}

}  // namespace

KEEPSAKE_SCRIPT(ProcedureUpdateResource);

void ProcedureUpdateResource::OnEnter() {
    EventComponent& events = *GameEntry::Event;
    // The event to listen for follows from each handler's parameter type. All four are in place
    // before the check, which is what leads to the download.
    events.Subscribe(this, &ProcedureUpdateResource::OnFileStart);
    events.Subscribe(this, &ProcedureUpdateResource::OnFileChanged);
    events.Subscribe(this, &ProcedureUpdateResource::OnFileSuccess);
    events.Subscribe(this, &ProcedureUpdateResource::OnFileFailure);
    Announce(UpdateResourceEventType::UpdateResource);
    GameEntry::Resource->CheckResources({this, &ProcedureUpdateResource::OnCheckComplete});
}

void ProcedureUpdateResource::OnUpdate() {
    if (_updateAllComplete) ChangeState<ProcedurePreload>();
}

void ProcedureUpdateResource::OnCheckComplete(const CheckResourcesResult& result) {
    CorvaneDebug::LogD(
        "Check resources complete, '{0}' resources need to update, zip length is '{1}', unzip length is '{2}'.",
        result.updateCount, result.updateTotalCompressedLength, result.updateTotalLength);
    // With an update count of 0 the flag is set here, no download starts, and the next update
    // moves on.
    _updateAllComplete = result.updateCount <= 0;
    if (_updateAllComplete) return;
    CorvaneDebug::Log("Start update resource group 'Base' ...");
    GameEntry::Resource->UpdateResources(BaseGroup, {this, &ProcedureUpdateResource::OnGroupComplete});
}

// On errors the flag stays false, so the game remains at the notice instead of loading an
// incomplete group.
void ProcedureUpdateResource::OnGroupComplete(const std::string& /*group*/, bool succeeded) {
    _updateAllComplete = succeeded;
    if (succeeded) return CorvaneDebug::Log("Update resource group 'Base' complete with no errors.");
    Log::Error("Update resource group 'Base' complete with errors.");
    LoadingView::ShowNotice(StartupNotice::UpdateFailed);
}

void ProcedureUpdateResource::OnFileStart(const ResourceUpdateStartEventArgs& event) {
    // The second member of the result is true only for a new name. A name already present is set
    // back to 0 and warned about.
    const bool isNew = _updateLengthData.insert_or_assign(event.name, 0).second;
    if (!isNew) WarnInvalid(event.name);
}

void ProcedureUpdateResource::OnFileChanged(const ResourceUpdateChangedEventArgs& event) {
    NoteLength(event.name, event.currentLength);
}

void ProcedureUpdateResource::OnFileSuccess(const ResourceUpdateSuccessEventArgs& event) {
    CorvaneDebug::LogD("Update resource '{0}' success.", event.name);
    // The closing figure is the compressed length, the size of the file as it is downloaded.
    NoteLength(event.name, event.compressedLength);
}

void ProcedureUpdateResource::OnFileFailure(const ResourceUpdateFailureEventArgs& event) {
    const std::string line =
        Format("Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.", event.name,
               event.downloadUri, event.errorMessage, event.retryCount);
    // With a total of 3, failures with a retry count of 0 to 2 are logged as information and drop
    // the file's record, so a new start event for it counts as new. A count of 3 is final and
    // logged as an error.
    if (event.retryCount >= event.totalRetryCount) return Log::Error(line);
    Log::Info(line);
    if (_updateLengthData.erase(event.name) == 0) WarnInvalid(event.name);
}

void ProcedureUpdateResource::NoteLength(const std::string& name, int length) {
    // Checked first, because indexing the map with an unknown name would quietly add it.
    if (!_updateLengthData.contains(name)) return WarnInvalid(name);
    _updateLengthData[name] = length;
}

}  // namespace keepsake
