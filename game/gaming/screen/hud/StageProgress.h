#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class Image;

/// The bar that shows the gift value collected against the stages' thresholds, with a mark for each stage, and the
/// boxes that tiles are dealt from.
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
    void Update() override;

    /// For a new attempt.
    void Init();
    /// Shows the match's gift value.
    void OnMainLevelAddGift();
    /// The end of the fill that the match's value asks for, in the world.
    Vec2 StarTarget() const;

    /// Opens the box for a deal, and gives its place in the world.
    Vec2 OpenCurBox();
    /// Brings in the box of a stage that has just been reached.
    void ShowBox();

private:
    void InitBox();
    void DoGiftTween(Node& mark);
    size_t ReachedCount() const;
    size_t GetCurGiftIndex() const;
    void SetImgBox();

    Ref<Image> _imgGiftProgress;
    /// One of each for every stage.
    std::vector<Ref<Node>> _stageMarks, _stageTicks;
    std::vector<Ref<Image>> _imgBoxs;
    /// On the last mark.
    Ref<Image> _imgGift;
    Ref<Node> _effBoxShow, _effBoxOpen;

    std::vector<int> _giftValues;
    Tween _filling, _pulse, _boxFlight, _boxSparkle;
};

}  // namespace keepsake
