#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class GiftPortrait;
class Image;

/// The stage of the upgrade dialog: the gift on the colour of its quality, and the fireworks for a new grade.
class GiftShowcase final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// `withNextGrade` sets what it is about to become beside it.
    void Show(int giftId, int grade, bool withNextGrade);
    /// The gift jumps for joy.
    void Bounce();
    void PlayGradeEffect(int grade);

private:
    void OnDisable() override;
    void StopGradeEffect();

    Ref<Image> _frame;
    Ref<Node> _gifts, _singlePanel, _twoGiftPanel;
    Ref<GiftPortrait> _single, _current, _next;
    /// From grade 1.
    std::vector<Ref<Node>> _gradeEffects;
    Tween _bounce, _gradeUpgradeEffectTween;
};

}  // namespace keepsake
