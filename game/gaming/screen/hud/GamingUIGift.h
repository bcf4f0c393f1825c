#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// The layer of short-lived effects above the board: stars that carry a score, the floating number, and bursts. Each
/// kind has a pool that starts as the layout's hidden nodes and only grows. Positions are in the world.
///
/// In a layout: `giftDisappearEffectRecycleTime`, and `textTopMargin`, which the numbers keep from the top.
class GamingUIGift final : public Behaviour {
public:
    /// When the first star of a flight arrives, with its value.
    Callback<float> OnGiftTweenEnd;

    void Bind(Binder& layout) override;

    /// Scatters stars and flies them to the target, which takes 0.8 s. Hearts and the number rise where they set off.
    void SetStar(float giftValue, int starCount, Vec2 beginPos, Vec2 targetPos);
    void PlayGiftDisappearEffect(Vec2 beginPos);
    /// Takes everything away. Stars in flight never arrive.
    void ClearGiftAnimations();
    /// Of the values that rise from a match.
    void PrepareGlyphs() const;

private:
    using Pool = std::vector<Ref<Node>>;

    Node& Take(Pool& pool, Vec2 position);
    void FlyStar(Vec2 beginPos, Vec2 targetPos, Callback<> arrived);
    void PlayHeartParticle(Vec2 beginPos);
    void SetGiftValue(float giftValue, Vec2 beginPos);

    Pool _gifts, _txtGiftvalue, _heartEffs, _giftDisappearEffects;
    float _textTopMargin = 0;
    float _giftDisappearEffectRecycleTime = 1.5f;
};

}  // namespace keepsake
