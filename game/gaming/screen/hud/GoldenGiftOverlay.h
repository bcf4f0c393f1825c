#pragma once

#include <deque>
#include <memory>
#include <set>

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class Skeleton;
class SkeletonGraphic;

/// Celebrates the first triple of each golden gift in an attempt, over the whole screen, with the match paused. Two
/// taps cut it short. Triples that clear meanwhile wait their turn, so that each is scored once and in order.
class GoldenGiftOverlay final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// Calls `done` when the triple has had its show, which for most is at once.
    void ShowGiftEff(int giftId, Callback<> done);
    /// For a new attempt. What was waiting is dropped.
    void Reset();

private:
    struct Triple {
        int giftId;
        Callback<> done;
    };

    Routine ShowWaiting();
    Routine Celebrate(int giftId);
    void Begin(int giftId, std::shared_ptr<const Skeleton> skeleton);
    void OnHideGiftEffClick() { ++_taps; }

    Ref<Node> _goldGiftAnimBg;
    Ref<SkeletonGraphic> _goldGiftAnim;

    std::deque<Triple> _waiting;
    RoutineHandle _showing;
    std::set<int> _goldGiftEffs;
    int _taps = 0;
};

}  // namespace keepsake
