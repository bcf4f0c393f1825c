/*
 * Draws the monthly card panel and passes its presses on to the component. Each refresh takes one
 * fresh MonthlyCardViewData and fills the bar, the daily reward and the card slots from it, so the
 * view keeps no card state of its own beyond whether it is open. Between OnOpen and OnClose it
 * also redraws whenever the component announces a change.
 */
#include "game/offers/cards/MonthlyCardContentView.h"

#include <array>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ui/Localized.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/OfferEvents.h"
#include "game/offers/cards/MonthlyCardComponent.h"
#include "game/offers/cards/MonthlyCardItem.h"
#include "game/offers/cards/MonthlyCardLedger.h"
#include "game/offers/common/RewardCell.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

using namespace Constant::MonthlyCard;

constexpr char PrivacyPage[] = "https://example.com/keepsake/privacy-policy.html";
constexpr char TermsPage[] = "https://example.com/keepsake/terms-of-service.html";

struct BarStage {
    int fromDays;
    float progress;
    uint32_t rgb;
};

/// One for each multiplier, from 1.
constexpr std::array BarStages{BarStage{0, 0, 0x6477B9}, BarStage{MultiplierTwoBoundaryDays, 0.22f, 0x1AB549},
                               BarStage{MultiplierThreeBoundaryDays, 0.56f, 0xBD5AFC},
                               BarStage{LifetimeBoundaryDays, 1, 0xFF488A}};

// Passes false for the lifetime state, so the days alone decide. The multipliers must run without
// gaps from MultiplierOne, as the result indexes BarStages.
size_t StageOf(int days) {
    return MonthlyCardLedger::GetMultiplierByState(false, days) - MultiplierOne;
}

// A lifetime card carries 0 in RemainingDays, so the boundary takes its place and the bar shows
// full.
int ShownDays(const MonthlyCardViewData& data) {
    return data.IsLifetime ? LifetimeBoundaryDays : data.RemainingDays;
}

void TrackVipShow(const MonthlyCardViewData& data) {
    enum VipType { NoCard, TimedCard, LifetimeCard };
    const VipType type = data.IsLifetime ? LifetimeCard : data.IsActive ? TimedCard : NoCard;
    GameEntry::Analytics->OnVipShowEvent(Constant::AnalyticsID::VIPSHOW, type, ShownDays(data),
                                         data.IsActive ? data.Multiplier : 0);
}

}  // namespace

KEEPSAKE_SCRIPT(MonthlyCardContentView);

// Finds the stage the days fall in and interpolates linearly between its start and the next one's.
// Halfway from MultiplierTwoBoundaryDays to MultiplierThreeBoundaryDays gives 0.22 + (0.56 - 0.22)
// * 0.5 = 0.39. The last stage has no next one to measure against, so it returns 1.
float MonthlyCardContentView::ProgressOf(int days) {
    const size_t stage = StageOf(days);
    if (stage + 1 == BarStages.size()) return 1;
    const BarStage &from = BarStages.at(stage), &to = BarStages.at(stage + 1);
    const float part = static_cast<float>(days - from.fromDays) / static_cast<float>(to.fromDays - from.fromDays);
    return from.progress + (to.progress - from.progress) * part;
}

void MonthlyCardContentView::Bind(Binder& layout) {
    layout.Field("_txtRemainingTime", _txtRemainingTime);
    layout.Field("_txtMultiplier", _txtMultiplier);
    layout.Field("_txtDailyMultiplier", _txtDailyMultiplier);
    layout.Field("_imgProgress", _imgProgress);
    layout.Field("_imgFill", _imgFill);
    layout.Field("_imgFillBottom", _imgFillBottom);
    layout.Field("_stageMarkers", _stageMarkers);
    layout.Field("_btnDailyEntry", _btnDailyEntry);
    layout.Field("_objDailyRedPoint", _objDailyRedPoint);
    layout.Field("_dailyCells", _dailyCells);
    layout.Field("_cardItems", _cardItems);
    layout.Action("OnDailyClaimClick", &MonthlyCardContentView::OnDailyClaimClick);
    layout.Action("OnPrivacyClick", {this, [] { Device::OpenUrl(PrivacyPage); }});
    layout.Action("OnTermsClick", {this, [] { Device::OpenUrl(TermsPage); }});
    // Puts each marker where a stage begins, skipping the first stage, which starts at the bar's
    // empty end: marker 0 goes to 0.22, marker 1 to 0.56 and marker 2 to 1. A fourth marker would
    // make at() throw.
    layout.Finally([this] {
        for (size_t i = 0; i < _stageMarkers.size(); ++i)
            _stageMarkers[i]->SetAnchor({BarStages.at(i + 1).progress, 0.5f});
    });
}

void MonthlyCardContentView::OnOpen() {
    // Set before RefreshView, which returns at once while this is false.
    _isOpen = true;
    RefreshView();
    TrackVipShow(GameEntry::MonthlyCard->CreateViewData());
    GameEntry::Event->Subscribe<MonthlyCardChangedEventArgs>(this, &MonthlyCardContentView::RefreshView);
}

// A host may still call RefreshView after closing, for instance on a change of language; the
// cleared flag makes that do nothing.
void MonthlyCardContentView::OnClose() {
    _isOpen = false;
    GameEntry::Event->UnsubscribeAll(this);
}

void MonthlyCardContentView::RefreshView() {
    if (!_isOpen) return;
    const MonthlyCardViewData data = GameEntry::MonthlyCard->CreateViewData();
    ShowDaysLeft(ShownDays(data));
    ShowDailyReward(data);
    // Slots and cards are paired by position up to the shorter list, so a slot without a card
    // keeps what it showed.
    for (size_t i = 0; i < _cardItems.size() && i < data.CardItems.size(); ++i)
        _cardItems[i]->SetData(data.CardItems[i], {this, &MonthlyCardContentView::OnCardItemBuy});
}

void MonthlyCardContentView::ShowDaysLeft(int days) {
    _txtRemainingTime->SetText(Format("<size=35>{0}</size>\n{1}", days, Localized("VIP/cardtime")));
    // One stage picks both the sprite, numbered from 1, and the colour, so the two agree: stage 2
    // gives shop_jindu3 and 0xBD5AFC.
    const size_t stage = StageOf(days);
    _imgProgress->SetSpriteName(Format("MonthlyCard/shop_jindu{0}", stage + 1));
    _imgProgress->SetFillAmount(ProgressOf(days));
    for (const Ref<Image>& plate : {_imgFill, _imgFillBottom}) plate->SetColor(Color::FromRgb(BarStages.at(stage).rgb));
}

void MonthlyCardContentView::ShowDailyReward(const MonthlyCardViewData& data) {
    _objDailyRedPoint->SetActive(data.HasRedDot);
    _btnDailyEntry->SetInteractable(data.CanClaimToday);
    for (const Ref<Label>& label : {_txtMultiplier, _txtDailyMultiplier})
        label->SetText(Format("x{0}", data.Multiplier));
    ShowRewardsIn(_dailyCells, data.DailyRewards);
}

// Offline, the component refuses with an error, which ends the press and leaves the panel as it was.
void MonthlyCardContentView::OnDailyClaimClick() {
    if (const MonthlyCardClaimResult claim = GameEntry::MonthlyCard->ClaimDaily(); claim.IsSuccess())
        ShowRewards(claim.Rewards);
    RefreshView();
}

// Days bought reach the panel through MonthlyCardChangedEventArgs, to which OnOpen subscribes. If
// Buy throws, the refresh here is skipped.
void MonthlyCardContentView::OnCardItemBuy(int payId) {
    GameEntry::MonthlyCard->Buy(payId);
    RefreshView();
}

}  // namespace keepsake
