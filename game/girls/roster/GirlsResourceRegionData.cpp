/*
 * Keeps two lists of equal length, the logical girls and the girls shown for them, paired by
 * position. Init either restores both from the settings and appends girls that the tables have
 * gained, or picks a first order through RegionOrders and saves it. The language, platform and
 * user group of the first start are saved as well, since later row lookups use them in place of
 * the current ones. The two id lookups search one list and answer from the other, so they
 * translate nothing until Init has run.
 */
#include "game/girls/roster/GirlsResourceRegionData.h"

#include <algorithm>
#include <map>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/constants/Languages.h"
#include "game/data/rows/StoryRows.h"
#include "game/girls/roster/GirlsConfigError.h"
#include "game/girls/roster/RegionOrders.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/DebugLogger.h"
#include "game/shell/GameEntry.h"
#include "runtime/core/BaseComponent.h"
#include "runtime/localization/LocalizationComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

// Init takes the presence of this key as the sign of an earlier start, so a changed name would
// make it choose a first order again.
constexpr char OrderKey[] = "GirlsResourceRegion.Order";
constexpr char RoutesKey[] = "GirlsResourceRegion.Routes";
constexpr char VersionKey[] = "GirlsResourceRegion.Version";
constexpr char ConfigIdKey[] = "GirlsResourceRegion.ConfigId";
constexpr char UserGroupKey[] = "GirlsResourceRegion.UserGroup";
constexpr char InitialLanguageKey[] = "GirlsResourceRegion.InitialLanguage";
constexpr char PlatformKey[] = "GirlsResourceRegion.Platform";
constexpr char ReportedKey[] = "GirlsResourceRegion.Reported";

constexpr char DevicePlatform[] = "Android";
constexpr char LogTag[] = "[GirlsResourceRegion] ";

void Note(std::string_view format, const auto&... values) {
    Log::Info(LogTag + Format(format, values...));
}

std::string GetGameLanguage() {
    using namespace Constant::Languages;
    const Language language = NormalizeLanguage(GameEntry::Localization->CurrentLanguage());
    // A language the game does not offer counts as English, both for matching and in the logs.
    const bool isOffered = std::ranges::find(LanguagesList, language) != LanguagesList.end();
    return ToString(isOffered ? language : Language::English);
}

/// Empty for those who keep the default order: earlier players, and those whom an attribution channel brought.
std::string GetInitialUserGroup() {
    if (!*Constant::IsFirstGame) return {};
    if (*Constant::DeepLinkIndex == 0) return RegionAudience::NewNormalGroup;
    // Index 0 gives the normal group and 1 the deep group; another value, such as 2, gives none.
    return *Constant::DeepLinkIndex == 1 ? RegionAudience::NewDeepGroup : "";
}

std::string LanguagesOfRow(int configId) {
    if (configId == 0) return "Default order (no language configuration)";
    const auto* row = GameEntry::DataTable->FindRow<CorvaneResourceRegionInfo>(configId);
    if (!row || row->Languages.empty()) return "Configuration row missing or languages not configured";
    return Join(row->Languages, "|");
}

int Translate(int id, const std::vector<int>& from, const std::vector<int>& to) {
    // With routes 1|2|3 and order 3|1|2, route 1 is shown as girl 3, and girl 3 leads back to
    // route 1. The lists must be equally long, or `at` can throw.
    const auto found = std::ranges::find(from, id);
    return found == from.end() ? id : to.at(found - from.begin());
}

}  // namespace

void GirlsResourceRegionData::Init() {
    SettingComponent& settings = *GameEntry::Setting;
    const bool hasSavedOrder = settings.Has(OrderKey);
    _platform = settings.GetString(PlatformKey, DevicePlatform);
    _language =
        hasSavedOrder ? settings.GetString(InitialLanguageKey, "Not recorded in legacy save") : GetGameLanguage();
    // Logged before the order is restored, so the inputs are on record even when that throws.
    LogStart(hasSavedOrder);

    if (hasSavedOrder) {
        RestoreOrder();
        AppendNewGirls();
    } else {
        ChooseFirstOrder();
        // Save leaves the language out, so it is set here first and goes to storage together with
        // the order.
        settings.SetString(InitialLanguageKey, _language);
        Save();
    }
    // On a first start, and with a save that has no platform yet, this fixes the platform for
    // later starts. It is reached only when the steps above did not throw.
    if (!settings.Has(PlatformKey)) {
        settings.SetString(PlatformKey, _platform);
        settings.Save();
    }
    LogOutcome(hasSavedOrder);
}

void GirlsResourceRegionData::ReportConfigOnce() const {
    if (GameEntry::Setting->GetBool(ReportedKey)) return;
    GameEntry::Analytics->OnShuShuUserSetOnce(Constant::AnalyticsID::RESOURCE_REGION_ID, ToString(_configId));
    GameEntry::Setting->SetBool(ReportedKey, true);
    GameEntry::Setting->Save();
}

int GirlsResourceRegionData::GetDisplayGirlsID(int routeGirlsID) const {
    return Translate(routeGirlsID, _routes, _order);
}

int GirlsResourceRegionData::GetRouteGirlsID(int girlId) const {
    return Translate(girlId, _order, _routes);
}

void GirlsResourceRegionData::ChooseFirstOrder() {
    _routes = _order = RegionOrders::AllGirlIds();
    _configId = _version = 0;
    _userGroup = GetInitialUserGroup();
    // Init saves the default order like a chosen one, with row 0, so these players are not matched
    // on later starts either.
    if (_userGroup.empty()) {
        return Note(
            "Skipping configuration matching; using default order: IsFirstGame={0}, DeepLinkIndex={1}; requires first "
            "entry and DeepLinkIndex=0 or 1",
            *Constant::IsFirstGame, *Constant::DeepLinkIndex);
    }

    // Passing the routes makes the lookup reject a row whose girls lack media for the logical
    // girls they would stand for.
    const auto found = RegionOrders::FindOrder({_language, _platform, _userGroup}, _routes);
    if (!found) {
        return Log::Warning(
            LogTag +
            Format("No usable configuration; using default order:UserGroup={0}, Language={1}, Platform={2}, Version=0",
                   _userGroup, _language, _platform));
    }
    _order = found->order;
    _configId = found->row->Id;
    _version = found->row->Version;
    Note("Configuration applied:DataId={0}, UserGroup={1}, Language={2}, Platform={3}, Version={4}", _configId,
         _userGroup, _language, _platform, _version);
}

void GirlsResourceRegionData::RestoreOrder() {
    const SettingComponent& settings = *GameEntry::Setting;
    const auto order = RegionOrders::TryReadIds(settings.GetString(OrderKey));
    const auto routes = RegionOrders::TryReadIds(settings.GetString(RoutesKey));
    // Pairs go by position, so lists of different lengths cannot be used.
    if (!order || !routes || order->size() != routes->size())
        throw GirlsConfigError("girl show index is fail stop init ");

    _order = *order;
    _routes = *routes;
    _configId = settings.GetInt(ConfigIdKey);
    _version = settings.GetInt(VersionKey);
    // Saves from before the group was recorded had a row only for players who came by a link.
    _userGroup = settings.GetString(UserGroupKey, _configId >= 1 ? RegionAudience::NewDeepGroup : "");
    Note(
        "Using saved configuration:ConfigId={0}, InitialLanguage={1}, CurrentGameLanguage={2}, SavedVersion={3}, "
        "Platform={4}",
        _configId, _language, GetGameLanguage(), _version, _platform);
}

void GirlsResourceRegionData::AppendNewGirls() {
    const std::vector<int> allGirls = RegionOrders::AllGirlIds();
    // Row 0 skips the lookup. The empty routes skip the media test here, because the order is not
    // yet paired; the grown lists are tested below.
    const auto current =
        _configId >= 1 ? RegionOrders::FindOrder({_language, _platform, _userGroup}, {}) : std::nullopt;
    if (!current) {
        Note(
            "No enabled configuration found for the initial language; using default order for new girl "
            "candidates:InitialLanguage={0}, Platform={1}",
            _language, _platform);
    }

    const std::vector<int> newRoutes = RegionOrders::GetAdditionalGirls(_routes, allGirls);
    // Both results keep their source's sequence. Say the saved routes are 1|2|3, the saved order
    // is 3|1|2, and girls 4 and 5 are new: a row order of 5|3|4|1|2 leaves 5|4, so route 4 is
    // shown as girl 5 and route 5 as girl 4. Without a row it leaves 4|5, and both stand for
    // themselves.
    const std::vector<int> newOrder = RegionOrders::GetAdditionalGirls(_order, current ? current->order : allGirls);
    // The counts differ when the two saved lists name different girls: routes 1|2 and order 1|9,
    // with girls 1, 2 and 3 in the table, leave 3 against 2|3.
    if (newRoutes.size() != newOrder.size())
        throw GirlsConfigError("girl config is rep or remove girlID, no rp Old Data and add girl. ");
    if (newRoutes.empty()) return;

    _routes.insert(_routes.end(), newRoutes.begin(), newRoutes.end());
    _order.insert(_order.end(), newOrder.begin(), newOrder.end());
    // Tests every pair, old ones too, and comes before Save, so a failure leaves the stored lists
    // as they were.
    if (!RegionOrders::HasDisplayConfigs(_routes, _order))
        throw GirlsConfigError("new girl config not complate,save old data,not init.");
    Save();
}

void GirlsResourceRegionData::Save() const {
    SettingComponent& settings = *GameEntry::Setting;
    settings.SetString(UserGroupKey, _userGroup);
    settings.SetInt(ConfigIdKey, _configId);
    settings.SetString(RoutesKey, Join(_routes, "|"));
    settings.SetInt(VersionKey, _version);
    settings.SetString(OrderKey, Join(_order, "|"));
    settings.Save();
}

void GirlsResourceRegionData::LogStart(bool hasSavedOrder) const {
    Note(
        "Initializing:CurrentGameLanguage={0}, InitialLanguage={1}, DevicePlatform={2}, EffectivePlatform={3}, "
        "HasSavedPlatform={4}, HasSavedOrder={5}, IsFirstGame={6}, DeepLinkIndex={7}, IsEditor={8}",
        GetGameLanguage(), _language, DevicePlatform, _platform, GameEntry::Setting->Has(PlatformKey), hasSavedOrder,
        *Constant::IsFirstGame, *Constant::DeepLinkIndex, GameEntry::Base->EditorResourceMode());
}

void GirlsResourceRegionData::LogOutcome(bool hadSavedOrder) const {
    Note(
        "Initialization complete: Source={0}, ConfigId={1}, UserGroup={2}, InitialLanguage={3}, "
        "CurrentGameLanguage={4} (current game language only; no rematching implied), "
        "SavedConfigLanguagesInCurrentTable={5}, Platform={6}, InitialLanguage={3}, SavedVersion={7}, "
        "Routes={8}, DisplayOrder={9}; matching list positions map logical girl IDs to display girl IDs",
        hadSavedOrder ? "Saved" : "First selection", _configId, _userGroup, _language, GetGameLanguage(),
        LanguagesOfRow(_configId), _platform, _version, Join(_routes, "|"), Join(_order, "|"));

    std::map<int, int> displayIds;
    for (const int route : _routes) displayIds[route] = GetDisplayGirlsID(route);
    DebugLogger::Log(displayIds, "[GirlsResourceRegion] Final girl mappings:");
}

}  // namespace keepsake
