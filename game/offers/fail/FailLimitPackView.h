#pragma once

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Label;
class RewardCell;
struct FailPackPushData;
struct ShopItemInfo;

/// The fail pack's form. It closes when the pack is bought or its window ends.
class FailLimitPackView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void ShowPushedOffer(const FailPackPushData& offer);
    void ShowDefaultPack();
    void CountDown();
    void OnBuyClick();

    Ref<Label> _txtReward, _txtPrice, _txtDiscount, _txtTime;
    /// For what a default pack holds besides its gold.
    std::vector<Ref<RewardCell>> _extraCells;
    const ShopItemInfo* _product = nullptr;
    bool _isUsingPushData = false;
};

}  // namespace keepsake
