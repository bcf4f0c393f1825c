/*
 * Brings in cards one after another, keeps the close button locked until they are done, and fades
 * the form out before closing it. `_animation` holds first the entrance and then the fade, so
 * `OnClose` can kill whichever is still running. The callback runs only if the closing began with
 * the close button; otherwise it is dropped.
 */
#include "game/girls/gifts/upgrade/GiftUpgradeGuideView.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/Button.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GiftUpgradeGuideView);

namespace {

constexpr float FirstScale = 0.85f;
constexpr float StepSeconds = 0.25f, PauseSeconds = 0.15f, FadeOutSeconds = 0.2f;

}  // namespace

void GiftUpgradeGuideView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_steps", _steps);
    layout.Field("_btnClose", _btnClose);
    layout.Action("OnCloseBtnClick", &GiftUpgradeGuideView::OnCloseBtnClick);
}

void GiftUpgradeGuideView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _closeCallback = UserDataOr<Callback<>>(userData);
    _shouldInvokeCallback = false;
    _btnClose->SetInteractable(false);
    // Undoes the fade that ended the previous showing.
    GetNode().SetAlpha(1);
    ShowSteps();
}

void GiftUpgradeGuideView::OnClose(bool isShutdown, const std::any& userData) {
    _animation.Kill();
    VessikBaseUIForm::OnClose(isShutdown, userData);
    // Taken out of the field before it runs, so the callback may open this form again and store a
    // new one there.
    const Callback<> onClosed = std::exchange(_closeCallback, {});
    if (_shouldInvokeCallback && !isShutdown) onClosed();
}

void GiftUpgradeGuideView::OnCloseBtnClick() {
    _shouldInvokeCallback = true;
    _btnClose->SetInteractable(false);
    _animation = Tweens::Fade(GetNode(), 0, FadeOutSeconds).SetUnscaled().OnComplete({this, [this] { Close(); }});
}

void GiftUpgradeGuideView::ShowSteps() {
    const Sequence entrance = Tweens::MakeSequence(*this);
    // Each card takes 0.25 seconds and a pause of 0.15, so three cards unlock the close button
    // after 1.2 seconds.
    for (const Ref<Node>& step : _steps) {
        step->SetAlpha(0);
        step->SetScale(FirstScale);
        entrance.Append(Tweens::Fade(*step, 1, StepSeconds))
            .Join(Tweens::Scale(*step, 1, StepSeconds).SetEase(Ease::OutBack))
            .AppendInterval(PauseSeconds);
    }
    _animation = entrance.SetUnscaled().OnComplete({this, [this] { _btnClose->SetInteractable(true); }});
}

}  // namespace keepsake
