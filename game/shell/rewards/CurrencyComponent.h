#pragma once

#include "engine/core/Geometry.h"
#include "game/data/enums/EconomyEnums.h"
#include "runtime/core/Component.h"

namespace keepsake {

/// The player's balances. They are saved with every change, never go below zero, and stop at the largest int.
class CurrencyComponent final : public Component {
public:
    int Get(CurrencyType type) const;

    /// Ignores an amount that is not positive. The bars hear of it if `isNoticed`; with `manualAdd` they hold it back
    /// until flying coins bring it.
    void Add(CurrencyType type, int amount, bool isNoticed = true, bool manualAdd = false, int batch = 0,
             Vec2 beginPos = Vec2(0));
    void Add(int gold) { Add(CurrencyType::Gold, gold); }
    /// False, and no change, for an amount that is not positive or is more than the balance.
    bool Sub(CurrencyType type, int amount);

    /// Tells the bars the balance again.
    void SendNotice(CurrencyType type) const;
};

}  // namespace keepsake
