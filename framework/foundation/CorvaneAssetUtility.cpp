#include "framework/foundation/CorvaneAssetUtility.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "runtime/localization/LocalizationComponent.h"

namespace keepsake {

namespace {

std::string InResources(std::string_view pattern, const auto&... values) {
    return Format("Assets/GameMain/{0}/", CorvaneGameEntryBase::CorvaneConfig->Resources()) +
           Format(pattern, values...);
}

}  // namespace

std::string CorvaneAssetUtility::GetConfigAsset(Name name, CorvaneLoadType loadType) {
    return Format("Assets/GameMain/Configs/{0}.{1}", name, loadType == CorvaneLoadType::Text ? "txt" : "bytes");
}

std::string CorvaneAssetUtility::GetDataTableAsset(Name name, CorvaneLoadType loadType) {
    return InResources(loadType == CorvaneLoadType::Text ? "DataTables/Txt/{0}.txt" : "DataTables/Bytes/{0}.bytes",
                       name);
}

std::string CorvaneAssetUtility::GetDictionaryAsset(Name name, CorvaneLoadType loadType) {
    const Name extension = loadType == CorvaneLoadType::Text   ? "xml"
                           : loadType == CorvaneLoadType::Json ? "json"
                                                               : "bytes";
    return InResources("Localization/{0}/Dictionaries/{1}.{2}", CorvaneGameEntryBase::Localization->CurrentLanguage(),
                       name, extension);
}

std::string CorvaneAssetUtility::GetSoundAsset(Name name, Name format) {
    return InResources("Sounds/{0}.{1}", name, format);
}

std::string CorvaneAssetUtility::GetEntityAsset(Name name, bool isCustom) {
    return InResources(isCustom ? "{0}.xml" : "Entity/{0}.xml", name);
}

std::string CorvaneAssetUtility::GetMaterialAsset(Name name, bool isCustom) {
    return InResources(isCustom ? "{0}.mat" : "Material/{0}.mat", name);
}

std::string CorvaneAssetUtility::GetUIFormAsset(Name name, Name module, Name root) {
    return module.empty() ? InResources("UI/{0}.xml", name)
                          : InResources("{0}/{1}/Layouts/{2}.xml", root, module, name);
}

std::string CorvaneAssetUtility::GetUISpriteAsset(Name name, Name module, Name root) {
    return module.empty() ? GetUIAsset(name, root) : InResources("{0}/{1}/Sprites/{2}.png", root, module, name);
}

std::string CorvaneAssetUtility::GetAtlasAsset(Name name, Name root) {
    const Name group = name.starts_with('_') ? name : name.substr(0, name.find('_'));
    return InResources("{0}/{1}/Atlas/{2}.spriteatlas", root, group, name);
}

std::string CorvaneAssetUtility::GetTextureJPGAsset(int id, Name root) {
    return GetTextureJPGAsset(ToString(id), root);
}

std::string CorvaneAssetUtility::GetFontAsset(Name name) {
    return InResources("Fonts/{0}.ttf", name);
}

std::string CorvaneAssetUtility::GetSceneAsset(Name name) {
    return InResources("Scenes/{0}.xml", name);
}

std::string CorvaneAssetUtility::GetAssetFile(Name name) {
    return InResources("{0}.asset", name);
}

std::string CorvaneAssetUtility::GetHotfixDLLAsset(Name name) {
    return InResources("HotfixDLL/{0}.bytes", name);
}

std::string CorvaneAssetUtility::GetEffectPrefabAsset(Name name) {
    return InResources("Effects/Layouts/{0}.xml", name);
}

std::string CorvaneAssetUtility::GetPrefabAsset(Name name, Name root) {
    return InResources("{1}/Layouts/{0}.xml", name, root);
}

std::string CorvaneAssetUtility::GetUIAsset(Name name, Name root) {
    return InResources("{1}/{0}.png", name, root);
}

std::string CorvaneAssetUtility::GetUIFullPathAsset(Name name, Name root) {
    return InResources("{1}/{0}", name, root);
}

std::string CorvaneAssetUtility::GetModuleFullPathAsset(Name name, Name root) {
    return InResources("{1}/{0}", name, root);
}

std::string CorvaneAssetUtility::GetUIMaterialAsset(Name name, Name root) {
    return InResources("{1}/Material/{0}.mat", name, root);
}

std::string CorvaneAssetUtility::GetTextureAsset(Name name, Name root) {
    return InResources("{1}/{0}.png", name, root);
}

std::string CorvaneAssetUtility::GetTextureJPGAsset(Name name, Name root) {
    return InResources("{1}/{0}.jpg", name, root);
}

std::string CorvaneAssetUtility::GetVideoAsset(Name name, Name root) {
    return InResources("{1}/{0}.mp4", name, root);
}

std::string CorvaneAssetUtility::GetVideoBytesAsset(Name name, Name root) {
    return InResources("{1}/{0}.bytes", name, root);
}

std::string CorvaneAssetUtility::GetSkeletonAsset(Name name, Name root) {
    return InResources("{1}/{0}.asset", name, root);
}

std::string CorvaneAssetUtility::GetModelAsset(Name name, Name root) {
    return InResources("{1}/{0}.FBX", name, root);
}

std::string CorvaneAssetUtility::GetAnimationAsset(Name name, Name root) {
    return InResources("{1}/{0}.anim", name, root);
}

std::string CorvaneAssetUtility::GetCombinePath(std::initializer_list<Name> pieces) {
    Path joined;
    for (const Name piece : pieces)
        if (!piece.empty()) joined /= piece;
    return ReplaceAll(joined.string(), "\\", "/");
}

}  // namespace keepsake
