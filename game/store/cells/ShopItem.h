#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Label;
enum class CorvanePayType;
struct ShopItemInfo;

/// A cell that sells one product for money: its price, and a badge while a coupon would multiply it. Without a product
/// it stays as the layout made it, and ignores taps.
///
/// In a layout: `ShopID` (the product's item id), the action `OnClick`, and optionally `_txtPrice`, `_coupon` with
/// `_saleTxt`.
class ShopItem : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void SetShopID(int shopID) { _shopID = shopID; }
    /// Looks the product up and draws it.
    void Init();

protected:
    virtual void Draw(const ShopItemInfo& item) = 0;
    virtual CorvanePayType PayType() const;

    /// "+100", followed in green by what the coupon adds.
    std::string CountText(int count) const;

private:
    void OnClick();

    int _shopID = 0;
    const ShopItemInfo* _itemInfo = nullptr;
    Ref<Label> _txtPrice, _saleTxt;
    Ref<Node> _coupon;
};

}  // namespace keepsake
