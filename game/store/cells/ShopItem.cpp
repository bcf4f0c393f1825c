/*
 * Joins a product to its cell: Init looks it up by _shopID, fills the optional price and coupon
 * parts and leaves the rest to Draw, and a tap buys it. The product pointer is not owned and is
 * kept from Init to the tap, so the product has to stay in place that long.
 */
#include "game/store/cells/ShopItem.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/text/Label.h"
#include "framework/platform/records/CorvanePayData.h"
#include "game/shell/GameEntry.h"
#include "game/store/coupons/CouponComponent.h"
#include "game/store/shop/ShopComponent.h"

namespace keepsake {

void ShopItem::Bind(Binder& layout) {
    layout.Value("ShopID", _shopID);
    layout.OptionalField("_txtPrice", _txtPrice);
    layout.OptionalField("_coupon", _coupon);
    layout.OptionalField("_saleTxt", _saleTxt);
    layout.Action("OnClick", &ShopItem::OnClick);
}

void ShopItem::Init() {
    _itemInfo = GameEntry::Shop->Get(_shopID);
    if (!_itemInfo) return;

    const bool hasCoupon = GameEntry::Coupon->CanPayUseCoupon(_itemInfo->PayId);
    if (_coupon) _coupon->SetActive(hasCoupon);
    // hasCoupon implies a current coupon, so CurCoupon() is not null here.
    if (_saleTxt && hasCoupon) _saleTxt->SetText(GameEntry::Coupon->CurCoupon()->SaleText());
    if (_txtPrice) _txtPrice->SetText(GameEntry::Shop->GetShopItemPrice(_itemInfo->PayId));
    Draw(*_itemInfo);
}

CorvanePayType ShopItem::PayType() const {
    return CorvanePayType::InApp;
}

// Needs _itemInfo, so it is for use from Draw. With a multiplier of 3, a count of 100 gives "+100"
// and a green "+200", 300 in all.
std::string ShopItem::CountText(int count) const {
    if (!GameEntry::Coupon->CanPayUseCoupon(_itemInfo->PayId)) return Format("+{0}", count);
    const int extra = SaturatingMultiply(count, GameEntry::Coupon->MultiplierFor(_itemInfo->PayId) - 1);
    return Format("+{0}<color=#00ff00>+{1}</color>", count, extra);
}

void ShopItem::OnClick() {
    if (!_itemInfo) return;
    const int payId = _itemInfo->PayId;
    // The multiplier is asked for again at the tap, since the coupon may have changed after Init
    // drew the badge.
    GameEntry::Shop->BuyShopItem(payId, PayType(), ShopComponent::ShopSource, "0",
                                 GameEntry::Coupon->MultiplierFor(payId));
}

}  // namespace keepsake
