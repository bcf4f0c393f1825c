#pragma once

#include "game/data/enums/EconomyEnums.h"
#include "game/shell/topbar/CountingBar.h"

namespace keepsake {

/// One balance, and a plus button that leads to the shop.
///
/// In a layout, also: `currency`, and `sceneId`, where 1 opens the shop as a window instead of switching tabs.
class CurrencyBar final : public CountingBar {
public:
    void Bind(Binder& layout) override;

    void UpdateCurrency() { Refresh(); }

private:
    void Subscribe() override;
    std::string Text() const override;
    void OnAddBtnClick() override;

    CurrencyType _currencyType = CurrencyType::Gold;
    int _sceneId = 0;
};

}  // namespace keepsake
