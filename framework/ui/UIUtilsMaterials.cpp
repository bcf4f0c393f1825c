/*
 * Loads materials and textures by path and puts them on graphics. Requests go through the resource
 * component, and the loader below turns a material file's text into a `Material`. An answer may
 * come after a later request, so a node carries a counter: a callback sets its material only while
 * its own number is still the newest, and a direct change raises the counter to cancel what is
 * pending. The first grey material to arrive is kept in `UIUtilsCaches`, and later greyings use it
 * without a load.
 */
#include "engine/core/Strings.h"
#include "engine/render/Image.h"
#include "framework/foundation/CorvaneAssetUtility.h"
#include "framework/ui/UIUtils.h"
#include "framework/ui/UIUtilsCaches.h"

namespace keepsake {

/// ".../<Name>.mat", whose text names its shader. One that is not shipped is named after its shader. The grey material
/// is the shared one, so that greyed graphics still batch and read as grey.
template <>
struct AssetLoader<Material> : AssetLoaderOf<Material, true> {
    // Only the first line of the text is read, trimmed. An unknown shader throws when there was
    // text to name it, and gives null when there were no bytes.
    static Ptr Make(AssetData& data) {
        const std::string name = data.Stem();
        const std::string shader = data.bytes ? std::string(Trim(data.bytes->substr(0, data.bytes->find('\n')))) : name;
        // Name and shader must both match; a file with the grey one's name but another shader gets
        // a material of its own.
        if (name == Material::Grey()->Name() && shader == Material::Grey()->GetShader().name) return Material::Grey();
        if (Shader::Find(shader)) return Material::Make(shader, name);
        if (data.bytes) throw std::runtime_error("It names no shader that there is: '" + shader + "'.");
        return nullptr;
    }
};

namespace {

constexpr std::string_view GrayMaterialName = "GrayImage";
constexpr std::string_view EmissionMap = "_EmissionMap";

/// Counts the changes of material that were asked for on its node.
struct MaterialRequests final : Behaviour {
    // Raised by each request and each direct change, so a callback that holds a lower number is
    // out of date.
    int latest = 0;
};

/// Gives the graphic a loaded material, unless another has been asked for since.
Callback<MaterialPtr> ApplyIfLatest(const Ref<Graphic>& graphic, std::function<MaterialPtr(MaterialPtr)> choose = {}) {
    const Ref<MaterialRequests> requests = graphic->GetNode().GetOrAdd<MaterialRequests>();
    // The number is taken at the request and compared on arrival. If A gets 1 and B gets 2, A is
    // dropped even when it arrives last. `choose` runs before that check, so an outdated load can
    // still fill the cache.
    return {graphic, [graphic, requests, choose, serial = ++requests->latest](MaterialPtr material) {
                if (choose) material = choose(std::move(material));
                if (requests->latest == serial) graphic->SetMaterial(std::move(material));
            }};
}

void ForgetRequests(Graphic& graphic) {
    // A node without a counter has had no request through `ApplyIfLatest`, so there is nothing to
    // cancel and none is added.
    if (auto* requests = graphic.GetNode().Find<MaterialRequests>()) ++requests->latest;
}

// `material` is called when the texture arrives, not at the request; if it gives null, the texture
// is dropped. The callback holds `slot` as a view, so its text must live as long as the load, as a
// constant does.
void LoadIntoSlot(std::function<MaterialPtr()> material, std::string_view slot, const std::string& texturePath) {
    const auto apply = [material, slot](TexturePtr texture) {
        if (const MaterialPtr target = material()) target->SetTexture(slot, std::move(texture));
    };
    UIUtils::OutputTexture(texturePath, Callback<TexturePtr>::Unowned(apply));
}

}  // namespace

void UIUtils::SetGray(Node& root, bool gray, Name rootName) {
    for (Image* image : root.FindAllInChildren<Image>()) {
        if (gray) {
            ReplaceImageMaterial(*image, std::string(GrayMaterialName), rootName);
        } else {
            // Must be done as well as the reset below: a grey material still on its way would
            // otherwise land on the image after its grey was taken off.
            ForgetRequests(*image);
            image->SetMaterial(nullptr);
        }
    }
}

void UIUtils::SetGray(Image& image, bool gray, Name rootName) {
    if (!gray) {
        ForgetRequests(image);
        return image.SetMaterial(nullptr);
    }
    // Once the image wears a material of this name, repeated calls ask for nothing more.
    if (!image.GetMaterial() || image.GetMaterial()->Name() != GrayMaterialName)
        ReplaceImageMaterial(image, std::string(GrayMaterialName), rootName);
}

void UIUtils::ReplaceImageMaterial(ImageRef image, Name materialPath, Name rootName) {
    if (const MaterialPtr& gray = UIUtilsCaches::Get().grayMaterial) {
        // Cancelled first, so that no earlier request replaces the kept material later.
        ForgetRequests(*image);
        return image->SetMaterial(gray);
    }
    // Of several that were asked for before the first came, the first is kept and given to all.
    const auto keep = [](MaterialPtr material) {
        MaterialPtr& gray = UIUtilsCaches::Get().grayMaterial;
        if (!gray) gray = std::move(material);
        return gray;
    };
    CorvaneGameEntryBase::Resource->LoadAsset<Material>(CorvaneAssetUtility::GetUIMaterialAsset(materialPath, rootName),
                                                        ApplyIfLatest(image, keep),
                                                        LogLoadFailure("material", materialPath));
}

void UIUtils::ReplaceMaterial(const Ref<Graphic>& graphic, Name materialPath) {
    OutputMaterial(materialPath, ApplyIfLatest(graphic));
}

void UIUtils::ReplaceMaterial(const Ref<Graphic>& graphic, int index, Name materialPath) {
    // Index 0 is the only one acted on; any other leaves the graphic as it is.
    if (index == 0) ReplaceMaterial(graphic, materialPath);
}

// No node is known here, so there is no counter: the callback gets its material even if another
// was asked for since.
void UIUtils::ReplaceMaterial(Name materialPath, Callback<MaterialPtr> onSucceed) {
    OutputMaterial(materialPath, std::move(onSucceed));
}

void UIUtils::ReplaceMaterialTexture(const Ref<Graphic>& graphic, int index, Name texturePath) {
    if (index != 0) return;
    // The shared grey material is every greyed graphic's: it is not this one's to change.
    const auto own = [graphic]() -> MaterialPtr {
        // Asked on arrival, so a material that was swapped during the load is the one that gets
        // the texture. A null graphic gives null too.
        return graphic && graphic->GetMaterial() != Material::Grey() ? graphic->GetMaterial() : nullptr;
    };
    LoadIntoSlot(own, Material::MainTexture, texturePath);
}

void UIUtils::ReplaceMaterialTexture(MaterialPtr material, Name texturePath) {
    LoadIntoSlot([material] { return material; }, Material::MainTexture, texturePath);
}

void UIUtils::ReplaceMaterialEmissionTexture(MaterialPtr material, Name emissionFile) {
    LoadIntoSlot([material] { return material; }, EmissionMap, emissionFile);
}

void UIUtils::ReplaceMaterialEmissionTexture(Material& material, TexturePtr mainTex, TexturePtr emission) {
    material.SetTexture(Material::MainTexture, std::move(mainTex));
    // A null emission leaves the map that is already there, whereas the main texture is set even
    // when null.
    if (emission) material.SetTexture(EmissionMap, std::move(emission));
}

void UIUtils::OutputMaterial(Name materialPath, Callback<MaterialPtr> callBack, bool isOther) {
    CorvaneGameEntryBase::Resource->LoadAsset<Material>(CorvaneAssetUtility::GetMaterialAsset(materialPath, isOther),
                                                        std::move(callBack), LogLoadFailure("material", materialPath));
}

void UIUtils::OutputTexture(Name texPath, Callback<TexturePtr> callBack) {
    CorvaneGameEntryBase::Resource->LoadAsset<Texture>(CorvaneAssetUtility::GetTextureAsset(texPath),
                                                       std::move(callBack), LogLoadFailure("texture2D", texPath));
}

}  // namespace keepsake
