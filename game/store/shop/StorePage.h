#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class CouponBanner;
class CurrencyAdItem;
class ScrollView;
class ShopItem;
class ShopPropItem;

/// The shelves, which the shop's tab and the pop-up shop share: products, daily discounts, free gold, boosters and the
/// coupon. What is on them is up to the piece of the same name. The form calls `OnOpen` and `OnClose` from its own.
class StorePage final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void OnOpen();
    void OnClose();
    void Redraw();

    /// The gold follows right below them.
    void ScrollToGems();

private:
    void DrawProducts();

    Ref<ScrollView> _scrollRect;
    Ref<Node> _gemContainer;
    Ref<CouponBanner> _couponBanner;
    Ref<CurrencyAdItem> _goldAdItem;
    std::vector<Ref<ShopItem>> _products;
    std::vector<Ref<ShopPropItem>> _boosters;
};

}  // namespace keepsake
