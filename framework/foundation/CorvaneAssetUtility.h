#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/foundation/CorvaneLoadType.h"

namespace keepsake {

/// Where each kind of asset lives. All but the configs are below "Assets/GameMain/" and the configuration's resource
/// folder. These only build the path: nothing is checked or loaded.
class CorvaneAssetUtility {
public:
    using Name = std::string_view;

    static std::string GetConfigAsset(Name name, CorvaneLoadType loadType);
    static std::string GetDataTableAsset(Name name, CorvaneLoadType loadType);
    /// In the current language.
    static std::string GetDictionaryAsset(Name name, CorvaneLoadType loadType);
    static std::string GetSoundAsset(Name name, Name format = "ogg");
    /// With `isCustom` the name brings its own folder.
    static std::string GetEntityAsset(Name name, bool isCustom = false);
    static std::string GetMaterialAsset(Name name, bool isCustom = false);
    /// Without a module the form is in "UI", whatever the root.
    static std::string GetUIFormAsset(Name name, Name module = {}, Name root = "UI");
    static std::string GetUISpriteAsset(Name name, Name module = {}, Name root = "UI");
    /// "Shop_Icons" is an atlas of the group "Shop".
    static std::string GetAtlasAsset(Name name, Name root = "UI");
    static std::string GetTextureJPGAsset(int id, Name root = "Texture");
    static std::string GetFontAsset(Name name);
    static std::string GetSceneAsset(Name name);
    static std::string GetAssetFile(Name name);
    static std::string GetHotfixDLLAsset(Name name);
    static std::string GetEffectPrefabAsset(Name name);
    static std::string GetPrefabAsset(Name name, Name root = "Effects");
    static std::string GetUIAsset(Name name, Name root = "UI");
    static std::string GetUIFullPathAsset(Name name, Name root = "UI");
    static std::string GetModuleFullPathAsset(Name name, Name root = "Modules");
    static std::string GetUIMaterialAsset(Name name, Name root = "UI");
    static std::string GetTextureAsset(Name name, Name root = "Texture");
    static std::string GetTextureJPGAsset(Name name, Name root = "Texture");
    static std::string GetVideoAsset(Name name, Name root = "Texture");
    static std::string GetVideoBytesAsset(Name name, Name root = "DownloadBytes");
    static std::string GetSkeletonAsset(Name name, Name root = "Skeletons");
    static std::string GetModelAsset(Name name, Name root = "Model");
    static std::string GetAnimationAsset(Name name, Name root = "Animation");

    /// Joins with forward slashes. A piece that begins with one starts the path afresh.
    static std::string GetCombinePath(std::initializer_list<Name> pieces);
};

}  // namespace keepsake
