#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/foundation/CorvaneInstance.h"
#include "framework/platform/records/CallBackStatus.h"
#include "runtime/resources/ResourceEvents.h"

namespace keepsake {

/// A queue of resource groups to download, one at a time, the highest priority next.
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

    ResDownloadData* Find(const std::string& groupName);
    void ResDownload(std::string_view lastGroupName);
    void Report(const std::string& groupName, CallBackStatus status, const std::string& name);
    void Finish(const std::string& groupName, bool succeeded);
    void OnResourceUpdateStart(const ResourceUpdateStartEventArgs& event);
    void OnResourceUpdateChanged(const ResourceUpdateChangedEventArgs& event);
    void OnResourceUpdateSuccess(const ResourceUpdateSuccessEventArgs& event);
    void OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& event);
    void OnUpdateResourcesComplete(const std::string& groupName, bool succeeded);

    std::vector<ResDownloadData> _queue;
    /// Empty while idle.
    std::string _runningGroup;
    int64_t _curLength = 0;
    int64_t _totalLength = 0;
};

}  // namespace keepsake
