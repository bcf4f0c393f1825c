#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/AssetSource.h"
#include "runtime/core/Component.h"
#include "runtime/resources/AssetLoads.h"
#include "runtime/resources/ResourceEvents.h"

namespace keepsake {

class FileDownload;
class GroupUpdate;
class ResourceStore;

/// `Package` goes by what was installed with the game, and `Updatable` downloads the rest. `Unpacked` is for working on
/// content: it reads every group straight from the baked host folder.
KEEPSAKE_ENUM(ResourceMode, Package, Updatable, Unpacked);

/// `NotReady` is listed, but its group has not been downloaded.
enum class HasAssetResult { NotExist, NotReady, Present };

enum class CheckVersionListResult { Updated, NeedUpdate };

struct CheckResourcesResult {
    int removedCount = 0;
    /// Of the groups that are not on the device.
    int updateCount = 0;
    int64_t updateTotalLength = 0;
    int64_t updateTotalCompressedLength = 0;
};

/// Loads assets by path, and keeps the resource groups that hold them up to date. Every result comes in a later frame.
///
///     resources.LoadAsset<Texture>(path, {this, &Page::Show}, {this, &Page::ShowPlaceholder});
///
/// AssetLoader.h lists the types of asset. One lives for as long as something points to it, and is shared meanwhile.
///
/// In a layout: `mode`, `updateRetryCount`, `timeout`.
class ResourceComponent : public Component, public AssetSource {
public:
    /// Hears the group's name, and whether it is now on the device.
    using UpdateCallback = Callback<const std::string&, bool>;

    ResourceComponent();
    ~ResourceComponent() override;
    void Bind(Binder& layout) override;

    /// `Unpacked` also when the base component is in its editor resource mode.
    ResourceMode Mode() const;
    /// Before anything is loaded.
    void SetMode(ResourceMode mode) { _mode = mode; }
    /// The installed package, and the home folder.
    std::string ReadOnlyPath() const;
    std::string ReadWritePath() const;
    /// Only a note: no resource has variants.
    const std::string& CurrentVariant() const { return _currentVariant; }
    void SetCurrentVariant(std::string variant) { _currentVariant = std::move(variant); }

    // Assets.

    HasAssetResult HasAsset(const std::string& assetName);

    template <class T>
    void LoadAsset(const std::string& assetName, Callback<AssetPtr<T>> onLoaded,
                   Callback<const LoadFailure&> onFailure = {}) {
        _loads.Load<T>(Store(), assetName, std::move(onLoaded), std::move(onFailure));
    }
    void ReadAsset(const std::string& assetName, Callback<const std::string&> onRead,
                   Callback<const std::string&> onFailure) override;

    /// The asset if it is loaded already, and `owner` then holds it; else null.
    template <class T>
    AssetPtr<T> SpawnAssetObjectTarget(const std::string& owner, const std::string& assetName) {
        AssetPtr<T> asset = _loads.FindLoaded<T>(assetName);
        if (asset) AddAssetDependencyResource(owner, assetName, asset);
        return asset;
    }
    /// Keeps an asset loaded in the name of `owner`, until `UnspawnAssetObject`.
    void AddAssetDependencyResource(const std::string& owner, const std::string& assetName,
                                    std::shared_ptr<const void> asset);
    void UnspawnAssetObject(const std::string& owner) { _heldAssets.erase(owner); }

    // Updating.

    /// Where the version list and the packs are fetched from. While it is the `ReadOnlyPath`, the game is offline.
    const std::string& UpdatePrefixUri() const { return _updatePrefixUri; }
    void SetUpdatePrefixUri(std::string uri) { _updatePrefixUri = std::move(uri); }

    /// Goes on with what is on the device, with no check.
    void InitResources(Callback<> onComplete);
    CheckVersionListResult CheckVersionList(int latestInternalResourceVersion);
    /// Takes the four values of the version file. The callbacks hear the address, and `onFailure` also what went wrong.
    /// Offline it settles on the newest list that the game can start with.
    void UpdateVersionList(int length, int hashCode, int zipLength, int zipHashCode,
                           Callback<const std::string&> onSuccess,
                           Callback<const std::string&, const std::string&> onFailure);
    /// Deletes the downloads that are of no more use, and counts what is missing.
    void CheckResources(Callback<const CheckResourcesResult&> onComplete);

    /// Downloads the group unless it is on the device, firing the events of ResourceEvents.h. The callback runs before
    /// the last of them is delivered. Asking for a group that is under way joins its update.
    void UpdateResources(const std::string& groupName, UpdateCallback onComplete);
    /// Drops every update under way, with no event and no callback.
    void StopUpdateResources();

private:
    struct RunningUpdate {
        std::unique_ptr<GroupUpdate> update;
        std::vector<UpdateCallback> callbacks;
    };

    void OnShutdown() override { StopUpdateResources(); }

    ResourceStore& Store();
    bool IsOffline() const { return _updatePrefixUri == ReadOnlyPath(); }
    std::string UriOf(const std::string& fileName) const;
    /// Why nothing can be downloaded; empty when it can.
    std::string DownloadObstacle() const;
    void RefuseUpdate(const std::string& groupName, const std::string& reason, UpdateCallback onComplete);
    void FinishUpdate(const std::string& groupName, bool succeeded);
    /// Runs it in the next frame.
    void Later(std::function<void()> call);

    ResourceMode _mode = ResourceMode::Updatable;
    int _updateRetryCount = 3;
    double _timeout = 30;
    std::string _currentVariant;
    std::string _updatePrefixUri;

    std::unique_ptr<ResourceStore> _store;
    AssetLoads _loads;
    std::map<std::string, std::map<std::string, std::shared_ptr<const void>>> _heldAssets;
    std::unique_ptr<FileDownload> _listDownload;
    std::map<std::string, RunningUpdate> _updates;
};

}  // namespace keepsake
