/*
 * Runs the home screen's dialogs as a queue of steps. Leaving a match stops the old series and may
 * prepare the next one early, so its layouts can load while the loading view is up; the `Start`
 * step then takes over that queue or builds its own. After opening a dialog the series waits until
 * it is told to go on, through `OpenHomeViewStep` or a `Continuation` callback. `StopHomeViewStep`
 * raises the version, which turns continuations of an earlier series into no-ops.
 */
#include "game/shell/home/HomeComponent.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/constants/SettingKeys.h"
#include "game/data/events/MatchEvents.h"
#include "game/gaming/guide/GuideComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/offers/ladder/AdBenefitComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/home/HomeKeys.h"
#include "game/shell/home/popups/HomeSteps.h"
#include "game/shell/home/popups/StarterOffer.h"
#include "game/shell/loading/LoadingView.h"
#include "game/shell/main/MainView.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/bank/ReserveGoldCompent.h"
#include "game/store/coupons/CouponComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

/// Raises a flag until its scope ends, however that ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag), _before(std::exchange(flag, true)) {}
    // Restores the former value rather than false, so an inner scope does not lower a flag that an
    // outer one raised.
    ~RaisedFlag() { _flag = _before; }

private:
    bool& _flag;
    bool _before;
};

}  // namespace

KEEPSAKE_SCRIPT(HomeComponent);

void HomeComponent::Bind(Binder& layout) {
    layout.Value("popUps", _popUps);
}

void HomeComponent::Init() {
    _isFirstHome = true;
    GameEntry::Event->Subscribe<GameBoardShowEventArgs>(this, &HomeComponent::OnGameBoardShow);
    GameEntry::Event->Subscribe(this, &HomeComponent::OnGameExit);
}

void HomeComponent::OnGameBoardShow() {
    StopHomeViewStep();
    ReleaseGiftPreloads();
}

void HomeComponent::OnGameExit(const GameExitEventArgs& exit) {
    SetGameToHome(true);
    LoadingView::OpenView();
    if (exit.IsOpenView) PrepareHomeResources(exit.HomeTab);
    UIExtension::OpenUIForm(UIFormId::MainView, MainViewData{exit.HomeTab, exit.IsOpenView});
}

void HomeComponent::OpenHomeViewStep(HomeStep step, bool isGameBackHome, Callback<> endCallBack) {
    if (GameEntry::Gaming->IsGameScene()) return;
    if (step == HomeStep::Start) {
        // A series prepared on the way out of the match is used as it stands, since stopping here
        // would discard its queue and preloads. The flag is spent below, so the next `Start`
        // builds afresh.
        if (!_hasPreparedHomeSteps) {
            StopHomeViewStep();
            PrepareSteps(isGameBackHome);
        }
        _hasPreparedHomeSteps = false;
        _homeStepEndCallBack = std::move(endCallBack);
        _isHomeStepActive = true;
    }
    // Other steps come straight here. The value of `step` is not compared with the queue; it only
    // says that the series may go on.
    OpenNextHomeView();
}

void HomeComponent::StopHomeViewStep() {
    _isHomeStepActive = _isOpeningHomeStep = _hasPreparedHomeSteps = false;
    ++_homeStepVersion;
    _uiPreloader.Clear();
    _homeStepQueue.clear();
    _homeStepEndCallBack = nullptr;
    _guidePropRewardTypes.clear();
    _guidePropRewardNums.clear();
    // The map is emptied before the first cancel, so nothing a cancel sets off can alter the map
    // being walked.
    for (const auto& [serialId, id] : std::exchange(_homeUIRequests, {}))
        UIExtension::CancelHomeUIRequest(serialId, id);
}

bool HomeComponent::IsHomeStepValid(int version) const {
    return _isHomeStepActive && version == _homeStepVersion && !GameEntry::Gaming->IsGameScene();
}

void HomeComponent::TrackHomeUIRequest(int serialId, UIFormId id) {
    // Only forms requested while `OpenStep` runs belong to the series. One opened between steps is
    // not recorded, and so is not withdrawn with it.
    if (_isHomeStepActive && _isOpeningHomeStep) _homeUIRequests[serialId] = id;
}

void HomeComponent::PrepareHomeResources(HomeTabType tab) {
    StopHomeViewStep();
    ReleaseGiftPreloads();
    const SettingComponent& settings = *GameEntry::Setting;
    if (tab == HomeTabType::Home) {
        if (GameEntry::Time->IsNetTime() && settings.GetBool(Constant::Setting::IsHomeGuideDone)) PrepareSteps(true);
    } else if (tab == HomeTabType::Gift) {
        _giftPreloader.Preload(UIFormId::GiftView);
        if (!settings.GetBool(Constant::Setting::GiftFirstItemGuideCompletedKey))
            _giftPreloader.Preload(UIFormId::GiftUpgradeGuideView);
    }
}

void HomeComponent::PrepareSteps(bool isGameBackHome) {
    // Set even with pop-ups off: the empty queue counts as prepared, and `Start` goes straight to
    // the end callback.
    _hasPreparedHomeSteps = true;
    if (!_popUps) return;
    // The guide's reward goes ahead of the chosen steps. Taking it fills the two lists that
    // `OpenStep` shows later.
    if (isGameBackHome && TakeGuidePropReward()) _homeStepQueue.push_back(HomeStep::GuidePropRewardView);
    for (const HomeStep step : HomeSteps::Choose(_isFirstHome, isGameBackHome)) _homeStepQueue.push_back(step);
    for (const HomeStep step : _homeStepQueue) _uiPreloader.Preload(HomeSteps::FormOf(step));
}

bool HomeComponent::TakeGuidePropReward() {
    return GameEntry::Guide->TryTakeFirstPropReward(_guidePropRewardTypes, _guidePropRewardNums);
}

void HomeComponent::OpenNextHomeView() {
    if (!IsHomeStepValid(_homeStepVersion)) return;
    while (!_homeStepQueue.empty()) {
        const HomeStep step = _homeStepQueue.front();
        // Removed before it opens, so the dialog's report finds the following step at the front.
        _homeStepQueue.pop_front();
        HomeSteps::AdvanceRotation(step);
        const RaisedFlag opening(_isOpeningHomeStep);
        // A step with nothing to show returns false, and the loop tries the next at once.
        // Otherwise the series waits for the dialog.
        if (OpenStep(step)) return;
    }
    CorvaneDebug::Log("HomeStep End");
    _homeStepEndCallBack.Take()();
}

bool HomeComponent::OpenStep(HomeStep step) {
    constexpr bool IsHomeStep = true;
    switch (step) {
        case HomeStep::AdBenefitView: return GameEntry::AdBenefit->TryOpenDailyBenefitView(IsHomeStep);
        case HomeStep::SubOrNewBieView: return StarterOffer::ShowSubOrNewBieDialog();
        // The exchanges empty both lists as they hand them over, so a reward is shown once.
        case HomeStep::GuidePropRewardView:
            // Only for show: the tutorial has granted the boosters already.
            GameEntry::Reward->ShowRewardView(std::exchange(_guidePropRewardTypes, {}),
                                              std::exchange(_guidePropRewardNums, {}), Continuation(), "UI/Yougot");
            return true;
        case HomeStep::FeedBackView: UIExtension::OpenUIForm(UIFormId::FeedBackView, Continuation()); return true;
        case HomeStep::GainCouponView: GameEntry::Coupon->OpenGainCouponView(IsHomeStep); return true;
        // Resets the component's flag, then opens like any form without special handling.
        case HomeStep::ReserveGoldView: GameEntry::ReserveGold->isDialogReserveGoldView = false; [[fallthrough]];
        default: UIExtension::OpenUIForm(HomeSteps::FormOf(step), IsHomeStep); return true;
    }
}

Callback<> HomeComponent::Continuation() {
    // The version is copied when the callback is made. If that was 4 and a stop has since raised
    // it to 5, the call does nothing.
    return {this, [this, version = _homeStepVersion] {
                if (IsHomeStepValid(version)) OpenNextHomeView();
            }};
}

}  // namespace keepsake
