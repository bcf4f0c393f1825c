#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "game/data/enums/MatchEnums.h"

namespace keepsake {

class Image;
class Label;

/// The guide overlay's widgets, for a step to fill and place. The text is empty and the arrow hidden; the finger's
/// pivot is its tip.
struct CommonGuideUIContent {
    Ref<Label> guideText;
    Ref<Image> guideArrow, guideFinger;
    /// Empty. It is killed when the step ends.
    Sequence guideSeq;
};

/// One step of the guide overlay.
struct CommonGuideData {
    std::string FingerIconPath = "Guide/tishi_shouz";
    /// What stands out of the shade, and how; may be none.
    Ref<Node> GuideTarget = {};
    CommonGuideMaskType MaskType = CommonGuideMaskType::AddSortLayerWithRaycaster;
    /// Lifted too when `IsAddOtherTarget` is set, and never copied.
    std::vector<Ref<Node>> OtherGuideTarget = {};
    bool IsAddOtherTarget = false;
    /// Whether a tap on the shade leads to the next step, and then runs the callback of the step it was on. Only a
    /// step with a target says so; one without keeps the answer of the step before.
    bool EnableBgBtn = false;
    Callback<> BgClickCallback = {};
    Callback<CommonGuideUIContent&> OnViewShow = {};
};

}  // namespace keepsake
