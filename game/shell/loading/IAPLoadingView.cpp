/*
 * Plays a wave of hopping images and closes the form after a time-out. OnOpen puts the endless
 * hops and the timer into one list, and OnClose kills them together, whichever way the form is
 * closed.
 */
#include "game/shell/loading/IAPLoadingView.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

namespace {

constexpr float HopHeight = 50;
constexpr float HopSeconds = 0.5f;
constexpr float HopStagger = 0.2f;
constexpr float TimeoutSeconds = 5;

}  // namespace

KEEPSAKE_SCRIPT(IAPLoadingView);

void IAPLoadingView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_loadingImages", _loadingImages);
}

// On real time throughout: boosters are bought while the match stands still.
void IAPLoadingView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    float delay = 0;
    for (const Ref<Node>& image : _loadingImages) {
        image->SetPosition({image->Position().x, 0});
        const Tween hop = Tweens::MoveY(*image, HopHeight, HopSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
        _tweens.push_back(hop.SetDelay(delay).SetUnscaled());
        // Each image starts 0.2 seconds after the one before: at 0, 0.2, 0.4 and so on.
        delay += HopStagger;
    }
    _tweens.push_back(Tweens::Delay(TimeoutSeconds, {this, [this] { Close(); }}).SetUnscaled());
}

void IAPLoadingView::OnClose(bool isShutdown, const std::any& userData) {
    // The hops loop forever and would not end by themselves, and a timer left over from an early
    // close could shut the form when it is next opened.
    for (const Tween& tween : std::exchange(_tweens, {})) tween.Kill();
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

}  // namespace keepsake
