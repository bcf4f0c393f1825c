#pragma once

#include <map>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "runtime/resources/ResourceComponent.h"

namespace keepsake {

/// A failure callback that logs what was asked for, and why it did not come.
inline Callback<const LoadFailure&> LogLoadFailure(std::string kind, std::string name) {
    return Callback<const LoadFailure&>::Unowned([kind, name](const LoadFailure& failure) {
        Log::Error(Format("Can not load {0} '{1}' from '{2}' with error message '{3}'.", kind, name, failure.assetName,
                          failure.errorMessage));
    });
}

/// What a completion that shows a sprite logs when it throws: the error, the asset, and the sprite.
constexpr std::string_view SpriteCompletionError = "asset:{1}\nasset as Sprite:{2}\n UpdataImageError = {0}";
/// The same for one that puts a texture into a raw image: the error, the raw image as given and as an image, the
/// texture as it came and as a sprite.
constexpr std::string_view TextureCompletionError =
    "userData:{1}\nuserData as Image:{2}\nasset:{3}\nasset as Sprite:{4}\n UpdataImageError = {0}";

/// Runs what a completion does, and logs in `format` what that throws: its message as {0}, then `details`.
template <class Work, class... Details>
void GuardCompletion(Work&& work, std::string_view format, const Details&... details) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error(Format(format, error.what(), details...));
    } catch (...) {
        Log::Error(Format(format, "unknown error", details...));
    }
}

/// Keeps the assets of one type by name, and loads each once however many wait for it. After a failure the next request
/// tries again.
template <class T>
class AssetCache : public Object {
public:
    using Receiver = Callback<AssetPtr<T>>;

    /// `kind` is what the log calls them.
    explicit AssetCache(std::string kind) : _kind(std::move(kind)) {}

    /// True when it was at hand, and `receive` has run already.
    bool Request(const std::string& name, const std::string& assetPath, Receiver receive) {
        Entry& entry = _entries[name];
        if (entry.asset) {
            receive(entry.asset);
            return true;
        }
        entry.waiting.push_back(std::move(receive));
        if (entry.waiting.size() == 1) Load(name, assetPath);
        return false;
    }

    /// Asks for it whether it is kept or awaited already; when it comes, it is kept and handed to all who wait.
    void Load(const std::string& name, const std::string& assetPath) {
        const auto serve = [this, name](AssetPtr<T> asset) {
            _entries[name].asset = asset;
            for (const Receiver& receive : std::exchange(_entries[name].waiting, {})) Guarded([&] { receive(asset); });
        };
        const auto fail = [this, name](const LoadFailure& failure) {
            _entries.erase(name);
            LogLoadFailure(_kind, name)(failure);
        };
        CorvaneGameEntryBase::Resource->LoadAsset<T>(assetPath, {this, serve}, {this, fail});
    }

    /// Drops what is kept, but not who waits.
    void Forget() {
        for (auto& [name, entry] : _entries) entry.asset = nullptr;
    }

private:
    struct Entry {
        AssetPtr<T> asset;
        std::vector<Receiver> waiting;
    };

    std::string _kind;
    std::map<std::string, Entry> _entries;
};

}  // namespace keepsake
