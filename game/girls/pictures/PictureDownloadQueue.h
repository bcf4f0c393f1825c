#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/girls/pictures/DownloadStashData.h"
#include "runtime/resources/ResourceEvents.h"

namespace keepsake {

/// Fetches resource groups one at a time, and turns the resource component's reports into the events of
/// PictureEvents.h. Urgent requests go first, and among equals the lowest last digit of the picture id, which is the
/// order a story needs them in. A group that arrives with the wrong hash is tried once more in a run; any other failure
/// is final, and the queue goes on.
class PictureDownloadQueue : public Object {
public:
    /// `onArrived` hears of each group that has come, before its end event is fired.
    explicit PictureDownloadQueue(Callback<const DownloadStashData&> onArrived) : _onArrived(std::move(onArrived)) {}

    /// Starts listening to the resource component.
    void Init();
    /// Every frame: starts the next group, unless one is running.
    void Update();

    /// Drops a request for a group that is waiting or running.
    void AddDownLoadTask(DownloadStashData request);
    void PriorityDownload(const std::vector<int>& pictureIds, bool isPriority);

private:
    using Request = std::shared_ptr<DownloadStashData>;

    struct PicDownloadQueueData {
        Request request;
        /// The lowest goes first.
        int priority;
    };
    struct Attempt {
        Request request;
        int serial;
        /// The update prefix that it was started under.
        std::string prefix;
    };
    /// Queued by the update's callback, so that it is heard after the update's own reports.
    struct AttemptEnded {
        int serial;
        bool succeeded;
    };

    void Enqueue(const Request& request);
    void Sort(std::string_view reason);
    Request Find(const std::string& groupName) const;
    /// Forgets the request, be it waiting or running.
    void Remove(const Request& request);

    void OnResourceUpdateStart(const ResourceUpdateStartEventArgs& report);
    void OnResourceUpdateChanged(const ResourceUpdateChangedEventArgs& report);
    void OnResourceUpdateSuccess(const ResourceUpdateSuccessEventArgs& report);
    void OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& report);
    void OnAttemptEnded(const AttemptEnded& ended);
    void Succeed(Request request, int length);
    void Fail(Request request, const std::string& reason);

    Callback<const DownloadStashData&> _onArrived;
    std::vector<PicDownloadQueueData> _waiting;
    std::optional<Attempt> _running;
    int _lastSerial = 0;
    /// The groups that have had their second chance.
    std::set<std::string> _retriedGroups;
};

}  // namespace keepsake
