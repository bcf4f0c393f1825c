/*
 * Fills images from two sources: caches shared by the whole run, and assets held for one form
 * until it closes. A cache request takes a ticket and hides the image if nothing can be shown yet;
 * the completion shows the picture if the ticket is still the latest. A form's request first asks
 * the resource component for the asset, and otherwise records a load task for the image and starts
 * a load. The completion takes that task out, holds the asset under the form's name and shows the
 * sprite.
 */
#include "engine/core/PerRun.h"
#include "engine/render/RawImage.h"
#include "engine/render/SpriteLibrary.h"
#include "framework/foundation/CorvaneAssetUtility.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/ui/CorvaneUIFormBase.h"
#include "framework/ui/UIUtils.h"
#include "framework/ui/UIUtilsCaches.h"
#include "runtime/ui/UIComponent.h"

namespace keepsake {

namespace {

using CorvaneConstant::Standard::PATH_Modules;
using CorvaneConstant::Standard::PATH_UI;

using LoadObjectTask = UIUtilsCaches::LoadObjectTask;

// Filled by `UIUtilsCaches::Get` and emptied by `Reset`. A reference from `Get` must not be kept
// across a `Reset`, which destroys what it refers to.
PerRun<std::optional<UIUtilsCaches>> caches;

UIUtilsCaches& TheCaches() {
    return UIUtilsCaches::Get();
}

/// A path with no slash is a sprite of no atlas.
std::pair<std::string, std::string> SplitImagePath(const std::string& path) {
    // Splits at the last slash, so an atlas may lie in a subfolder: "Shop/Icons/gem" gives
    // "Shop/Icons" and "gem".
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
        // `PathStyle::Asset` comes here: the path is a full asset path already.
        default: return imagePath;
    }
}

void ReplaceImageFile(std::string_view caller, const Ref<Image>& image, const std::string& imagePath,
                      bool setNativeSize, PathStyle style, const Callback<SpritePtr>& callBack) {
    if (!image) return CorvaneDebug::Error(Format("{0} obj is null,{1}", caller, imagePath));
    const std::string assetPath = AssetPathOf(imagePath, style);
    // The ticket is taken before the request is made, so an older request for this image is
    // overtaken at once, even if its load finishes later.
    const auto show = [ticket = SpriteTicket(*image, setNativeSize), callBack, assetPath](SpritePtr sprite) {
        GuardCompletion(
            [&] {
                ticket.Show(sprite);
                // Runs whether or not the ticket could show the sprite, so a caller gets its
                // sprite even when the image has moved on to another.
                callBack(sprite);
            },
            SpriteCompletionError, assetPath, sprite ? sprite->name : "");
    };
    if (!TheCaches().sprites.Request(imagePath, assetPath, Callback<SpritePtr>::Unowned(show)))
        image->SetEnabled(false);
}

/// Only an open form holds what is loaded for it, as only its closing lets go.
void HoldForForm(const std::string& formName, const std::string& assetPath, std::shared_ptr<const void> asset) {
    const auto& ui = CorvaneGameEntryBase::UI;
    // A load can finish after its form has closed. Held then, the asset would stay until a form of
    // the same name closes. Forms are matched by name, as that is also the key it is let go by.
    if (!ui || std::ranges::none_of(ui->GetAllUIForms(), [&](const auto& form) { return form->Name() == formName; }))
        return;
    CorvaneGameEntryBase::Resource->AddAssetDependencyResource(formName, assetPath, std::move(asset));
}

/// Whether a form's load for the image is on its way.
bool HasLoadTask(const Image& image) {
    auto& tasks = TheCaches().loadTasks;
    const auto found = tasks.find(&image);
    if (found == tasks.end()) return false;
    if (found->second.image == &image) return true;
    tasks.erase(found);  // Of an image that is gone, whose place another has taken.
    return false;
}

std::optional<LoadObjectTask> TakeLoadTask(const Image* image) {
    auto& tasks = TheCaches().loadTasks;
    const auto found = tasks.find(image);
    if (found == tasks.end()) return std::nullopt;
    // Taken out of the map before it is used, so the image is free for a new load by the time the
    // sprite is shown.
    LoadObjectTask task = std::move(found->second);
    tasks.erase(found);
    return task;
}

/// The completions of a form's load, which end its task.
template <class T>
void LoadForForm(const std::string& formName, const std::string& assetPath, const Ref<Image>& image,
                 std::function<SpritePtr(const AssetPtr<T>&, const LoadObjectTask&)> spriteOf,
                 Callback<const LoadFailure&> logFailure) {
    // The pointer serves only as the key of the map and is not dereferenced, as the image may be
    // gone by now. Whether it still lives is for the ticket to tell.
    const auto loaded = [formName, assetPath, spriteOf, key = image.Get()](AssetPtr<T> asset) {
        const std::optional<LoadObjectTask> task = TakeLoadTask(key);
        // There is no task if `CleanCache` ran during the load; the asset is then neither held nor
        // shown.
        if (!task) return;
        // Done whatever the ticket says: an asset whose image has been given something else since
        // is still held for the form.
        HoldForForm(formName, assetPath, asset);
        task->ticket.Show(spriteOf(asset, *task));
    };
    const auto failed = [logFailure, key = image.Get()](const LoadFailure& failure) {
        // Without this, the failed load would count as being on its way, and further requests of
        // forms for the image would be ignored. Nothing here enables the image again.
        TakeLoadTask(key);
        logFailure(failure);
    };
    CorvaneGameEntryBase::Resource->LoadAsset<T>(assetPath, Callback<AssetPtr<T>>::Unowned(loaded),
                                                 Callback<const LoadFailure&>::Unowned(failed));
}

}  // namespace

UIUtilsCaches& UIUtilsCaches::Get() {
    return *caches ? **caches : caches->emplace();
}

void UIUtilsCaches::Reset() {
    caches->reset();
}

void UIUtils::ReplaceImageInAtlas(ImageRef image, Name atlasPath, Name imageName, bool setNativeSize, Name rootName) {
    if (!image) return CorvaneDebug::Error(Format("ReplaceImageInAtlas obj is null,{0}-{1}", atlasPath, imageName));
    // The closure keeps its own copy of the name, as the load may finish after the caller's string
    // is gone.
    const auto show = [ticket = SpriteTicket(*image, setNativeSize), imageName](AtlasPtr atlas) {
        ticket.Show(atlas->Find(imageName));
    };
    const std::string assetPath = CorvaneAssetUtility::GetAtlasAsset(atlasPath, rootName);
    // Hidden only when the request could not be served at once; `SpriteTicket::Show` enables the
    // image again when the atlas comes.
    if (!TheCaches().atlases.Request(atlasPath, assetPath, Callback<AtlasPtr>::Unowned(show))) image->SetEnabled(false);
}

void UIUtils::LoadAtlas(Name atlasPath, Name rootName) {
    TheCaches().atlases.Load(atlasPath, CorvaneAssetUtility::GetAtlasAsset(atlasPath, rootName));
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
    // The result is not needed, as there is no image to hide while the atlas loads.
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
    // The caller must pass a raw image that exists, because its node is given the ticket here.
    // Unlike an image, it is not hidden while it waits and keeps its old texture.
    const auto show = [rawImage, ticket = GraphicTicket(*rawImage)](TexturePtr texture) {
        GuardCompletion(
            [&] {
                if (ticket.IsLatest()) rawImage->SetTexture(texture);
            },
            TextureCompletionError, rawImage->GetNode().Name(), "", texture ? texture->Name() : "", "");
    };
    TheCaches().textures.Request(imagePath, CorvaneAssetUtility::GetTextureAsset(imagePath), {rawImage, show});
}

void UIUtils::LoadSprite(Name imagePath, PathStyle style) {
    TheCaches().sprites.Load(imagePath, AssetPathOf(imagePath, style));
}

void UIUtils::SetNativeSize(Image& image) {
    image.SetNativeSize();
}

void UIUtils::ReplaceImageSpriteAsset(const CorvaneUIFormBase& form, ImageRef image, Name atlasName, Name imageName,
                                      bool setNativeSize, Name rootName) {
    if (!image) return CorvaneDebug::Error(Format("ReplaceImageSpriteAsset obj is null,{0}-{1}", atlasName, imageName));
    ResourceComponent& resources = *CorvaneGameEntryBase::Resource;
    const bool isAtlas = !atlasName.empty();
    if (isAtlas) {
        const auto asset = CorvaneAssetUtility::GetAtlasAsset(atlasName, rootName);
        // An atlas that can be had at once needs no task. The new ticket also overtakes a load
        // still on its way for this image, whose sprite will then not be shown.
        if (const AtlasPtr atlas = resources.SpawnAssetObjectTarget<SpriteAtlas>(form.Name(), asset))
            return (void)SpriteTicket(*image, setNativeSize).Show(atlas->Find(imageName));
    } else {
        const auto asset = CorvaneAssetUtility::GetUIFullPathAsset(imageName, rootName);
        if (const SpritePtr sprite = resources.SpawnAssetObjectTarget<Sprite>(form.Name(), asset))
            return (void)SpriteTicket(*image, setNativeSize).Show(sprite);
    }

    image->SetEnabled(false);
    // Must come before a new ticket is made: that would overtake the pending load's ticket, and
    // its sprite would never be shown. If a form asks for A and then for B while A is loading, the
    // image shows A.
    if (HasLoadTask(*image)) return;
    // The task has to be in the map before the load starts, since the completion looks it up there
    // and gives up without it.
    TheCaches().loadTasks.insert_or_assign(
        image.Get(), LoadObjectTask{image, SpriteTicket(*image, setNativeSize), isAtlas ? imageName : ""});
    if (isAtlas)
        LoadNewAtlas(form.Name(), atlasName, rootName, image);
    else
        LoadImage(form.Name(), imageName, rootName, image);
}

// Needs the image's task to be in place already, as `ReplaceImageSpriteAsset` sees to. The
// sprite's name is not among the arguments; it comes from that task.
void UIUtils::LoadNewAtlas(Name formName, Name atlasName, Name rootName, ImageRef image) {
    const auto spriteOf = [](const AtlasPtr& atlas, const LoadObjectTask& task) {
        return atlas->Find(task.atlasImageName);
    };
    LoadForForm<SpriteAtlas>(formName, CorvaneAssetUtility::GetAtlasAsset(atlasName, rootName), image, spriteOf,
                             LogLoadFailure("Atlas", atlasName));
}

void UIUtils::LoadImage(Name formName, Name imageName, Name rootName, ImageRef image) {
    const auto spriteOf = [](const SpritePtr& sprite, const LoadObjectTask&) { return sprite; };
    LoadForForm<Sprite>(formName, CorvaneAssetUtility::GetUIFullPathAsset(imageName, rootName), image, spriteOf,
                        LogLoadFailure("sprite", imageName));
}

void UIUtils::ReplaceImageSpriteAsset(const CorvaneUIFormBase& form, ImageRef image, Name imagePath, bool setNativeSize,
                                      Name rootName) {
    const auto [atlasName, imageName] = SplitImagePath(imagePath);
    // "Icons/gem" asks for the sprite "gem" of the atlas "Icons". A plain "gem" gives an empty
    // atlas name and so is loaded as a file below the root.
    ReplaceImageSpriteAsset(form, image, atlasName, imageName, setNativeSize, rootName);
}

void UIUtils::UnloadDependencyObjFromAsset(const CorvaneUIFormBase& form) {
    UnloadDependencyObjFromAsset(form.Name());
}

void UIUtils::UnloadDependencyObjFromAsset(Name formName) {
    // A form may close when there is no resource component; then there is nothing to let go.
    if (const auto& resources = CorvaneGameEntryBase::Resource) resources->UnspawnAssetObject(formName);
}

void UIUtils::CleanCache() {
    // Drops the load tasks as well, so forms' loads that are still on their way will end without
    // showing anything.
    UIUtilsCaches::Reset();
}

void UIUtils::Init() {
    // Textures and load tasks are left alone, so a form's load that is on its way can still show
    // its sprite.
    TheCaches().sprites.Forget();
    TheCaches().atlases.Forget();
    TheCaches().grayMaterial = nullptr;
}

}  // namespace keepsake
