#pragma once

#include "game/offers/common/HomeStepForm.h"

namespace keepsake {

class Image;
class Label;
class RewardCell;

/// The five-day packs' form: a tab for each day, the chosen day's pack, and the gift that fills up as they are bought.
class FiveDayPackView final : public HomeStepForm {
public:
    FiveDayPackView() : HomeStepForm(HomeStep::FiveDayPackView) {}
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void Update() override;

    void Refresh();
    void RefreshDays();
    void RefreshSelectedPack();
    void RefreshGrandGift();
    void RefreshTime();

    void OnDayClick(int day);
    void OnBuyClick();
    void OnGrandGiftClick();
    void OnTipClick();

    std::vector<Ref<Label>> _txtDays;
    std::vector<Ref<Node>> _selectedMarks, _locks, _boughtMarks;
    std::vector<Ref<RewardCell>> _rewardCells;
    Ref<Label> _txtDiscount, _txtPrice, _txtProgress, _txtTime;
    Ref<Image> _imgGrandGift;
    Ref<Node> _grandGiftReady, _btnBuy, _boughtMark, _btnTip, _tip;
    int _selected = 0;
};

}  // namespace keepsake
