/*
 * Sets the dot from the component's stamp for today when InitBtn runs; a tap renews that stamp and
 * hides the dot directly, without asking the component again.
 */
#include "game/offers/daily/DailyPackBtn.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/Button.h"
#include "game/offers/daily/DailyPackComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

KEEPSAKE_SCRIPT(DailyPackBtn);

void DailyPackBtn::Bind(Binder& layout) {
    layout.Field("_redDot", _redDot);
}

void DailyPackBtn::InitBtn() {
    GetNode().Get<Button>().Clicked.Add(this, &DailyPackBtn::OnClick);
    _redDot->SetActive(GameEntry::DailyPack->IsToDayUnEnterPack());
}

void DailyPackBtn::OnClick() {
    GameEntry::DailyPack->SetRedDotTime();
    _redDot->SetActive(false);
}

}  // namespace keepsake
