#pragma once

#include <string>
#include <vector>

#include "framework/foundation/Task.h"
#include "framework/platform/entities/EntityData.h"
#include "runtime/resources/ResourceComponent.h"

namespace keepsake {

class DownloadComponent;
class EntityComponent;
class EntityLogic;
class SceneComponent;
class WebRequestComponent;

/// The runtime's loads as tasks that a routine can wait for. Any number may be under way. A failure becomes the task's
/// error, with the runtime's message.
class CorvaneAwaitableExtension {
public:
    static Task<Ref<EntityLogic>> AwaitShowEntity(EntityComponent& entities, const std::string& assetName,
                                                  const std::string& groupName, const EntityDataPtr& data);
    static Task<bool> AwaitLoadScene(SceneComponent& scenes, const std::string& assetName);
    /// A GET when there is nothing to post. The result is the response's bytes.
    static Task<std::string> AwaitAddWebRequest(WebRequestComponent& web, const std::string& uri,
                                                std::string postData = {});
    static Task<bool> AwaitAddDownload(DownloadComponent& downloads, const std::string& path, const std::string& uri);

    template <class T>
    static Task<AssetPtr<T>> AwaitLoadAsset(ResourceComponent& resources, const std::string& assetName) {
        Task<AssetPtr<T>> task;
        resources.LoadAsset<T>(assetName, {&resources, [task](AssetPtr<T> asset) { task.SetResult(asset); }},
                               Failing(resources, task));
        return task;
    }
    /// One after the other; the first failure ends it.
    template <class T>
    static Task<std::vector<AssetPtr<T>>> AwaitLoadAssets(ResourceComponent& resources,
                                                          std::vector<std::string> assetNames) {
        Task<std::vector<AssetPtr<T>>> task;
        LoadRest<T>(resources, std::move(assetNames), {}, task);
        return task;
    }

private:
    template <class Result>
    static Callback<const LoadFailure&> Failing(ResourceComponent& resources, Task<Result> task) {
        return {&resources, [task](const LoadFailure& failure) { task.SetError(failure.errorMessage); }};
    }

    template <class T>
    static void LoadRest(ResourceComponent& resources, std::vector<std::string> names, std::vector<AssetPtr<T>> loaded,
                         Task<std::vector<AssetPtr<T>>> task) {
        if (loaded.size() == names.size()) return task.SetResult(std::move(loaded));
        const auto goOn = [&resources, names, loaded, task](AssetPtr<T> asset) mutable {
            loaded.push_back(std::move(asset));
            LoadRest<T>(resources, std::move(names), std::move(loaded), task);
        };
        resources.LoadAsset<T>(names[loaded.size()], {&resources, goOn}, Failing(resources, task));
    }
};

}  // namespace keepsake
