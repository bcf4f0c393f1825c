#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class Image;

/// The bar that shows the gift value collected against the stages' thresholds, the gift at its end that turns gold
/// with the last one, and the boxes that tiles are dealt from. Stars fly to the bar's own node.
///
/// Each stage has a gift icon, which may sit on a plate that shows and pulses with it; only the last one is shown.
class StageProgress final : public Behaviour {
public:
    struct Reading {
        float fill = 0;
        /// The stage being worked towards, from 0; the last one once it is reached.
        size_t stage = 0;
    };

    /// Each stage has a fixed share of the bar, however far apart the thresholds are. Nothing for no threshold, or for
    /// more than three.
    static Reading Read(const std::vector<int>& thresholds, float value);

    void Bind(Binder& layout) override;

    /// For a new attempt.
    void Init();
    /// Shows the match's gift value.
    void OnMainLevelAddGift();
    /// Pulses the icon of the stage being worked towards, if it is shown, at most every 0.6 s.
    void PulseCurrentGift();

    /// Opens the box for a deal, and gives its place in the world.
    Vec2 OpenCurBox();
    /// Brings in the box of a stage that has just been reached.
    void ShowBox();

private:
    void InitGiftImg();
    void InitBox();
    Node& Mark(size_t index) const;
    void DoGiftTween(size_t index);
    size_t ReachedCount() const;
    size_t GetCurGiftIndex() const;
    void SetImgBox();

    Ref<Image> _imgGiftProgress;
    /// One of each for every stage.
    std::vector<Ref<Image>> _imgGifts, _imgBoxs;
    Ref<Node> _effBoxShow, _effBoxOpen;

    std::vector<int> _giftValues;
    size_t _giftShowIndex = 0;
    double _giftTweenTime = 0;  // No pulse starts before it.
    Tween _pulse, _boxFlight, _boxSparkle;
};

}  // namespace keepsake
