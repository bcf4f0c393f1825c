/*
 * Draws one day's cell of the sign-in week from the row at its position and the claim state that
 * the sign-in component reports. It keeps no state of its own, so `Init` has to be called again
 * after each claim.
 */
#include "game/offers/signin/SigninItem.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/ui/Localized.h"
#include "game/data/rows/OfferRows.h"
#include "game/offers/common/RewardCell.h"
#include "game/offers/signin/SigninComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

KEEPSAKE_SCRIPT(SigninItem);

void SigninItem::Bind(Binder& layout) {
    layout.Field("_txtTitle", _txtTitle);
    layout.Field("_rewardCells", _rewardCells);
    layout.Field("_takenMarks", _takenMarks);
    layout.Field("_takeableMarks", _takeableMarks);
}

void SigninItem::Init(int index) {
    const SigninComponent& signin = *GameEntry::Signin;
    const bool exists = index < std::ssize(signin.SignConfig());
    // With 5 rows, the cells at 5 and 6 hide here and return before `at`, which would throw for
    // them. Setting the flag both ways also brings a hidden cell back.
    GetNode().SetActive(exists);
    if (!exists) return;

    const CorvaneSignInfo& row = *signin.SignConfig().at(index);
    _txtTitle->SetText(Localized("UI/day", row.Id));
    ShowRewardsIn(_rewardCells, PairRewards(row.Item, row.Number));
    const ClaimState state = signin.GetClaimState(index);
    for (const Ref<Node>& mark : _takenMarks) mark->SetActive(state == ClaimState::AlreadyClaim);
    for (const Ref<Node>& mark : _takeableMarks) mark->SetActive(state == ClaimState::CanClaim);
}

}  // namespace keepsake
