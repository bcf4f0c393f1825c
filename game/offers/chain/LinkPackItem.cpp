/*
 * Draws one step of the chained pack and starts its claim or purchase. The form calls `OnShow`
 * with the step's place in the remaining list; place 0 is the unlocked one. The card keeps its own
 * copy of the step, and a tap checks that copy against the component's present state before
 * handing it over.
 */
#include "game/offers/chain/LinkPackItem.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/offers/chain/LinkPackComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/notices/MessageView.h"
#include "game/store/shop/ShopComponent.h"

namespace keepsake {

namespace {

struct CardLook {
    Color background, gradient;
    const char* buttonSprite;
    // The button's text for a free step: an invitation to claim when unlocked, a mere label when
    // locked.
    const char* freeKey;
};

const CardLook UnlockedLook{Color::FromRgb(0xE260FF).WithAlpha(0), Color::FromRgb(0xE260FF), "ShopView/btn_shop1",
                            "UI/Claim"};
const CardLook LockedLook{Color::FromRgb(0x33368C).WithAlpha(0.7f), Color::FromRgb(0x33368C), "ShopView/btn_shop2",
                          "UI/Free"};

}  // namespace

KEEPSAKE_SCRIPT(LinkPackItem);

void LinkPackItem::Bind(Binder& layout) {
    layout.Field("_imgBg", _imgBg);
    layout.Field("_imgGradient", _imgGradient);
    layout.Field("_imgButton", _imgButton);
    layout.Field("_arrow", _arrow);
    layout.Field("_light", _light);
    layout.Field("_lock", _lock);
    layout.Field("_txtButton", _txtButton);
    layout.Field("_rewardCells", _rewardCells);
    layout.Action("OnGetClick", &LinkPackItem::OnGetClick);
}

void LinkPackItem::OnShow(int index, const CorvaneLinkInfo* step) {
    GetNode().SetActive(step != nullptr);
    _step.reset();
    if (!step) return;
    // Copied, because the pointer leads into the component's list, which is rebuilt whenever the
    // chain advances.
    _step = *step;
    _isUnlocked = index == 0;

    // The arrow leads to the next card, so the last one has none: of three steps, places 0 and 1
    // show it.
    _arrow->SetActive(index + 1 < std::ssize(GameEntry::LinkPack->CurLinkInfos()));
    _light->SetActive(_isUnlocked);
    _lock->SetActive(!_isUnlocked);

    const CardLook& look = _isUnlocked ? UnlockedLook : LockedLook;
    _imgBg->SetColor(look.background);
    _imgGradient->SetColor(look.gradient);
    _imgButton->SetSpriteName(look.buttonSprite);
    // Free steps never reach the shop lookup, as their shop id is zero or less.
    if (const ShopItemInfo* product = IsFree(*step) ? nullptr : GameEntry::Shop->Get(step->ShopID))
        _txtButton->SetText(GameEntry::Shop->GetShopItemPrice(product->PayId));
    else
        _txtButton->SetKey(look.freeKey);
    ShowRewardsIn(_rewardCells, PairRewards(step->RewardType, step->RewardNum));
}

void LinkPackItem::OnGetClick() {
    LinkPackComponent& pack = *GameEntry::LinkPack;
    if (!_step || pack.IsGettingReward) return;
    if (!_isUnlocked) return MessageView::ShowMessage("UI/Infinite/NeedUnlock");
    // A card still shows its step while it shrinks away.
    if (!pack.IsFirstStep(*_step) || pack.GetLinkPackCountDown() <= TimeSpan()) return;

    // Must be set before the calls, as both can clear it before they return: a free step does so
    // at once, a paid one when no payment starts. Set afterwards, it would go on blocking taps.
    pack.IsGettingReward = true;
    if (IsFree(*_step))
        pack.GetLinkPackReward(*_step);
    else
        pack.BuyLinkPackReward(*_step);
}

}  // namespace keepsake
