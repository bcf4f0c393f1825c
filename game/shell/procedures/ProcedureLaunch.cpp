/*
 * Prepares what the later procedures rely on: build info, language, resource variant, sound, the
 * player's id and the SDK. OnEnter does the part that needs no player and then calls Launch, or
 * hands Launch to the lost-save notice as its callback. Launch does the rest and raises a flag,
 * and OnUpdate waits for that flag before it changes to ProcedureSplash. The language has to be
 * set before the variant, because the variant is derived from it.
 */
#include "game/shell/procedures/ProcedureLaunch.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/constants/Languages.h"
#include "game/data/constants/SettingKeys.h"
#include "game/platform/DurezAnalytics.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/CorvaneBuiltinDataComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/loading/LostSaveNotice.h"
#include "game/shell/procedures/ProcedureSplash.h"
#include "game/shell/sound/SoundExtension.h"
#include "runtime/core/BaseComponent.h"
#include "runtime/localization/LocalizationComponent.h"
#include "runtime/resources/ResourceComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

namespace Keys = Constant::Setting;

bool IsOffered(Language language) {
    return std::ranges::count(Constant::Languages::LanguagesList, language) > 0;
}

// The device's language is not stored, so the game follows the device until the player picks one.
Language ChooseLanguage() {
    const BaseComponent& base = *GameEntry::Base;
    // A language set for the editor wins over the stored one, but only while resources are read in
    // editor mode.
    if (base.EditorResourceMode() && base.EditorLanguage() != Language::Unspecified)
        return Constant::Languages::NormalizeLanguage(base.EditorLanguage());

    const std::string stored = GameEntry::Setting->GetString(Keys::Language);
    // With nothing stored, a device language outside LanguagesList gives English, and that choice
    // is not written back.
    if (stored.empty()) {
        const Language device = GameEntry::Localization->SystemLanguage();
        return IsOffered(device) ? device : Language::English;
    }
    // A stored name that matches no Language counts as English. A stored language that is known
    // but not in the list falls through to the lines below, which replace it in the settings.
    const Language chosen = EnumFromName<Language>(stored).value_or(Language::English);
    if (IsOffered(chosen)) return chosen;
    Constant::Languages::SaveLanguage(Language::English);
    GameEntry::Setting->Save();
    return Language::English;
}

// A language without a case of its own gets zh-cn, so adding one to the game means adding its case
// here too.
const char* VariantOf(Language language) {
    switch (language) {
        case Language::English: return "en-us";
        case Language::ChineseTraditional: return "zh-tw";
        case Language::Korean: return "ko-kr";
        default: return "zh-cn";
    }
}

void InitCurrentVariant() {
    if (GameEntry::Base->EditorResourceMode()) return;
    GameEntry::Resource->SetCurrentVariant(VariantOf(GameEntry::Localization->CurrentLanguage()));
    CorvaneDebug::Log("Init current variant complete.");
}

void InitSoundSettings() {
    SoundExtension::ApplyStoredSettings();
    CorvaneDebug::Log("Init sound settings complete.");
}

void InitUser() {
    SettingComponent& settings = *GameEntry::Setting;
    *Constant::IsFirstGame = settings.GetBool(Keys::NewUserKey, true);
    // Cleared only after it was read above: a run that finds no stored value counts as the first,
    // and later runs read the stored false.
    settings.SetBool(Keys::NewUserKey, false);

    // The id is made once and then kept, so analytics see the same player in later runs.
    if (settings.GetString(Keys::UserUIDKey).empty()) settings.SetString(Keys::UserUIDKey, Random::Uuid());
    const std::string uid = settings.GetString(Keys::UserUIDKey);
    GameEntry::Analytics->DynamicCommonProperties("UID", uid, false);
    CorvaneDebug::Log("uid" + uid);
}

void InitSdk() {
    // Set before InitSdk, so that the SDK starts with the player's ad status already in place.
    GameEntry::Platform->SetAdBlockingStatus(GameEntry::Setting->GetBool(Keys::IsNoAD));
    GameEntry::Platform->InitSdk(0);
}

void ReportFirstStart() {
    // The key holds only a flag that the report was made. The time itself goes to analytics and is
    // not kept in the settings.
    if (GameEntry::Setting->GetBool(Keys::FirstStartTime)) return;
    GameEntry::Setting->SetBool(Keys::FirstStartTime, true);
    GameEntry::Analytics->OnShuShuUserSetOnce(Constant::AnalyticsID::FIRST_START_TIME, Clock::Now().ToString());
}

}  // namespace

KEEPSAKE_SCRIPT(ProcedureLaunch);

void ProcedureLaunch::OnEnter() {
    _isLaunched = false;
    GameEntry::BuiltinData->InitBuildInfo();
    GameEntry::Localization->SetLanguage(ChooseLanguage());
    InitCurrentVariant();
    CorvaneDebug::Log("Init quality settings complete.");
    InitSoundSettings();
    // Before the phone side is started, which may show things of its own.
    if (const std::optional<Path>& lost = GameEntry::Setting->LostFile())
        LostSaveNotice::Show(*lost, {this, &ProcedureLaunch::Launch});
    else
        Launch();
}

void ProcedureLaunch::OnUpdate() {
    if (_isLaunched) ChangeState<ProcedureSplash>();
}

void ProcedureLaunch::Launch() {
    InitUser();
    InitSdk();
    ReportFirstStart();
    // Raised last, because OnUpdate leaves this procedure as soon as it sees it.
    _isLaunched = true;
}

}  // namespace keepsake
