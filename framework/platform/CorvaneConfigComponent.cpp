/*
 * Fills the configuration from the scene and answers questions about it. Bind registers the
 * dictionaries and plain values, then BindKeys adds a slot for each listed key, whose handler
 * writes into the matching dictionary. Later reads go through Entry, which turns an absent key
 * into an empty entry, so callers need no check of their own.
 */
#include "framework/platform/CorvaneConfigComponent.h"

#include "engine/device/Device.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "runtime/localization/LocalizationComponent.h"

namespace keepsake {

namespace {

namespace Keys = CorvaneConstant::Config;

// These two keys are used both to bind and to read, so a shared constant keeps both sides on the
// same spelling.
constexpr char IsDebugKey[] = "isDebug";
constexpr char LogLocalWriterKey[] = "LogLocalWriter";

using KeyList = std::initializer_list<const char*>;

// The handlers outlive this call. They hold the dictionary by reference, so the component must
// still exist when they run, and the key as a bare pointer, so keys must be literals or constants.
// The entry is made only when a handler runs, not when it is registered.
void BindValues(Binder& layout, CorvaneGroupDictionary& dictionary, CorvaneGroupType type, KeyList keys) {
    for (const char* key : keys)
        layout.values.push_back(
            {key, [&dictionary, type, key](std::string_view text) { dictionary[key].Assign(type, text); }});
}

void BindNodes(Binder& layout, CorvaneGroupDictionary& dictionary, KeyList keys) {
    for (const char* key : keys) {
        const auto assign = [&dictionary, key](Node& node) {
            dictionary.Set(key, {.Type = CorvaneGroupType::GamObject, .GamObject = node});
            return true;
        };
        layout.fields.push_back({key, Binder::FieldSlot::Optional, assign});
    }
}

void BindAddresses(Binder& layout, CorvaneStringDictionary& dictionary, KeyList keys) {
    for (const char* key : keys)
        layout.values.push_back({key, [&dictionary, key](std::string_view text) { dictionary[key] = text; }});
}

}  // namespace

KEEPSAKE_SCRIPT(CorvaneConfigComponent);

void CorvaneConfigComponent::Bind(Binder& layout) {
    layout.Value("NetConfigs", NetConfigs);
    layout.Value("AbTestDic", AbTestDic);
    layout.Value("QrConfigs", QrConfigs);
    layout.Value("TestDeviceIds", TestDeviceIds);
    layout.Value("CustomDic", CustomDic);
    layout.Value("AdConfigDic", AdConfigDic);
    layout.Value("Resources", _resources);
    layout.Value("ChannelName", ChannelName);
    layout.Value("LoadType", LoadType);
    layout.Value("VersionName", VersionName);
    layout.Value("GameId", GameId);
    layout.Value("IsDebugTestUrl", IsDebugTestUrl);
    // The attribute's name differs from the field's.
    layout.Value("DebugOpenId", OpenIdUniqueIdentifier);
    BindKeys(layout);
}

// A key's type here must match the accessor that reads it: ShowNetLog is bound as Bool and read
// with CustomBool. The dictionary matters too, as the AdConfig accessors do not look in CustomDic.
void CorvaneConfigComponent::BindKeys(Binder& layout) {
    BindValues(layout, CustomDic, CorvaneGroupType::Bool,
               {Keys::ShowAllLog, Keys::ShowNetLog, LogLocalWriterKey, Keys::IsGM, IsDebugKey, Keys::OpenCheckNet});
    BindValues(
        layout, CustomDic, CorvaneGroupType::String,
        {Keys::CustomJniClassName, Keys::CustomJniBaseClassName, Keys::CustomCorvaneResources, Keys::CustomHNameSpace,
         Keys::CustomNameSpace, Keys::CustomFilePrefix, Keys::CustomAssembly, Keys::AesIv});
    BindValues(layout, AdConfigDic, CorvaneGroupType::Bool, {Keys::CanShowVideoView, Keys::CanShowBannerView});
    BindNodes(layout, AdConfigDic, {Keys::BottomBannerNode, Keys::TopBannerNode, Keys::AdVideoViewNode});
    BindAddresses(layout, NetConfigs,
                  {"OnlineUrl", "TestUrl", "CommonUrl", "CommoTestUrl", Keys::ProbeUrl, Keys::SecondProbeUrl});
}

// All absent keys share one static entry, which makes it possible to return a reference. Looking
// up with Find leaves the dictionary as it is.
const CorvaneGroup& CorvaneConfigComponent::Entry(const CorvaneGroupDictionary& dictionary, Key key) {
    static const CorvaneGroup absent;
    const CorvaneGroup* entry = dictionary.Find(key);
    return entry ? *entry : absent;
}

const std::string& CorvaneConfigComponent::Resources() const {
    // The first non-empty folder is kept, so a later change in CustomDic has no effect. While both
    // sources are empty, each call looks again.
    if (_resources.empty()) _resources = CustomStr(Keys::CustomCorvaneResources);
    return _resources;
}

CorvaneLoadType CorvaneConfigComponent::GetLoadType() const {
    // `OnlyTextInEditor` is also the field's default, so a scene that sets no LoadType reads
    // tables as Bytes.
    return LoadType == CorvaneLoadType::OnlyTextInEditor ? CorvaneLoadType::Bytes : LoadType;
}

std::string CorvaneConfigComponent::DeviceUniqueIdentifier() const {
    return Device::UniqueIdentifier();
}

bool CorvaneConfigComponent::IsGM() const {
    return CustomBool(Keys::IsGM);
}

bool CorvaneConfigComponent::IsDebug() const {
    return CustomBool(IsDebugKey);
}

bool CorvaneConfigComponent::IsLogLocalWriter() const {
    return CustomBool(LogLocalWriterKey);
}

bool CorvaneConfigComponent::IsShowNetLog() const {
    const auto& platform = CorvaneGameEntryBase::Platform;
    // The slots are tested first, so a call during startup gets false instead of reaching through
    // an empty one. After that either switch is enough: a platform in debug shows the log even
    // with ShowNetLog off.
    return CorvaneGameEntryBase::CorvaneConfig && platform && (platform->IsDebug() || CustomBool(Keys::ShowNetLog));
}

void CorvaneConfigComponent::LoadDictionary(std::string_view name) {
    // Needs the Localization slot filled. The null callback means that nobody is told when the
    // texts are in place.
    LoadDictionary(name, CorvaneGameEntryBase::Localization->CurrentLanguage(), nullptr);
}

void CorvaneConfigComponent::LoadDictionary(std::string_view name, Language language, Callback<Language> onRestored) {
    _dictionaryLoader.Load(name, language, std::move(onRestored));
}

}  // namespace keepsake
