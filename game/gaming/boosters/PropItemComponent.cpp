/*
 * Holds the owned boosters in a map that `Init` fills from the booster table and the saved
 * settings; the other methods rely on those entries. Every later change of a count ends in
 * `SetCount`, which keeps the map, the setting and the event queue in step. Buying and the
 * tutorial's gift reach it through `AddPropItemCount`, and using a booster through
 * `ReducePropItemCount`.
 */
#include "game/gaming/boosters/PropItemComponent.h"

#include "engine/core/Format.h"
#include "engine/scene/Scripts.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/constants/SettingKeys.h"
#include "game/data/events/MatchEvents.h"
#include "game/data/rows/MatchRows.h"
#include "game/gaming/boosters/RewardTypeUtility.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/shell/sound/SoundExtension.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(PropItemComponent);

void PropItemComponent::Init() {
    SettingComponent& settings = *GameEntry::Setting;
    // The table decides which boosters exist: a count saved for a type without a row is not
    // loaded, and `Find` then gives null for it.
    for (const CorvanePropItemInfo& row : GameEntry::DataTable->GetTable<CorvanePropItemInfo>()) {
        const auto type = static_cast<PropItemType>(row.Id);
        const bool isUnlock = settings.GetBool(Format(Constant::Setting::PropItemUnlockKey, type), false);
        const int count = settings.GetCount(Format(Constant::Setting::PropItemDataKey, type));
        // `isInfint` is left out and so starts false.
        _propItemCountDic.Set(type, {type, row.Name, isUnlock, count});
    }
}

const PropItemData& PropItemComponent::GetPropItemData(PropItemType type) const {
    return _propItemCountDic.At(type);
}

std::string PropItemComponent::GetPropItemPath(int rewardType) const {
    const auto type = RewardTypeUtility::TryGetPropItemType(static_cast<RewardType>(rewardType));
    // Two lookups can fail, the reward that is no booster and the booster without a row, and both
    // end in the empty string.
    const auto* row = type ? GameEntry::DataTable->FindRow<CorvanePropItemInfo>(static_cast<int>(*type)) : nullptr;
    return row ? row->Icon : std::string();
}

void PropItemComponent::AddPropItemCount(PropItemType type, int count, int getType) {
    if (PropItemData* data = _propItemCountDic.Find(type)) {
        // Added in 64 bits, because 2147483647 owned plus 1 would overflow an int; the clamp
        // brings it back to 2147483647. A negative `count` stops at zero: 3 owned and -5 gives 0.
        const int64_t sum = int64_t{data->itemCount} + count;
        SetCount(*data, static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max())));
    } else {
        // A grant of a type this build does not know is still told of, as owning none.
        GameEntry::Event->Fire(PropItemCountChangeEventArgs::Create(type, count, 0));
    }
    // Reports the count that was asked for, even where the clamp let fewer in.
    GameEntry::Analytics->OnBoosterGetEvent(Constant::AnalyticsID::BOOSTERGET, static_cast<int>(type), count, getType);
}

bool PropItemComponent::ReducePropItemCount(PropItemType type, int count) {
    PropItemData* data = _propItemCountDic.Find(type);
    // All or nothing: with 2 owned, a request for 3 changes nothing, saves nothing and fires
    // nothing.
    if (!data || data->itemCount < count) return false;
    SetCount(*data, data->itemCount - count);
    return true;
}

void PropItemComponent::SetCount(PropItemData& data, int count) {
    // `std::exchange` stores the new count and returns the old one, so going from 5 to 3 sends 3 -
    // 5 = -2 as the change.
    const int added = count - std::exchange(data.itemCount, count);
    GameEntry::Setting->SetInt(Format(Constant::Setting::PropItemDataKey, data.itemType), count);
    GameEntry::Event->Fire(PropItemCountChangeEventArgs::Create(data.itemType, added, count));
}

void PropItemComponent::TryBuyPropItemInGaming(PropItemType type) {
    const auto* bundle = GameEntry::DataTable->FindRow<CorvaneGoldShopInfo>(static_cast<int>(type));
    // The row is looked up before the gold is touched, so a type without a bundle costs nothing.
    // When `Sub` fails, nothing is reported or granted.
    if (!bundle || !GameEntry::Currency->Sub(CurrencyType::Gold, bundle->Value)) return;
    GameEntry::Analytics->OnShuShuGoldCostEvent(Constant::AnalyticsID::GOLDUSE, static_cast<int>(type), bundle->Value);
    AddPropItemCount(type, bundle->Itenum, Constant::AnalyticsParamValue::GetType_GameBuy);
}

bool PropItemComponent::CanUsePropItem(PropItemType type) const {
    return GameEntry::Gaming->CanUseItem(type);
}

void PropItemComponent::UsePropItem(PropItemType type, bool isInfinit, bool isFree) {
    GamingComponent& match = *GameEntry::Gaming;
    // Asked before payment, so a booster that would do nothing is not taken from the player's
    // stock.
    if (!CanUsePropItem(type)) return;
    // The order matters: `||` stops at the first true, so the stock is reduced only when no free
    // use applies. With `ReducePropItemCount` in front, an unlimited booster would still be spent.
    const bool isPaidFor = isInfinit || isFree || match.IsAutoGame() || ReducePropItemCount(type, 1);
    if (!isPaidFor) return;

    SoundExtension::PlaySoundById(type == PropItemType::Star ? SoundID::Usestar : SoundID::Usebooster);
    match.UseItem(type);
    GameEntry::Event->Fire(PropItemActiveEventArgs{type});
    GameEntry::Analytics->OnBoosterUseEvent(Constant::AnalyticsID::BOOSTERUSE, match.GirlId(), match.CurStory(),
                                            match.CurGrade(), match.GetCurEventStageId(), static_cast<int>(type));
}

void PropItemComponent::CheckPropItemActive() {
    for (const auto& [type, data] : _propItemCountDic) GameEntry::Event->Fire(PropItemActiveEventArgs{type});
}

void PropItemComponent::SetPropGuide(PropItemType type) {
    PropItemData* data = _propItemCountDic.Find(type);
    if (!data) return;
    data->isUnlock = true;
    data->isInfint = true;
    AddPropItemCount(type, 1, Constant::AnalyticsParamValue::GetType_Guide);
    GameEntry::Setting->SetBool(Format(Constant::Setting::PropItemUnlockKey, type), true);
    // Listeners run at once and read the entry they are given, so this comes after the flags and
    // the count are final.
    onTermsChanged.Emit(*data);
}

void PropItemComponent::ResetAllPropInfint() {
    // Clears the flag and tests its old value in one step, so only boosters that were unlimited
    // are announced, and listeners already see them as limited.
    for (auto& [type, data] : _propItemCountDic)
        if (std::exchange(data.isInfint, false)) onTermsChanged.Emit(data);
}

}  // namespace keepsake
