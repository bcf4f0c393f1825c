/*
 * Takes packs in from pushes, stores them, and carries them through showing, expiry and purchase.
 * A push is parsed, checked, sorted and saved; opening the view marks the packs as shown and
 * starts their hours; a heartbeat then retires those that have ended. A purchase goes from
 * `BuyLimitPack` through the shop to `OnIAPSuccess`, which grants the rewards and removes the
 * pack. The list and the pending map share ownership of the packs, so a flag set here is also seen
 * by a card that holds one.
 */
#include "game/offers/pushed/LimitPackComponent.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/enums/PlatformEnums.h"
#include "game/data/events/OfferEvents.h"
#include "game/data/events/ShellEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/offers/common/Countdown.h"
#include "game/offers/common/OfferOrders.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

using Constant::Setting::LimitPackListKey;

// The codes of the reports.
constexpr int GemScene = 5, GoldScene = 11;

void LogProblem(std::string_view format, const auto&... values) {
    Log::Error("LimitPackComponent " + Format(format, values...));
}

// Gold is reported as 11, gems and gifts as 5, and the remaining kinds as 0.
int SceneOf(RewardType type) {
    if (type == RewardType::Gold) return GoldScene;
    return type == RewardType::Gem || type == RewardType::Gift ? GemScene : 0;
}

// Grants the rewards one by one and collects what `GrantRewardOrGems` returns, so the caller
// displays that result and not the pack's own list.
OfferRewards GrantPack(const LimitPackData& pack) {
    OfferRewards shown;
    for (const auto& [type, count] : pack.reward) {
        const RewardSource source{SceneOf(type), pack.PayId(), Constant::AnalyticsParamValue::GetType_LimitPack,
                                  pack.event_id};
        shown.push_back(GrantRewardOrGems({type, count}, source));
        if (type == RewardType::Girl) shown.back().count = LimitPackComponent::GetGirlPackPic(count);
    }
    return shown;
}

}  // namespace

KEEPSAKE_SCRIPT(LimitPackComponent);

void LimitPackComponent::Init() {
    LoadPacks();
    // `isExpired` is not among the stored fields, so this first check works it out again from
    // `endTime`.
    CheckLimitPack();
    SortPack();
    GameEntry::Event->Subscribe(this, &LimitPackComponent::OnIAPSuccess);
    GameEntry::Time->onHeartBeat.Add(this, &LimitPackComponent::CheckLimitPack);
}

void LimitPackComponent::LoadPacks() {
    try {
        // With nothing stored, or when reading throws, the assignment is not reached and the list
        // stays as it was.
        if (auto stored = GameEntry::Setting->GetObject<decltype(_limitPackList)>(LimitPackListKey))
            _limitPackList = std::move(*stored);
    } catch (const JsonError& error) {
        LogProblem("Failed to read the stored packs, error: {0}", error.what());
    }
    // Null entries go too, which is why the other methods can dereference the list's pointers
    // without a check.
    if (std::erase_if(_limitPackList, [](const auto& pack) { return !pack || !pack->IsValid(); }) > 0)
        LogProblem("Dropped a stored pack that is not valid");
}

void LimitPackComponent::SavePacks() const {
    const std::string json = ToJson(_limitPackList);
    GameEntry::Setting->SetString(LimitPackListKey, json);
    CorvaneDebug::Log(json);
}

void LimitPackComponent::SortPack() {
    std::ranges::stable_sort(_limitPackList, {}, [](const auto& pack) {
        // Smaller keys come first: unseen before seen, then lower `Order`, then timed before
        // untimed, then the earlier end. An unseen pack of order 5 thus precedes a seen one of
        // order 1. Full ties keep their arrival order, as the sort is stable.
        return std::tuple(pack->isShowed, pack->Order(), !pack->IsTimed(), pack->endTime);
    });
}

void LimitPackComponent::GetLimitPackPush(const std::string& taskId, const std::string& jsonStr) {
    if (jsonStr.empty()) return;
    std::optional<LimitPackData> pack;
    try {
        // Broken text throws and is caught below, while the text "null" gives an empty optional,
        // which the next check rejects.
        pack = LimitPackData::FromPush(jsonStr);
    } catch (const JsonError& error) {
        return LogProblem("Failed to parse promotional pack, task_id: {0}, error: {1}", taskId, error.what());
    }
    if (!pack || !pack->IsValid())
        return LogProblem("Invalid promotional pack configuration; rejecting push, task_id: {0}", taskId);
    if (pack->PackType() == LimitPackType::CouponPack)
        return LogProblem("Coupon packs are not handled by the limited-time pack module, task_id: {0}", taskId);
    Receive(std::move(*pack), taskId);
}

void LimitPackComponent::Receive(LimitPackData pack, const std::string& taskId) {
    pack.task_id = taskId;
    // `Fields` reads these members from the pushed text as well, so they are overwritten: a pack
    // starts unseen and unbought whatever the push said.
    pack.isShowed = pack.isBuy = false;
    // The report reads `pack`, so it has to come before the move into the list.
    GameEntry::Analytics->OnShuShuPushEventGet(pack.event_id, pack.LimitTime(),
                                               GameEntry::Shop->GetShopInfoPrice(pack.PayId()),
                                               static_cast<int>(ShuShuPushMsgType::LimitPack), ToJson(pack.reward));
    _limitPackList.push_back(std::make_shared<LimitPackData>(std::move(pack)));
    SortPack();
    SavePacks();
}

// The result shares the packs, so they outlive their removal from `_limitPackList`. Expired ones
// still held for an open order are left out.
std::vector<LimitPackComponent::Pack> LimitPackComponent::LimitPackList() const {
    std::vector<Pack> packs;
    for (const auto& pack : _limitPackList)
        if (!pack->isExpired) packs.push_back(pack);
    return packs;
}

std::vector<LimitPackComponent::Pack> LimitPackComponent::GetLimitPackListByViewOpen() {
    for (const auto& pack : _limitPackList) {
        // `exchange` must come first in the condition, so that untimed packs are marked as shown
        // too. A pack with `limit_time` "24" gets an end 24 hours from now at its first showing;
        // at the next opening the old value is already true, so its hours do not restart.
        if (std::exchange(pack->isShowed, true) || !pack->IsTimed()) continue;
        pack->endTime = StampAfterHours(GameEntry::Time->CurrentTime(), pack->LimitTime());
    }
    CheckLimitPack();
    // `CheckLimitPack` saves only when it removes something, so the new marks and end times need
    // their own save.
    SavePacks();
    return LimitPackList();
}

bool LimitPackComponent::IsShowLimitPackBtn() const {
    return std::ranges::any_of(LimitPackList(), &LimitPackData::isShowed);
}

// Expired packs may stay in this search: a pack cannot expire unseen, so they never count as new.
// An empty list gives false.
bool LimitPackComponent::CheckOpenLimitPackView() const {
    return !std::ranges::all_of(_limitPackList, &LimitPackData::isShowed);
}

std::string LimitPackComponent::GetLimitPackCountDown() const {
    std::optional<DateTime> earliest;
    // `DateTime::Max()` stands in until the first match, so that `min` takes it. With packs ending
    // in 5 and in 2 hours, the text counts down the 2.
    for (const Pack& pack : LimitPackList())
        if (pack->isShowed && pack->IsTimed()) earliest = std::min(pack->End(), earliest.value_or(DateTime::Max()));
    return earliest ? ClockText(*earliest - GameEntry::Time->CurrentTime()) : "";
}

// Runs on each heartbeat in two steps: first it marks the packs that have ended, then it removes
// the marked ones whose order is settled. A mark is set once, so a pack's expiry is announced
// once, even if its entry stays for a while.
void LimitPackComponent::CheckLimitPack() {
    const DateTime now = GameEntry::Time->CurrentTime();
    bool anyExpired = false;
    for (const auto& pack : _limitPackList)
        if (!pack->isExpired && pack->HasEnded(now)) anyExpired = pack->isExpired = true;

    // A pack with an open order is kept after its end, because `FindPurchased` may still need it
    // when the payment succeeds. A later heartbeat removes it once the order has closed.
    const auto isDone = [](const auto& pack) {
        return pack->isExpired && !HasOpenOrder(IAPType::LimitPack, pack->PayId());
    };
    if (std::erase_if(_limitPackList, isDone) > 0) SavePacks();
    if (anyExpired) GameEntry::Event->Fire(LimitPackEvent{LimitPackEventType::PackExpired});
}

void LimitPackComponent::BuyLimitPack(const Pack& pack) {
    // The search is by pointer, not by product, so a pack that has left the list starts no
    // payment. It also yields the non-const pointer that the pending map needs.
    const auto held = std::find(_limitPackList.begin(), _limitPackList.end(), pack);
    if (held == _limitPackList.end()) return;
    // Recorded before the payment starts, so that a success finds this exact pack. A later
    // purchase of the same product replaces the entry.
    _pendingPurchasePackDic[pack->PayId()] = *held;
    PayForOffer(pack->PayId(), IAPType::LimitPack, pack->event_id);
}

void LimitPackComponent::OnIAPSuccess(const IAPSuccessEventArgs& purchase) {
    if (purchase.iapType == IAPType::LimitPack) GiveLimitPackReward(purchase.shopID);
}

std::shared_ptr<LimitPackData> LimitPackComponent::FindPurchased(int payId) const {
    // The pending entry holds its pack even after `CheckLimitPack` has dropped it from the list,
    // so a late success is still served.
    if (const auto pending = _pendingPurchasePackDic.find(payId); pending != _pendingPurchasePackDic.end())
        return pending->second;
    // An order of an earlier run was for a pack that the player had seen, though a newer one sorts before it.
    for (const bool isShowed : {true, false})
        for (const auto& pack : _limitPackList)
            if (pack->PayId() == payId && pack->isShowed == isShowed) return pack;
    return nullptr;
}

void LimitPackComponent::GiveLimitPackReward(int payId) {
    // This local pointer keeps the pack alive through both erasures below, after which its type is
    // still read.
    const std::shared_ptr<LimitPackData> pack = FindPurchased(payId);
    if (!pack) return;
    ShowRewards(GrantPack(*pack));

    // Open cards share this object, and `IsOnSale` reads the flag, so it has to be set before
    // `PackBuy` is fired.
    pack->isBuy = true;
    // Compares pointers, so other packs that sell the same product remain on offer.
    std::erase(_limitPackList, pack);
    _pendingPurchasePackDic.erase(payId);
    SavePacks();
    GameEntry::Event->Fire(LimitPackEvent{LimitPackEventType::PackBuy});
    if (pack->PackType() == LimitPackType::GirlPack) GameEntry::Event->Fire(HomeGirlRefreshEventArgs{});
}

int LimitPackComponent::GetGirlPackPic(int girlId) {
    const std::vector<int> pictures = GameEntry::Girls->GetGirlGradePictureID(girlId, 1);
    return pictures.empty() ? -1 : pictures.front();
}

}  // namespace keepsake
