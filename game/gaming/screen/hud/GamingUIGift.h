#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/motion/Tween.h"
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

    /// Scatters stars and flies them to the target wherever it is by then, which takes 0.8 s. Hearts and the number
    /// rise where they set off.
    void SetStar(float giftValue, int starCount, Vec2 beginPos, const Node& target);
    /// A burst that lives while the layer is shown.
    void PlayGiftDisappearEffect(Vec2 beginPos);
    /// Takes the stars away; those in flight never arrive.
    void ClearGiftAnimations();
    /// Of the values that rise from a match.
    void PrepareGlyphs() const;

private:
    using Pool = std::vector<Ref<Node>>;

    void OnDisable() override;

    Node& Take(Pool& pool, Vec2 position);
    bool IsFree(const Node& star) const;
    void FlyStar(Node& star, Vec2 beginPos, const Node& target, Callback<> arrived);
    static void RestartParticles(const Node& effect);
    static void StopAndHide(Node& effect);
    void PlayHeartParticle(Vec2 beginPos);
    void SetGiftValue(float giftValue, Vec2 beginPos);

    Pool _gifts, _txtGiftvalue, _heartEffs, _giftDisappearEffects;
    struct Flight {
        Sequence sequence;
        int number = 0;  // Which of the layer's flights it is.
    };
    std::unordered_map<const Node*, Flight> _giftSequences;  // The stars in flight.
    int _flightCount = 0;
    float _textTopMargin = 0;
    float _giftDisappearEffectRecycleTime = 1.5f;
};

}  // namespace keepsake
