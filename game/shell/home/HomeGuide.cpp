/*
 * Leads the player from a swiping finger to a rocking hand and then to the end. HomeGuideStep
 * makes each move: it clears the hint on show, then either saves the end and emits Finished or
 * puts up the next hint. A pointer release, the opening of the tab and a tap on the background
 * drive it. Init must have supplied the girl tab first, because hiding a hint also resets that
 * tab's canvas.
 */
#include "game/shell/home/HomeGuide.h"

#include "engine/device/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/shell/GameEntry.h"
#include "game/shell/home/HomeKeys.h"
#include "game/shell/loading/LoadingView.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

constexpr float FingerTravel = 350, FingerSeconds = 1;
constexpr float HandDegrees = 20, HandSeconds = 0.5f;
constexpr Canvas OverlayCanvas{SortingLayer::Foreground, 1}, GirlTabCanvas{SortingLayer::Foreground, 2};

}  // namespace

KEEPSAKE_SCRIPT(HomeGuide);

bool HomeGuide::IsDone() {
    return GameEntry::Setting->GetBool(Constant::Setting::IsHomeGuideDone);
}

void HomeGuide::Bind(Binder& layout) {
    layout.Field("_objFingerGuide", _objFingerGuide);
    layout.Field("_objClickGuide", _objClickGuide);
    layout.Field("_rectFingerGuide", _rectFingerGuide);
    layout.Field("_rectClickGuide", _rectClickGuide);
    layout.Action("OnBgClick", &HomeGuide::OnBgClick);
}

// Sets the step directly instead of through HomeGuideStep, so nothing is saved or emitted, and a
// later OnTabOpened no longer finds the step that it would end.
void HomeGuide::Hide() {
    _homeGuideStep = Step::Finished;
    HideStep();
}

void HomeGuide::HideStep() {
    // Both tweens loop forever, so neither would stop by itself when its hint goes.
    Tweens::Kill(*_rectFingerGuide);
    Tweens::Kill(*_rectClickGuide);
    _girlTab->SetCanvas(std::nullopt);
    GetNode().SetActive(false);
}

void HomeGuide::OnTabOpened() {
    if (_homeGuideStep == Step::ClickHint) HomeGuideStep(Step::Finished);
}

void HomeGuide::Update() {
    if (_homeGuideStep == Step::Finger && Input::Happened(InputEvent::Kind::PointerUp)) HomeGuideStep(Step::ClickHint);
}

// The overlay's layer lies above the loading screen, which may still be up.
void HomeGuide::LateUpdate() {
    GetNode().SetAlpha(LoadingView::IsLoadingViewActive() ? 0 : 1);
}

void HomeGuide::HomeGuideStep(Step step) {
    // Once the end is saved, a further tap or Begin has no effect and cannot emit Finished again.
    if (IsDone()) return;
    CorvaneDebug::LogD("Guide step completed: {0}", static_cast<int>(step));
    _homeGuideStep = step;
    HideStep();
    if (step == Step::Finished) {
        GameEntry::Setting->SetBool(Constant::Setting::IsHomeGuideDone, true);
        return Finished.Emit();
    }
    ShowStep();
}

void HomeGuide::ShowStep() {
    const Step step = _homeGuideStep;
    GetNode().SetCanvas(OverlayCanvas);
    GetNode().SetActive(true);
    // The swipe has to reach the carousel.
    GetNode().SetTakesTaps(step != Step::Finger);
    _objFingerGuide->SetActive(step == Step::Finger);
    _objClickGuide->SetActive(step == Step::ClickHint);
    step == Step::Finger ? ShowFinger() : ShowClickHint();
}

void HomeGuide::ShowFinger() {
    _rectFingerGuide->SetPosition({_rectFingerGuide->Position().x, 0});
    Tweens::MoveY(*_rectFingerGuide, FingerTravel, FingerSeconds).SetLoops(Tween::Forever);
}

void HomeGuide::ShowClickHint() {
    // Order 2 against the overlay's 1 in the same layer; HideStep takes the canvas away again.
    _girlTab->SetCanvas(GirlTabCanvas);
    _rectClickGuide->SetRotation(0);
    // Yoyo turns the hand from 0 to 20 degrees in half a second and back in the next.
    Tweens::Rotate(*_rectClickGuide, HandDegrees, HandSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace keepsake
