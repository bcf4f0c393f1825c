/*
 * Runs the shop's tab by opening its pieces together, showing one page at a time and redrawing
 * prizes and red dots when events call for it. A toggle and its page share one index, which also
 * is what `EnterIndex` holds. The event subscriptions last from `OnOpen` to `OnClose`, and the
 * pieces are opened and closed along with the form.
 */
#include "game/store/shop/ShopView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/Toggle.h"
#include "game/data/events/CurrencyEvents.h"
#include "game/data/events/OfferEvents.h"
#include "game/data/events/ShellEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/offers/cards/MonthlyCardComponent.h"
#include "game/offers/cards/MonthlyCardContentView.h"
#include "game/shell/GameEntry.h"
#include "game/shell/main/MainView.h"
#include "game/shell/topbar/TopContainer.h"
#include "game/store/prizes/PrizeComponent.h"
#include "game/store/prizes/ShopPrizeContainer.h"
#include "game/store/shop/StorePage.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ShopView);

void ShopView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_topContainer", _topContainer);
    layout.Field("_storePage", _storePage);
    layout.Field("_monthlyCardContainer", _monthlyCardContainer);
    layout.Field("_prizeContainer", _prizeContainer);
    layout.Field("_toggles", _toggles);
    layout.Field("_pages", _pages);
    layout.Field("_imgPrizeRedTips", _imgPrizeRedTips);
    layout.Field("_imgVipRedTips", _imgVipRedTips);
    layout.Field("_btnClose", _btnClose);
    layout.Action("OnToggleCheaged", &ShopView::OnToggleCheaged);
    layout.Action("OnCloseBtnClick", {this, [this] { Close(); }});
}

void ShopView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _isShown = true;
    _topContainer->OnOpen();
    _storePage->OnOpen();
    _monthlyCardContainer->OnOpen();
    DrawPrizes();
    DrawRedDots();
    // Set without notifying, so the toggle doesn't call back into `OnToggleCheaged`; the page is
    // shown by the direct call below.
    _toggles.at(*EnterIndex)->SetOnWithoutNotify(true);
    ShowPage(*EnterIndex);
    // Opened over another tab, it needs a way back.
    _btnClose->SetActive(!MainView::IsOnTab(HomeTabType::Shop));

    // The first drawing is done by now, so these serve later changes only. A currency change
    // redraws the prizes but not the red dots.
    EventComponent& events = *GameEntry::Event;
    events.Subscribe<CurrencyChangedEventArgs>(this, &ShopView::DrawPrizes);
    events.Subscribe<ShopPrizeDrawEventArgs>(this, &ShopView::OnPrizesChanged);
    events.Subscribe<MonthlyCardChangedEventArgs>(this, &ShopView::DrawRedDots);
    events.Subscribe(this, &ShopView::OnTimeChanged);
}

void ShopView::OnClose(bool isShutdown, const std::any& userData) {
    _isShown = false;
    _topContainer->OnClose();
    _storePage->OnClose();
    _monthlyCardContainer->OnClose();
    GameEntry::Event->UnsubscribeAll(this);
    *EnterIndex = StoreIndex;
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void ShopView::Localization() {
    VessikBaseUIForm::Localization();
    // The language can be applied while the form is closed. The pieces are then left alone, and
    // the next `OnOpen` draws them.
    if (!_isShown) return;
    _storePage->Redraw();
    _monthlyCardContainer->RefreshView();
    DrawPrizes();
}

void ShopView::OnToggleCheaged(int index) {
    // Switching tabs changes two toggles, the one going off and the one going on. Only the latter
    // may choose the page.
    if (_toggles.at(index)->IsOn()) ShowPage(index);
}

void ShopView::ShowPage(int index) {
    // Exactly one page stays active for a valid index; any other index would hide them all.
    for (int i = 0; i < std::ssize(_pages); ++i) _pages[i]->SetActive(i == index);
    // Hidden cells sleep through midnight.
    if (index == StoreIndex) _storePage->Redraw();
}

void ShopView::DrawPrizes() {
    _prizeContainer->ResetView();
}

void ShopView::DrawRedDots() {
    _imgPrizeRedTips->SetActive(GameEntry::Prize->CheckBronzeFreeDraw());
    _imgVipRedTips->SetActive(GameEntry::MonthlyCard->HasRedDot());
}

void ShopView::OnPrizesChanged() {
    DrawPrizes();
    DrawRedDots();
}

void ShopView::OnTimeChanged(const TimeChangedEventArgs& change) {
    // A new day can bring back the free draw, so both the chests and their red dot are drawn
    // again.
    if (change.IsNewDay) OnPrizesChanged();
}

}  // namespace keepsake
