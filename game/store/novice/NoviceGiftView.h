#pragma once

#include <vector>

#include "game/offers/common/HomeStepForm.h"

namespace keepsake {

class Label;
class RewardSlot;
struct ShopItemInfo;
struct ShopItemPurchasedEventArgs;

/// Offers the novice pack, and closes when the shop has delivered it.
class NoviceGiftView final : public HomeStepForm {
public:
    NoviceGiftView() : HomeStepForm(HomeStep::SubOrNewBieView) {}

    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnBuyClick();
    void OnPurchased(const ShopItemPurchasedEventArgs& purchase);

    Ref<Label> _txtPrice;
    std::vector<Ref<RewardSlot>> _rewards;
    const ShopItemInfo* _itemInfo = nullptr;
};

}  // namespace keepsake
