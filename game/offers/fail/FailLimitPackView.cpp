/*
 * Fills the fail pack's form from one of two sources and keeps it open while the pack is on sale.
 * Opening picks the pushed offer or the default pack, and the chosen branch sets the product that
 * the price text and the buy button then share. A one-second routine rewrites the time left and
 * closes the form at zero; a successful purchase of this pack closes it too.
 */
#include "game/offers/fail/FailLimitPackView.h"

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/events/StoreEvents.h"
#include "game/offers/common/Countdown.h"
#include "game/offers/common/RewardCell.h"
#include "game/offers/fail/FailLimitPackComponent.h"
#include "game/shell/GameEntry.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(FailLimitPackView);

void FailLimitPackView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_txtReward", _txtReward);
    layout.Field("_txtPrice", _txtPrice);
    layout.Field("_txtDiscount", _txtDiscount);
    layout.Field("_txtTime", _txtTime);
    layout.Field("_extraCells", _extraCells);
    layout.Action("OnBuyClick", &FailLimitPackView::OnBuyClick);
}

void FailLimitPackView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    FailLimitPackComponent& pack = *GameEntry::FailLimitPack;
    if (pack.SecondsOnSale() == 0) return Close();
    GameEntry::Event->Subscribe<IAPSuccessEventArgs>(this, [this](const IAPSuccessEventArgs& purchase) {
        if (purchase.iapType == IAPType::FailLimitPack) Close();
    });

    // The answer is kept in a field, so the purchase goes out with the same kind of pack as the
    // one shown, even if the component would answer differently by then.
    _isUsingPushData = pack.ShouldUsePushPack();
    pack.RecordCurrentPackType(_isUsingPushData);
    if (_isUsingPushData)
        ShowPushedOffer(pack.GetPushData().value());
    else
        ShowDefaultPack();
    _txtPrice->SetText(_product ? GameEntry::Shop->GetShopItemPrice(_product->PayId) : "-");
    StartRoutine(EverySecond({this, &FailLimitPackView::CountDown}));
}

void FailLimitPackView::OnClose(bool isShutdown, const std::any& userData) {
    GameEntry::Event->UnsubscribeAll(this);
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void FailLimitPackView::ShowPushedOffer(const FailPackPushData& offer) {
    _product = GameEntry::Shop->Get(offer.ProductId());
    // Without a product for the pushed id, the current pack's shop item supplies the price and the
    // purchase.
    if (!_product) _product = GameEntry::Shop->Get(GameEntry::FailLimitPack->GetCurrentPackShopId());
    _txtReward->SetText(Format("+{0}", offer.GoldAmount()));
    _txtDiscount->SetText(offer.DiscountText());
    ShowRewardsIn(_extraCells, {});
}

void FailLimitPackView::ShowDefaultPack() {
    _product = GameEntry::Shop->Get(GameEntry::FailLimitPack->GetCurrentPackShopId());
    OfferRewards rewards = _product ? PairRewards(_product->RewardType, _product->RewardNum) : OfferRewards();
    // The first reward is the headline and the rest fill the cells: counts of 500, 2 and 1 show
    // "+500" and leave 2 and 1.
    _txtReward->SetText(rewards.empty() ? "" : Format("+{0}", rewards.front().count));
    _txtDiscount->SetText(FailPackPushData::DefaultDiscountText);
    if (!rewards.empty()) rewards.erase(rewards.begin());
    ShowRewardsIn(_extraCells, rewards);
}

void FailLimitPackView::CountDown() {
    const int seconds = GameEntry::FailLimitPack->SecondsOnSale();
    _txtTime->SetText(CountdownText(seconds));
    if (seconds > 0) return;
    GameEntry::FailLimitPack->ExpirePushData();
    Close();
}

void FailLimitPackView::OnBuyClick() {
    // Without a product the price reads "-" and a tap does nothing.
    if (_product) GameEntry::FailLimitPack->BuyFailLimitPack(*_product, _isUsingPushData);
}

}  // namespace keepsake
