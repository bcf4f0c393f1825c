#pragma once

#include <vector>

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Label;
class RewardSlot;
struct ShopItemInfo;
struct ShopItemPurchasedEventArgs;

/// Offers the novice pack, and closes when the shop has delivered it. Opened with `true`, it is one of the home
/// screen's pop-ups, and lets the next one come when it closes.
class NoviceGiftView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnBuyClick();
    void OnPurchased(const ShopItemPurchasedEventArgs& purchase);

    Ref<Label> _txtPrice;
    std::vector<Ref<RewardSlot>> _rewards;
    const ShopItemInfo* _itemInfo = nullptr;
    bool _isHomeStep = false;
};

}  // namespace keepsake
