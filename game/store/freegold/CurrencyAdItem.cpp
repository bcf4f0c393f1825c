/*
 * Offers the day's next amount of free gold for a video or a ticket, and redraws itself after a
 * claim. OnShow does the central work: it reads the day's count, stores the amount in
 * _freeRewardGold, and switches between the button and the countdown. OnGetClick refreshes through
 * it before presenting the offer, and both ways of paying end in Claim, which grants the stored
 * amount.
 */
#include "game/store/freegold/CurrencyAdItem.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/ui/Localized.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/offers/common/Countdown.h"
#include "game/platform/AdComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/VideoOffer.h"
#include "game/store/freegold/FreeGold.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CurrencyAdItem);

void CurrencyAdItem::Bind(Binder& layout) {
    layout.Field("_txtGold", _txtGold);
    layout.Field("_txtdeily", _txtdeily);
    layout.Field("_txtRefreshTime", _txtRefreshTime);
    layout.Field("_getButton", _getButton);
    layout.Field("_disbButton", _disbButton);
    layout.Action("OnGetClick", &CurrencyAdItem::OnGetClick);
}

void CurrencyAdItem::OnShow() {
    using namespace Constant::Shop;
    // This comes first: it is what resets yesterday's count.
    const bool isCapped = GameEntry::Ad->IsVideoCountOverLimit(AdVideoScene::ShopFreeGold, FreeGoldLimitDaily);
    const int claims = GameEntry::Ad->GetVideoCountDaily(AdVideoScene::ShopFreeGold);
    // The first claim of the day gets entry 0. The clamp holds a count at or over the limit to the
    // last entry.
    _freeRewardGold = FreeGoldCount.at(std::clamp(claims, 0, FreeGoldLimitDaily - 1));

    _txtGold->SetText(Format("+{0}", _freeRewardGold));
    _txtdeily->SetText(Format("{0}{1}/{2}", Localized("UI/Daily"), claims, FreeGoldLimitDaily));
    _txtRefreshTime->SetText(ClockText(TimeToMidnight()));
    _txtdeily->GetNode().SetActive(!isCapped);
    _getButton->SetActive(!isCapped);
    _disbButton->SetActive(isCapped);

    // While capped, the heartbeat runs OnShow itself, which moves the countdown on and
    // unsubscribes once the count is below the limit again.
    if (isCapped && IsRunning())
        GameEntry::Time->onHeartBeat.Add(this, &CurrencyAdItem::OnShow);
    else
        GameEntry::Time->onHeartBeat.RemoveAll(this);
}

void CurrencyAdItem::OnDisable() {
    if (GameEntry::Time) GameEntry::Time->onHeartBeat.RemoveAll(this);
}

void CurrencyAdItem::OnGetClick() {
    OnShow();  // The day may have changed since it was drawn.
    FreeGoldOffer({this, &CurrencyAdItem::OnWatched}, {this, &CurrencyAdItem::Claim}).Present();
}

void CurrencyAdItem::OnWatched(const CorvaneAdData& video) {
    Claim();
    GameEntry::Analytics->OnShuShuAdRewardShowEvent(Constant::AnalyticsID::ADREWARDSHOW, FreeGoldAdType, video);
}

// The grant must come before OnShow: a ticket has already raised the day's count, so redrawing
// first would replace _freeRewardGold with the next amount.
void CurrencyAdItem::Claim() {
    GameEntry::Reward->Get(RewardType::Gold, _freeRewardGold, 0, 0, -1, "0");
    GameEntry::Reward->ShowRewardView(RewardType::Gold, _freeRewardGold);
    OnShow();
}

}  // namespace keepsake
