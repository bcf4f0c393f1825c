#pragma once

#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class CurrencyBar;
class ReserveGoldPool;
class TopContainer;

/// The gold of a result dialog. It is the player's at once, but the top bar holds it back until coins have flown there,
/// which they do before the player leaves.
class ResultWallet final : public Behaviour {
public:
    void Bind(Binder& layout) override;
    void OnOpen();
    void OnClose();

    /// `scene` is what the reports call the source. Both ignore an amount that is not positive.
    void Grant(int gold, int scene, int getType);
    /// The extra for a video, which flies in now with all that is held back.
    void GrantBonus(int gold);

    /// Runs the action once what is held back has flown in. Ignored while busy.
    void CollectThen(Callback<> action);
    /// Coins are flying, or have only just landed.
    bool IsBusy() const { return _isBusy; }

private:
    CurrencyBar& Bar() const;
    void Fly(Callback<> action);
    void OnLanded(Callback<> action);

    Ref<TopContainer> _topContainer;
    Ref<Node> _goldSource;
    Ref<ReserveGoldPool> _coins;
    int _heldBack = 0;
    bool _isBusy = false;
    Tween _stay;
};

}  // namespace keepsake
