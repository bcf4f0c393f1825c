/*
 * Shows the contents and prices of the three singles and passes taps to the daily pack component,
 * which decides whether a purchase starts. The contents are laid out once per opening, while the
 * buttons are updated again after each daily pack purchase. The form keeps no purchase state of
 * its own and asks the component each time.
 */
#include "game/offers/daily/DailyPackView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/ui/Localized.h"
#include "game/data/events/StoreEvents.h"
#include "game/offers/common/RewardCell.h"
#include "game/offers/daily/DailyPackComponent.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

constexpr auto& SinglePacks = DailyPackComponent::SinglePacks;
constexpr int AllInOnePack = DailyPackComponent::AllInOnePack;

/// An owned gift shows as the gems that it would pay, except on the day when it was won here.
OfferReward AsOffered(OfferReward reward) {
    const bool wasWonToday = CommonTools::IsToday(GameEntry::DailyPack->GetDailyGiftTime());
    // A gift owned since last week appears as gems; one that a pack unlocked this morning still
    // appears as the gift, so reopening the form does not change what was bought.
    return IsOwnedGift(reward) && !wasWonToday ? GemsForOwnedGift : reward;
}

}  // namespace

KEEPSAKE_SCRIPT(DailyPackView);

void DailyPackView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_rewardCells", _rewardCells);
    layout.Field("_txtPrices", _txtPrices);
    layout.Field("_btnSingles", _btnSingles);
    layout.Field("_txtPriceAll", _txtPriceAll);
    layout.Field("_btnAll", _btnAll);
    layout.Action("OnBuyClick", &DailyPackView::OnBuyClick);
    layout.Action("OnBuyAllClick", [] { GameEntry::DailyPack->Buy(AllInOnePack); });
}

void DailyPackView::OnInit(const std::any& userData) {
    VessikBaseUIForm::OnInit(userData);
    const DailyPackComponent& packs = *GameEntry::DailyPack;
    CorvaneDebug::LogD("Today's purchase status:{0}--{1}--{2}--{3}", packs.IsBuyPack1(), packs.IsBuyPack2(),
                       packs.IsBuyPack3(), packs.IsBuyPackAll());
}

void DailyPackView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    // Paired with the Unsubscribe in OnClose, so that a closed form does not react to purchases.
    GameEntry::Event->Subscribe(this, &DailyPackView::OnIAPSuccess);
    ShowContents();
    UpdateButtons();
}

void DailyPackView::OnClose(bool isShutdown, const std::any& userData) {
    GameEntry::Event->Unsubscribe(this, &DailyPackView::OnIAPSuccess);
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void DailyPackView::ShowContents() {
    OfferRewards rewards;
    for (size_t i = 0; i < SinglePacks.size(); ++i) {
        const ShopItemInfo* product = GameEntry::Shop->Get(SinglePacks[i]);
        // A missing product leaves its price label as it was, and the rewards of later packs move
        // up into its cells.
        if (!product) continue;
        _txtPrices.at(i)->SetText(GameEntry::Shop->GetShopItemPrice(product->PayId));
        // Singles with 2, 3 and 1 rewards fill cells 0 to 1, 2 to 4 and 5. The cells carry no pack
        // number, so the layout has to match the counts in the rows.
        for (const OfferReward& reward : PairRewards(product->RewardType, product->RewardNum))
            rewards.push_back(AsOffered(reward));
    }
    ShowRewardsIn(_rewardCells, rewards);
}

void DailyPackView::UpdateButtons() {
    const DailyPackComponent& packs = *GameEntry::DailyPack;
    for (size_t i = 0; i < SinglePacks.size(); ++i) _btnSingles.at(i)->SetInteractable(packs.CanBuy(SinglePacks[i]));
    _btnAll->SetInteractable(packs.CanBuy(AllInOnePack));
    const std::string price = GameEntry::Shop->GetShopItemPrice(AllInOnePack);
    // Once a single is bought, the big pack is closed for today, so its label drops the invitation
    // to buy all and keeps the bare price.
    _txtPriceAll->SetText(packs.IsAnySingleBought() ? price : Localized("UI/DailyBundle/BuyAll", price));
}

void DailyPackView::OnBuyClick(int index) {
    // The index comes from the layout and has to be 0 to 2 in the order of SinglePacks; at()
    // throws for another.
    GameEntry::DailyPack->Buy(SinglePacks.at(index));
}

void DailyPackView::OnIAPSuccess(const IAPSuccessEventArgs& purchase) {
    if (purchase.iapType != IAPType::DailyPack) return;
    // Relies on the component having handled the same event first, as the buttons and the sold-out
    // test read the stamp that it writes.
    UpdateButtons();
    if (GameEntry::DailyPack->IsSoldOut()) Close();
}

}  // namespace keepsake
