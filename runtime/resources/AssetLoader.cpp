/*
 * Makes assets from the bytes read, from a slice of a pack, or from what the program's own
 * libraries hold under the name. `AssetLoads` calls `Make` and then `Deliver`, and turns a null or
 * an exception from `Make` into a failure.
 */
#include "runtime/resources/AssetLoader.h"

#include "engine/media/VideoClip.h"
#include "engine/motion/Skeleton.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Layouts.h"
#include "runtime/resources/ResourceError.h"

namespace keepsake {

namespace {

// "UI/Icons/star.png" and "UI/Icons/Sprites/star.png" both give "Icons/star".
std::string LibraryName(const AssetData& data) {
    Path folder = Path(data.name).parent_path();
    if (folder.filename() == "Sprites") folder = folder.parent_path();
    return folder.filename() / data.Stem();
}

}  // namespace

AssetPtr<BinaryAsset> AssetLoader<BinaryAsset>::Make(AssetData& data) {
    if (!data.bytes) return nullptr;
    return std::make_shared<BinaryAsset>(BinaryAsset{data.Stem(), std::move(*data.bytes)});
}

AssetPtr<Texture> AssetLoader<Texture>::Make(AssetData& data) {
    if (!data.bytes) return nullptr;
    TexturePtr texture = Texture::FromEncoded(std::move(*data.bytes), data.Stem());
    if (!texture) throw ResourceError("It is not a picture.");
    return texture;
}

void AssetLoader<Texture>::Deliver(Ptr texture, const Callback<Ptr>& onLoaded) {
    // The listener is called when the preload is done, and the captured pointer keeps the texture
    // alive until then. Without a listener nothing is preloaded.
    if (onLoaded) texture->Preload(Callback<>::Unowned([=] { onLoaded(texture); }));
}

AssetPtr<Sprite> AssetLoader<Sprite>::Make(AssetData& data) {
    // The texture loader gives null when no bytes were read, and then the library is asked. A
    // damaged picture throws instead, and does not fall back to the library.
    if (TexturePtr texture = AssetLoader<Texture>::Make(data)) return Sprite::FromTexture(std::move(texture));
    return SpriteLibrary::Find(LibraryName(data));
}

AssetPtr<SpriteAtlas> AssetLoader<SpriteAtlas>::Make(AssetData& data) {
    return SpriteLibrary::FindAtlas(data.Stem());
}

AssetPtr<LayoutAsset> AssetLoader<LayoutAsset>::Make(AssetData& data) {
    return Layouts::Has(data.Stem()) ? std::make_shared<LayoutAsset>(LayoutAsset{data.Stem()}) : nullptr;
}

AssetPtr<Skeleton> AssetLoader<Skeleton>::Make(AssetData& data) {
    return Skeleton::Find(data.Stem());
}

AssetPtr<VideoClip> AssetLoader<VideoClip>::Make(AssetData& data) {
    return data.slice ? std::make_shared<VideoClip>(*data.slice, data.Stem()) : nullptr;
}

}  // namespace keepsake
