/*
 * Turns experience into a level and pays out the reward track's gold, with its state kept in the
 * settings. `Init` must run first, as both ways of claiming work on the records it loads.
 * Experience passes through `UpdateLevel`, and a purchase event through `UnlockPurchaseTier`.
 * Either one then refreshes every record, because the claimable flags are derived from the level,
 * the unlocked tiers and the claimed flags. Claims are saved before their gold is granted.
 */
#include "game/girls/level/ExpComponent.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Scripts.h"
#include "framework/platform/records/CorvanePayData.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/ProgressEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/data/rows/GiftRows.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/notices/MessageView.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/store/purchases/IAPComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ExpComponent);

namespace {

/// The reward track, as analytics knows it.
constexpr int LevelGiftScene = 18;

const Table<CorvaneExpInfo>& Levels() {
    return GameEntry::DataTable->GetTable<CorvaneExpInfo>();
}

// Loading and saving share this key, so a changed prefix would leave saved claims unread and open
// those levels to claiming again.
std::string StatusKey(int level) {
    return Constant::LevelGiftStatusPrefix + ToString(level);
}

void GrantGold(int gold) {
    GameEntry::Reward->Get(RewardType::Gold, gold, LevelGiftScene, 0, Constant::AnalyticsParamValue::GetType_LevelGift,
                           "0");
    GameEntry::Reward->ShowRewardView(RewardType::Gold, gold, {}, "UI/Yougot");
}

}  // namespace

void ExpComponent::Init() {
    SettingComponent& settings = *GameEntry::Setting;
    _curLevel = settings.GetInt(Constant::LevelSaveKey, 1);
    _curExp = settings.GetCount(Constant::ExpSaveKey);
    _isPurchase1Unlocked = settings.GetBool(Constant::Purchase1UnlockedKey);
    _isPurchase2Unlocked = settings.GetBool(Constant::Purchase2UnlockedKey);
    for (const CorvaneExpInfo& row : Levels()) {
        LevelGiftStatus& status = _levelGiftStatusDict[row.Id];
        status.Level = row.Id;
        // A text that cannot be parsed leaves the flags false, so the level counts as unclaimed.
        status.DeserializeFromString(settings.GetString(StatusKey(row.Id)));
    }
    // Needed although `UpdateLevel` refreshes too, as it does so only when the level rises.
    RefreshAllStatuses();
    GameEntry::Event->Subscribe(this, &ExpComponent::OnIAPSuccess);
    UpdateLevel();  // The table's thresholds may have been lowered since the last run.
}

void ExpComponent::AddExp(int addExp) {
    if (_curLevel >= Constant::MaxLevel) return;
    _curExp = SaturatingAdd(_curExp, addExp);
    GameEntry::Setting->SetInt(Constant::ExpSaveKey, _curExp);
    // Level and experience are both stored by now, so listeners read the new values. A gain that
    // crosses several levels fires this once.
    if (UpdateLevel()) GameEntry::Event->Fire(LevelChangeEventArgs{});
    GameEntry::Event->Fire(LevelExpChangeEventArgs{_curLevel, _curExp});
}

const LevelGiftStatus* ExpComponent::GetLevelGiftStatus(int level) const {
    const auto found = _levelGiftStatusDict.find(level);
    return found == _levelGiftStatusDict.end() ? nullptr : &found->second;
}

bool ExpComponent::HasClaimableRewards() const {
    return std::ranges::any_of(_levelGiftStatusDict, [](const auto& entry) { return entry.second.CanClaimAny(); });
}

bool ExpComponent::ClaimAllRewards(int level) {
    if (!_levelGiftStatusDict.contains(level)) return false;
    LevelGiftStatus& status = _levelGiftStatusDict.at(level);
    if (!status.CanClaimAny()) return false;

    int gold = 0;
    // Sets the claimed flag in the record itself, through the reference. With 50 free, 100 for
    // tier 1 and tier 2 locked, `gold` becomes 150 and only the first two flags are set.
    const auto claim = [&gold](bool canClaim, bool& isClaimed, int count) {
        if (!canClaim) return;
        isClaimed = true;
        gold = SaturatingAdd(gold, count);
    };
    const CorvaneExpInfo& row = Levels().At(level);
    claim(status.CanClaimFree, status.IsFreeClaimed, row.FreeRewardCount);
    claim(status.CanClaimPurchase1, status.IsPurchase1Claimed, row.Purchase1RewardCount);
    claim(status.CanClaimPurchase2, status.IsPurchase2Claimed, row.Purchase2RewardCount);
    // Clears the claimable flags as well, so a second claim made while the reward is shown finds
    // nothing.
    SaveStatus(status);

    // Rewards of zero are still marked and announced, only without a reward view.
    if (gold > 0) GrantGold(gold);
    GameEntry::Event->Fire(LevelGiftClaimedEventArgs{});
    return true;
}

void ExpComponent::BuyLevelGift(int payId) {
    GameEntry::IAP->ToPay(payId, CorvanePayType::NotConsumable, IAPType::LevelGift, 1);
}

void ExpComponent::UnlockPurchaseTier(int tierIndex, bool isAutoGet) {
    if (tierIndex != 1 && tierIndex != 2) return;
    bool& isUnlocked = tierIndex == 1 ? _isPurchase1Unlocked : _isPurchase2Unlocked;
    if (isUnlocked) return;
    isUnlocked = true;
    GameEntry::Setting->SetBool(tierIndex == 1 ? Constant::Purchase1UnlockedKey : Constant::Purchase2UnlockedKey, true);

    if (isAutoGet && UIExtension::HasUIForm(UIFormId::LevelGiftView)) AutoClaimTier(tierIndex);
    // Opens the tier on the reached levels that the automatic claim left out, or on all reached
    // levels when it did not run.
    RefreshAllStatuses();
}

// Rows must ascend by `Exp`, as the scan stops at the first threshold not met. With thresholds 0,
// 100 and 250 for levels 1 to 3, 180 experience reaches level 2. A result below the current level
// is ignored, so raised thresholds take no level away.
bool ExpComponent::UpdateLevel() {
    int reached = 0;
    for (const CorvaneExpInfo& row : Levels()) {
        if (row.Exp > _curExp) break;
        reached = row.Id;
    }
    if (reached <= _curLevel) return false;
    _curLevel = reached;
    GameEntry::Setting->SetInt(Constant::LevelSaveKey, _curLevel);
    RefreshAllStatuses();
    return true;
}

void ExpComponent::RefreshStatus(LevelGiftStatus& status) const {
    const bool isReached = _curLevel >= status.Level;
    status.CanClaimFree = isReached && !status.IsFreeClaimed;
    status.CanClaimPurchase1 = isReached && _isPurchase1Unlocked && !status.IsPurchase1Claimed;
    status.CanClaimPurchase2 = isReached && _isPurchase2Unlocked && !status.IsPurchase2Claimed;
}

void ExpComponent::RefreshAllStatuses() {
    for (auto& [level, status] : _levelGiftStatusDict) RefreshStatus(status);
}

void ExpComponent::SaveStatus(LevelGiftStatus& status) {
    GameEntry::Setting->SetString(StatusKey(status.Level), status.SerializeToString());
    RefreshStatus(status);
}

// Checks the claimed flags, not the claimable ones, which are not yet refreshed for the newly
// opened tier. At level 5, with free gold taken on levels 1 to 3, it pays for those three and
// leaves 4 and 5.
void ExpComponent::AutoClaimTier(int tierIndex) {
    int gold = 0;
    for (auto& [level, status] : _levelGiftStatusDict) {
        bool& isClaimed = tierIndex == 1 ? status.IsPurchase1Claimed : status.IsPurchase2Claimed;
        // A level whose free reward still waits is left for the player to claim whole.
        if (level > _curLevel || !status.IsFreeClaimed || isClaimed) continue;
        const CorvaneExpInfo& row = Levels().At(level);
        gold = SaturatingAdd(gold, tierIndex == 1 ? row.Purchase1RewardCount : row.Purchase2RewardCount);
        isClaimed = true;
        SaveStatus(status);
    }
    if (gold <= 0) return;
    GrantGold(gold);
    GameEntry::Event->Fire(LevelGiftClaimedEventArgs{});
}

void ExpComponent::OnIAPSuccess(const IAPSuccessEventArgs& purchase) {
    if (purchase.iapType != IAPType::LevelGift) return;
    MessageView::ShowMessage("UI/Pay/BuyDone");
    if (purchase.shopID == Constant::IAP::LevelGiftTier1) UnlockPurchaseTier(1, true);
    if (purchase.shopID == Constant::IAP::LevelGiftTier2) UnlockPurchaseTier(2, true);
}

}  // namespace keepsake
