#pragma once

#include <vector>

#include "game/store/cells/ShopItem.h"

namespace keepsake {

class Image;
class RewardSlot;

/// Several rewards under a title.
class ShopBundleItem final : public ShopItem {
public:
    void Bind(Binder& layout) override;

private:
    void Draw(const ShopItemInfo& item) override;

    Ref<Label> _txtTitle;
    Ref<Image> _imgArt;
    std::vector<Ref<RewardSlot>> _rewards;
};

/// An amount of gold or of gems.
class ShopGoldItem final : public ShopItem {
public:
    void Bind(Binder& layout) override;

private:
    void Draw(const ShopItemInfo& item) override;

    Ref<Label> _txtGold;
    Ref<Image> _imgGold;
};

/// The novice pack, with a mark in place of its button once it is bought.
class ShopNewBieItem final : public ShopItem {
public:
    void Bind(Binder& layout) override;

private:
    void Draw(const ShopItemInfo& item) override;
    CorvanePayType PayType() const override;

    std::vector<Ref<RewardSlot>> _rewards;
    Ref<Node> _objBuy, _getBtn;
};

/// Only a button, for a product that is bought once and for all.
class ShopOfferItem final : public ShopItem {
private:
    void Draw(const ShopItemInfo&) override {}
    CorvanePayType PayType() const override;
};

}  // namespace keepsake
