/*
 * Runs one booster button: its badge, its colour and its click. OnInit subscribes to changes of
 * the boosters' data and shows the first state; later changes come through OnTermsChanged and
 * redraw the button when they concern its own type. A click either opens the purchase form or uses
 * the booster.
 */
#include "game/gaming/boosters/GamingPropItem.h"

#include "engine/core/Clock.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"

namespace keepsake {

namespace {

constexpr double ClickIntervalSeconds = 0.5;

}  // namespace

KEEPSAKE_SCRIPT(GamingPropItem);

void GamingPropItem::Bind(Binder& layout) {
    layout.Field("_imgFace", _imgFace);
    layout.Field("_objAdd", _objAdd);
    layout.Field("_objNum", _objNum);
    layout.Field("_objInfinit", _objInfinit);
    layout.Field("_objLock", _objLock);
    layout.Field("_txtNumber", _txtNumber);
    layout.Value("itemType", &GamingPropItem::SetItemType);
    layout.Action("OnPropItemClick", &GamingPropItem::OnPropItemClick);
}

void GamingPropItem::OnInit(const PropItemData& data) {
    GameEntry::PropItem->onTermsChanged.Add(this, &GamingPropItem::OnTermsChanged);
    OnShow(data);
}

void GamingPropItem::OnTermsChanged(const PropItemData& data) {
    // The event reports boosters of other types too.
    if (data.itemType == _itemType) OnShow(data);
}

void GamingPropItem::OnShow(const PropItemData& data) {
    const bool isCounted = data.isUnlock && !data.isInfint;
    // For counts from zero up exactly one badge shows. Unlimited use hides the other three, even
    // the lock; otherwise a locked booster shows the lock, and an unlocked one the plus at 0 or
    // its number above that.
    _objAdd->SetActive(isCounted && data.itemCount == 0);
    _objNum->SetActive(isCounted && data.itemCount > 0);
    _objLock->SetActive(!data.isUnlock && !data.isInfint);
    _objInfinit->SetActive(data.isInfint);
    _txtNumber->SetText(std::to_string(data.itemCount));
    UpdateState();
    GetNode().SetScale(1);
}

// Grey tells whether the board allows the booster now; the lock badge tells whether the player has it.
void GamingPropItem::UpdateState() {
    const bool isUsable = GameEntry::PropItem->CanUsePropItem(_itemType);
    _imgFace->SetSpriteName(isUsable ? "Common/btn_medal_blue" : "Common/btn_medal_grey");
}

void GamingPropItem::OnPropItemClick() {
    // A second click within half a second is dropped, so a double tap doesn't spend two. A click
    // that the match refuses doesn't start the interval.
    if (Clock::Time() < _nextClickTime || !GameEntry::Gaming->IsCanUseBooster()) return;
    _nextClickTime = Clock::Time() + ClickIntervalSeconds;

    const PropItemData& data = GameEntry::PropItem->GetPropItemData(_itemType);
    if (!data.isUnlock) return;
    if (!data.isInfint && data.itemCount == 0)
        UIExtension::OpenUIForm(UIFormId::GameBuyPropItemView, _itemType);
    else
        GameEntry::PropItem->UsePropItem(_itemType, data.isInfint, false);
}

}  // namespace keepsake
