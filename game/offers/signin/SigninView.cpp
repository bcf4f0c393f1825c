/*
 * Shows the sign-in dialog and passes its clicks on as claims. The view changes no sign-in state
 * itself: a button builds a `SigninClaim`, and the event fired after a successful claim leads back
 * to `Refresh`, which redraws both tabs from the component. It listens to that event only between
 * `OnOpen` and `OnClose`.
 */
#include "game/offers/signin/SigninView.h"

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/OfferEvents.h"
#include "game/data/rows/OfferRows.h"
#include "game/offers/common/CellList.h"
#include "game/offers/signin/SigninClaim.h"
#include "game/offers/signin/SigninComponent.h"
#include "game/offers/signin/SigninItem.h"
#include "game/offers/signin/TotalSigninItem.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(SigninView);

void SigninView::Bind(Binder& layout) {
    HomeStepForm::Bind(layout);
    layout.Field("_weekTabParts", _weekTabParts);
    layout.Field("_totalTabParts", _totalTabParts);
    layout.Field("_signinItems", _signinItems);
    layout.Field("_totalItemTemplate", _totalItemTemplate);
    layout.Field("_btnClaim", _btnClaim);
    layout.Field("_objNoClaim", _objNoClaim);
    layout.Field("_btnDoubleClaim", _btnDoubleClaim);
    layout.Field("_objTotalRedDot", _objTotalRedDot);
    layout.Field("_txtTotalDays", _txtTotalDays);
    layout.Action("OnWeekTabClick", {this, [this] { ShowTab(false); }});
    layout.Action("OnTotalTabClick", {this, [this] { ShowTab(true); }});
    layout.Action("OnClaimClick", {this, [] { SigninClaim::Daily().TakePlain(); }});
    layout.Action("OnDoubleClaimClick", {this, [] { SigninClaim::Daily().OfferDouble(); }});
}

void SigninView::OnOpen(const std::any& userData) {
    HomeStepForm::OnOpen(userData);
    GameEntry::Event->Subscribe<SigininStateChangedEventArgs>(this, &SigninView::Refresh);
    Refresh();

    const SigninComponent& signin = *GameEntry::Signin;
    // The week comes first whenever today's reward can be taken; the milestones open only if it
    // cannot and one of them waits. This is decided on opening only, so a later refresh does not
    // move the player to another tab.
    ShowTab(!signin.CheckCanReceive() && signin.HasTotalRewardCanClaim());
    if (const CorvaneSignInfo* today = signin.TodayConfig(); today && !signin.IsSigninToday())
        GameEntry::Analytics->OnShuShuSignShowEvent(Constant::AnalyticsID::SIGNSHOW, today->Id);
}

void SigninView::OnClose(bool isShutdown, const std::any& userData) {
    // Matches the subscription in `OnOpen`; without it, a claim would go on refreshing a closed
    // form.
    GameEntry::Event->Unsubscribe<SigininStateChangedEventArgs>(this, &SigninView::Refresh);
    HomeStepForm::OnClose(isShutdown, userData);
}

void SigninView::Refresh() {
    const SigninComponent& signin = *GameEntry::Signin;
    for (int i = 0; i < std::ssize(_signinItems); ++i) _signinItems[i]->Init(i);
    // The plain button and the "no claim" object replace each other, while the double button is
    // only made unresponsive. Without network time the daily reward counts as not claimable, and
    // no message is shown for it here.
    _btnClaim->SetActive(signin.CheckCanReceive());
    _objNoClaim->SetActive(!signin.CheckCanReceive());
    _btnDoubleClaim->SetInteractable(signin.CheckCanReceive());

    const auto& milestones = signin.TotalSignConfig();
    // The loop below indexes `_totalItems` by milestone, so there must be a cell for each one
    // before it runs.
    ShowCells(_totalItems, *_totalItemTemplate, milestones.size());
    for (size_t i = 0; i < milestones.size(); ++i) _totalItems[i]->Init(*milestones[i]);
    _objTotalRedDot->SetActive(signin.HasTotalRewardCanClaim());
    _txtTotalDays->SetText(Format("day:{0}", signin.SigninCount()));
}

void SigninView::ShowTab(bool isTotalTab) {
    for (const Ref<Node>& part : _weekTabParts) part->SetActive(!isTotalTab);
    for (const Ref<Node>& part : _totalTabParts) part->SetActive(isTotalTab);
}

}  // namespace keepsake
