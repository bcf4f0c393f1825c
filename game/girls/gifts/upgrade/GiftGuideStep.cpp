/*
 * Puts a finger and a text on a button through the shared guide manager, and remembers that this
 * step did so. `Show` adds the step and advances the guide; when the overlay's view is shown,
 * `PointAt` fills in the text and starts an endless pulse, whose updates also keep finger and text
 * on the button.
 */
#include "game/girls/gifts/upgrade/GiftGuideStep.h"

#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "framework/ui/Localized.h"
#include "game/gaming/guide/CommonGuideManager.h"

namespace keepsake {

namespace {

constexpr float PulseScale = 1.15f, PulseSeconds = 0.5f;

void PointAt(Node& button, const std::string& textKey, float textRise, CommonGuideUIContent& content) {
    content.guideText->SetText(Localized(textKey));
    const Callback<> place(&button, [&button, textRise, text = content.guideText, finger = content.guideFinger] {
        finger->GetNode().SetWorldPosition(button.WorldPosition());
        text->GetNode().SetWorldPosition(button.WorldPosition() + Vec2(0, textRise));
    });
    place();

    Node& finger = content.guideFinger->GetNode();
    content.guideSeq.Append(Tweens::Scale(finger, PulseScale, PulseSeconds).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(finger, 1, PulseSeconds).SetEase(Ease::InOutSine))
        .SetLoops(Tween::Forever)
        .OnUpdate(place);  // The button's dialog may still be popping in.
}

}  // namespace

void GiftGuideStep::Show(Node& button, std::string textKey, float textRise) {
    _isShowing = true;
    // The text key is moved into the callback, which outlives this call. The button is only
    // referenced, so it has to outlive the step.
    const auto point = [&button, textKey = std::move(textKey), textRise](CommonGuideUIContent& content) {
        PointAt(button, textKey, textRise, content);
    };
    CommonGuideManager& guide = CommonGuideManager::Instance();
    guide.AddCommonGuideData({.GuideTarget = button, .OnViewShow = {&button, point}});
    guide.NextGuideStep();
}

void GiftGuideStep::Clear() {
    // The flag is dropped as it is read, so clearing on a press and again on closing reaches the
    // manager once.
    if (std::exchange(_isShowing, false)) CommonGuideManager::Instance().ClearGuide();
}

}  // namespace keepsake
