#include "engine/core/PerRun.h"
#include "engine/render/RawImage.h"
#include "engine/render/SpriteLibrary.h"
#include "framework/foundation/CorvaneAssetUtility.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/ui/AssetCache.h"
#include "framework/ui/CorvaneUIFormBase.h"
#include "framework/ui/SpriteTicket.h"
#include "framework/ui/UIUtils.h"

namespace keepsake {

namespace {

using CorvaneConstant::Standard::PATH_Modules;
using CorvaneConstant::Standard::PATH_UI;

struct Caches {
    AssetCache<SpriteAtlas> atlases{"Atlas"};
    AssetCache<Sprite> sprites{"Image"};
    AssetCache<Texture> textures{"texture2D"};
};

PerRun<std::optional<Caches>> caches;

Caches& TheCaches() {
    return *caches ? **caches : caches->emplace();
}

/// A path with no slash is a sprite of no atlas.
std::pair<std::string, std::string> SplitImagePath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {{}, path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

std::string AssetPathOf(const std::string& imagePath, PathStyle style) {
    switch (style) {
        case PathStyle::UISprite: return CorvaneAssetUtility::GetUISpriteAsset(imagePath);
        case PathStyle::Texture: return CorvaneAssetUtility::GetTextureAsset(imagePath);
        case PathStyle::UIFile: return CorvaneAssetUtility::GetUIFullPathAsset(imagePath);
        case PathStyle::ModuleFile: return CorvaneAssetUtility::GetModuleFullPathAsset(imagePath);
        default: return imagePath;
    }
}

void ReplaceImageFile(std::string_view caller, const Ref<Image>& image, const std::string& imagePath,
                      bool setNativeSize, PathStyle style, const Callback<SpritePtr>& callBack) {
    if (!image) return CorvaneDebug::Error(Format("{0} obj is null,{1}", caller, imagePath));
    const auto show = [ticket = SpriteTicket(*image, setNativeSize), callBack](SpritePtr sprite) {
        ticket.Show(sprite);
        callBack(sprite);
    };
    if (!TheCaches().sprites.Request(imagePath, AssetPathOf(imagePath, style), Callback<SpritePtr>::Unowned(show)))
        image->SetEnabled(false);
}

/// True when it was loaded already. The form holds the asset from then on, if it is still open.
template <class T>
bool LoadForForm(const CorvaneUIFormBase& form, const std::string& assetPath, std::function<void(AssetPtr<T>)> receive,
                 Callback<const LoadFailure&> onFailure) {
    ResourceComponent& resources = *CorvaneGameEntryBase::Resource;
    if (AssetPtr<T> asset = resources.SpawnAssetObjectTarget<T>(form.Name(), assetPath)) {
        receive(asset);
        return true;
    }
    const auto hold = [&form, assetPath, receive](AssetPtr<T> asset) {
        if (form.IsOpen()) CorvaneGameEntryBase::Resource->AddAssetDependencyResource(form.Name(), assetPath, asset);
        receive(asset);
    };
    resources.LoadAsset<T>(assetPath, {&form, hold}, std::move(onFailure));
    return false;
}

}  // namespace

void UIUtils::ReplaceImageInAtlas(ImageRef image, Name atlasPath, Name imageName, bool setNativeSize, Name rootName) {
    if (!image) return CorvaneDebug::Error(Format("ReplaceImageInAtlas obj is null,{0}-{1}", atlasPath, imageName));
    const auto show = [ticket = SpriteTicket(*image, setNativeSize), imageName](AtlasPtr atlas) {
        ticket.Show(atlas->Find(imageName));
    };
    const std::string assetPath = CorvaneAssetUtility::GetAtlasAsset(atlasPath, rootName);
    if (!TheCaches().atlases.Request(atlasPath, assetPath, Callback<AtlasPtr>::Unowned(show))) image->SetEnabled(false);
}

void UIUtils::ReplaceImageInAtlas(ImageRef image, Name imagePath, bool setNativeSize) {
    const auto [atlasPath, imageName] = SplitImagePath(imagePath);
    ReplaceImageInAtlas(image, atlasPath, imageName, setNativeSize, PATH_UI);
}

void UIUtils::ReplaceImageInMAtlas(ImageRef image, Name imagePath, bool setNativeSize) {
    ReplaceImageAtlasInModules(image, imagePath, setNativeSize);
}

void UIUtils::ReplaceImageAtlasInModules(ImageRef image, Name imagePath, bool setNativeSize) {
    const auto [atlasPath, imageName] = SplitImagePath(imagePath);
    ReplaceImageAtlasInModules(image, atlasPath, imageName, setNativeSize);
}

void UIUtils::ReplaceImageAtlasInModules(ImageRef image, Name atlasPath, Name imageName, bool setNativeSize) {
    ReplaceImageInAtlas(image, atlasPath, imageName, setNativeSize, PATH_Modules);
}

void UIUtils::ReplaceAtlasByRootName(Name atlasPath, Callback<AtlasPtr> callback, Name rootName) {
    TheCaches().atlases.Request(atlasPath, CorvaneAssetUtility::GetAtlasAsset(atlasPath, rootName),
                                std::move(callback));
}

void UIUtils::ReplaceAtlas(Name atlasPath, Callback<AtlasPtr> callback) {
    ReplaceAtlasByRootName(atlasPath, std::move(callback), PATH_UI);
}

void UIUtils::ReplaceAtlas2(Name atlasPath, Callback<AtlasPtr> callback) {
    ReplaceAtlasByRootName(atlasPath, std::move(callback), PATH_Modules);
}

void UIUtils::ReplaceModuleImage(ImageRef image, Name imagePath, bool setNativeSize, PathStyle style,
                                 Callback<SpritePtr> callBack) {
    ReplaceImageFile("ReplaceModuleImage", image, imagePath, setNativeSize, style, callBack);
}

void UIUtils::ReplaceUIImage(ImageRef image, Name imagePath, bool setNativeSize, PathStyle style,
                             Callback<SpritePtr> callBack) {
    ReplaceImageFile("ReplaceUIImage", image, imagePath, setNativeSize, style, callBack);
}

void UIUtils::ReplaceRawImageInTextures(const Ref<RawImage>& rawImage, Name imagePath) {
    const auto show = [rawImage, ticket = GraphicTicket(*rawImage)](TexturePtr texture) {
        if (ticket.IsLatest()) rawImage->SetTexture(std::move(texture));
    };
    TheCaches().textures.Request(imagePath, CorvaneAssetUtility::GetTextureAsset(imagePath), {rawImage, show});
}

void UIUtils::ReplaceImageSpriteAsset(const CorvaneUIFormBase& form, ImageRef image, Name atlasName, Name imageName,
                                      bool setNativeSize, Name rootName) {
    if (!image) return CorvaneDebug::Error(Format("ReplaceImageSpriteAsset obj is null,{0}-{1}", atlasName, imageName));
    const SpriteTicket ticket(*image, setNativeSize);
    const auto show = [ticket](SpritePtr sprite) { ticket.Show(std::move(sprite)); };
    const auto showPart = [ticket, imageName](AtlasPtr atlas) { ticket.Show(atlas->Find(imageName)); };
    const bool shown = atlasName.empty()
                           ? LoadForForm<Sprite>(form, CorvaneAssetUtility::GetUIFullPathAsset(imageName, rootName),
                                                 show, LogLoadFailure("sprite", imageName))
                           : LoadForForm<SpriteAtlas>(form, CorvaneAssetUtility::GetAtlasAsset(atlasName, rootName),
                                                      showPart, LogLoadFailure("Atlas", atlasName));
    if (!shown) image->SetEnabled(false);
}

void UIUtils::ReplaceImageSpriteAsset(const CorvaneUIFormBase& form, ImageRef image, Name imagePath, bool setNativeSize,
                                      Name rootName) {
    const auto [atlasName, imageName] = SplitImagePath(imagePath);
    ReplaceImageSpriteAsset(form, image, atlasName, imageName, setNativeSize, rootName);
}

void UIUtils::UnloadDependencyObjFromAsset(const CorvaneUIFormBase& form) {
    if (const auto& resources = CorvaneGameEntryBase::Resource) resources->UnspawnAssetObject(form.Name());
}

void UIUtils::CleanCache() {
    caches->reset();
}

}  // namespace keepsake
