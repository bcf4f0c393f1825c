/*
 * Shows the shared `StorePage` in a pop-up and pauses the match for as long as it is open. Each
 * `GamePause` in `OnOpen` is matched by the `GameResume` in `OnClose`, and the two must stay
 * paired.
 */
#include "game/store/shop/ShopWindowView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/data/enums/EconomyEnums.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/topbar/TopContainer.h"
#include "game/store/shop/StorePage.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ShopWindowView);

void ShopWindowView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_topContainer", _topContainer);
    layout.Field("_storePage", _storePage);
    layout.Action("OnCloseClick", {this, [this] { Close(); }});
}

void ShopWindowView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _topContainer->OnOpen();
    _storePage->OnOpen();
    GameEntry::Gaming->GamePause();

    const auto wanted = UserDataOr(userData, CurrencyType{});
    // Has to follow `_storePage->OnOpen()`, which scrolls to the top and would undo the jump.
    if (wanted == CurrencyType::Gold || wanted == CurrencyType::Gem) _storePage->ScrollToGems();
}

void ShopWindowView::OnClose(bool isShutdown, const std::any& userData) {
    VessikBaseUIForm::OnClose(isShutdown, userData);
    _topContainer->OnClose();
    _storePage->OnClose();
    GameEntry::Gaming->GameResume();
}

}  // namespace keepsake
