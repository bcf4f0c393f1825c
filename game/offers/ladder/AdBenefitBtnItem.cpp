/*
 * Shows on a button what the video ladders hold ready, asking the component afresh when the button
 * is enabled and when a change is announced.
 */
#include "game/offers/ladder/AdBenefitBtnItem.h"

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/events/OfferEvents.h"
#include "game/offers/ladder/AdBenefitComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(AdBenefitBtnItem);

void AdBenefitBtnItem::Bind(Binder& layout) {
    layout.Field("_objRedDot", _objRedDot);
    layout.Field("_objFreeTag", _objFreeTag);
    layout.Field("_objCount", _objCount);
    layout.Field("_txtCount", _txtCount);
}

void AdBenefitBtnItem::OnEnable() {
    GameEntry::Event->Subscribe<AdBenefitStateChangedEventArgs>(this, &AdBenefitBtnItem::UpdateState);
    // Changes fired while the button was disabled went unheard, so it catches up here.
    UpdateState();
}

void AdBenefitBtnItem::OnDisable() {
    if (GameEntry::Event) GameEntry::Event->UnsubscribeAll(this);
}

void AdBenefitBtnItem::UpdateState() {
    AdBenefitComponent& ladders = *GameEntry::AdBenefit;
    // This question may notice a new day and fire the event, which runs UpdateState once more
    // inside this call.
    const int claimable = ladders.GetClaimableRewardCount();
    // A video step not yet watched lights the dot, but adds neither the tag nor to the count.
    _objRedDot->SetActive(ladders.HasDailyRewardAction() || ladders.HasWeeklyRewardCanClaim());
    _objFreeTag->SetActive(ladders.HasDailyRewardCanClaim());
    _objCount->SetActive(claimable > 0);
    _txtCount->SetText(ToString(claimable));
}

}  // namespace keepsake
