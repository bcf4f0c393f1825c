/*
 * Shows the two ladders as lists of rungs on two tabs and turns taps into claims or videos. Taps
 * change the component, not the cells: its change event leads back to Refresh, which fills both
 * lists and the red dots again. A tapped video step goes from TakeDailyStep to OfferVideo, and
 * either outcome, a watched ad or a spent ticket, ends in PayForVideo. The heartbeat rewrites the
 * two clocks between changes.
 */
#include "game/offers/ladder/AdBenefitView.h"

#include "engine/core/Math.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/Localized.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/OfferEvents.h"
#include "game/data/rows/OfferRows.h"
#include "game/offers/common/CellList.h"
#include "game/offers/common/Countdown.h"
#include "game/offers/ladder/AdBenefitComponent.h"
#include "game/offers/ladder/LadderRung.h"
#include "game/platform/AdComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/VideoOffer.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

using namespace Constant::AnalyticsID;

constexpr float PopFromScale = 0.5f;
constexpr float PopSeconds = 0.2f;
/// What the reports call this place.
constexpr int ReportScene = 12;

AdBenefitComponent& Ladders() {
    return *GameEntry::AdBenefit;
}

void PayForVideo(int index) {
    // Marks the step as watched and claims it in one go. If the claim is refused, for want of
    // network time for instance, the mark stays and a later tap can claim the step without another
    // video.
    if (Ladders().CompleteDailyVideo(index)) Ladders().ClaimDailyReward();
}

// The callbacks belong to the component: a video that has been watched is paid, whatever has become of the form.
void OfferVideo(int index) {
    const auto onWatched = [index](const CorvaneAdData& ad) {
        GameEntry::Analytics->OnShuShuAdRewardShowEvent(ADREWARDSHOW, ReportScene, ad);
        PayForVideo(index);
    };
    const auto onTicketSpent = [index] {
        GameEntry::Ad->AddAdVideoDailyCount(AdVideoScene::AdBenefit);
        PayForVideo(index);
    };
    // The day or the current step may change after the offer is made, so the question is put to
    // the component again rather than answered from the time of the tap.
    const auto stillStands = [index](bool& stands) { stands = Ladders().WouldPayDailyVideo(index); };
    VideoOffer{.scene = AdVideoScene::AdBenefit,
               .ticketScene = ReportScene,
               .onWatched = {&Ladders(), onWatched},
               .onTicketSpent = {&Ladders(), onTicketSpent},
               .stillStands = {&Ladders(), stillStands}}
        .Present();
}

// Free and already watched steps are claimed, an unwatched current one offers its video, and for
// other steps a tap does nothing.
void TakeDailyStep(int index) {
    if (Ladders().GetDailyClaimState(index) == ClaimState::CanClaim)
        Ladders().ClaimDailyReward();
    else if (Ladders().CanWatchDailyVideo(index))
        OfferVideo(index);
}

void TrackBundleShow(bool isWeeklyTab) {
    const int moduleId = isWeeklyTab ? AdBenefitComponent::WeeklyModuleId : AdBenefitComponent::DailyModuleId;
    // Whole seconds, with the fraction dropped: 90.7 seconds left are reported as 90. The daily
    // tab reports -1 in its place.
    const int64_t secondsLeft = Ladders().GetWeeklyRemainingTime().Ticks() / TimeSpan::TicksPerSecond;
    GameEntry::Analytics->OnAdBundleShowEvent(ADBUNDLESHOW, moduleId, isWeeklyTab ? SaturateToInt(secondsLeft) : -1);
}

void ScrollToMiddle(Node& item) {
    ScrollView& list = *item.FindInParents<ScrollView>();
    // Cells that were just filled may not have been laid out yet, and the position is measured
    // next.
    LayoutGroup::RebuildAll(list.Content());
    // Positions run negative downwards, hence the sign. An item at -900 in a viewport 600 high has
    // a depth of 900 and asks for an offset of 900 - 300 = 600; clamping keeps items near either
    // end from scrolling past the list.
    const float depth = -list.Content().ToLocal(item.WorldPosition()).y;
    list.SetOffset(list.Clamped({0, depth - list.Viewport().Size().y / 2}));
    list.StopMovement();
}

}  // namespace

KEEPSAKE_SCRIPT(AdBenefitView);

void AdBenefitView::Bind(Binder& layout) {
    HomeStepForm::Bind(layout);
    layout.Field("_panel", _panel);
    layout.Field("_dailyTabParts", _dailyTabParts);
    layout.Field("_weeklyTabParts", _weeklyTabParts);
    layout.Field("_objDailyRedDot", _objDailyRedDot);
    layout.Field("_objWeeklyRedDot", _objWeeklyRedDot);
    layout.Field("_dailyTemplate", _dailyTemplate);
    layout.Field("_weeklyTemplate", _weeklyTemplate);
    layout.Field("_btnDailyClaim", _btnDailyClaim);
    layout.Field("_txtDailyTime", _txtDailyTime);
    layout.Field("_txtWeeklyTime", _txtWeeklyTime);
    layout.Field("_txtWeeklyProgress", _txtWeeklyProgress);
    layout.Action("OnDailyTabClick", {this, [this] { OnTabClick(false); }});
    layout.Action("OnWeeklyTabClick", {this, [this] { OnTabClick(true); }});
    // The step is looked up at the tap, not when the layout is bound. After the last claim the
    // index lies past the end, and TakeDailyStep ignores it.
    layout.Action("OnDailyClaimClick", {this, [] { TakeDailyStep(Ladders().DailyClaimCount()); }});
}

void AdBenefitView::OnOpen(const std::any& userData) {
    HomeStepForm::OnOpen(userData);
    GameEntry::Event->Subscribe<AdBenefitStateChangedEventArgs>(this, &AdBenefitView::Refresh);
    GameEntry::Time->onHeartBeat.Add(this, &AdBenefitView::RefreshCountdowns);
    // Refresh creates the cells and ShowTab chooses the list, so both must come before
    // ScrollToCurrentItem. The weekly tab opens first only if a milestone can be claimed.
    Refresh();
    ShowTab(Ladders().HasWeeklyRewardCanClaim());
    ScrollToCurrentItem();

    _panel->SetScale(PopFromScale);
    Tweens::Scale(*_panel, 1, PopSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

void AdBenefitView::OnClose(bool isShutdown, const std::any& userData) {
    GameEntry::Event->Unsubscribe<AdBenefitStateChangedEventArgs>(this, &AdBenefitView::Refresh);
    if (GameEntry::Time) GameEntry::Time->onHeartBeat.RemoveAll(this);
    // The opening animation may still be running when the form closes.
    Tweens::Kill(*_panel);
    HomeStepForm::OnClose(isShutdown, userData);
}

void AdBenefitView::Refresh() {
    RefreshDaily();
    RefreshWeekly();
    RefreshCountdowns();
}

void AdBenefitView::RefreshDaily() {
    const auto& steps = Ladders().DailyConfigs();
    // Sets the number of cells to the number of steps, which the indexing below relies on.
    ShowCells(_dailyItems, *_dailyTemplate, steps.size());
    for (int i = 0; i < std::ssize(steps); ++i) {
        // The title goes by position: step 0 is called free, and step 3 is video 3.
        _dailyItems[i]->Show({.title = i == 0 ? Localized("UI/Free") : Localized("UI/ADreward/Video", i),
                              .rewards = PairRewards(steps[i]->Item, steps[i]->Number),
                              .state = Ladders().GetDailyClaimState(i),
                              .canWatch = Ladders().CanWatchDailyVideo(i),
                              .isLast = steps[i] == steps.back(),
                              .onAction = {this, [i] { TakeDailyStep(i); }}});
    }
    // Stays active while the current step still needs its video, since a tap then offers it; it
    // goes off once every step is claimed.
    _btnDailyClaim->SetInteractable(Ladders().DailyClaimCount() < std::ssize(steps));
    _objDailyRedDot->SetActive(Ladders().HasDailyRewardAction());
}

void AdBenefitView::RefreshWeekly() {
    const auto milestones = Ladders().GetCurrentWeeklyConfigs();
    ShowCells(_weeklyItems, *_weeklyTemplate, milestones.size());
    for (size_t i = 0; i < milestones.size(); ++i) {
        // The row belongs to the table, not to the local list, and the action takes the id by
        // value, so it does not depend on `milestones` after this call.
        const CorvaneAdWeeklyRewardInfo& row = *milestones[i];
        _weeklyItems[i]->Show({.title = Localized("UI/ADreward/Watched1", row.RequiredVideoCount),
                               .rewards = PairRewards(row.Item, row.Number),
                               .state = Ladders().GetWeeklyClaimState(row.Id),
                               .isLast = &row == milestones.back(),
                               .onAction = {this, [id = row.Id] { Ladders().ClaimWeeklyReward(id); }}});
    }
    _txtWeeklyProgress->SetText(Localized("UI/ADreward/Watched", Ladders().WeeklyVideoCount()));
    _objWeeklyRedDot->SetActive(Ladders().HasWeeklyRewardCanClaim());
}

// Kept apart from the lists, so that a heartbeat rewrites two texts and leaves the cells alone.
void AdBenefitView::RefreshCountdowns() {
    _txtDailyTime->SetText(ClockText(Ladders().GetDailyRemainingTime()));
    _txtWeeklyTime->SetText(DaysAndClockText(Ladders().GetWeeklyRemainingTime()));
}

void AdBenefitView::ShowTab(bool isWeeklyTab) {
    _isWeeklyTab = isWeeklyTab;
    for (const Ref<Node>& part : _dailyTabParts) part->SetActive(!isWeeklyTab);
    for (const Ref<Node>& part : _weeklyTabParts) part->SetActive(isWeeklyTab);
    TrackBundleShow(isWeeklyTab);
}

void AdBenefitView::OnTabClick(bool isWeeklyTab) {
    // A tap on the open tab is ignored; otherwise it would be reported as shown again.
    if (isWeeklyTab != _isWeeklyTab) ShowTab(isWeeklyTab);
}

void AdBenefitView::ScrollToCurrentItem() {
    if (!_isWeeklyTab) {
        const int step = Ladders().DailyClaimCount();
        // With all steps claimed the index equals the number of cells, and the list stays where it
        // is.
        if (step < std::ssize(_dailyItems)) ScrollToMiddle(_dailyItems.at(step)->GetNode());
        return;
    }
    const auto milestones = Ladders().GetCurrentWeeklyConfigs();
    for (size_t i = 0; i < milestones.size(); ++i) {
        // Stops at the first unclaimed milestone, whether or not it is reached yet. The index fits
        // the cells because RefreshWeekly filled them from the same list in the same order.
        if (Ladders().GetWeeklyClaimState(milestones[i]->Id) != ClaimState::AlreadyClaim)
            return ScrollToMiddle(_weeklyItems.at(i)->GetNode());
    }
}

}  // namespace keepsake
