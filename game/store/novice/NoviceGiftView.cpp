/*
 * Fills the pack's price and rewards from the shop when it opens, and sends the purchase to the
 * shop on a click. The click does not close the view; the shop's purchase event does, so the
 * subscription made in OnOpen has to last until OnClose.
 */
#include "game/store/novice/NoviceGiftView.h"

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/platform/records/CorvanePayData.h"
#include "game/data/Constant.h"
#include "game/data/events/StoreEvents.h"
#include "game/shell/GameEntry.h"
#include "game/store/cells/RewardSlot.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(NoviceGiftView);

void NoviceGiftView::Bind(Binder& layout) {
    HomeStepForm::Bind(layout);
    layout.Field("_txtPrice", _txtPrice);
    layout.Field("_rewards", _rewards);
    layout.Action("OnBuyClick", &NoviceGiftView::OnBuyClick);
}

void NoviceGiftView::OnOpen(const std::any& userData) {
    HomeStepForm::OnOpen(userData);
    GameEntry::Event->Subscribe(this, &NoviceGiftView::OnPurchased);
    _itemInfo = GameEntry::Shop->Get(Constant::IAP::NoviceGiftPID);
    // Without the item there is no price or reward to draw, and the null _itemInfo also makes
    // OnBuyClick and OnPurchased do nothing.
    if (!_itemInfo) return;

    _txtPrice->SetText(GameEntry::Shop->GetShopItemPrice(_itemInfo->PayId));
    RewardSlot::ShowAll(_rewards, *_itemInfo, [](int count) { return Format("x{0}", count); });
}

void NoviceGiftView::OnClose(bool isShutdown, const std::any& userData) {
    GameEntry::Event->Unsubscribe(this, &NoviceGiftView::OnPurchased);
    HomeStepForm::OnClose(isShutdown, userData);
}

void NoviceGiftView::OnBuyClick() {
    if (_itemInfo) GameEntry::Shop->BuyShopItem(_itemInfo->PayId, CorvanePayType::NotConsumable);
}

// The event carries a pay id because it can concern another item; only this pack's id closes the
// view.
void NoviceGiftView::OnPurchased(const ShopItemPurchasedEventArgs& purchase) {
    if (_itemInfo && purchase.PayId == _itemInfo->PayId) Close();
}

}  // namespace keepsake
