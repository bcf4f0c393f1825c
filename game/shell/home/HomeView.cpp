/*
 * Joins the parts of the home screen and decides at each opening whether the guide or the series
 * of home steps runs. OnInit wires the signals between the parts, OnOpen resets the flags of this
 * opening, subscribes and refreshes the girls, and OnClose takes the subscriptions back. The
 * opening, the network check and the arrival of the network's time all lead to TryStartHomeStep,
 * which lets the series begin once. When it ends, a delayed follow-up delivers a rechecked novice
 * pack.
 */
#include "game/shell/home/HomeView.h"

#include "engine/core/Format.h"
#include "engine/motion/Tweens.h"
#include "engine/net/Network.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "game/data/events/ShellEvents.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/home/HomeComponent.h"
#include "game/shell/home/HomeEntries.h"
#include "game/shell/home/HomeGuide.h"
#include "game/shell/home/HomeKeys.h"
#include "game/shell/home/girls/HomeCarousel.h"
#include "game/shell/home/girls/HomeGirlTabContent.h"
#include "game/shell/loading/LoadingView.h"
#include "game/shell/prompts/GameUpdateManager.h"
#include "game/shell/sound/SoundExtension.h"
#include "game/shell/time/TimeComponent.h"
#include "game/shell/topbar/TopContainer.h"
#include "game/store/purchases/IAPComponent.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

constexpr double LoadingGraceSeconds = 0.5;
/// Just after the loading screen has been told to go.
constexpr float FollowUpSeconds = 0.51f;

/// The store has said that the player owns the novice pack, and the settings do not show it.
void DeliverRecheckedNovicePack() {
    ShopComponent& shop = *GameEntry::Shop;
    if (!shop.IsNeedRecheckNewBieData) return;
    shop.GetNewBieReward();
    shop.CheckIsNewBie();
    // Cleared after the delivery, so that the end of the next series does not hand the reward out
    // again.
    shop.IsNeedRecheckNewBieData = false;
}

}  // namespace

KEEPSAKE_SCRIPT(HomeView);

void HomeView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_carousel", _carousel);
    layout.Field("_homeGirlTabContent", _homeGirlTabContent);
    layout.Field("_entries", _entries);
    layout.Field("_guide", _guide);
    layout.Field("_topContainer", _topContainer);
}

void HomeView::OnInit(const std::any& userData) {
    VessikBaseUIForm::OnInit(userData);
    _carousel->Init(*_homeGirlTabContent);
    _carousel->GirlShown.Add(this, &HomeView::OnGirlShown);
    _guide->Init(_homeGirlTabContent->GetNode());
    // An opening with the guide keeps _skipHomeStepOnOpen set to its end, so this check can report
    // a lost connection or ask for the time but starts no home steps.
    _guide->Finished.Add(this, &HomeView::CheckNetwork);
    _homeGirlTabContent->GirlChosen.Add(_carousel.Get(), &HomeCarousel::JumpToGirl);
    _homeGirlTabContent->OpenButtonClicked.Add(_guide.Get(), &HomeGuide::OnTabOpened);
}

void HomeView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    HomeComponent& home = *GameEntry::Home;
    _hasStartedHomeStep = false;
    _skipHomeStepOnOpen = !HomeGuide::IsDone();
    // Read and then cleared, so that a return from a game counts for this opening alone. The copy
    // serves the jump below and is later passed on to the home steps.
    _isGameBackHomeOnOpen = home.IsGameToHome();
    home.SetGameToHome(false);

    _topContainer->OnOpen();
    GameUpdateManager::CheckGameUpdate();
    Subscribe();
    SoundExtension::PlayMusic(SoundID::MainBGM);
    // Has to come before the jump, which looks up its index in the ring and moves the list that
    // are filled here. Without a jump the carousel is left where it was.
    RefreshGirls();
    if (home.IsFirstHome() || _isGameBackHomeOnOpen) _carousel->JumpToStartGirl();
    _carousel->SetIdleVideoMuteForLoading(LoadingView::IsLoadingViewActive());
    GameEntry::Event->Fire(MainRedDotChangedEventArgs{});
    _entries->OnOpen();
    StartRoutine(CloseLoadingView());

    if (_skipHomeStepOnOpen) {
        StartRoutine(BeginGuide());
    } else {
        // CheckNetwork starts the steps only if the network is reachable. The call after it covers
        // an opening without a connection when the time is already known, and does nothing if the
        // steps have begun.
        CheckNetwork();
        TryStartHomeStep();
    }
}

void HomeView::Subscribe() {
    EventComponent& events = *GameEntry::Event;
    events.Subscribe<FireBaseRemoteConfigEventArgs>(this, [] { GameUpdateManager::CheckGameUpdate(); });
    events.Subscribe<HomeGirlRefreshEventArgs>(this, &HomeView::RefreshGirls);
    events.Subscribe<VideoAudioRefreshEventArgs>(this, [this] { _carousel->RefreshShownGirlVideoAudio(); });
    events.Subscribe(this, &HomeView::OnTabStateChanged);
    GameEntry::Time->onGetNetTime.Add(this, &HomeView::OnGetNetTime);
}

void HomeView::OnClose(bool isShutdown, const std::any& userData) {
    // At shutdown the components and the parts of the screen are left alone, and only the base
    // form is told.
    if (!isShutdown) {
        GameEntry::Home->StopHomeViewStep();
        GameEntry::Home->EndFirstHome();
        _topContainer->OnClose();
        _entries->OnClose();
        _guide->Hide();
        GameEntry::Event->UnsubscribeAll(this);
        GameEntry::Time->onGetNetTime.RemoveAll(this);
    }
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void HomeView::Localization() {
    VessikBaseUIForm::Localization();
    _homeGirlTabContent->Localization();
    _carousel->Localization();
}

void HomeView::RefreshGirls() {
    _carousel->Refresh();
    _homeGirlTabContent->OnOpen();
}

void HomeView::OnGirlShown(int girlId) {
    *HomeShowGirlID = girlId;
    // Coming to rest on a card counts as having seen the girl. The key is made for each one: girl
    // 3 gets "HomeTabItemNewTipKey3". It is set before the tab is asked to refresh its marks.
    GameEntry::Setting->SetBool(Format(Constant::Setting::HomeTabItemNewTipKey, girlId), true);
    _homeGirlTabContent->RefreshNewTip();
}

void HomeView::OnTabStateChanged(const HomeTabStateChangedEventArgs& tab) {
    _entries->GetNode().SetActive(tab.IsShow);
    _carousel->ShowStartButtons(tab.IsShow);
}

Routine HomeView::BeginGuide() {
    // The loading screen may stay longer than this wait; the guide then keeps itself transparent
    // until it has gone.
    co_await RealSeconds(FollowUpSeconds);
    _guide->Begin();
}

Routine HomeView::CloseLoadingView() {
    co_await Seconds(LoadingGraceSeconds);
    // With a loading screen up, the videos stay muted until its callback, OnHomeLoadingViewClosed;
    // without one they can be heard at once.
    if (LoadingView::IsLoadingViewActive())
        LoadingView::FinishLoad({this, &HomeView::OnHomeLoadingViewClosed});
    else
        _carousel->SetIdleVideoMuteForLoading(false);
}

void HomeView::OnHomeLoadingViewClosed() {
    _carousel->SetIdleVideoMuteForLoading(false);
    GameEntry::IAP->ProcessPendingRestoreRewards();
}

// Has three outcomes: a dialog when there is no connection, the home steps when the time is known,
// or else a request for the time, whose answer comes back through OnGetNetTime.
void HomeView::CheckNetwork() {
    if (!Network::IsReachable())
        UIExtension::OpenUIForm(UIFormId::DisconnectionNetworkView);
    else if (GameEntry::Time->IsNetTime())
        TryStartHomeStep();
    else
        GameEntry::Time->GetNetworkTime();
}

void HomeView::OnGetNetTime() {
    _entries->RefreshUnlocks();
    TryStartHomeStep();
}

void HomeView::TryStartHomeStep() {
    if (_hasStartedHomeStep || _skipHomeStepOnOpen || !GameEntry::Time->IsNetTime()) return;
    // Set before the call, so that whatever leads back here while the steps run finds them begun.
    _hasStartedHomeStep = true;
    GameEntry::Home->OpenHomeViewStep(HomeStep::Start, _isGameBackHomeOnOpen, {this, &HomeView::OnHomeStepEnd});
}

void HomeView::OnHomeStepEnd() {
    // The version is taken now and checked when the delay runs out. If the steps have been stopped
    // or replaced by then, nothing is delivered and the recheck flag stays set for a later series.
    const auto followUp = [version = GameEntry::Home->HomeStepVersion()] {
        if (GameEntry::Home->IsHomeStepValid(version)) DeliverRecheckedNovicePack();
    };
    Tweens::Delay(FollowUpSeconds, {this, followUp}).SetUnscaled();
}

}  // namespace keepsake
