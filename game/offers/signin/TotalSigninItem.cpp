/*
 * Draws one milestone's cell and starts its plain or doubled claim. `Init` stores the milestone's
 * id and sets buttons and marks from the state the sign-in component reports; a click then builds
 * a `SigninClaim` from the stored id. The cell does not update itself after a claim but relies on
 * being given its row again.
 */
#include "game/offers/signin/TotalSigninItem.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ui/Localized.h"
#include "game/data/rows/OfferRows.h"
#include "game/offers/common/RewardCell.h"
#include "game/offers/signin/SigninClaim.h"
#include "game/offers/signin/SigninComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

KEEPSAKE_SCRIPT(TotalSigninItem);

namespace {

// A gift's picture keeps to the cell's box; the others take their native size.
IconFit MilestoneIconFit(RewardType type) {
    switch (type) {
        case RewardType::Gift: return {.scale = 0.5f};
        case RewardType::Prop: return {.isNative = true, .scale = 0.55f};
        default: return {.isNative = true, .scale = 0.4f};
    }
}

}  // namespace

void TotalSigninItem::Bind(Binder& layout) {
    layout.Field("_txtTitle", _txtTitle);
    layout.Field("_rewardCells", _rewardCells);
    layout.Field("_claimButtons", _claimButtons);
    layout.Field("_objTaken", _objTaken);
    layout.Field("_objLocked", _objLocked);
    // The id is read at the click and not when the layout is bound, so a cell that is given
    // another row claims that row's milestone.
    layout.Action("OnTotalClaimClick", {this, [this] { SigninClaim::Milestone(_id).TakePlain(); }});
    layout.Action("OnTotalDoubleClick", {this, [this] { SigninClaim::Milestone(_id).OfferDouble(); }});
}

void TotalSigninItem::Init(const CorvaneSignTotalInfo& row) {
    _id = row.Id;
    _txtTitle->SetText(Localized("Signin/Days", row.TotalDays));
    ShowRewardsIn(_rewardCells, PairRewards(row.Item, row.Number), MilestoneIconFit);

    const ClaimState state = GameEntry::Signin->GetTotalClaimState(_id);
    for (const Ref<Button>& button : _claimButtons) {
        // A locked milestone keeps its buttons visible but unresponsive; they disappear only once
        // it is claimed.
        button->GetNode().SetActive(state != ClaimState::AlreadyClaim);
        button->SetInteractable(state == ClaimState::CanClaim);
    }
    _objTaken->SetActive(state == ClaimState::AlreadyClaim);
    _objLocked->SetActive(state == ClaimState::CanNotClaim);
}

}  // namespace keepsake
