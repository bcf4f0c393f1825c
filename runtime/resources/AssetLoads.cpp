/*
 * Turns a request into an asset or a failure. `Start` looks among the loaded assets, then locates
 * the file and has it read in the background if the loader wants bytes; `Finish` makes the asset,
 * remembers it and delivers it. A result known at once is posted to the stage too, rather than
 * called from inside `Start`.
 */
#include "runtime/resources/AssetLoads.h"

#include "engine/core/Format.h"
#include "engine/scene/Background.h"
#include "engine/scene/Stage.h"
#include "runtime/resources/ResourceError.h"
#include "runtime/resources/ResourceStore.h"

namespace keepsake {

void AssetLoads::Start(ResourceStore& store, Request request) {
    Stage& stage = Stage::Current();
    if (const AnyAsset asset = FindLoaded(request.key)) return stage.Post({this, [=] { request.deliver(asset); }});

    // Shared, because the background read fills in the bytes that `Finish` later uses.
    const auto data = std::make_shared<AssetData>(AssetData{request.key.second});
    try {
        data->slice = store.Locate(data->name);
    } catch (const ResourceError& error) {
        return stage.Post({this, [=] { Fail(request, LoadResourceStatus::AssetError, error.what()); }});
    }
    // Noted for `Finish`, which has no store to ask and needs it to tell `NotReady` from
    // `NotExist`.
    const bool isListed = store.GroupOf(data->name) != nullptr;
    const Callback<> finish(this, [=, this] { Finish(request, *data, isListed); });
    if (data->slice && request.readsBytes)
        RunInBackground([data] { data->bytes = data->slice->Read(); }, finish);
    else
        stage.Post(finish);
}

void AssetLoads::Finish(const Request& request, AssetData& data, bool isListed) {
    // Looked up again, as two requests for one key may have been under way together. The second
    // then shares what the first made, if that is still alive.
    AnyAsset asset = FindLoaded(request.key);
    try {
        if (!asset) asset = request.make(data);
    } catch (const std::exception& error) {
        return Fail(request, LoadResourceStatus::AssetError, error.what());
    }
    if (asset) {
        _loaded[request.key] = asset;
        request.deliver(asset);
    } else if (data.slice) {
        Fail(request, LoadResourceStatus::AssetError, "It cannot be read as that type.");
    } else if (isListed) {
        Fail(request, LoadResourceStatus::NotReady, "Its resource group has not been downloaded.");
    } else {
        Fail(request, LoadResourceStatus::NotExist, "There is no such asset.");
    }
}

void AssetLoads::Fail(const Request& request, LoadResourceStatus status, std::string_view reason) {
    const std::string& name = request.key.second;
    request.onFailure({name, status, Format("Can not load asset '{0}'. {1}", name, reason)});
}

AssetLoads::AnyAsset AssetLoads::FindLoaded(const Key& key) const {
    const auto found = _loaded.find(key);
    // The map holds weak pointers, so an asset that its last owner has let go of gives null here
    // and is made anew.
    return found == _loaded.end() ? nullptr : found->second.lock();
}

}  // namespace keepsake
