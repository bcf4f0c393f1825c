#pragma once

#include "game/offers/common/HomeStepForm.h"

namespace keepsake {

class Label;
class ThreeDayPackDailyItem;

/// The three-day pack's form: a card for each day, and the button that buys them all.
class ThreeDayPackView final : public HomeStepForm {
public:
    ThreeDayPackView() : HomeStepForm(HomeStep::ThreeDayPackView) {}
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void Refresh();

    Ref<Label> _txtPrice, _txtTime;
    Ref<Node> _btnBuy, _boughtNote;
    std::vector<Ref<ThreeDayPackDailyItem>> _dayItems;
};

}  // namespace keepsake
