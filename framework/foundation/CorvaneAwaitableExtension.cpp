#include "framework/foundation/CorvaneAwaitableExtension.h"

#include <map>

#include "framework/foundation/CorvaneInstance.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "runtime/entities/EntityComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/scenes/SceneComponent.h"
#include "runtime/web/DownloadComponent.h"
#include "runtime/web/WebRequestComponent.h"

namespace keepsake {
namespace {

/// The tasks of one kind, by what their events name them by.
template <class Key, class Result>
class Pending {
public:
    Task<Result> Add(const Key& key) { return _tasks.emplace(key, Task<Result>())->second; }

    /// The oldest of that key; one that nobody waits for when the event is somebody else's.
    Task<Result> Take(const Key& key) {
        const auto [first, end] = _tasks.equal_range(key);
        return first == end ? Task<Result>() : _tasks.extract(first).mapped();
    }

private:
    std::multimap<Key, Task<Result>> _tasks;
};

class Waiters : public CorvaneInstance<Waiters> {
public:
    void InitData() override {
        On<ShowEntitySuccessEventArgs>([this](const auto& e) { entities.Take(e.entityId).SetResult(e.entity); });
        On<ShowEntityFailureEventArgs>([this](const auto& e) { entities.Take(e.entityId).SetError(e.errorMessage); });
        On<LoadSceneSuccessEventArgs>([this](const auto& e) { scenes.Take(e.assetName).SetResult(true); });
        On<LoadSceneFailureEventArgs>([this](const auto& e) { scenes.Take(e.assetName).SetError(e.errorMessage); });
        On<WebRequestSuccessEventArgs>([this](const auto& e) { web.Take(e.serialId).SetResult(e.responseBytes); });
        On<WebRequestFailureEventArgs>([this](const auto& e) { web.Take(e.serialId).SetError(e.errorMessage); });
        On<DownloadSuccessEventArgs>([this](const auto& e) { downloads.Take(e.serialId).SetResult(true); });
        On<DownloadFailureEventArgs>([this](const auto& e) { downloads.Take(e.serialId).SetError(e.errorMessage); });
    }

    Pending<int, Ref<EntityLogic>> entities;
    Pending<std::string, bool> scenes;
    Pending<int, std::string> web;
    Pending<int, bool> downloads;

private:
    template <class Event>
    void On(auto handler) {
        CorvaneGameEntryBase::Event->Subscribe<Event>(this, handler);
    }
};

}  // namespace

Task<Ref<EntityLogic>> CorvaneAwaitableExtension::AwaitShowEntity(EntityComponent& entities,
                                                                  const std::string& assetName,
                                                                  const std::string& groupName,
                                                                  const EntityDataPtr& data) {
    entities.ShowEntity(data->Id(), assetName, groupName, data);
    return Waiters::Instance().entities.Add(data->Id());
}

Task<bool> CorvaneAwaitableExtension::AwaitLoadScene(SceneComponent& scenes, const std::string& assetName) {
    scenes.LoadScene(assetName);
    return Waiters::Instance().scenes.Add(assetName);
}

Task<std::string> CorvaneAwaitableExtension::AwaitAddWebRequest(WebRequestComponent& web, const std::string& uri,
                                                                std::string postData) {
    return Waiters::Instance().web.Add(postData.empty() ? web.AddWebRequest(uri)
                                                        : web.AddPostRequest(uri, std::move(postData)));
}

Task<bool> CorvaneAwaitableExtension::AwaitAddDownload(DownloadComponent& downloads, const std::string& path,
                                                       const std::string& uri) {
    return Waiters::Instance().downloads.Add(downloads.AddDownload(path, uri));
}

}  // namespace keepsake
