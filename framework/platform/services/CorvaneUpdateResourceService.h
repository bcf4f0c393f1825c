#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/foundation/CorvaneInstance.h"
#include "framework/platform/records/CallBackStatus.h"
#include "runtime/resources/ResourceEvents.h"

namespace keepsake {

/// A queue of resource groups to download, one at a time, the highest priority next. It hears the resource events only
/// while the queue holds a group, and notes each file that starts meanwhile, of any group; only the queued groups'
/// files reach the callbacks.
class CorvaneUpdateResourceService : public CorvaneInstance<CorvaneUpdateResourceService> {
public:
    /// Hears the status, the bytes so far and in all, and a name: `CALL_START` and `CALL_UPDATE` with the file's, then
    /// `CALL_SUCCESS` or `CALL_FALIED` with the group's. An attempt that will be tried again is reported as failed too.
    using Progress = Callback<CallBackStatus, int64_t, int64_t, const std::string&>;

    void InitData() override;
    void DoDestroy() override;

    /// For a group that is queued already, it only changes the priority.
    void UpdateResources(const std::string& groupName, Progress callBack, int priority = 0, Progress callBack2 = {});
    /// Drops that owner's callbacks. The download goes on.
    void CancelCallBack(const std::string& groupName, const Object& owner);
    /// A path's file name, less its last four characters.
    static std::string GetGroupName(std::string_view name);

private:
    struct ResDownloadData {
        std::string groupName;
        int priority;
        std::vector<Progress> callBacks;
        bool isDownload = false;
    };

    /// One file that started, until it fails or the queue empties.
    struct UpdateData {
        std::string pathName;
        std::string groupName;
        int64_t length = 0;
        int64_t totalLength = 0;
    };

    ResDownloadData* Find(const std::string& groupName);
    /// The first note of that file.
    UpdateData* FindUpdate(const std::string& pathName);
    void Listen(bool listen);
    void ResDownload(std::string_view lastGroupName);
    void Report(const std::string& groupName, CallBackStatus status, const std::string& name);
    void Finish(const std::string& groupName, bool succeeded);
    void OnResourceUpdateStart(const ResourceUpdateStartEventArgs& event);
    void OnResourceUpdateChanged(const ResourceUpdateChangedEventArgs& event);
    void OnResourceUpdateSuccess(const ResourceUpdateSuccessEventArgs& event);
    void OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& event);
    void OnUpdateResourcesComplete(const std::string& groupName, bool succeeded);

    std::vector<ResDownloadData> _queue;
    std::vector<UpdateData> _updateData;
    /// Empty while idle.
    std::string _runningGroup;
    int64_t _curLength = 0;
    int64_t _totalLength = 0;
};

}  // namespace keepsake
