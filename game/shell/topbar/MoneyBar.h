#pragma once

#include "game/shell/topbar/CountingBar.h"

namespace keepsake {

/// The value of all the player's gifts.
class MoneyBar final : public CountingBar {
public:
    void UpdateMoney() { Refresh(); }

private:
    void Subscribe() override;
    std::string Text() const override;
};

}  // namespace keepsake
