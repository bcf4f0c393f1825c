/*
 * Sells the day packs one tab at a time and shows progress towards the grand gift. Opening the
 * form picks a pack through PackToOffer, and from then on Refresh redraws the tabs, the chosen
 * pack and the gift from the state in CommercialPackComponent. What the form itself remembers
 * between calls is the zero-based index _selected, so it must be set before Refresh runs. Clicks
 * change the selection or ask the component to buy or claim. A finished purchase comes back
 * through the IAPSuccessEventArgs subscription, which lasts from OnOpen to OnClose.
 */
#include "game/offers/starter/FiveDayPackView.h"

#include "engine/device/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/ui/Localized.h"
#include "framework/ui/UIUtils.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/StoreEvents.h"
#include "game/offers/common/Countdown.h"
#include "game/offers/common/RewardCell.h"
#include "game/offers/starter/CommercialPackComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/notices/MessageView.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

constexpr int PackCount = CommercialPackComponent::FiveDayPackCount;
// Indexed like the packs, from zero. Too many entries for PackCount would not compile, but a
// larger PackCount would leave the extra packs at 0 percent, so the list must grow with it.
constexpr std::array<int, PackCount> DiscountPercents{80, 80, 80, 80, 80};

CommercialPackComponent& Packs() {
    return *GameEntry::CommercialPack;
}

/// The newest that can be bought, or else the next to open.
int PackToOffer() {
    // Packs open in order, so the open ones are those with an index below this count. With three
    // open and only the last bought, the search goes 2, then 1, and returns 1.
    const int open = Packs().GetFiveDayOpenCount();
    for (int index = open - 1; index >= 0; --index)
        if (!Packs().IsFiveDayPackPurchased(index)) return index;
    // With both of two open packs bought this gives index 2, the first locked one. Once all are
    // open the count itself would lie past the end, so it is held to the last index.
    return std::min(open, PackCount - 1);
}

}  // namespace

KEEPSAKE_SCRIPT(FiveDayPackView);

void FiveDayPackView::Bind(Binder& layout) {
    HomeStepForm::Bind(layout);
    layout.Field("_txtDays", _txtDays);
    layout.Field("_selectedMarks", _selectedMarks);
    layout.Field("_locks", _locks);
    layout.Field("_boughtMarks", _boughtMarks);
    layout.Field("_rewardCells", _rewardCells);
    layout.Field("_txtDiscount", _txtDiscount);
    layout.Field("_txtPrice", _txtPrice);
    layout.Field("_txtProgress", _txtProgress);
    layout.Field("_txtTime", _txtTime);
    layout.Field("_imgGrandGift", _imgGrandGift);
    layout.Field("_grandGiftReady", _grandGiftReady);
    layout.Field("_btnBuy", _btnBuy);
    layout.Field("_boughtMark", _boughtMark);
    layout.Field("_btnTip", _btnTip);
    layout.Field("_tip", _tip);
    layout.Action("OnDayClick", &FiveDayPackView::OnDayClick);
    layout.Action("OnBuyClick", &FiveDayPackView::OnBuyClick);
    layout.Action("OnGrandGiftClick", &FiveDayPackView::OnGrandGiftClick);
    layout.Action("OnTipClick", &FiveDayPackView::OnTipClick);
}

void FiveDayPackView::OnOpen(const std::any& userData) {
    HomeStepForm::OnOpen(userData);
    GameEntry::Event->Subscribe<IAPSuccessEventArgs>(this, &FiveDayPackView::Refresh);
    // Chosen before the first Refresh, which looks up the price, rewards and discount by this
    // index.
    _selected = PackToOffer();
    _tip->SetActive(false);
    Refresh();
    // The tick rewrites only the time label. Tabs, locks and the buy button are redrawn by
    // Refresh.
    StartRoutine(EverySecond({this, &FiveDayPackView::RefreshTime}));
    GameEntry::Analytics->OnBuyFiveShowEvent(Constant::AnalyticsID::BUYFIVESHOW, PositionId(),
                                             Packs().GetFiveDayPackRemainingSeconds(),
                                             Packs().GetFiveDayPurchasedCount());
}

void FiveDayPackView::OnClose(bool isShutdown, const std::any& userData) {
    // Drops the subscription made in OnOpen, so that a later purchase does not redraw a closed
    // form and reopening does not subscribe a second time.
    GameEntry::Event->UnsubscribeAll(this);
    HomeStepForm::OnClose(isShutdown, userData);
}

// A press on the tip's own button is left to its click, which would otherwise bring the tip straight back.
void FiveDayPackView::Update() {
    HomeStepForm::Update();
    // Only the button's rectangle is spared, so a press on the tip itself hides it too.
    if (Input::Happened(InputEvent::Kind::PointerDown) && !_btnTip->WorldRect().Contains(Input::PointerWorld()))
        _tip->SetActive(false);
}

void FiveDayPackView::Refresh() {
    RefreshDays();
    RefreshSelectedPack();
    RefreshGrandGift();
}

void FiveDayPackView::RefreshDays() {
    const int open = Packs().GetFiveDayOpenCount();
    // The layout must supply at least PackCount entries in each of these four lists, since at()
    // throws on a missing one. Labels count from 1 while indices count from 0.
    for (int index = 0; index < PackCount; ++index) {
        _txtDays.at(index)->SetText(Localized("UI/Days1", index + 1));
        _selectedMarks.at(index)->SetActive(index == _selected);
        // With two packs open, indices 0 and 1 are free and the rest show a lock.
        _locks.at(index)->SetActive(index >= open);
        _boughtMarks.at(index)->SetActive(Packs().IsFiveDayPackPurchased(index));
    }
}

void FiveDayPackView::RefreshSelectedPack() {
    const int payId = Constant::IAP::FiveDayPackShopIds.at(_selected);
    const ShopItemInfo* product = GameEntry::Shop->GetShopItemInfoByPayId(payId);
    // The shop may have no item for this pay id. OfferRewards() then stands in, and the null
    // product is not read.
    ShowRewardsIn(_rewardCells, product ? PairRewards(product->RewardType, product->RewardNum) : OfferRewards());
    _txtDiscount->SetText(Format("{0}%\nOFF", DiscountPercents.at(_selected)));
    _txtPrice->SetText(GameEntry::Shop->GetShopItemPrice(payId));

    const bool isBought = Packs().IsFiveDayPackPurchased(_selected);
    _btnBuy->SetActive(!isBought);
    _boughtMark->SetActive(isBought);
    // A day that is not open yet greys the button instead of hiding it. OnBuyClick makes the same
    // comparison and answers with a message, so the two must stay in step.
    UIUtils::SetGray(*_btnBuy, _selected >= Packs().GetFiveDayOpenCount(), CorvaneConstant::Standard::PATH_Modules);
}

void FiveDayPackView::RefreshGrandGift() {
    const int bought = Packs().GetFiveDayPurchasedCount();
    _txtProgress->SetText(Format("{0}: {1}/{2}", Localized("UI/FiveDayBundle/Progress"), bought, PackCount));
    // The cast comes before the division to keep the fraction: two of five fills 0.4, where
    // whole-number division would give 0 until the last pack.
    _imgGrandGift->SetFillAmount(static_cast<float>(bought) / PackCount);
    _grandGiftReady->SetActive(Packs().CanClaimFiveDayGrandReward());
}

void FiveDayPackView::RefreshTime() {
    _txtTime->SetText(CountdownText(Packs().GetFiveDayPackRemainingSeconds()));
}

void FiveDayPackView::OnDayClick(int day) {
    // The layout passes days counted from 1, so day 3 selects index 2. Locked days can be selected
    // as well, to look at what they hold.
    _selected = day - 1;
    Refresh();
}

void FiveDayPackView::OnBuyClick() {
    // Nothing is redrawn here after a purchase starts; that waits for the success event.
    if (_selected < Packs().GetFiveDayOpenCount())
        Packs().BuyFiveDayPack(_selected);
    else
        MessageView::ShowMessage(Localized("UI/FiveDayBundle/Tips1", _selected + 1), false);
}

void FiveDayPackView::OnGrandGiftClick() {
    // A claim that reports false leaves the form as it was.
    if (Packs().ClaimFiveDayGrandReward(true)) Refresh();
}

void FiveDayPackView::OnTipClick() {
    _tip->SetActive(!_tip->ActiveSelf());
}

}  // namespace keepsake
