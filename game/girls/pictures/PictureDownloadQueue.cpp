/*
 * Keeps a sorted list of waiting requests and at most one running attempt. Update moves the front
 * request into the running slot and starts its update; the reports are then matched to a request
 * by group name, and Succeed or Fail closes it. The request object is shared with the events, so
 * its state and sizes are changed in place before an event goes out. Init has to come before the
 * first Update, or nothing would hear the reports that free the running slot.
 */
#include "game/girls/pictures/PictureDownloadQueue.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/PictureEvents.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"
#include "runtime/resources/ResourceComponent.h"

namespace keepsake {

namespace {

namespace Report = Constant::AnalyticsID;

// Sorts ahead of a category whose value is zero or more.
constexpr int UrgentPriority = -1;
// Fail looks for this text inside the failure message, so it must match the wording of the
// resource component's error.
constexpr char HashError[] = "Resource compressed hash code error";

// The number of the category is itself the priority, so renumbering PictureCategory reorders the
// downloads.
int PriorityOf(const DownloadStashData& request, bool isUrgent) {
    return isUrgent ? UrgentPriority : static_cast<int>(request.Category);
}

// The text is formatted only in debug mode, but the caller's arguments are worked out either way.
void Note(std::string_view format, const auto&... values) {
    if (CorvaneDebug::IsDeBug()) CorvaneDebug::Log("Picture", Format(format, values...));
}

}  // namespace

void PictureDownloadQueue::Init() {
    EventComponent& events = *GameEntry::Event;
    events.Subscribe(this, &PictureDownloadQueue::OnResourceUpdateStart);
    events.Subscribe(this, &PictureDownloadQueue::OnResourceUpdateChanged);
    events.Subscribe(this, &PictureDownloadQueue::OnResourceUpdateSuccess);
    events.Subscribe(this, &PictureDownloadQueue::OnResourceUpdateFailure);
    events.Subscribe(this, &PictureDownloadQueue::OnAttemptEnded);
}

void PictureDownloadQueue::Update() {
    if (_running || _waiting.empty()) return;
    // The request enters the running slot before the update starts, so that a report finds it
    // there. The prefix is noted now because Fail compares it with the one in force when the
    // attempt ends.
    _running = Attempt{_waiting.front().request, ++_lastSerial, GameEntry::Resource->UpdatePrefixUri()};
    _waiting.erase(_waiting.begin());

    // Carries the serial alone: by the time the event is heard, another attempt may be in the
    // running slot.
    const auto onUpdateResources = [serial = _lastSerial](const std::string& groupName, bool succeeded) {
        Note("OnResourceUpdate Callback - {0}  {1}", groupName, succeeded);
        GameEntry::Event->Fire(AttemptEnded{serial, succeeded});
    };
    GameEntry::Resource->UpdateResources(_running->request->GroupName, {this, onUpdateResources});
}

// The group name is the key. A second request for a waiting or running group changes nothing, not
// even the priority of the first; once the group has ended it can be asked for again.
void PictureDownloadQueue::AddDownLoadTask(DownloadStashData request) {
    if (!Find(request.GroupName)) Enqueue(std::make_shared<DownloadStashData>(std::move(request)));
}

void PictureDownloadQueue::PriorityDownload(const std::vector<int>& pictureIds, bool isPriority) {
    for (auto& [request, priority] : _waiting)
        if (std::ranges::count(pictureIds, request->PicId) > 0) priority = PriorityOf(*request, isPriority);
    Sort("Prioritize picture download");
}

// Also takes back a request from Fail, hence the reset of the sizes and the state.
void PictureDownloadQueue::Enqueue(const Request& request) {
    Note("OnResourceUpdate added to download queue: {0}", request->GroupName);
    request->downLoadSize = request->TotalSize = 0;
    request->State = PictureState::None;
    _waiting.push_back({request, PriorityOf(*request, request->IsPriority)});
    Sort("Sort download queue");
    // Counts the asking; DOWNLOADSTARTREAL follows when the resource component reports the start.
    // A request that Fail puts back is counted again.
    GameEntry::Analytics->OnShuShuDownLoadStartEvent(Report::DOWNLOADSTART, request->PicId, request->StoryId);
}

void PictureDownloadQueue::Sort(std::string_view reason) {
    // With equal priority, 1203, 1101 and 1302 become 1101, 1302, 1203 by their last digits 1, 2,
    // 3. The sort is stable, so requests with the same key keep the order they had.
    std::ranges::stable_sort(_waiting, {}, [](const PicDownloadQueueData& entry) {
        return std::pair(entry.priority, entry.request->PicId % 10);
    });
    std::string order;
    for (const PicDownloadQueueData& entry : _waiting) order += Format("{0}_", entry.request->PicId);
    Note("{0}_{1}", reason, order);
}

// Null for a group that this queue did not ask for or has closed already; the report handlers then
// drop the report.
PictureDownloadQueue::Request PictureDownloadQueue::Find(const std::string& groupName) const {
    if (_running && _running->request->GroupName == groupName) return _running->request;
    for (const PicDownloadQueueData& entry : _waiting)
        if (entry.request->GroupName == groupName) return entry.request;
    return nullptr;
}

// Compares the request object and not the group name, so another request for the same group would
// stay.
void PictureDownloadQueue::Remove(const Request& request) {
    std::erase_if(_waiting, [&](const PicDownloadQueueData& entry) { return entry.request == request; });
    if (_running && _running->request == request) _running.reset();
}

void PictureDownloadQueue::OnResourceUpdateStart(const ResourceUpdateStartEventArgs& report) {
    Note("OnResourceUpdateStart- {0} - {1} - {2} - {3}", report.groupName, report.name, report.compressedLength,
         report.currentLength);
    const Request request = Find(report.groupName);
    if (!request) return;
    request->downLoadSize = report.currentLength;
    request->TotalSize = report.compressedLength;
    request->State = PictureState::Loading;
    GameEntry::Event->Fire(PictureDownloadStartEventArgs{request});
    GameEntry::Analytics->OnShuShuDownLoadStartEvent(Report::DOWNLOADSTARTREAL, request->PicId, request->StoryId);
}

void PictureDownloadQueue::OnResourceUpdateChanged(const ResourceUpdateChangedEventArgs& report) {
    const Request request = Find(report.groupName);
    if (!request) return;
    request->downLoadSize = report.currentLength;
    GameEntry::Event->Fire(PictureDownloadChangedEventArgs{request});
}

void PictureDownloadQueue::OnResourceUpdateSuccess(const ResourceUpdateSuccessEventArgs& report) {
    const Request request = Find(report.groupName);
    if (!request) return;
    Note("OnResourceUpdateSuccess - {0} - {1} - {2} - {3}", report.groupName, report.name, report.compressedLength,
         report.length);
    Succeed(request, report.length);
}

void PictureDownloadQueue::OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& report) {
    Note("OnResourceUpdateFailure - {0} - {1} - {2}", report.groupName, report.name, report.errorMessage);
    if (const Request request = Find(report.groupName)) Fail(request, report.errorMessage);
}

// An update that ends with no report, as that of a group which is there already, must not hold up the queue.
void PictureDownloadQueue::OnAttemptEnded(const AttemptEnded& ended) {
    // If attempt 4 was closed by its own report and attempt 5 is running, the late end of 4 is
    // dropped here and does not close 5.
    if (!_running || _running->serial != ended.serial) return;
    // TotalSize is still the 0 set by Enqueue when no start was reported.
    if (ended.succeeded)
        Succeed(_running->request, _running->request->TotalSize);
    else
        Fail(_running->request, "The update was refused.");
}

// The request is taken by value because OnAttemptEnded passes the one inside the running slot,
// which Remove destroys. Removing first also lets a listener ask for the same group again.
void PictureDownloadQueue::Succeed(Request request, int length) {
    Remove(request);
    request->downLoadSize = length;
    request->State = PictureState::Loaded;
    _onArrived(*request);
    GameEntry::Event->Fire(PictureDownloadEndEventArgs{request->PicId, request, true});
    GameEntry::Analytics->OnShuShuDownLoadSuccessEvent(Report::DOWNLOADSUCCESS, request->PicId, request->StoryId);
}

void PictureDownloadQueue::Fail(Request request, const std::string& reason) {
    // Both answers are needed before Remove, which empties the running slot.
    const bool wasRunning = _running && _running->request == request;
    const bool triedOldAddress = wasRunning && _running->prefix != GameEntry::Resource->UpdatePrefixUri();
    Remove(request);
    if (wasRunning) GameEntry::Resource->StopUpdateResources();  // It would otherwise try again by itself.
    // The game has gone online meanwhile, perhaps for the very video that the player has just paid for.
    if (triedOldAddress) return Enqueue(request);

    request->State = PictureState::None;
    GameEntry::Analytics->OnShuShuDownLoadFailEvent(Report::DOWNLOADFAIL, request->PicId, request->StoryId, reason);
    GameEntry::Event->Fire(PictureDownloadEndEventArgs{request->PicId, request, false});
    // The insertion succeeds once for each group, so a second hash error ends it. Listeners have
    // heard of the failure by now and will see the group start anew.
    if (Contains(reason, HashError) && _retriedGroups.insert(request->GroupName).second) Enqueue(request);
}

}  // namespace keepsake
