#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/offers/cards/MonthlyCardData.h"

namespace keepsake {

class Button;
class Label;
class RewardCell;

/// One card on sale: its days, what it gives at once, its price, and the way to its rules.
class MonthlyCardItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// `onBuy` gets the pay id.
    void SetData(const MonthlyCardCardViewData& cardData, Callback<int> onBuy);

private:
    void OnBuyClick();
    void OnHelpClick();

    Ref<Label> _txtName, _txtPower, _txtRewardPower, _txtPrice;
    Ref<Button> _btnBuy;
    std::vector<Ref<RewardCell>> _rewardCells;
    std::optional<int> _payId;
    Callback<int> _onBuy;
};

}  // namespace keepsake
