/*
 * Shows the finger and the tip for one tile of the lesson. `SetData` runs on opening and again
 * whenever `GuideComponent` moves on to another tile. Closing the form stops the lesson, which
 * does nothing if it was already completed.
 */
#include "game/gaming/guide/LevelGuideView.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/gaming/guide/GuideComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

namespace {

// The finger shrinks to half its size in half a second and grows back in another, so one pulse
// takes a second.
constexpr float PulseScale = 0.5f;
constexpr float PulseSeconds = 0.5f;

}  // namespace

KEEPSAKE_SCRIPT(LevelGuideView);

void LevelGuideView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_finger", _finger);
    layout.Field("_tips", _tips);
    layout.Field("_txtTips", _txtTips);
    layout.Action("OnBgClick", &LevelGuideView::OnBgClick);
}

void LevelGuideView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    SetData(UserDataOr<LevelGuideViewData>(userData));
}

void LevelGuideView::SetData(const LevelGuideViewData& data) {
    _tips->SetActive(!data.guideText.empty());
    if (!data.guideText.empty()) _txtTips->SetKey(data.guideText);

    // The old pulse would go on scaling the finger; the new one has to start from full size, hence
    // the scale of 1 below.
    _pulse.Kill();
    _finger->SetActive(bool(data.guideItem));
    if (!data.guideItem) return;
    _finger->SetWorldPosition(data.guideItem->WorldPosition());
    _finger->SetScale(1);
    _pulse = Tweens::Scale(*_finger, PulseScale, PulseSeconds)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void LevelGuideView::OnClose(bool isShutdown, const std::any& userData) {
    _pulse.Kill();
    if (!isShutdown) GameEntry::Guide->StopLevelGuide();
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void LevelGuideView::OnBgClick() {
    // Completes the step even if some tiles are still untapped.
    GameEntry::Guide->CompleteLevelGuide();
}

}  // namespace keepsake
