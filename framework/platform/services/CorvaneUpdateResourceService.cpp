/*
 * Downloads queued resource groups one after another and tells their callbacks how it goes.
 * UpdateResources queues a group, ResDownload starts one when none is running, and the events that
 * follow are matched to a group and reported. The completion then takes the group off the queue,
 * clears _runningGroup and starts the next. An empty _queue ends the listening, and a filled
 * _runningGroup holds back a second download, so the order in which the two change matters.
 */
#include "framework/platform/services/CorvaneUpdateResourceService.h"

#include "engine/scene/Stage.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "runtime/events/EventComponent.h"
#include "runtime/resources/ResourceComponent.h"

namespace keepsake {

void CorvaneUpdateResourceService::InitData() {}

void CorvaneUpdateResourceService::DoDestroy() {
    _queue.clear();
    _updateData.clear();
    _runningGroup.clear();
    _curLength = _totalLength = 0;
}

void CorvaneUpdateResourceService::Listen(bool listen) {
    const auto& events = CorvaneGameEntryBase::Event;
    // The start handler stands for all four, since they are subscribed and unsubscribed together.
    // This makes a repeated call with the same value do nothing.
    if (!events || listen == events->Check(this, &CorvaneUpdateResourceService::OnResourceUpdateStart)) return;
    if (listen) {
        events->Subscribe(this, &CorvaneUpdateResourceService::OnResourceUpdateStart);
        events->Subscribe(this, &CorvaneUpdateResourceService::OnResourceUpdateChanged);
        events->Subscribe(this, &CorvaneUpdateResourceService::OnResourceUpdateSuccess);
        events->Subscribe(this, &CorvaneUpdateResourceService::OnResourceUpdateFailure);
    } else {
        events->Unsubscribe(this, &CorvaneUpdateResourceService::OnResourceUpdateStart);
        events->Unsubscribe(this, &CorvaneUpdateResourceService::OnResourceUpdateChanged);
        events->Unsubscribe(this, &CorvaneUpdateResourceService::OnResourceUpdateSuccess);
        events->Unsubscribe(this, &CorvaneUpdateResourceService::OnResourceUpdateFailure);
    }
}

void CorvaneUpdateResourceService::UpdateResources(const std::string& groupName, Progress callBack, int priority,
                                                   Progress callBack2) {
    // An empty queue means that a new run begins, so listening starts again and nothing is left
    // over from the run before.
    if (_queue.empty()) {
        Listen(true);
        _curLength = _totalLength = 0;
        _updateData.clear();
    }
    // The callbacks passed with a repeated request are not added. The new priority counts the next
    // time a group is chosen; a running download is not interrupted.
    if (ResDownloadData* queued = Find(groupName)) {
        queued->priority = priority;
        return CorvaneDebug::LogDR("Resources: The resource {0} is already in the Resources download queue", groupName);
    }
    _queue.push_back({groupName, priority, {std::move(callBack), std::move(callBack2)}});
    // Starts the group at once when idle. Otherwise this returns without effect, and the group is
    // picked up when the running one completes.
    ResDownload({});
}

void CorvaneUpdateResourceService::CancelCallBack(const std::string& groupName, const Object& owner) {
    if (ResDownloadData* queued = Find(groupName))
        std::erase_if(queued->callBacks, [&](const Progress& callBack) { return callBack.Owner() == &owner; });
}

std::string CorvaneUpdateResourceService::GetGroupName(std::string_view name) {
    constexpr size_t ExtensionLength = 4;
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so nothing is cut.
    // "ui/Shop.dat" becomes "Shop.dat" here and "Shop" after the next step.
    name.remove_prefix(name.rfind('/') + 1);
    // The limit keeps the cut within a name shorter than four characters, which then becomes
    // empty.
    name.remove_suffix(std::min(ExtensionLength, name.size()));
    CorvaneDebug::LogD("Resources: groupName={0}", name);
    return std::string(name);
}

// The pointer leads into the vector, so it must not be used after a group is added or removed.
CorvaneUpdateResourceService::ResDownloadData* CorvaneUpdateResourceService::Find(const std::string& groupName) {
    const auto queued = std::ranges::find(_queue, groupName, &ResDownloadData::groupName);
    return queued == _queue.end() ? nullptr : &*queued;
}

CorvaneUpdateResourceService::UpdateData* CorvaneUpdateResourceService::FindUpdate(const std::string& pathName) {
    const auto noted = std::ranges::find(_updateData, pathName, &UpdateData::pathName);
    return noted == _updateData.end() ? nullptr : &*noted;
}

void CorvaneUpdateResourceService::ResDownload(std::string_view lastGroupName) {
    if (!_runningGroup.empty() || _queue.empty()) return;
    // The first of equals wins: with priorities 1, 5 and 5 the second entry is taken, so groups of
    // the same priority go in the order they were queued.
    ResDownloadData& next = *std::ranges::max_element(_queue, {}, &ResDownloadData::priority);
    // Marks the request as the one that Finish may end. A group that is still waiting has this
    // unset.
    next.isDownload = true;
    _runningGroup = next.groupName;
    _curLength = _totalLength = 0;
    if (lastGroupName.empty())
        CorvaneDebug::LogD("Resources: start downloading {0}", _runningGroup);
    else
        CorvaneDebug::LogD("Resources: successfully downloaded {0}, starting to download {1}", lastGroupName,
                           _runningGroup);

    // A frame later, because the completion comes ahead of the group's last events.
    const auto complete = [this](const std::string& group, bool succeeded) {
        Stage::Current().Post({this, [this, group, succeeded] { OnUpdateResourcesComplete(group, succeeded); }});
    };
    CorvaneGameEntryBase::Resource->UpdateResources(_runningGroup, {this, complete});
}

void CorvaneUpdateResourceService::Report(const std::string& groupName, CallBackStatus status,
                                          const std::string& name) {
    // Runs over a copy, because a callback may cancel callbacks or queue a group, and either can
    // move or remove what the loop would be reading. One that is cancelled midway still hears this
    // report.
    if (const ResDownloadData* request = Find(groupName))
        for (const Progress& callBack : std::vector(request->callBacks))
            callBack(status, _curLength, _totalLength, name);
}

void CorvaneUpdateResourceService::Finish(const std::string& groupName, bool succeeded) {
    ResDownloadData* request = Find(groupName);
    // After a last failed attempt the completion still arrives, and finds the group gone, so its
    // end is told once. If a callback has queued the group again meanwhile, that new request is
    // not downloading yet, so it is left alone and can be started afterwards.
    if (!request || !request->isDownload) return;
    // Off the queue first, so that a callback can ask for the group again.
    const std::vector<Progress> callBacks = std::move(request->callBacks);
    _queue.erase(_queue.begin() + (request - _queue.data()));
    // Has to come before the callbacks. One that queues a group turns listening on again, and
    // stopping afterwards would leave that download unheard.
    if (_queue.empty()) Listen(false);
    const CallBackStatus status = succeeded ? CallBackStatus::CALL_SUCCESS : CallBackStatus::CALL_FALIED;
    for (const Progress& callBack : callBacks) Guarded([&] { callBack(status, _curLength, _totalLength, groupName); });
}

void CorvaneUpdateResourceService::OnResourceUpdateStart(const ResourceUpdateStartEventArgs& event) {
    if (UpdateData* earlier = FindUpdate(event.name)) {
        CorvaneDebug::LogW("Resources: update '{0}' is invalid.", event.name);
        earlier->length = 0;
    }
    // Noted before the queue is checked, for files of other groups too. The change and success
    // handlers learn a file's group from this note.
    _updateData.push_back({event.name, event.groupName, 0, event.compressedLength});
    if (!Find(event.groupName)) return;
    CorvaneDebug::LogD("Resources: update {0} start.", event.groupName);
    _curLength = 0;
    // The total is this file's, not the group's: files of 300 and then 500 bytes are reported with
    // totals of 300 and then 500, not 800.
    _totalLength = event.compressedLength;
    Report(event.groupName, CallBackStatus::CALL_START, event.name);
}

void CorvaneUpdateResourceService::OnResourceUpdateChanged(const ResourceUpdateChangedEventArgs& event) {
    UpdateData* noted = FindUpdate(event.name);
    if (!noted) return;
    noted->length = event.currentLength;
    if (!Find(noted->groupName)) return;
    _curLength = event.currentLength;
    Report(noted->groupName, CallBackStatus::CALL_UPDATE, event.name);
}

void CorvaneUpdateResourceService::OnResourceUpdateSuccess(const ResourceUpdateSuccessEventArgs& event) {
    UpdateData* noted = FindUpdate(event.name);
    if (!noted) return;
    // Only the note and the log are updated here. Callbacks hear CALL_SUCCESS from Finish, once
    // the whole group is complete.
    noted->length = event.compressedLength;
    if (!Find(noted->groupName)) return;
    CorvaneDebug::LogD("Resources: Update '{0}' success.", event.name);
    CorvaneDebug::LogD("Resources: Success={0}={1}", noted->groupName, noted->length);
}

void CorvaneUpdateResourceService::OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& event) {
    if (Find(event.groupName)) {
        const std::string line =
            Format("Resources: Update '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.",
                   event.name, event.downloadUri, event.errorMessage, event.retryCount);
        // With a total of 3, retry counts 1 and 2 are reported while the group stays queued, and 3
        // ends it. _runningGroup stays set even then, so the next group waits for the completion.
        if (event.retryCount < event.totalRetryCount) {
            CorvaneDebug::LogD(line);
            Report(event.groupName, CallBackStatus::CALL_FALIED, event.groupName);
        } else {
            CorvaneDebug::LogDR(line);
            Finish(event.groupName, false);
        }
    }
    // Looked up only after the callbacks have run, since one that queues a group on an empty queue
    // clears all the notes.
    if (const UpdateData* noted = FindUpdate(event.name)) {
        CorvaneDebug::LogD("Resources: mUpdateData Remove {0}", noted->pathName);
        _updateData.erase(_updateData.begin() + (noted - _updateData.data()));
    }
}

void CorvaneUpdateResourceService::OnUpdateResourcesComplete(const std::string& groupName, bool succeeded) {
    // Drops a completion that was posted before DoDestroy cleared the running group.
    if (groupName != _runningGroup) return;
    CorvaneDebug::LogD("Resources: update {0} complete.", groupName);
    if (succeeded)
        CorvaneDebug::LogD("Resources: successfully downloaded assets {0} without any errors", groupName);
    else
        CorvaneDebug::LogDR("Resources: successfully downloaded assets {0} with errors", groupName);
    Finish(groupName, succeeded);
    // Cleared only after Finish, so a group queued by a callback does not start at once but
    // competes by priority with all that wait.
    _runningGroup.clear();
    ResDownload(groupName);
    if (_queue.empty()) _updateData.clear();
}

}  // namespace keepsake
