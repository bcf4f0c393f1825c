#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/FileSlice.h"

namespace keepsake {

class Skeleton;
class SpriteAtlas;
class Texture;
class VideoClip;
struct Sprite;

/// `NotReady` is an asset whose group has not been downloaded; `AssetError` one that is damaged or of another type.
KEEPSAKE_ENUM(LoadResourceStatus, Success, NotExist, NotReady, AssetError);

struct LoadFailure {
    std::string assetName;
    LoadResourceStatus status = LoadResourceStatus::NotExist;
    std::string errorMessage;
};

/// What a loader makes an asset from.
struct AssetData {
    /// The full asset path.
    std::string name;
    /// None when no group on the device has it; it may still name something that ships with the program.
    std::optional<FileSlice> slice;
    /// What the slice holds, for a loader that `ReadsBytes`.
    std::optional<std::string> bytes;

    /// The file's name without its extension.
    std::string Stem() const { return Path(name).stem(); }
};

/// Any file as it is: a table, a level, a text, a sound.
struct BinaryAsset {
    std::string name;
    std::string bytes;

    const std::string& Bytes() const { return bytes; }
};

/// A form or object template, to be handed to `Layouts::Instantiate`.
struct LayoutAsset {
    std::string name;
};

/// How `ResourceComponent::LoadAsset<T>` makes a `T`. A new type of asset needs only a specialisation like those below.
/// `Make` runs on the game's thread; it gives null when there is no such asset, and throws for a damaged one.
template <class T>
struct AssetLoader;

template <class T>
using AssetPtr = typename AssetLoader<T>::Ptr;

template <class Made, bool WantsBytes>
struct AssetLoaderOf {
    using Ptr = std::shared_ptr<Made>;
    static constexpr bool ReadsBytes = WantsBytes;

    /// A loader may hide this, to finish the asset before it is handed over.
    static void Deliver(Ptr asset, const Callback<Ptr>& onLoaded) { onLoaded(std::move(asset)); }
};

template <>
struct AssetLoader<BinaryAsset> : AssetLoaderOf<const BinaryAsset, true> {
    static Ptr Make(AssetData& data);
};

/// A PNG or JPEG, named after its file. It is decoded on another thread, and only where frames are drawn.
template <>
struct AssetLoader<Texture> : AssetLoaderOf<Texture, true> {
    static Ptr Make(AssetData& data);
    static void Deliver(Ptr texture, const Callback<Ptr>& onLoaded);
};

/// A picture of a group, or else ".../<Folder>/<name>.png" and ".../<Folder>/Sprites/<name>.png" from the library.
template <>
struct AssetLoader<Sprite> : AssetLoaderOf<const Sprite, true> {
    static Ptr Make(AssetData& data);
};

/// ".../<Folder>.spriteatlas".
template <>
struct AssetLoader<SpriteAtlas> : AssetLoaderOf<const SpriteAtlas, false> {
    static Ptr Make(AssetData& data);
};

/// ".../<Name>.xml".
template <>
struct AssetLoader<LayoutAsset> : AssetLoaderOf<const LayoutAsset, false> {
    static Ptr Make(AssetData& data);
};

/// ".../<Name>.asset".
template <>
struct AssetLoader<Skeleton> : AssetLoaderOf<const Skeleton, false> {
    static Ptr Make(AssetData& data);
};

/// An MP4, which stays in its pack and is streamed from there.
template <>
struct AssetLoader<VideoClip> : AssetLoaderOf<const VideoClip, false> {
    static Ptr Make(AssetData& data);
};

}  // namespace keepsake
