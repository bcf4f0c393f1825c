#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "engine/core/Callback.h"
#include "runtime/resources/AssetLoader.h"

namespace keepsake {

class ResourceStore;

/// The resource component's loading: reads an asset on another thread, has its loader make it, and remembers it for as
/// long as something else keeps it alive.
class AssetLoads final : public Object {
public:
    template <class T>
    void Load(ResourceStore& store, const std::string& name, Callback<AssetPtr<T>> onLoaded,
              Callback<const LoadFailure&> onFailure) {
        const auto make = [](AssetData& data) -> AnyAsset { return AssetLoader<T>::Make(data); };
        const auto deliver = [onLoaded](const AnyAsset& asset) { AssetLoader<T>::Deliver(Cast<T>(asset), onLoaded); };
        Start(store, {{typeid(AssetLoader<T>), name}, AssetLoader<T>::ReadsBytes, make, deliver, std::move(onFailure)});
    }

    /// Null unless it is loaded now.
    template <class T>
    AssetPtr<T> FindLoaded(const std::string& name) const {
        return Cast<T>(FindLoaded({typeid(AssetLoader<T>), name}));
    }
    /// For when the assets behind the names may have changed.
    void ForgetLoaded() { _loaded.clear(); }

private:
    using AnyAsset = std::shared_ptr<const void>;
    using Key = std::pair<std::type_index, std::string>;

    struct Request {
        Key key;
        bool readsBytes;
        std::function<AnyAsset(AssetData&)> make;
        std::function<void(const AnyAsset&)> deliver;
        Callback<const LoadFailure&> onFailure;
    };

    template <class T>
    static AssetPtr<T> Cast(const AnyAsset& asset) {
        return std::static_pointer_cast<typename AssetPtr<T>::element_type>(std::const_pointer_cast<void>(asset));
    }

    void Start(ResourceStore& store, Request request);
    void Finish(const Request& request, AssetData& data, bool isListed);
    static void Fail(const Request& request, LoadResourceStatus status, std::string_view reason);
    AnyAsset FindLoaded(const Key& key) const;

    std::map<Key, std::weak_ptr<const void>> _loaded;
};

}  // namespace keepsake
