/*
 * Ties one currency to the shared counting: it lets through only changes of its own type, and
 * reads the balance afresh for each redraw, so no copy of it can go stale.
 */
#include "game/shell/topbar/CurrencyBar.h"

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/data/events/CurrencyEvents.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CurrencyBar);

void CurrencyBar::Bind(Binder& layout) {
    CountingBar::Bind(layout);
    layout.Value("currency", _currencyType);
    layout.Value("sceneId", _sceneId);
}

void CurrencyBar::Subscribe() {
    GameEntry::Event->Subscribe<CurrencyChangedEventArgs>(this, [this](const CurrencyChangedEventArgs& event) {
        if (event.CurrencyType == _currencyType) OnChanged(event.Offset, event.ManualAdd);
    });
    GameEntry::Event->Subscribe<CurrencyManualChangeEventArgs>(
        this, [this](const CurrencyManualChangeEventArgs& event) {
            // An offset of zero stands for all that is held: with 120 held back, it releases 120.
            Release(event.Offset == 0 ? ManualValue() : event.Offset);
        });
}

std::string CurrencyBar::Text() const {
    // With a balance of 500 and 120 still held back, this shows 380.
    return ToString(GameEntry::Currency->Get(_currencyType) - ManualValue(), "N0");
}

void CurrencyBar::OnAddBtnClick() {
    // Any other scene falls back to the shop tab of the main view.
    constexpr int ShopWindowScene = 1;
    if (_sceneId == ShopWindowScene)
        UIExtension::OpenUIForm(UIFormId::ShopWindowView, _currencyType);
    else
        CountingBar::OnAddBtnClick();
}

}  // namespace keepsake
