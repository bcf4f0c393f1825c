#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class CurrencyBar;
class LevelDisplay;
class MoneyBar;

/// The top bar: level badge, gold, gems, gift value and the settings button, any of which the piece of the same name
/// can leave out. The form that holds it calls `OnOpen` and `OnClose` from its own.
class TopContainer final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void OnOpen();
    void OnClose();

    // Null when left out.
    CurrencyBar* GoldBar() const { return _goldBar.Get(); }
    CurrencyBar* GemBar() const { return _gemBar.Get(); }
    MoneyBar* GetMoneyBar() const { return _moneyBar.Get(); }
    LevelDisplay* GetLevelDisplay() const { return _levelDisplay.Get(); }

private:
    void OnSettingButtonClick();

    Ref<LevelDisplay> _levelDisplay;
    Ref<CurrencyBar> _goldBar, _gemBar;
    Ref<MoneyBar> _moneyBar;
};

}  // namespace keepsake
