/*
 * Draws the shelves for whichever form holds them and keeps products and coupon banner current
 * while that form is open. `Redraw` covers every cell, while coupon events and purchases go
 * through the narrower `DrawProducts`.
 */
#include "game/store/shop/StorePage.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/ScrollView.h"
#include "game/data/events/StoreEvents.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/cells/ShopItem.h"
#include "game/store/cells/ShopPropItem.h"
#include "game/store/coupons/CouponBanner.h"
#include "game/store/freegold/CurrencyAdItem.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(StorePage);

void StorePage::Bind(Binder& layout) {
    layout.Field("_scrollRect", _scrollRect);
    layout.Field("_gemContainer", _gemContainer);
    layout.Field("_couponBanner", _couponBanner);
    layout.Field("_goldAdItem", _goldAdItem);
    layout.Field("_products", _products);
    layout.Field("_boosters", _boosters);
}

void StorePage::OnOpen() {
    Redraw();
    _scrollRect->StopMovement();
    _scrollRect->SetVerticalPosition(1);
    GameEntry::Event->Subscribe<CouponEvent>(this, &StorePage::DrawProducts);
    GameEntry::Event->Subscribe<ShopItemPurchasedEventArgs>(this, &StorePage::DrawProducts);
    // Registered under the banner, not the page, so `UnsubscribeAll(this)` doesn't reach it and
    // `OnClose` removes it separately.
    GameEntry::Time->onHeartBeat.Add(_couponBanner.Get(), &CouponBanner::Refresh);
}

void StorePage::OnClose() {
    GameEntry::Event->UnsubscribeAll(this);
    GameEntry::Time->onHeartBeat.RemoveAll(_couponBanner.Get());
}

void StorePage::Redraw() {
    DrawProducts();
    for (const Ref<ShopPropItem>& cell : _boosters) cell->Init();
    _goldAdItem->OnShow();
}

void StorePage::DrawProducts() {
    _couponBanner->Refresh();
    for (const Ref<ShopItem>& cell : _products) cell->Init();
}

void StorePage::ScrollToGems() {
    _scrollRect->SetVerticalPosition(1);  // Lays the shelves out.
    const Node& content = _scrollRect->Content();
    // The upper edge of the gems, measured in the content's space. With the content's top at 0, a
    // container at -600 whose rect reaches up to 50 gives -550, and so an offset of 550 below. The
    // clamp keeps a short page from scrolling past its end.
    const float gemsTop = _gemContainer->LocalPosition().y + _gemContainer->LocalRect().Max().y;
    _scrollRect->SetOffset(_scrollRect->Clamped({0, content.LocalRect().Max().y - gemsTop}));
}

}  // namespace keepsake
