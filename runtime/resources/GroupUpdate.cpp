/*
 * Downloads one pack to its target file and fires events for the start, the progress and the
 * outcome of an attempt. The constructor makes the first attempt; a failed one is followed by
 * another after a pause until the retries are used up. The owner hears the final result through
 * `_done`.
 */
#include "runtime/resources/GroupUpdate.h"

#include "engine/core/Clock.h"
#include "engine/scene/Stage.h"
#include "runtime/core/Components.h"
#include "runtime/events/EventComponent.h"
#include "runtime/resources/ResourceEvents.h"

namespace keepsake {

namespace {

EventComponent& Events() {
    return Components::Get<EventComponent>();
}

}  // namespace

GroupUpdate::GroupUpdate(Order order, Callback<bool> done) : _order(std::move(order)), _done(std::move(done)) {
    Attempt();
}

void GroupUpdate::Attempt() {
    const ResourceGroup& group = _order.group;
    Events().Fire(
        ResourceUpdateStartEventArgs{group.FileName(), group.name, _order.url, 0, group.pack.length, _retryCount});
    // Works on copies of the fingerprint and the path, not on the update itself. The check comes
    // first, so that its exception keeps a bad download from reaching the target.
    const auto install = [promised = group.pack, target = _order.target](const std::string& bytes) {
        promised.Verify(bytes, "Resource compressed");
        WriteFileDurably(target, bytes);
    };
    _download = std::make_unique<FileDownload>(
        HttpOptions{.url = _order.url, .timeout = _order.timeout, .maxLength = group.pack.length}, install,
        Callback<std::string>(this, &GroupUpdate::OnDownloaded), Callback<int64_t>(this, &GroupUpdate::OnProgress));
}

void GroupUpdate::OnProgress(int64_t length) {
    const ResourceGroup& group = _order.group;
    Events().Fire(
        ResourceUpdateChangedEventArgs{group.FileName(), group.name, static_cast<int>(length), group.pack.length});
}

void GroupUpdate::OnDownloaded(const std::string& error) {
    const ResourceGroup& group = _order.group;
    if (error.empty()) {
        const int length = group.pack.length;
        Events().Fire(ResourceUpdateSuccessEventArgs{group.FileName(), group.name, length, length});
        // Must stay the last step, since the callback may destroy this update and its members with
        // it.
        return _done.Take()(true);
    }
    Events().Fire(ResourceUpdateFailureEventArgs{group.FileName(), group.name, _order.url, _retryCount,
                                                 _order.totalRetryCount, error});
    // With a total of 3 there are four attempts: counts 0, 1 and 2 lead to a retry, and 3 gives
    // up.
    if (_retryCount >= _order.totalRetryCount) return _done.Take()(false);
    ++_retryCount;
    _retryTime = Clock::RealTime() + SecondsBeforeRetry;
    // The time just set is still ahead, so this posts instead of calling `Attempt`, which would
    // replace `_download` while its callback is running.
    RetryWhenDue();
}

void GroupUpdate::RetryWhenDue() {
    if (Clock::RealTime() >= _retryTime)
        Attempt();
    else
        Stage::Current().Post({this, &GroupUpdate::RetryWhenDue});
}

}  // namespace keepsake
