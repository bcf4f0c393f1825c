/*
 * Draws one reward in a cell, starting each time from the icon position and box that Bind
 * recorded, so that a cell can be shown again with another reward.
 */
#include "game/offers/common/RewardCell.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/shell/CommonTools.h"

namespace keepsake {

KEEPSAKE_SCRIPT(RewardCell);

void RewardCell::Bind(Binder& layout) {
    layout.Field("_icon", _icon);
    layout.Field("_txtCount", _txtCount);
    layout.Value("prefix", _prefix);
    layout.Value("giftDrop", _giftDrop);
    layout.Finally([this] {
        _iconY = _icon->GetNode().Position().y;
        _iconBox = _icon->GetNode().Size();
    });
}

void RewardCell::Show(OfferReward reward, IconFit fit) {
    GetNode().SetActive(true);
    if (reward.type == RewardType::Girl) {
        // Box and scale are set back here because this branch bypasses SetRewardIcon, and an
        // earlier reward may have left others.
        _icon->GetNode().SetSize(_iconBox);
        _icon->GetNode().SetScale(1);
        _icon->SetSpriteName(Format("LimitPack/{0}_cover", reward.count));
    } else {
        CommonTools::SetRewardIcon(_icon, reward.type, reward.count, fit, _iconBox);
    }
    _txtCount->SetText(reward.CountIsId() ? "" : _prefix + ToString(reward.count));
    Node& icon = _icon->GetNode();
    // Counts from the recorded height, not the current one, so repeated calls do not add up: with
    // _iconY 20 and _giftDrop 15, a gift sits at 5 every time.
    icon.SetPosition({icon.Position().x, reward.CountIsId() ? _iconY - _giftDrop : _iconY});
}

void ShowRewardsIn(const std::vector<Ref<RewardCell>>& cells, const OfferRewards& rewards, IconFitByType fitOf) {
    // Rewards beyond the last cell are not shown.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i < rewards.size())
            cells[i]->Show(rewards[i], fitOf ? fitOf(rewards[i].type) : IconFit{});
        else
            cells[i]->GetNode().SetActive(false);
    }
}

}  // namespace keepsake
