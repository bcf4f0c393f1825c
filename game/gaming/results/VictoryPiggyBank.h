#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class ReserveGoldBtn;
class ReserveGoldPool;

/// The piggy bank's share of a victory: the pig slides in from the left edge, and coins fly into it.
class VictoryPiggyBank final : public Behaviour {
public:
    void Bind(Binder& layout) override;
    /// With no gold, the pig stays out of sight.
    void Deposit(int gold);

private:
    Routine ShowDeposit(int gold);

    Ref<Node> _pig, _coinSource;
    Ref<ReserveGoldBtn> _reserveGoldBtn;
    Ref<ReserveGoldPool> _bankCoins;
};

}  // namespace keepsake
