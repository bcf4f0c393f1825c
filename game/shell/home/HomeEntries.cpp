/*
 * Connects the home screen's buttons to their forms and keeps red dots, visibility and countdown
 * texts current. `OnOpen` subscribes to game events and to the time component's heartbeat, then
 * draws the present state once. After that, events refresh the parts they concern, while the
 * heartbeat renews the countdowns and the limit pack's button. `OnClose` ends both kinds of
 * subscription.
 */
#include "game/shell/home/HomeEntries.h"

#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/events/OfferEvents.h"
#include "game/data/events/ProgressEvents.h"
#include "game/data/events/ShellEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/offers/chain/LinkPackComponent.h"
#include "game/offers/common/Countdown.h"
#include "game/offers/daily/DailyPackBtn.h"
#include "game/offers/daily/DailyPackComponent.h"
#include "game/offers/fail/FailLimitPackBtn.h"
#include "game/offers/fail/FailLimitPackComponent.h"
#include "game/offers/ladder/AdBenefitComponent.h"
#include "game/offers/pushed/LimitPackComponent.h"
#include "game/offers/signin/SigninBtnItem.h"
#include "game/offers/starter/CommercialPackComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/main/MainView.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/bank/ReserveGoldBtn.h"
#include "game/store/prizes/PrizeComponent.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

constexpr int ShopPrizeSection = 2;

// Makes a click handler that asks `isAllowed` at the click, not at binding, so an offer that ended
// after its button was drawn does not open. Without a condition the form is requested on each
// click. The handler captures an id and a function pointer but no object, so it needs no owner.
Callback<> Opening(UIFormId form, bool (*isAllowed)() = nullptr) {
    return Callback<>::Unowned([form, isAllowed] {
        if (!isAllowed || isAllowed()) UIExtension::OpenUIForm(form);
    });
}

// This condition and the two below serve both the click handler and `RefreshOffers`, so a button's
// visibility and its click follow one rule.
bool HasAdBenefit() {
    return GameEntry::AdBenefit->IsUnlocked();
}

bool HasThreeDayPack() {
    return GameEntry::CommercialPack->ShouldOpenThreeDayPackOnHome();
}

bool HasFiveDayPack() {
    return GameEntry::CommercialPack->ShouldOpenFiveDayPackOnHome();
}

}  // namespace

KEEPSAKE_SCRIPT(HomeEntries);

void HomeEntries::Bind(Binder& layout) {
    layout.Field("_signinBtn", _signinBtn);
    layout.Field("_reserveGoldBtn", _reserveGoldBtn);
    layout.Field("_adBenefitBtnItem", _adBenefitBtnItem);
    layout.Field("_txtAdBenefitTime", _txtAdBenefitTime);
    layout.Field("_objDailyPackBtn", _objDailyPackBtn);
    layout.Field("_btnFailPackBtn", _btnFailPackBtn);
    layout.Field("_objBoxBtnRedDot", _objBoxBtnRedDot);
    layout.Field("_linkPackRedDot", _linkPackRedDot);
    layout.Field("_txtLinkPackCD", _txtLinkPackCD);
    layout.Field("_limitPackBtn", _limitPackBtn);
    layout.Field("_txtLimitPackCD", _txtLimitPackCD);
    layout.Field("_threeDayPackBtn", _threeDayPackBtn);
    layout.Field("_threeDayPackRedDot", _threeDayPackRedDot);
    layout.Field("_txtThreeDayPackTime", _txtThreeDayPackTime);
    layout.Field("_fiveDayPackBtn", _fiveDayPackBtn);
    layout.Field("_fiveDayPackRedDot", _fiveDayPackRedDot);
    layout.Field("_txtFiveDayPackTime", _txtFiveDayPackTime);
    BindActions(layout);
}

void HomeEntries::BindActions(Binder& layout) {
    layout.Action("OnSigninBtnClick", Opening(UIFormId::SigninView));
    layout.Action("OnAdBenefitBtnClick", Opening(UIFormId::AdBenefitView, HasAdBenefit));
    layout.Action("OnReserveGoldBtnClick", Opening(UIFormId::ReserveGoldView));
    layout.Action("OnLinkPackBtnClick", Opening(UIFormId::LinkPackView));
    layout.Action("OnDailyPackBtnClick", Opening(UIFormId::DailyPackView));
    layout.Action("OnLimitPackBtnClick", Opening(UIFormId::LimitPackView));
    layout.Action("OnFailPackBtnClick", Opening(UIFormId::FailLimitPackView));
    layout.Action("OnThreeDayPackBtnClick", Opening(UIFormId::ThreeDayPackView, HasThreeDayPack));
    layout.Action("OnFiveDayPackBtnClick", Opening(UIFormId::FiveDayPackView, HasFiveDayPack));
    layout.Action("OnGMButtonClick", Opening(UIFormId::GMView));
    // Leads to a section of the shop through the main view, so it can't use `Opening`, which knows
    // only form ids.
    layout.Action("OnBoxBtnClick", Callback<>([] { MainView::OpenShopViewByIndex(ShopPrizeSection); }));
}

void HomeEntries::OnOpen() {
    EventComponent& events = *GameEntry::Event;
    events.Subscribe<HomeRefreshEventArgs>(this, &HomeEntries::OnHomeRefresh);
    events.Subscribe<ShopPrizeDrawEventArgs>(this, &HomeEntries::RefreshPrizeRedDot);
    events.Subscribe<LinkPackEventArgs>(this, &HomeEntries::RefreshLinkPackRedDot);
    events.Subscribe<LevelExpChangeEventArgs>(this, &HomeEntries::RefreshUnlocks);
    // The event type comes from the handler's parameter here. The handlers above take no argument,
    // so their event has to be named.
    events.Subscribe(this, &HomeEntries::OnLimitPackEvent);
    GameEntry::Time->onHeartBeat.Add(this, &HomeEntries::CountDown);

    // Subscriptions tell only of later changes, so the present state is drawn here.
    // `OnHomeRefresh` leaves out the link pack and the limit pack, which the two calls after it
    // cover.
    OnHomeRefresh();
    RefreshLinkPackRedDot();
    CountDown();
}

void HomeEntries::OnClose() {
    GameEntry::Event->UnsubscribeAll(this);
    // The heartbeat is separate from the event component, so `UnsubscribeAll` does not reach it.
    GameEntry::Time->onHeartBeat.RemoveAll(this);
}

void HomeEntries::RefreshUnlocks() {
    // Comes first, so that `RefreshOffers` asks the packs after their unlock state has been
    // renewed.
    GameEntry::CommercialPack->RefreshUnlockState();
    RefreshPrizeRedDot();
    RefreshOffers();
}

void HomeEntries::OnHomeRefresh() {
    _reserveGoldBtn->UpInfo();
    _signinBtn->UpdateState();
    // The count is checked before the button is set up, so the button starts from the result.
    GameEntry::FailLimitPack->CheckCount();
    _btnFailPackBtn->InitBtn();
    _objDailyPackBtn->InitBtn();
    // Follows `InitBtn`, so whatever the widget does to its node, being sold out has the last
    // word.
    _objDailyPackBtn->GetNode().SetActive(!GameEntry::DailyPack->IsSoldOut());
    RefreshPrizeRedDot();
    RefreshOffers();
}

void HomeEntries::OnLimitPackEvent(const LimitPackEvent& event) {
    // An expiry or a purchase shows at once. Other kinds of event are left to the next heartbeat,
    // when `CountDown` refreshes the limit pack anyway.
    if (event.EventType == LimitPackEventType::PackExpired || event.EventType == LimitPackEventType::PackBuy)
        RefreshLimitPack();
}

void HomeEntries::RefreshPrizeRedDot() {
    _objBoxBtnRedDot->SetActive(GameEntry::Prize->CheckBronzeFreeDraw());
}

void HomeEntries::RefreshLinkPackRedDot() {
    _linkPackRedDot->SetActive(GameEntry::LinkPack->IsShowHomeRedDot());
}

void HomeEntries::RefreshOffers() {
    _adBenefitBtnItem->SetActive(HasAdBenefit());
    const CommercialPackComponent& packs = *GameEntry::CommercialPack;
    _threeDayPackBtn->SetActive(HasThreeDayPack());
    // Needs both a purchase and a reward to claim: a pack not yet bought shows no dot, nor does
    // one with nothing left to collect.
    _threeDayPackRedDot->SetActive(packs.IsThreeDayPackPurchased() && packs.CanClaimAnyThreeDayReward());
    _fiveDayPackBtn->SetActive(HasFiveDayPack());
    _fiveDayPackRedDot->SetActive(packs.HasFiveDayRedDot());
    // Has to follow the `SetActive` calls, because it skips the pack buttons that are inactive. A
    // button that has just appeared thus gets its text now, not at the next heartbeat.
    ShowOfferCountDowns();
}

void HomeEntries::RefreshLimitPack() {
    _limitPackBtn->SetActive(GameEntry::LimitPack->IsShowLimitPackBtn());
    // A hidden button needs no text; the label is filled when the button is next shown.
    if (!_limitPackBtn->ActiveSelf()) return;
    _txtLimitPackCD->SetText(GameEntry::LimitPack->GetLimitPackCountDown());
    // An empty countdown hides the label's parent, so whatever else sits under that node
    // disappears with the text.
    _txtLimitPackCD->GetNode().Parent()->SetActive(!_txtLimitPackCD->Text().empty());
}

void HomeEntries::CountDown() {
    const LinkPackComponent& chain = *GameEntry::LinkPack;
    // While the link pack is not shown, its label keeps the last text.
    if (chain.IsShowLinkPack()) _txtLinkPackCD->SetText(DaysAndClockText(chain.GetLinkPackCountDown()));
    RefreshLimitPack();
    ShowOfferCountDowns();
}

void HomeEntries::ShowOfferCountDowns() {
    // Rounded up, so 59.2 seconds count as 60 and zero is reached only when no time is left. This
    // label is set even while its button is hidden, unlike the two below.
    _txtAdBenefitTime->SetText(CountdownText(CeilToInt(GameEntry::AdBenefit->GetWeeklyRemainingTime().TotalSeconds())));
    const CommercialPackComponent& packs = *GameEntry::CommercialPack;
    // Reads the flag that `RefreshOffers` set on the button, so a heartbeat does not ask again
    // whether the offer is open.
    if (_threeDayPackBtn->ActiveSelf())
        _txtThreeDayPackTime->SetText(CountdownText(packs.GetThreeDayPackRemainingSeconds()));
    if (_fiveDayPackBtn->ActiveSelf())
        _txtFiveDayPackTime->SetText(CountdownText(packs.GetFiveDayPackRemainingSeconds()));
}

}  // namespace keepsake
