/*
 * Keeps two maps by gift id, one for what a gift is and whether it is unlocked, the other for its
 * upgrade table and its present place in it. Init fills them from the data tables and the saved
 * settings, and later changes are saved as they happen. Totals, averages, plans and the choice for
 * a match walk the list of unlocked gifts, which points into the first map. Batch upgrades take
 * two calls: a plan is made as a snapshot, and executing it first compares that snapshot with the
 * present state.
 */
#include "game/girls/gifts/GiftComponent.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneAssetUtility.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/constants/SettingKeys.h"
#include "game/data/events/CurrencyEvents.h"
#include "game/data/events/ProgressEvents.h"
#include "game/data/rows/GiftRows.h"
#include "game/girls/gifts/GiftBatchPlanner.h"
#include "game/girls/gifts/GiftChoice.h"
#include "game/girls/level/ExpComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/resources/ResourceComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GiftComponent);

namespace {

namespace Keys = Constant::Setting;
namespace Report = Constant::AnalyticsID;

/// One gift comes early, to teach that levels bring gifts; the others come together.
constexpr int EarlyGiftId = 11, EarlyGiftLevel = 3, OtherGiftsLevel = 8;
/// Codes for analytics.
constexpr int UnlockedByLevel = 1, UpgradeScene = 5;

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void GiftComponent::Init() {
    InitGiftInfo();
    InitGiftValueInfo();
    // Comes after both maps are filled, because an unlock reports the change in average value. It
    // catches up on gifts already due at the current level; the subscription handles later ones.
    CheckLevelUnlockGift();
    GameEntry::Event->Subscribe<LevelChangeEventArgs>(this, &GiftComponent::CheckLevelUnlockGift);
}

bool GiftComponent::GetGiftIsUnLock(int giftId) const {
    const GiftData* gift = _giftDataDic.Find(giftId);
    return gift && gift->IsUnlock;
}

int GiftComponent::GetGiftValue(int giftId) const {
    const GiftvalueData* table = _giftValueDic.Find(giftId);
    // A gift with no upgrade table counts as 0, even if it has a base value.
    return table ? SaturatingAdd(GetGiftBaseValue(giftId), table->CurValue()) : 0;
}

int GiftComponent::GetGiftBaseValue(int giftId) const {
    const GiftData* gift = _giftDataDic.Find(giftId);
    return gift ? gift->BaseValue : 0;
}

int GiftComponent::GetGiftQuality(int giftId) const {
    const GiftData* gift = _giftDataDic.Find(giftId);
    return gift ? gift->Quality : 0;
}

int GiftComponent::GetGiftGrade(int giftId) const {
    const GiftvalueData* table = _giftValueDic.Find(giftId);
    return table ? table->UnlockGradeValue : 0;
}

int GiftComponent::GetAllGiftValue() const {
    int total = 0;
    for (const GiftData* gift : _unlockGiftList) total = SaturatingAdd(total, GetGiftValue(gift->Id));
    return total;
}

// The mean value of the unlocked gifts, rounded down: 10 and 15 give 12. With none unlocked it is
// 0, which avoids dividing by zero.
int GiftComponent::GetMoneyPowerValue() const {
    return _unlockGiftList.empty() ? 0 : GetAllGiftValue() / static_cast<int>(_unlockGiftList.size());
}

int GiftComponent::GetUnlockLevel(int giftId) {
    return giftId == EarlyGiftId ? EarlyGiftLevel : OtherGiftsLevel;
}

std::string GiftComponent::GetGiftIcon(int giftId) {
    return Format("Gift/Gift/gift{0}_0.png", giftId);
}

void GiftComponent::GetGiftSkeletonAsset(int giftId, Callback<std::shared_ptr<const Skeleton>> onLoaded) {
    const GiftData* gift = _giftDataDic.Find(giftId);
    // Holds its own copy of the callback, so the caller hears of a failed load too, and gets null.
    const auto giveNone = [onLoaded](const LoadFailure& failure) {
        CorvaneDebug::Log("Failed to load asset: " + failure.assetName);
        onLoaded(nullptr);
    };
    GameEntry::Resource->LoadAsset<Skeleton>(CorvaneAssetUtility::GetSkeletonAsset(gift ? gift->EffName : ""), onLoaded,
                                             {this, giveNone});
}

void GiftComponent::UnlockGift(int giftId, int unlockType, int shopId, const std::string& eventId) {
    GiftData* gift = _giftDataDic.Find(giftId);
    // An unlocked gift is left alone, so CheckLevelUnlockGift can go over the same gifts at each
    // change of level without granting or reporting them twice.
    if (!gift || gift->IsUnlock) return;
    // Taken before the list grows, as a weak gift can pull the average down: adding 30 to gifts
    // worth 100 and 200 moves it from 150 to 110, and -40 is reported.
    const int powerBefore = GetMoneyPowerValue();
    gift->IsUnlock = true;
    // The pointer leads into the map, so no gift may be added to the map after InitGiftInfo has
    // run.
    _unlockGiftList.push_back(gift);
    GameEntry::Setting->SetInt(Format(Keys::GiftBaseValueKey, giftId), gift->BaseValue);
    GameEntry::Setting->SetBool(Format(Keys::GiftUnlockKey, giftId), true);
    GameEntry::Event->Fire(GiftRefreshEventArgs{giftId});

    DurezAnalytics& analytics = *GameEntry::Analytics;
    analytics.OnShuShuGetGiftEvent(Report::GIFTGET, giftId, unlockType, GetMoneyPowerValue() - powerBefore, shopId,
                                   eventId);
    analytics.OnShuShuUserSet(Report::REALTIME_VALUE, GetMoneyPowerValue());
    analytics.OnShuShuUserSet(Report::GIFT_NUM, static_cast<int>(_unlockGiftList.size()));
}

std::optional<GiftUpgradeInfo> GiftComponent::TryGetNextUpgradeInfo(int giftId) const {
    const GiftvalueData* table = _giftValueDic.Find(giftId);
    if (!table || !GetGiftIsUnLock(giftId)) return std::nullopt;
    return table->TryGetNextUpgradeInfo(table->UnlockGradeValue, table->UnlockLevelValue);
}

// Takes no gold: upgradeCost only goes into the report, and paying is up to the caller. Without
// notifyRefresh the caller has to announce the change, as the batch does once for many steps.
// Gives false for an unknown or locked gift.
bool GiftComponent::UpgradeGift(int giftId, int upgradeCost, bool notifyRefresh) {
    GiftvalueData* table = _giftValueDic.Find(giftId);
    if (!table || !GetGiftIsUnLock(giftId)) return false;
    const int powerBefore = GetMoneyPowerValue();
    table->Advance();
    GameEntry::Setting->SetInt(Format(Keys::GiftUnlockGradeKey, giftId), table->UnlockGradeValue);
    GameEntry::Setting->SetInt(Format(Keys::GiftUnlockLevelKey, giftId), table->UnlockLevelValue);
    if (notifyRefresh) GameEntry::Event->Fire(GiftRefreshEventArgs{giftId, false, {giftId}});
    ReportUpgrade(*table, upgradeCost, powerBefore);
    return true;
}

// Adds upgradeLevel levels at once while passing the grade on unchanged. The result is the rise in
// the summed value, but the report gets the change in the average: if one of 4 gifts gains 40, 40
// is returned and about 10 reported.
int GiftComponent::SuperUpgradeGift(int giftId, int upgradeCost, int upgradeLevel) {
    GiftvalueData* table = _giftValueDic.Find(giftId);
    if (!table) return 0;
    const int totalBefore = GetAllGiftValue();
    const int powerBefore = GetMoneyPowerValue();
    table->MoveTo(table->UnlockGradeValue, SaturatingAdd(table->UnlockLevelValue, upgradeLevel));
    GameEntry::Setting->SetInt(Format(Keys::GiftUnlockLevelKey, giftId), table->UnlockLevelValue);
    GameEntry::Event->Fire(GiftRefreshEventArgs{giftId, false, {giftId}});
    ReportUpgrade(*table, upgradeCost, powerBefore);
    return GetAllGiftValue() - totalBefore;
}

// No list of ids means all the unlocked gifts, while an empty list means none. Values are taken as
// they are now, so the plan goes stale once a gift or the gold changes.
GiftBatchUpgradePlan GiftComponent::CreateBatchUpgradePlan(const std::optional<std::vector<int>>& giftIds) const {
    GiftBatchPlanner planner(GameEntry::Currency->Get(CurrencyType::Gold));
    for (const GiftData* gift : _unlockGiftList) {
        const GiftvalueData* table = _giftValueDic.Find(gift->Id);
        if (table && (!giftIds || Holds(*giftIds, gift->Id))) planner.AddGift(*table, GetGiftValue(gift->Id));
    }
    return std::move(planner).Plan();
}

bool GiftComponent::ExecuteBatchUpgradePlan(const GiftBatchUpgradePlan& plan, const std::vector<int>& giftIds) {
    // Checked as a whole before any gold is spent. This also turns down a plan that only previews
    // steps the player cannot pay for.
    if (!CanExecute(plan, giftIds)) return false;
    const int totalBefore = GetAllGiftValue();
    std::vector<int> upgraded;
    for (const auto& [giftId, cost] : plan.Steps) {
        // The id is tested first, so gold is never taken for a gift that was not picked. A payment
        // that fails skips just that step.
        if (!Holds(giftIds, giftId) || !GameEntry::Currency->Sub(CurrencyType::Gold, cost)) continue;
        GameEntry::Analytics->OnShuShuGoldCostEvent(Report::GOLDUSE, UpgradeScene, cost);
        // The upgrade must stand before the test for duplicates. The other way round, the second
        // step of a gift already listed would be paid for but not carried out.
        if (UpgradeGift(giftId, cost, false) && !Holds(upgraded, giftId)) upgraded.push_back(giftId);
    }
    if (upgraded.empty()) return false;

    GameEntry::Event->Fire(GiftRefreshEventArgs::CreateAll(std::move(upgraded)));
    GameEntry::Event->Fire(MoneyPowerChangedEventArgs{GetAllGiftValue() - totalBefore, true});
    return true;
}

std::vector<int> GiftComponent::GetPlayGiftIDList(int giftNum) const {
    std::vector<GiftCandidate> unlocked;
    for (const GiftData* gift : _unlockGiftList)
        unlocked.push_back({gift->Id, GetGiftValue(gift->Id), gift->IsGolden()});
    return ChooseGiftsForMatch(std::move(unlocked), GameEntry::Exp->CurLevel(), giftNum);
}

void GiftComponent::InitGiftInfo() {
    SettingComponent& settings = *GameEntry::Setting;
    for (const auto& row : GameEntry::DataTable->GetTable<CorvaneGiftInfo>()) {
        // Gifts of type None are owned from the start; the others depend on the saved flag.
        const auto type = static_cast<GiftUnlockType>(row.From);
        _giftDataDic[row.Id] = {
            .Id = row.Id,
            .Name = row.Name,
            .Type = type,
            .Quality = row.Quality,
            .IsUnlock = type == GiftUnlockType::None || settings.GetBool(Format(Keys::GiftUnlockKey, row.Id)),
            .BaseValue = settings.GetCount(Format(Keys::GiftBaseValueKey, row.Id)),
            .EffName = row.EffName,
        };
    }
    // Only now, as the map moves its records while it grows.
    for (const auto& [giftId, gift] : _giftDataDic)
        if (gift.IsUnlock) _unlockGiftList.push_back(&gift);
}

void GiftComponent::InitGiftValueInfo() {
    for (const auto& row : GameEntry::DataTable->GetTable<CorvaneGiftvalueInfo>()) {
        // The first row of a gift or grade creates its record. Level, value and cost are added
        // together, so one index means the same row in all three, in the order of the table.
        GiftGradeInfo& grade = _giftValueDic[row.GiftID].Grade[row.Grade];
        grade.Level.push_back(row.Level);
        grade.Value.push_back(row.Value);
        grade.Cost.push_back(row.Cost);
    }
    // A second pass, so the saved place is set only when the gift's rows are complete.
    for (auto& [giftId, table] : _giftValueDic) {
        table.Id = giftId;
        table.MoveTo(GameEntry::Setting->GetInt(Format(Keys::GiftUnlockGradeKey, giftId)),
                     GameEntry::Setting->GetInt(Format(Keys::GiftUnlockLevelKey, giftId)));
    }
}

void GiftComponent::CheckLevelUnlockGift() {
    for (const auto& [giftId, gift] : _giftDataDic) {
        // Compares with "at most", so a player who goes from level 7 straight to 9 still gets the
        // gifts of level 8. UnlockGift changes records in place and adds none, so the loop over
        // the map can go on.
        if (gift.Type == GiftUnlockType::Level && GetUnlockLevel(giftId) <= GameEntry::Exp->CurLevel())
            UnlockGift(giftId, UnlockedByLevel, 0, "0");
    }
}

// Call it after the table has moved, with the average from before. Levels are reported counting
// from 1, so grade 2 with level 0 reads "2_1".
void GiftComponent::ReportUpgrade(const GiftvalueData& table, int upgradeCost, int powerBefore) const {
    const int power = GetMoneyPowerValue();
    const std::string place = Format("{0}_{1}", table.UnlockGradeValue, table.UnlockLevelValue + 1);
    GameEntry::Analytics->OnUpgradeGiftEvent(Report::GIFTGRADEUP, table.Id, place, upgradeCost, power - powerBefore);
    GameEntry::Analytics->OnShuShuUserSet(Report::REALTIME_VALUE, power);
}

bool GiftComponent::CanExecute(const GiftBatchUpgradePlan& plan, const std::vector<int>& giftIds) const {
    // Wider than the single costs, so adding up many of them cannot overflow.
    int64_t requiredGold = 0;
    for (const GiftBatchUpgradeItemData& item : plan.Items) {
        // Gifts that were not picked neither block the plan nor count towards its price: with 400
        // gold and items costing 300 and 500, picking only the first passes.
        if (!Holds(giftIds, item.Id)) continue;
        const GiftvalueData* table = _giftValueDic.Find(item.Id);
        if (!table || !GetGiftIsUnLock(item.Id)) return false;
        // A gift upgraded since the plan was made would take its steps from another place than the
        // one they were priced for, so the whole plan is refused.
        if (table->UnlockGradeValue != item.StartGrade || table->UnlockLevelValue != item.StartLevel) return false;
        requiredGold += item.Cost;
    }
    return requiredGold <= GameEntry::Currency->Get(CurrencyType::Gold);
}

}  // namespace keepsake
