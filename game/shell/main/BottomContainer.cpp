/*
 * Switches between the forms of the tabs and draws the marks and red dots of the bar. A choice
 * marks the buttons, closes the other tabs' forms, opens the chosen one if asked, and then clears
 * what lay above. `_requests` links these steps: `OpenTab` notes the serial id of what it asked
 * for, `CloseTab` takes it out, and `IsOnTab` is answered from it.
 */
#include "game/shell/main/BottomContainer.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/girls/album/chapters/AlbumContentView.h"
#include "game/offers/cards/MonthlyCardComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/main/HomeTabButton.h"
#include "game/store/prizes/PrizeComponent.h"

namespace keepsake {

namespace {

/// By `HomeTabType`.
constexpr std::array TabForms{UIFormId::ShopView, UIFormId::GiftView, UIFormId::HomeView, UIFormId::AlbumView,
                              UIFormId::MonthlyCardView};

// `at` throws for a tab without an entry, and `SetSelectTab` passes each value of the enum through
// here, so a new tab needs its form in `TabForms` at the matching place.
UIFormId FormOf(HomeTabType tab) {
    return TabForms.at(static_cast<size_t>(tab));
}

void CloseIfOpen(UIFormId id) {
    if (UIExtension::HasUIForm(id)) UIExtension::CloseUIForm(id);
}

void CloseFormsAboveTabs() {
    AlbumContentView::Leave();
    for (const UIFormId id : {UIFormId::DetailView, UIFormId::GiftUpgradeView}) CloseIfOpen(id);
}

}  // namespace

KEEPSAKE_SCRIPT(BottomContainer);

void BottomContainer::Bind(Binder& layout) {
    layout.Field("_homeTabButtons", _homeTabButtons);
    layout.Field("_objShopRedDot", _objShopRedDot);
    layout.Field("_objVipRedDot", _objVipRedDot);
}

void BottomContainer::SetSelectTab(HomeTabType tabType, bool isOpenView) {
    for (const Ref<HomeTabButton>& button : _homeTabButtons) button->SetSelectState(button->TabType() == tabType);
    for (const HomeTabType tab : EnumValues<HomeTabType>()) {
        if (tab != tabType)
            CloseTab(tab);
        else if (isOpenView)
            OpenTab(tab);
    }
    // This runs for the tab that is already chosen too, so choosing it again uncovers its form.
    CloseFormsAboveTabs();
}

void BottomContainer::OpenTab(HomeTabType tab) {
    const UIFormId form = FormOf(tab);
    // A form that is open already is left as it is and noted no second time; if something other
    // than the bar opened it, `IsOnTab` stays false for it.
    if (UIExtension::HasUIForm(form)) return;
    if (const std::optional<int> serial = UIExtension::OpenUIForm(form)) _requests[tab] = *serial;
}

// A form that is still loading is withdrawn, or two switches in one frame would leave two tabs open.
void BottomContainer::CloseTab(HomeTabType tab) {
    CloseIfOpen(FormOf(tab));
    if (const auto request = _requests.extract(tab)) UIExtension::CancelHomeUIRequest(request.mapped(), FormOf(tab));
}

void BottomContainer::OnRedDotChanged() {
    // A card reward lights both dots, a free draw only the shop's.
    const bool hasCardReward = GameEntry::MonthlyCard->HasRedDot();
    const bool hasFreeDraw = GameEntry::Prize->CheckBronzeFreeDraw();
    _objShopRedDot->SetActive(hasCardReward || hasFreeDraw);
    _objVipRedDot->SetActive(hasCardReward);
}

Vec2 BottomContainer::GetButtonPos(HomeTabType tabType) const {
    for (const Ref<HomeTabButton>& button : _homeTabButtons)
        if (button->TabType() == tabType) return button->GetNode().WorldPosition();
    return Vec2(0);
}

}  // namespace keepsake
