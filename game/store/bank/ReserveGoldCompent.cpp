/*
 * Keeps the bank's level and gold in the settings, and moves gold in and out. Init has to run
 * first, because it loads the levels that deposits, checks and payouts look up. A purchase starts
 * in BuyCurrentReserveGold and comes back through the purchase event, while ClaimPortion pays out
 * directly. Both work out the payout before they lower the stored gold, and fire the refresh event
 * once the new state is stored.
 */
#include "game/store/bank/ReserveGoldCompent.h"

#include "engine/scene/Scripts.h"
#include "framework/platform/records/CorvanePayData.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/ShellEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/data/rows/StoreRows.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/store/bank/ReserveGoldView.h"
#include "game/store/purchases/IAPComponent.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {
namespace {

using namespace Constant::AnalyticsID;
using namespace Constant::AnalyticsParamValue;
using namespace Constant::ReserveGold;

// What the reports call the bank.
constexpr int PurchaseSource = 103;
constexpr int PortionScene = 7;
constexpr int PurchaseScene = 8;

}  // namespace

KEEPSAKE_SCRIPT(ReserveGoldCompent);

void ReserveGoldCompent::Init() {
    for (const CorvaneBankInfo& row : GameEntry::DataTable->GetTable<CorvaneBankInfo>()) {
        _reserveGoldConfigDic[row.Id] = {row.Id,     row.SaveMax,    row.GetMax,   row.GetMin,
                                         row.Shopid, row.RewardBase, row.RewardMul};
        // The row ids serve as levels, so the highest id is the last level.
        _maxLevel = std::max(_maxLevel, row.Id);
    }
    // With levels 1 to 5, a stored 9 is read as 5 and a stored 0 as 1.
    _reservedGoldLevel = std::clamp(GameEntry::Setting->GetInt(ReserveGoldLevel, 1), 1, _maxLevel);
    GameEntry::Event->Subscribe(this, &ReserveGoldCompent::OnIAPSuccess);
}

void ReserveGoldCompent::SetNowLevel(int level) {
    _reservedGoldLevel = level;
    GameEntry::Setting->SetInt(ReserveGoldLevel, level);
}

int ReserveGoldCompent::GetReserveGoldNum() const {
    // A damaged value must not eat into what a purchase pays.
    return GameEntry::Setting->GetCount(ReserveGoldNum);
}

void ReserveGoldCompent::SetReserveGoldNum(int amount, bool isAdd) {
    // Before the unlock level, nothing is stored or reported.
    if (GameEntry::Level->CurLevel() < UnLockReserveGoldLevel) return;
    const ReserveGoldInfo& info = NowLevelInfo();
    const int before = GetReserveGoldNum();
    // With 450 stored and a capacity of 500, adding 100 leaves 500. The inner max keeps the upper
    // bound from falling below 0, which std::clamp does not allow.
    const int after = std::clamp(isAdd ? SaturatingAdd(before, amount) : amount, 0, std::max(info.SafeMax, 0));

    if (isAdd) {
        // Set only by the deposit that reaches the minimum: with a minimum of 100, going from 90
        // to 120 sets it and going from 120 to 150 does not.
        if (before < info.GetMin && after >= info.GetMin) GameEntry::Setting->SetBool(IsReserveGoldShowView, true);
        // Reports what really went in, so 50 in the case of 450 plus 100.
        GameEntry::Analytics->OnShuShuBankGetEvent(BANKGET, IsFull(), after, std::abs(after - before));
    }
    if (after != before) GameEntry::Analytics->OnShuShuUserSet(PIGBANK_GOLD, after);
    GameEntry::Setting->SetInt(ReserveGoldNum, after);
}

void ReserveGoldCompent::DepositWinnings(int gold) {
    // Taken before the deposit, so that only the win that fills the bank asks for the pop-up, and
    // later wins into a full bank do not.
    const bool wasFull = IsFull();
    SetReserveGoldNum(gold, true);
    if (!wasFull && IsFull()) isDialogReserveGoldView = true;
}

void ReserveGoldCompent::BuyCurrentReserveGold() {
    if (const ShopItemInfo* product = GameEntry::Shop->Get(NowLevelInfo().ShopID))
        GameEntry::IAP->ToPay(product->PayId, CorvanePayType::InApp, IAPType::ReserveGold, PurchaseSource);
}

void ReserveGoldCompent::OnIAPSuccess(const IAPSuccessEventArgs& purchase) {
    if (purchase.iapType == IAPType::ReserveGold) GiveReserveGoldReward();
}

void ReserveGoldCompent::GiveReserveGoldReward() {
    // Refers to the bought level's own row in the map, so it still describes that level after
    // SetNowLevel has moved on.
    const ReserveGoldInfo& bought = NowLevelInfo();
    // With a base of 100, a multiplier of 2 and 500 stored, this pays 1100.
    const int gold = bought.PurchasePayout(GetReserveGoldNum());
    GameEntry::Analytics->OnShuShuBankCostEvent(BANKCOST, IsFull(), 0, gold);
    GameEntry::Reward->Get(RewardType::Gold, gold, PurchaseScene, bought.ShopID, GetType_Purchase, "0");
    SetReserveGoldNum(0, false);
    if (bought.Level < _maxLevel) SetNowLevel(bought.Level + 1);
    GameEntry::Event->Fire(HomeRefreshEventArgs{});
    ShowPurchase(gold, bought.Level);
}

void ReserveGoldCompent::ShowPurchase(int gold, int boughtLevel) const {
    // An open bank view celebrates first and shows the reward itself at the end.
    if (auto* view = UIExtension::GetUIForm<ReserveGoldView>(UIFormId::ReserveGoldView))
        view->OnPaySuccess(gold, boughtLevel, boughtLevel < _maxLevel);
    else
        GameEntry::Reward->ShowRewardView(RewardType::Gold, gold);
}

bool ReserveGoldCompent::CheckReserveGoldAd() const {
    // Gold equal to the minimum is not enough.
    return GetAdCount() < ReserveGoldMaxAdCount && GetReserveGoldNum() > NowLevelInfo().GetMin;
}

void ReserveGoldCompent::ClaimPortion() {
    const int stored = GetReserveGoldNum();
    // With 800 stored and a `GetMax` of 300, this pays 300 and leaves 500.
    const int portion = NowLevelInfo().VideoPayout(stored);
    // Reported before the withdrawal, so IsFull still describes the bank as the claim found it.
    GameEntry::Analytics->OnShuShuBankCostEvent(BANKCOST, IsFull(), stored - portion, portion);
    SetReserveGoldNum(stored - portion, false);
    GameEntry::Reward->Get(RewardType::Gold, portion, PortionScene, 0, GetType_ReserveGoldAd, "0");
    GameEntry::Reward->ShowRewardView(RewardType::Gold, portion);
    GameEntry::Event->Fire(HomeRefreshEventArgs{});
}

int ReserveGoldCompent::GetAdCount() const {
    return GameEntry::Setting->GetCount(ReserveGoldAdCount);
}

void ReserveGoldCompent::AddAdCount() {
    GameEntry::Setting->SetInt(ReserveGoldAdCount, SaturatingAdd(GetAdCount(), 1));
}

}  // namespace keepsake
