/*
 * Switches the button between its claimable and claimed looks whenever the sign-in state changes.
 * Enabling only subscribes; the look is set by the next event or by a direct call to
 * `UpdateState`.
 */
#include "game/offers/signin/SigninBtnItem.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "game/data/events/OfferEvents.h"
#include "game/offers/signin/SigninComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(SigninBtnItem);

void SigninBtnItem::Bind(Binder& layout) {
    layout.Field("_objCanClaim", _objCanClaim);
    layout.Field("_objClaimed", _objClaimed);
    layout.Field("_objRedDot", _objRedDot);
}

void SigninBtnItem::OnEnable() {
    GameEntry::Event->Subscribe<SigininStateChangedEventArgs>(this, &SigninBtnItem::UpdateState);
}

void SigninBtnItem::OnDisable() {
    // `GameEntry::Event` can be null here, in which case there is nothing to unsubscribe from.
    if (GameEntry::Event) GameEntry::Event->UnsubscribeAll(this);
}

void SigninBtnItem::UpdateState() {
    // Either today's reward or a milestone's is enough.
    const bool canClaim = GameEntry::Signin->CheckCanReceive() || GameEntry::Signin->HasTotalRewardCanClaim();
    _objCanClaim->SetActive(canClaim);
    _objRedDot->SetActive(canClaim);
    _objClaimed->SetActive(!canClaim);
}

}  // namespace keepsake
