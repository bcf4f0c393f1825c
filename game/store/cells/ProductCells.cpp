/*
 * Draws the shop cells that differ only in their contents: the shared base looks the product up,
 * calls Draw here with it, and asks for PayType when the cell is tapped. A Bind here runs the
 * base's first, which takes the fields common to them all. Counts go through CountText, so a
 * usable coupon's bonus appears beside them.
 */
#include "game/store/cells/ProductCells.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/platform/records/CorvanePayData.h"
#include "framework/ui/Localized.h"
#include "game/shell/GameEntry.h"
#include "game/store/cells/RewardSlot.h"
#include "game/store/shop/ShopComponent.h"

namespace keepsake {

namespace {

// A product without an icon name keeps the picture that the layout gave it.
void ShowPicture(Image& image, const ShopItemInfo& item) {
    if (!item.Icon.empty()) image.SetSpriteName(item.Icon);
}

// A bundle's rewards are small beside its picture; its one icon for all boosters has less to show in each.
IconFit BundleIconFit(RewardType type) {
    return {.isNative = true, .scale = type == RewardType::Prop ? 0.5f : 0.25f};
}

}  // namespace

KEEPSAKE_SCRIPT(ShopBundleItem);
KEEPSAKE_SCRIPT(ShopGoldItem);
KEEPSAKE_SCRIPT(ShopNewBieItem);
KEEPSAKE_SCRIPT(ShopOfferItem);

void ShopBundleItem::Bind(Binder& layout) {
    ShopItem::Bind(layout);
    layout.Field("_txtTitle", _txtTitle);
    layout.Field("_imgArt", _imgArt);
    layout.Field("_rewards", _rewards);
}

void ShopBundleItem::Draw(const ShopItemInfo& item) {
    if (!item.Title.empty()) _txtTitle->SetText(Localized(item.Title));
    ShowPicture(*_imgArt, item);
    RewardSlot::ShowAll(
        _rewards, item, [this](int count) { return CountText(count); }, BundleIconFit);
}

void ShopGoldItem::Bind(Binder& layout) {
    ShopItem::Bind(layout);
    layout.Field("_txtGold", _txtGold);
    layout.Field("_imgGold", _imgGold);
}

void ShopGoldItem::Draw(const ShopItemInfo& item) {
    // Only the first count is read, so the product must list at least one.
    _txtGold->SetText(CountText(item.RewardNum.at(0)));
    ShowPicture(*_imgGold, item);
}

void ShopNewBieItem::Bind(Binder& layout) {
    ShopItem::Bind(layout);
    layout.Field("_rewards", _rewards);
    layout.Field("_objBuy", _objBuy);
    layout.Field("_getBtn", _getBtn);
}

void ShopNewBieItem::Draw(const ShopItemInfo& item) {
    // Exactly one of the two is active, and they are set only here, so the cell shows a purchase
    // once Init has run again.
    _getBtn->SetActive(!GameEntry::Shop->IsBuyNewBie());
    _objBuy->SetActive(GameEntry::Shop->IsBuyNewBie());
    RewardSlot::ShowAll(_rewards, item, [this](int count) { return CountText(count); });
}

// Replaces the base's InApp, which OnClick would otherwise hand to BuyShopItem.
CorvanePayType ShopNewBieItem::PayType() const {
    return CorvanePayType::NotConsumable;
}

CorvanePayType ShopOfferItem::PayType() const {
    return CorvanePayType::NotConsumable;
}

}  // namespace keepsake
