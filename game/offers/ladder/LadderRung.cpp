/*
 * Fills one row of a ladder from a `Content`. `Bind` ties the nodes to their layout names, then
 * `Show` sets the texts, rewards and visible parts together, so a rung can be shown again with new
 * content. Clicks go to the callback that `Show` stored last.
 */
#include "game/offers/ladder/LadderRung.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/offers/common/RewardCell.h"

namespace keepsake {

KEEPSAKE_SCRIPT(LadderRung);

void LadderRung::Bind(Binder& layout) {
    layout.Field("_txtTitle", _txtTitle);
    layout.Field("_rewardCells", _rewardCells);
    layout.Field("_objCurrent", _objCurrent);
    layout.Field("_objClaimed", _objClaimed);
    layout.Field("_objLock", _objLock);
    layout.Field("_btnClaim", _btnClaim);
    layout.Field("_btnWatch", _btnWatch);
    layout.Field("_imgProgress", _imgProgress);
    layout.Field("_objProgressLine", _objProgressLine);
    layout.Field("_objProgressHighlight", _objProgressHighlight);
    // Both names run the same lambda, which reads `_onAction` at the click, so a later `Show` also
    // changes what an already bound button does.
    for (const char* action : {"OnDailyItemActionBtnClick", "OnWeeklyItemClaimBtnClick"})
        layout.Action(action, {this, [this] { _onAction(); }});
}

void LadderRung::Show(Content content) {
    _onAction = std::move(content.onAction);
    _txtTitle->SetText(std::move(content.title));
    ShowRewardsIn(_rewardCells, content.rewards);

    const bool canClaim = content.state == ClaimState::CanClaim;
    const bool isReached = content.state != ClaimState::CanNotClaim;
    _objCurrent->SetActive(canClaim || content.canWatch);
    _btnClaim->SetActive(canClaim);
    _btnWatch->SetActive(content.canWatch);
    // A rung waiting for its video has `CanNotClaim` and `canWatch`: it is current and unlocked,
    // yet its rail stays unlit because `isReached` is false.
    _objLock->SetActive(!isReached && !content.canWatch);
    _objClaimed->SetActive(content.state == ClaimState::AlreadyClaim);

    _imgProgress->SetSpriteName(isReached ? "AdBenefit/video_progress3" : "AdBenefit/video_progress2");
    _objProgressLine->SetActive(!content.isLast);
    _objProgressHighlight->SetActive(isReached && !content.isLast);
}

}  // namespace keepsake
