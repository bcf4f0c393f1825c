/*
 * Runs the chained pack from start to reward. The saved chain id and step count select the
 * remaining steps from the sorted table, and each save rebuilds that list. A free step is
 * delivered at once, a paid one when its purchase event arrives; both go through `Deliver`, which
 * advances the chain before it grants. When the network time reaches the limit, the next chain
 * starts, and free steps left within reach are kept as ids for `GetWaitClaimReward`. `Init` must
 * run first, as it loads the rows and subscribes to the events.
 */
#include "game/offers/chain/LinkPackComponent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/OfferEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/offers/common/OfferOrders.h"
#include "game/offers/common/OfferRewards.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

namespace Key = Constant::Setting;
using Constant::AnalyticsParamValue::GetType_LinkPack;

// The codes of the reports.
constexpr int GemScene = 4, PaidScene = 8, FreeScene = 9;
constexpr int GiftUnlockSource = 4;

std::optional<OfferRewards> RewardsOf(const CorvaneLinkInfo& step) {
    return CheckedRewards(step.RewardType, step.RewardNum, Format("LinkPack step {0}", step.Id));
}

/// A step's gift is always its first reward.
std::optional<OfferReward> GiftOf(const CorvaneLinkInfo& step) {
    // For a gift, the reward's count is the gift's id and not an amount.
    const OfferRewards rewards = PairRewards(step.RewardType, step.RewardNum);
    if (rewards.empty() || rewards.front().type != RewardType::Gift) return std::nullopt;
    return rewards.front();
}

// Works on a copy, so the table's row keeps its gift. Only the first reward is swapped; the others
// stay.
CorvaneLinkInfo AsOffered(CorvaneLinkInfo step) {
    if (const auto gift = GiftOf(step); gift && IsOwnedGift(*gift)) {
        step.RewardType.front() = static_cast<int>(GemsForOwnedGift.type);
        step.RewardNum.front() = GemsForOwnedGift.count;
    }
    return step;
}

// Returns what was really given, which can differ from what the step lists, so that the reward
// form shows the right thing.
OfferReward GrantStepReward(OfferReward reward, const CorvaneLinkInfo& step) {
    if (reward.type == RewardType::Gift && !IsOwnedGift(reward)) {
        GameEntry::Gift->UnlockGift(reward.count, GiftUnlockSource, 0, "0");
        return reward;
    }
    // A gift that gets this far is already owned and ends as gems, so it is reported under the gem
    // scene.
    const bool givesGems = reward.type == RewardType::Gem || reward.type == RewardType::Gift;
    const int scene = givesGems ? GemScene : IsFree(step) ? FreeScene : PaidScene;
    return GrantRewardOrGems(reward, {scene, step.ShopID, GetType_LinkPack});
}

void AddUp(OfferRewards& totals, OfferReward reward) {
    // Amounts of one type are merged, so 5 and 3 gems show as 8. Rewards whose count is an id stay
    // apart, as a sum of ids would name something else.
    const auto same = std::ranges::find(totals, reward.type, &OfferReward::type);
    if (same == totals.end() || reward.CountIsId())
        totals.push_back(reward);
    else
        same->count = SaturatingAdd(same->count, reward.count);
}

void LogUnreadable(std::string_view key, const FormatArg& value) {
    Log::Error(Format("LinkPack ignoring stored {0}: {1}", key, value));
}

}  // namespace

KEEPSAKE_SCRIPT(LinkPackComponent);

void LinkPackComponent::Init() {
    _allLinkInfos = GameEntry::DataTable->GetTable<CorvaneLinkInfo>().Rows();
    // The steps of a chain are taken in this order, and the saved step count is a position in it.
    // Rows that tie keep their table order.
    std::ranges::stable_sort(_allLinkInfos, {}, [](const auto& row) { return std::pair(row.LinkID, row.BoxID); });
    LoadLinkState();
    // Saving straight after loading also builds the list of remaining steps.
    SaveLinkState();

    GameEntry::Event->Subscribe(this, &LinkPackComponent::OnIAPSuccess);
    GameEntry::Event->Subscribe<OnIAPFailEventArgs>(this, [this](const OnIAPFailEventArgs& failure) {
        if (failure.iapType == IAPType::LinkPack) IsGettingReward = false;
    });
    GameEntry::Time->onGetNetTime.Add(this, &LinkPackComponent::OnGetNetTime);
}

void LinkPackComponent::LoadLinkState() {
    _curLinkId = GameEntry::Setting->GetCount(Key::LinkIDKey);
    _curLinkStep = GameEntry::Setting->GetCount(Key::LinkStepKey);
    _waitClaimed = GameEntry::Setting->GetString(Key::LinkWaitClaimKey);

    const std::string text = GameEntry::Setting->GetString(Key::LinkTimeKey);
    const std::optional<DateTime> limit = DateTime::TryParse(text);
    if (!limit && !text.empty()) LogUnreadable(Key::LinkTimeKey, text);
    // Without a readable limit the earliest date stands in, so the next network time starts a new
    // chain.
    _limitTime = limit.value_or(DateTime::Min());
}

void LinkPackComponent::SaveLinkState() {
    SettingComponent& settings = *GameEntry::Setting;
    settings.SetInt(Key::LinkIDKey, _curLinkId);
    settings.SetInt(Key::LinkStepKey, _curLinkStep);
    settings.SetString(Key::LinkWaitClaimKey, _waitClaimed);
    settings.SetString(Key::LinkTimeKey, TimeComponent::GetTimeString(_limitTime));
    // Rebuilding here keeps the list in line with the saved id and step. It also invalidates
    // references to the list's former elements.
    RefreshLinkInfo();
}

void LinkPackComponent::RefreshLinkInfo() {
    _curLinkInfos.clear();
    // Counts only the rows of the current chain. With two steps taken, places 0 and 1 are skipped
    // and the list begins with the third step.
    int place = 0;
    for (const CorvaneLinkInfo& step : _allLinkInfos)
        if (step.LinkID == _curLinkId && place++ >= _curLinkStep) _curLinkInfos.push_back(AsOffered(step));
}

bool LinkPackComponent::IsFirstStep(const CorvaneLinkInfo& step) const {
    return IsShowLinkPack() && _curLinkInfos.front().Id == step.Id;
}

bool LinkPackComponent::IsShowHomeRedDot() const {
    return IsShowLinkPack() && IsFree(_curLinkInfos.front());
}

TimeSpan LinkPackComponent::GetLinkPackCountDown() const {
    return _limitTime - GameEntry::Time->CurrentTime();
}

bool LinkPackComponent::HasGiftInCurLinkPack(int giftId) const {
    // Only the first gift found decides. Gifts that were owned when the list was built stand there
    // as gems and are passed over.
    for (const CorvaneLinkInfo& step : _curLinkInfos)
        if (const auto gift = GiftOf(step)) return gift->count == giftId;
    return false;
}

void LinkPackComponent::OnGetNetTime(DateTime netTime) {
    CorvaneDebug::Log("Linkpack OnGetNetTime");
    CheckRefreshLinkPack(netTime);
}

void LinkPackComponent::CheckRefreshLinkPack(DateTime netTime) {
    // With no chain yet, the limit does not matter and the first one starts at once. A time
    // exactly at the limit already ends the chain.
    if (_curLinkId != 0 && netTime < _limitTime) return;
    // This has to come before the id changes and the save below, which replace the list that the
    // ids are read from.
    if (_curLinkId != 0 && _waitClaimed.empty()) _waitClaimed = FreeStepsWithinReach();

    // The ids run 1, 2, 3 and then 1 again; a stored id above the maximum also goes back to 1.
    _curLinkId = _curLinkId < MaxLinkId ? _curLinkId + 1 : 1;
    _curLinkStep = 0;
    _limitTime = TimeComponent::GetNextMonday(netTime);
    SaveLinkState();
    GameEntry::Event->Fire(LinkPackEventArgs{LinkPackEventType::RefreshPack});
}

// Stops at the first paid step, as nothing behind it could have been taken. Free, free, paid, free
// gives the first two ids; a paid step in front gives an empty text.
std::string LinkPackComponent::FreeStepsWithinReach() const {
    std::vector<int> ids;
    for (const CorvaneLinkInfo& step : _curLinkInfos) {
        if (!IsFree(step)) break;
        ids.push_back(step.Id);
    }
    return Join(ids, ",");
}

void LinkPackComponent::BuyLinkPackReward(const CorvaneLinkInfo& step) {
    if (IsFree(step)) return;
    // The rewards are checked before payment, because `Deliver` grants nothing for a step whose
    // rewards cannot be read. When no payment starts, no purchase event will follow, so the tap
    // block is lifted here.
    const ShopItemInfo* product = GameEntry::Shop->Get(step.ShopID);
    if (product && RewardsOf(step))
        PayForOffer(product->PayId, IAPType::LinkPack);
    else
        IsGettingReward = false;
}

void LinkPackComponent::GetLinkPackReward(const CorvaneLinkInfo& step) {
    if (IsFirstStep(step)) Deliver(step);
    IsGettingReward = false;
}

void LinkPackComponent::OnIAPSuccess(const IAPSuccessEventArgs& purchase) {
    if (purchase.iapType != IAPType::LinkPack) return;
    if (const CorvaneLinkInfo* step = FindStepByPayId(purchase.shopID)) Deliver(*step);
    IsGettingReward = false;
}

// An order may be answered after its chain has ended.
const CorvaneLinkInfo* LinkPackComponent::FindStepByPayId(int payId) const {
    // The current chain is searched first, so that a product which several chains share counts for
    // the step now on offer.
    for (const auto* steps : {&_curLinkInfos, &_allLinkInfos}) {
        for (const CorvaneLinkInfo& step : *steps) {
            const ShopItemInfo* product = IsFree(step) ? nullptr : GameEntry::Shop->Get(step.ShopID);
            if (product && product->PayId == payId) return &step;
        }
    }
    return nullptr;
}

// The step is a copy, as advancing rebuilds the list that it came from.
void LinkPackComponent::Deliver(CorvaneLinkInfo step) {
    std::optional<OfferRewards> rewards = RewardsOf(step);
    if (!rewards) return;

    Callback<> onConfirm;
    // A late order for another step still gets its rewards, but does not move the chain or fire
    // the event. For the first step, the advance is saved before anything is granted, so it cannot
    // be taken again.
    if (IsFirstStep(step)) {
        ++_curLinkStep;
        SaveLinkState();
        onConfirm = [] { GameEntry::Event->Fire(LinkPackEventArgs{LinkPackEventType::GetReward}); };
    }
    for (OfferReward& reward : *rewards) reward = GrantStepReward(reward, step);
    ShowRewards(*rewards, onConfirm);
    GameEntry::Event->Fire(RedDotEventArgs{});
}

void LinkPackComponent::GetWaitClaimReward() {
    if (_waitClaimed.empty()) return;

    OfferRewards totals;
    // The member is emptied before the loop, so a second call finds nothing waiting. An id that
    // cannot be read or found is logged and skipped, and the rest still count.
    for (const std::string& text : Split(std::exchange(_waitClaimed, {}), ',')) {
        const std::optional<int> id = TryParse<int>(text);
        const CorvaneLinkInfo* step = id ? GameEntry::DataTable->FindRow<CorvaneLinkInfo>(*id) : nullptr;
        if (!step) {
            LogUnreadable(Key::LinkWaitClaimKey, text);
        } else if (const auto rewards = RewardsOf(AsOffered(*step))) {
            for (const OfferReward& reward : *rewards) AddUp(totals, reward);
        }
    }
    // The emptied list is stored before the grants, so the same steps are not waiting again after
    // a restart.
    GameEntry::Setting->SetString(Key::LinkWaitClaimKey, _waitClaimed);
    for (OfferReward& reward : totals) reward = GrantRewardOrGems(reward, {FreeScene, 0, GetType_LinkPack});
    if (!totals.empty()) ShowRewards(totals);
}

}  // namespace keepsake
