#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace keepsake {

/// Coins that burst out of one place and curve into another: the piggy bank, or a gold bar. Hiding it ends their
/// flights, with no further calls.
class ReserveGoldPool final : public Behaviour {
public:
    static constexpr int MaxCoins = 10;

    void Bind(Binder& layout) override;
    /// Flies coins for that much gold. `onStep` hears each one's share as it lands, and `onComplete` follows the last;
    /// with no gold, at once.
    void DoGoldTween(int gold, const Node& from, const Node& target, Callback<int> onStep = {},
                     Callback<> onComplete = {});

private:
    void OnDisable() override;
    Node& GetItem();

    Ref<Node> _coinTemplate;
    std::vector<Ref<Node>> _coins;  // A hidden one is free.
};

}  // namespace keepsake
