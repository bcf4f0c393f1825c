/*
 * Draws one row of the girl list and answers its tap. SetData stores the girl and the callback
 * first, because RefreshNewTip and UpdateText read the stored copy, and both can be called again
 * later without new data. CanVisit decides both the look of the row and what a tap does.
 */
#include "game/shell/home/girls/HomeGirlTabItem.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/ui/Localized.h"
#include "game/shell/GameEntry.h"
#include "game/shell/home/HomeKeys.h"
#include "game/shell/home/girls/DifficultyLook.h"
#include "game/shell/notices/MessageView.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(HomeGirlTabItem);

void HomeGirlTabItem::Bind(Binder& layout) {
    layout.Field("_objReady", _objReady);
    layout.Field("_imgGirl", _imgGirl);
    layout.Field("_objLock", _objLock);
    layout.Field("_chrTips", _chrTips);
    layout.Field("_txtReady", _txtReady);
    layout.Field("_txtLock", _txtLock);
    layout.Action("OnItemClick", &HomeGirlTabItem::OnItemClick);
}

void HomeGirlTabItem::SetData(HomeGirlData data, Callback<int> onChosen) {
    _homeGirlData = std::move(data);
    _onChosen = std::move(onChosen);
    _objReady->GetNode().SetActive(_homeGirlData.CanVisit());
    _objLock->SetActive(!_homeGirlData.CanVisit());
    _imgGirl->SetSpriteName(Format("HeadIcon/toux_{0}", _homeGirlData.GirlId));
    // Without a look for her difficulty, the colour stays as it was.
    if (const DifficultyLook* look = DifficultyLook::Of(_homeGirlData.Difficulty)) _objReady->SetColor(look->tint);
    RefreshNewTip();
    UpdateText();
}

void HomeGirlTabItem::RefreshNewTip() {
    const bool wasShown =
        GameEntry::Setting->GetBool(Format(Constant::Setting::HomeTabItemNewTipKey, _homeGirlData.GirlId));
    // Shown for a girl at grade 1 who can be visited, until the setting under her own id is true.
    // The setting is read afresh on each call, so a change shows at the next refresh.
    _chrTips->SetActive(_homeGirlData.CurGrade == 1 && _homeGirlData.CanVisit() && !wasShown);
}

void HomeGirlTabItem::UpdateText() {
    _txtReady->SetText(_homeGirlData.GirlName.empty() ? "" : Localized(_homeGirlData.GirlName));
    // Set for visitable girls too; _objLock decides whether the lock is active.
    _txtLock->SetText(Localized("UI/Lv", _homeGirlData.NextGradeUnLockLevel));
}

void HomeGirlTabItem::OnItemClick() {
    // A tap on a locked girl never reaches the callback; it names the level to reach instead.
    if (_homeGirlData.CanVisit())
        _onChosen(_homeGirlData.GirlId);
    else
        MessageView::ShowMessage(Localized("UI/Unlock/Level", _homeGirlData.NextGradeUnLockLevel), false);
}

}  // namespace keepsake
