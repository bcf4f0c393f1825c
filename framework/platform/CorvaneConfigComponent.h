#pragma once

#include <string>
#include <string_view>

#include "framework/foundation/CorvaneLoadType.h"
#include "framework/platform/CorvaneGroup.h"
#include "framework/platform/DictionaryLoader.h"
#include "runtime/core/Component.h"

namespace keepsake {

/// The configuration, as the start scene gives it. Each key that the code asks for is an attribute of its own name, so
/// that the command line can override it; any other goes into its dictionary's attribute:
///
///     <CorvaneConfigComponent VersionName="1.2.0" ShowAllLog="true" OnlineUrl="https://..." CustomDic="Lives=Int:3"/>
///
/// The simulated backend's overlays are children marked `bind="AdVideoViewNode"` and so on. A key that is not
/// configured reads as false, zero, empty or none.
class CorvaneConfigComponent : public Component {
public:
    using Key = std::string_view;

    CorvaneStringDictionary NetConfigs, AbTestDic, QrConfigs, TestDeviceIds;
    CorvaneGroupDictionary CustomDic, AdConfigDic;
    std::string ChannelName = "default";
    CorvaneLoadType LoadType = CorvaneLoadType::OnlyTextInEditor;
    /// Major, minor and patch.
    std::string VersionName = "1.0.0";
    int GameId = 1;
    /// Use the test servers' addresses.
    bool IsDebugTestUrl = false;
    std::string OpenIdUniqueIdentifier = "123456";

    bool CustomBool(Key key) const { return Entry(CustomDic, key).Bool; }
    std::string CustomStr(Key key) const { return Entry(CustomDic, key).StrValue; }
    int CustomInt(Key key) const { return Entry(CustomDic, key).Int; }
    float CustomFloat(Key key) const { return Entry(CustomDic, key).Float; }
    Vec3 CustomVec3(Key key) const { return Entry(CustomDic, key).Vector3; }
    std::string CustomSprite(Key key) const { return Entry(CustomDic, key).Sprite; }
    std::string CustomFont(Key key) const { return Entry(CustomDic, key).Font; }
    Ref<Node> CustomObject(Key key) const { return Entry(CustomDic, key).GamObject; }

    bool AdConfigBool(Key key) const { return Entry(AdConfigDic, key).Bool; }
    std::string AdConfigStr(Key key) const { return Entry(AdConfigDic, key).StrValue; }
    int AdConfigInt(Key key) const { return Entry(AdConfigDic, key).Int; }
    float AdConfigFloat(Key key) const { return Entry(AdConfigDic, key).Float; }
    Vec3 AdConfigVec3(Key key) const { return Entry(AdConfigDic, key).Vector3; }
    std::string AdConfigSprite(Key key) const { return Entry(AdConfigDic, key).Sprite; }
    std::string AdConfigFont(Key key) const { return Entry(AdConfigDic, key).Font; }
    Ref<Node> AdConfigObject(Key key) const { return Entry(AdConfigDic, key).GamObject; }

    /// The folder below "Assets/GameMain/": the scene's, or else "CustomCorvaneResources" as it first was.
    const std::string& Resources() const;
    /// How tables are to be read; never `OnlyTextInEditor`.
    CorvaneLoadType GetLoadType() const;
    std::string DeviceUniqueIdentifier() const;

    bool IsGM() const;
    bool IsDebug() const;
    bool IsLogLocalWriter() const;
    /// False until the entry's slots are filled.
    bool IsShowNetLog() const;

    /// Replaces the texts with those of that dictionary, in the current language or in a new one. See
    /// `DictionaryLoader`.
    void LoadDictionary(std::string_view name);
    void LoadDictionary(std::string_view name, Language language, Callback<Language> onRestored);

    void Bind(Binder& layout) override;

private:
    static const CorvaneGroup& Entry(const CorvaneGroupDictionary& dictionary, Key key);
    void BindKeys(Binder& layout);

    mutable std::string _resources;
    DictionaryLoader _dictionaryLoader;
};

}  // namespace keepsake
