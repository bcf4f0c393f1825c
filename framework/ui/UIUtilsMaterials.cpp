#include "engine/render/Image.h"
#include "framework/foundation/CorvaneAssetUtility.h"
#include "framework/ui/AssetCache.h"
#include "framework/ui/UIUtils.h"

namespace keepsake {

/// ".../<Shader>.mat", or the shared grey material by its own name.
template <>
struct AssetLoader<Material> : AssetLoaderOf<Material, false> {
    static Ptr Make(AssetData& data) {
        const std::string name = data.Stem();
        if (name == Material::Grey()->Name()) return Material::Grey();
        return Shader::Find(name) ? Material::Make(name, name) : nullptr;
    }
};

namespace {

constexpr std::string_view EmissionMap = "_EmissionMap";

/// Counts the changes of material that were asked for on its node.
struct MaterialRequests final : Behaviour {
    int latest = 0;
};

/// Gives the graphic a loaded material, unless another has been asked for since.
Callback<MaterialPtr> ApplyIfLatest(const Ref<Graphic>& graphic) {
    const Ref<MaterialRequests> requests = graphic->GetNode().GetOrAdd<MaterialRequests>();
    return {graphic, [graphic, requests, serial = ++requests->latest](MaterialPtr material) {
                if (requests->latest == serial) graphic->SetMaterial(std::move(material));
            }};
}

void LoadIntoSlot(MaterialPtr material, std::string_view slot, const std::string& texturePath) {
    const auto apply = [material, slot](TexturePtr texture) { material->SetTexture(slot, std::move(texture)); };
    UIUtils::OutputTexture(texturePath, Callback<TexturePtr>::Unowned(apply));
}

}  // namespace

void UIUtils::SetGray(Node& root, bool gray) {
    for (Image* image : root.FindAllInChildren<Image>()) SetGray(*image, gray);
}

void UIUtils::SetGray(Image& image, bool gray) {
    if (auto* requests = image.GetNode().Find<MaterialRequests>()) ++requests->latest;
    image.SetMaterial(gray ? Material::Grey() : nullptr);
}

void UIUtils::ReplaceMaterial(const Ref<Graphic>& graphic, Name materialPath) {
    OutputMaterial(materialPath, ApplyIfLatest(graphic));
}

void UIUtils::ReplaceImageMaterial(ImageRef image, Name materialPath, Name rootName) {
    CorvaneGameEntryBase::Resource->LoadAsset<Material>(CorvaneAssetUtility::GetUIMaterialAsset(materialPath, rootName),
                                                        ApplyIfLatest(image), LogLoadFailure("material", materialPath));
}

void UIUtils::ReplaceMaterialTexture(MaterialPtr material, Name texturePath) {
    LoadIntoSlot(std::move(material), Material::MainTexture, texturePath);
}

void UIUtils::ReplaceMaterialEmissionTexture(MaterialPtr material, Name emissionFile) {
    LoadIntoSlot(std::move(material), EmissionMap, emissionFile);
}

void UIUtils::ReplaceMaterialEmissionTexture(Material& material, TexturePtr mainTex, TexturePtr emission) {
    material.SetTexture(Material::MainTexture, std::move(mainTex));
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
