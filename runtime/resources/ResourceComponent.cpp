/*
 * Gives out assets from the package, and in `Updatable` mode also from a cache that it fills by
 * download. The store is created on first use and shared by the methods here; `UpdateVersionList`
 * replaces its list, which `CheckResources` and `UpdateResources` then work from. Downloads of
 * groups are kept by name in `_updates` until they finish or are stopped. Answers known at once go
 * through `Later`, so they arrive from the stage like the others.
 */
#include "runtime/resources/ResourceComponent.h"

#include "engine/core/Folders.h"
#include "engine/core/Format.h"
#include "engine/core/Gzip.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/scene/Stage.h"
#include "runtime/core/BaseComponent.h"
#include "runtime/core/Components.h"
#include "runtime/events/EventComponent.h"
#include "runtime/resources/GroupUpdate.h"
#include "runtime/resources/ResourceError.h"
#include "runtime/resources/ResourceStore.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ResourceComponent);

namespace {

constexpr const char* CacheFolder = "resources";
constexpr const char* HostFolder = "host";

// The bake writes the host's folder beside the package.
std::optional<Path> FindHostedPacks() {
    // With an error code to fill, opening a missing folder gives an empty range instead of an
    // exception, and the result is null.
    std::error_code missingFolder;
    const Path host = Folders::Current().package / ".." / HostFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(host, missingFolder))
        if (entry.path().filename() == VersionList::CompressedFileName) return entry.path().parent_path();
    return std::nullopt;
}

// Checks from the outside in: the zipped bytes before they are unpacked, the text before it is
// parsed, and the parse before the write. A throw on the way therefore leaves the list file on the
// device as it was.
VersionList InstallList(const std::string& zipped, Fingerprint plain, Fingerprint compressed, const Path& target) {
    compressed.Verify(zipped, "Version list compressed");
    const auto text = Gunzip(zipped);
    if (!text) throw ResourceError("Version list cannot be decompressed.");
    plain.Verify(*text, "Version list");
    VersionList list = VersionList::Parse(*text);
    WriteFileDurably(target, *text);
    return list;
}

}  // namespace

ResourceComponent::ResourceComponent() = default;
ResourceComponent::~ResourceComponent() = default;

void ResourceComponent::Bind(Binder& layout) {
    Component::Bind(layout);
    layout.Value("mode", _mode);
    layout.Value("updateRetryCount", _updateRetryCount);
    layout.Value("timeout", _timeout);
}

ResourceMode ResourceComponent::Mode() const {
    const auto* base = Components::Find<BaseComponent>();
    // The editor's switch overrides the mode from the layout. Without a base component the
    // layout's mode stands.
    return base && base->EditorResourceMode() ? ResourceMode::Unpacked : _mode;
}

std::string ResourceComponent::ReadOnlyPath() const {
    return Folders::Current().package;
}

std::string ResourceComponent::ReadWritePath() const {
    return Folders::Current().home;
}

// The mode is read when the store is built and decides its places: the package in any case, the
// cache for `Updatable`, the hosted packs for `Unpacked`. A later change of mode does not move
// them.
ResourceStore& ResourceComponent::Store() {
    if (!_store) {
        ResourceStore::Places places{Folders::Current().package / VersionList::PackageFolder};
        if (Mode() == ResourceMode::Updatable) places.cache = Folders::Current().home / CacheFolder;
        if (Mode() == ResourceMode::Unpacked) places.extra = FindHostedPacks();
        _store = std::make_unique<ResourceStore>(std::move(places));
    }
    return *_store;
}

HasAssetResult ResourceComponent::HasAsset(const std::string& assetName) {
    const ResourceGroup* group = Store().GroupOf(assetName);
    // This covers assets listed in a group. One that ships with the program, such as a library
    // sprite, is `NotExist` here although its loader may still find it.
    if (!group) return HasAssetResult::NotExist;
    return Store().IsPresent(*group) ? HasAssetResult::Present : HasAssetResult::NotReady;
}

void ResourceComponent::ReadAsset(const std::string& assetName, Callback<const std::string&> onRead,
                                  Callback<const std::string&> onFailure) {
    // The listener gets a reference into the asset, so it has to copy the bytes if it needs them
    // after the call.
    LoadAsset<BinaryAsset>(assetName, {this, [onRead](AssetPtr<BinaryAsset> asset) { onRead(asset->Bytes()); }},
                           {this, [onFailure](const LoadFailure& failure) { onFailure(failure.errorMessage); }});
}

void ResourceComponent::AddAssetDependencyResource(const std::string& owner, const std::string& assetName,
                                                   std::shared_ptr<const void> asset) {
    // `AssetLoads` remembers assets weakly, so this reference is what keeps one alive for its
    // owner. The same name under the same owner replaces the earlier asset.
    _heldAssets[owner][assetName] = std::move(asset);
}

void ResourceComponent::InitResources(Callback<> onComplete) {
    Store().FallBackIfIncomplete();
    Later(std::move(onComplete));
}

CheckVersionListResult ResourceComponent::CheckVersionList(int latestInternalResourceVersion) {
    const VersionList& list = Store().List();
    // An empty list needs an update even if its version number happens to match.
    const bool isCurrent = !list.groups.empty() && list.version == latestInternalResourceVersion;
    return isCurrent ? CheckVersionListResult::Updated : CheckVersionListResult::NeedUpdate;
}

void ResourceComponent::UpdateVersionList(int length, int hashCode, int zipLength, int zipHashCode,
                                          Callback<const std::string&> onSuccess,
                                          Callback<const std::string&, const std::string&> onFailure) {
    const std::string uri = UriOf(VersionList::CompressedFileName);
    // Has to come before `DownloadObstacle`, which would make being offline a failure. Here it
    // counts as success, with the resources already at hand.
    if (IsOffline()) return InitResources({this, [=] { onSuccess(uri); }});
    if (const std::string obstacle = DownloadObstacle(); !obstacle.empty())
        return Later([=] { onFailure(uri, obstacle); });

    // Filled by `install` and adopted by `finish`, which share it.
    const auto list = std::make_shared<VersionList>();
    // Writes the file but leaves the store alone; the list in use changes later, in `finish`, and
    // not at all after an error.
    const auto install = [=, target = Store().CachedListFile()](const std::string& zipped) {
        *list = InstallList(zipped, {length, hashCode}, {zipLength, zipHashCode}, target);
    };
    const auto finish = [=, this](const std::string& error) {
        if (!error.empty()) return onFailure(uri, error);
        Store().Adopt(std::move(*list));
        // Done after the new list is in place and before the caller is told, so that its next load
        // does not get an asset made from an old pack.
        _loads.ForgetLoaded();
        onSuccess(uri);
    };
    _listDownload = std::make_unique<FileDownload>(HttpOptions{.url = uri, .timeout = _timeout, .maxLength = zipLength},
                                                   install, Callback<std::string>(this, finish));
}

void ResourceComponent::CheckResources(Callback<const CheckResourcesResult&> onComplete) {
    // The removal runs before the count, so presence is judged by what is left.
    CheckResourcesResult result{.removedCount = Store().RemoveStalePacks()};
    for (const ResourceGroup& group : Store().List().groups) {
        if (Store().IsPresent(group)) continue;
        ++result.updateCount;
        result.updateTotalLength += group.pack.length;
    }
    // Both totals are sums of pack lengths: missing packs of 300 and 500 bytes give a count of 2
    // and 800 in each total.
    result.updateTotalCompressedLength = result.updateTotalLength;
    Later([=] { onComplete(result); });
}

void ResourceComponent::UpdateResources(const std::string& groupName, UpdateCallback onComplete) {
    // A group already on its way gets one more listener, not a second download to the same file.
    if (_updates.contains(groupName)) return _updates.at(groupName).callbacks.push_back(std::move(onComplete));
    const ResourceGroup* group = Store().List().Find(groupName);
    if (!group) return RefuseUpdate(groupName, Format("There is no resource group '{0}'.", groupName), onComplete);
    // There is nothing to fetch, so the caller hears of success without any update event.
    if (Store().IsPresent(*group)) return Later([=] { onComplete(groupName, true); });
    if (const std::string obstacle = DownloadObstacle(); !obstacle.empty())
        return RefuseUpdate(groupName, obstacle, onComplete);

    // The order holds its own copy of the group, and so does not depend on the list staying as it
    // is during the download.
    GroupUpdate::Order order{*group, UriOf(group->FileName()), Store().CachedPackFile(*group), _updateRetryCount,
                             _timeout};
    const Callback<bool> finish(this, [this, groupName](bool succeeded) { FinishUpdate(groupName, succeeded); });
    _updates[groupName] = {std::make_unique<GroupUpdate>(std::move(order), finish), {std::move(onComplete)}};
}

void ResourceComponent::StopUpdateResources() {
    // Destroying the updates stops their downloads. The callbacks waiting for them are dropped
    // without being called.
    _updates.clear();
}

void ResourceComponent::RefuseUpdate(const std::string& groupName, const std::string& reason,
                                     UpdateCallback onComplete) {
    // Built from the name alone, because the group may be one that the list does not have.
    const std::string fileName = ResourceGroup{groupName}.FileName();
    const ResourceUpdateFailureEventArgs failure{fileName, groupName, UriOf(fileName), 0, 0, reason};
    Later([=] {
        Components::Get<EventComponent>().Fire(failure);
        onComplete(groupName, false);
    });
}

void ResourceComponent::FinishUpdate(const std::string& groupName, bool succeeded) {
    // Taken out of the map before the callbacks run, so that one of them may ask for the same
    // group again or stop all updates. `finished` keeps the update and the list of callbacks alive
    // until this method ends.
    const auto finished = _updates.extract(groupName);
    for (const UpdateCallback& callback : finished.mapped().callbacks) Guarded([&] { callback(groupName, succeeded); });
}

std::string ResourceComponent::UriOf(const std::string& fileName) const {
    // The prefixes "files" and "files/" both give "files/x" for a file "x".
    return _updatePrefixUri + (_updatePrefixUri.ends_with('/') ? "" : "/") + fileName;
}

// Empty when nothing stands in the way. If several things do, the first is reported: the mode,
// then the address, then being offline.
std::string ResourceComponent::DownloadObstacle() const {
    if (Mode() != ResourceMode::Updatable) return Format("Resources cannot be updated in {0} mode.", Mode());
    if (_updatePrefixUri.empty()) return "No update address is set.";
    if (IsOffline()) return "The game is offline, and the package does not hold it.";
    return {};
}

void ResourceComponent::Later(std::function<void()> call) {
    Stage::Current().Post({this, std::move(call)});
}

}  // namespace keepsake
