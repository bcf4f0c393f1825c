/*
 * Shows one day's rewards and whether they are locked, claimable or claimed. SetRow fixes the day
 * and its rewards, and RefreshState then asks CommercialPackComponent about that day, so SetRow
 * has to come first. A click buys the pack, claims the day or explains why it cannot be claimed
 * yet.
 */
#include "game/offers/starter/ThreeDayPackDailyItem.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/ui/Localized.h"
#include "game/offers/common/Countdown.h"
#include "game/offers/starter/CommercialPackComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/notices/MessageView.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ThreeDayPackDailyItem);

void ThreeDayPackDailyItem::Bind(Binder& layout) {
    layout.Field("_txtDay", _txtDay);
    layout.Field("_txtCountDown", _txtCountDown);
    layout.Field("_imgButton", _imgButton);
    layout.Field("_light", _light);
    layout.Field("_lock", _lock);
    layout.Field("_claimedIcon", _claimedIcon);
    layout.Field("_rewardCells", _rewardCells);
    layout.Action("OnClaimClick", &ThreeDayPackDailyItem::OnClaimClick);
}

void ThreeDayPackDailyItem::SetRow(const CorvaneThreeDayPackRewardInfo* row) {
    GetNode().SetActive(row != nullptr);
    // A hidden card keeps its earlier day, and RefreshState may still be called on it.
    if (!row) return;
    _day = row->Day;
    _txtDay->SetText(Localized("UI/day", _day));
    ShowRewardsIn(_rewardCells, PairRewards(row->RewardType, row->RewardNum));
}

void ThreeDayPackDailyItem::RefreshState() {
    const CommercialPackComponent& packs = *GameEntry::CommercialPack;
    const bool isClaimed = packs.IsThreeDayRewardClaimed(_day);
    const bool canClaim = packs.CanClaimThreeDayReward(_day);
    // Day 1 does not count as locked, even before the pack is bought. Day 2 is locked until it can
    // be claimed or has been.
    const bool isLocked = _day > 1 && !isClaimed && !canClaim;

    const int seconds = packs.GetThreeDayRewardRemainingSeconds(_day);
    // The wait is shown only once the pack is bought.
    _txtCountDown->GetNode().SetActive(isLocked && packs.IsThreeDayPackPurchased());
    // A negative number of seconds is shown as dashes and is not passed to CountdownText.
    _txtCountDown->SetText(seconds < 0 ? "--:--:--" : CountdownText(seconds));
    _light->SetActive(canClaim);
    _lock->SetActive(isLocked);
    _claimedIcon->SetActive(isClaimed);
    _imgButton->GetNode().SetActive(!isClaimed);
    _imgButton->SetSpriteName(canClaim ? "Common/btn_shop4" : "Common/btn_shop3");
}

void ThreeDayPackDailyItem::OnClaimClick() {
    CommercialPackComponent& packs = *GameEntry::CommercialPack;
    // Until the pack is bought, a click on any day's card starts the purchase of the whole pack,
    // so this test comes before the claim.
    if (!packs.IsThreeDayPackPurchased()) return packs.BuyThreeDayPack();
    if (packs.ClaimThreeDayReward(_day)) return RefreshState();
    MessageView::ShowMessage(packs.IsNextThreeDayReward(_day) ? "UI/SpecialBundle/Tips1" : "UI/SpecialBundle/Tips2");
}

}  // namespace keepsake
