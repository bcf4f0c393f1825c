/*
 * Offers the whole pack for one price and keeps a card for each of its days up to date. OnOpen
 * deals the reward rows out to the cards, then a routine runs Refresh every second, and a
 * successful purchase runs it too. Refresh reads everything anew from CommercialPackComponent and
 * the shop, and passes on to the cards' own RefreshState.
 */
#include "game/offers/starter/ThreeDayPackView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/StoreEvents.h"
#include "game/offers/common/Countdown.h"
#include "game/offers/starter/CommercialPackComponent.h"
#include "game/offers/starter/ThreeDayPackDailyItem.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ThreeDayPackView);

void ThreeDayPackView::Bind(Binder& layout) {
    HomeStepForm::Bind(layout);
    layout.Field("_txtPrice", _txtPrice);
    layout.Field("_txtTime", _txtTime);
    layout.Field("_btnBuy", _btnBuy);
    layout.Field("_boughtNote", _boughtNote);
    layout.Field("_dayItems", _dayItems);
    // The button only starts the purchase; the form changes when Refresh next runs.
    layout.Action("OnBuyClick", [] { GameEntry::CommercialPack->BuyThreeDayPack(); });
}

void ThreeDayPackView::OnOpen(const std::any& userData) {
    HomeStepForm::OnOpen(userData);
    GameEntry::Event->Subscribe<IAPSuccessEventArgs>(this, &ThreeDayPackView::Refresh);

    const auto& rows = GameEntry::CommercialPack->ThreeDayRewards();
    // Cards and rows are matched by position. With three cards and two rows, the third card gets
    // null and hides itself; rows beyond the last card are not shown. The cards receive their days
    // here, before Refresh asks for their state.
    for (size_t i = 0; i < _dayItems.size(); ++i) _dayItems[i]->SetRow(i < rows.size() ? &rows[i] : nullptr);
    // The full Refresh is repeated, not just the timer, so a card unlocks while the form is open.
    StartRoutine(EverySecond({this, &ThreeDayPackView::Refresh}));
    GameEntry::Analytics->OnNewThreeShowEvent(Constant::AnalyticsID::NEWTHREESHOW, PositionId(),
                                              GameEntry::CommercialPack->GetThreeDayPackRemainingSeconds());
}

void ThreeDayPackView::OnClose(bool isShutdown, const std::any& userData) {
    // Ends the purchase subscription from OnOpen, so that a closed form is not redrawn.
    GameEntry::Event->UnsubscribeAll(this);
    HomeStepForm::OnClose(isShutdown, userData);
}

void ThreeDayPackView::Refresh() {
    const CommercialPackComponent& packs = *GameEntry::CommercialPack;
    _txtPrice->SetText(GameEntry::Shop->GetShopItemPrice(Constant::IAP::ThreeDayPack));
    _txtTime->SetText(CountdownText(packs.GetThreeDayPackRemainingSeconds()));
    _btnBuy->SetActive(!packs.IsThreeDayPackPurchased());
    _boughtNote->SetActive(packs.IsThreeDayPackPurchased());
    for (const auto& item : _dayItems) item->RefreshState();
}

}  // namespace keepsake
