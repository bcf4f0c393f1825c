/*
 * Holds the tab bar and lets other views reach it through static functions, which go by the one
 * `instance`. Opening the form sets `instance`, puts the bar back, chooses the tab from the form's
 * argument, and starts the short wait after which the loading screen may finish. From then until
 * it closes, three kinds of event redraw the red dots.
 */
#include "game/shell/main/MainView.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/data/events/OfferEvents.h"
#include "game/data/events/ShellEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/shell/GameEntry.h"
#include "game/shell/loading/LoadingView.h"
#include "game/shell/main/BottomContainer.h"
#include "game/store/shop/ShopView.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

/// Time for the tab's form to build itself behind the loading screen.
constexpr double LoadingGraceSeconds = 0.5;
constexpr float HiddenBarY = -150;

Ref<MainView> instance;

}  // namespace

KEEPSAKE_SCRIPT(MainView);

void MainView::OpenTabView(HomeTabType tabType, bool isOpenView) {
    if (instance) instance->_bottomContainer->SetSelectTab(tabType, isOpenView);
}

void MainView::OpenShopViewByIndex(int index) {
    *ShopView::EnterIndex = index;
    OpenTabView(HomeTabType::Shop);
}

bool MainView::IsOnTab(HomeTabType tabType) {
    return instance && instance->_bottomContainer->IsOnTab(tabType);
}

void MainView::CloseTabForm(HomeTabType tabType, VessikBaseUIForm& form) {
    if (IsOnTab(tabType))
        OpenDefaultView();
    else
        form.Close();
}

void MainView::SetBottomContainerState(bool isShow) {
    if (instance) instance->_bottomContainer->GetNode().SetActive(isShow);
}

void MainView::SetBottomBtnShowState(bool isShow, float animTime) {
    if (!instance) return;
    Node& bar = instance->_bottomContainer->GetNode();
    // A slide still under way would go on pulling the bar towards its old target.
    Tweens::Kill(bar);
    // The link stops the slide when the main form is disabled, which can leave the bar halfway;
    // `OnOpen` puts it back.
    Tweens::MoveY(bar, isShow ? 0 : HiddenBarY, animTime).SetLink(instance->GetNode(), keepsake::OnDisable::Kill);
}

Vec2 MainView::GetButtonPos(HomeTabType tabType) {
    return instance ? instance->_bottomContainer->GetButtonPos(tabType) : Vec2(0);
}

void MainView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_bottomContainer", _bottomContainer);
}

void MainView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    instance = this;
    // The form is reused, and may have been closed with its bar slid away.
    _bottomContainer->GetNode().SetPosition({0, 0});
    // `instance` has to be set by now, as `OpenTabView` goes through it. An argument of another
    // type, or none, gives a null pointer here, and then no tab is chosen.
    if (const auto* data = std::any_cast<MainViewData>(&userData)) OpenTabView(data->OpenTabType, data->IsOpenView);
    StartRoutine(CloseLoadingView());

    // Drawn once by hand, since the events below tell only of later changes.
    OnBottomBtnChanged();
    GameEntry::Event->Subscribe<ShopPrizeDrawEventArgs>(this, &MainView::OnBottomBtnChanged);
    GameEntry::Event->Subscribe<MainRedDotChangedEventArgs>(this, &MainView::OnBottomBtnChanged);
    GameEntry::Event->Subscribe<MonthlyCardChangedEventArgs>(this, &MainView::OnBottomBtnChanged);
}

void MainView::OnClose(bool isShutdown, const std::any& userData) {
    VessikBaseUIForm::OnClose(isShutdown, userData);
    // Once the event component is gone, there is nothing left to unsubscribe from.
    if (GameEntry::Event) GameEntry::Event->UnsubscribeAll(this);
}

void MainView::OnRecycle() {
    VessikBaseUIForm::OnRecycle();
    // Cleared here and not in `OnClose`, so the static functions still find a form that is closed
    // but not yet recycled.
    instance = nullptr;
}

Routine MainView::CloseLoadingView() {
    co_await Seconds(LoadingGraceSeconds);
    // Without a loading screen this does nothing, so the routine can run at each opening of the
    // form.
    LoadingView::FinishLoad();
}

void MainView::OnBottomBtnChanged() {
    _bottomContainer->OnRedDotChanged();
}

}  // namespace keepsake
