#pragma once

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Button;
class Label;
class RewardCell;
struct IAPSuccessEventArgs;

/// The daily packs' form. Its reward cells take the rewards of the three singles one after another, and it closes when
/// nothing is left to buy.
class DailyPackView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void ShowContents();
    void UpdateButtons();
    void OnBuyClick(int index);
    void OnIAPSuccess(const IAPSuccessEventArgs& purchase);

    std::vector<Ref<RewardCell>> _rewardCells;
    std::vector<Ref<Label>> _txtPrices;
    std::vector<Ref<Button>> _btnSingles;
    Ref<Label> _txtPriceAll;
    Ref<Button> _btnAll;
};

}  // namespace keepsake
