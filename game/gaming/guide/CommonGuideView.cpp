/*
 * Shows one guide step at a time on a shade. Opening the form, or any guide event but `HoldGuide`,
 * starts a routine that puts the former step away, waits a frame, fetches the manager's current
 * data and builds the text, finger and targets from it. What a step changes on the targets is
 * remembered in `_lifted`, and `EndStep` puts it back before the next step and on closing.
 * `_current` is empty between steps, so taps then do nothing.
 */
#include "game/gaming/guide/CommonGuideView.h"

#include <algorithm>

#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/events/MatchEvents.h"
#include "game/gaming/guide/CommonGuideManager.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

constexpr int TargetOrder = 100;
constexpr Vec2 FingerPivot{0.1f, 0.9f};  // The fingertip.

}  // namespace

KEEPSAKE_SCRIPT(CommonGuideView);

void CommonGuideView::Bind(Binder& layout) {
    GameUIForm::Bind(layout);
    layout.Field("_guideText", _content.guideText);
    layout.Field("_guideArrow", _content.guideArrow);
    layout.Field("_guideFinger", _content.guideFinger);
    layout.Field("_copyHolder", _copyHolder);
    layout.Action("OnBgClick", &CommonGuideView::OnBgClick);
}

void CommonGuideView::OnOpen(const std::any& userData) {
    GameUIForm::OnOpen(userData);
    GameEntry::Event->Subscribe(this, &CommonGuideView::OnGuideEvent);
    StartRoutine(ShowNextStep());
}

void CommonGuideView::OnClose(bool isShutdown, const std::any& userData) {
    if (!isShutdown) {
        GameEntry::Event->UnsubscribeAll(this);
        EndStep();
    }
    GameUIForm::OnClose(isShutdown, userData);
}

void CommonGuideView::OnGuideEvent(const CommonGuideEventArgs& event) {
    // The step stays current here: its targets remain lifted and a tap on the shade still counts.
    if (event.EventType == CommonGuideEventType::HoldGuide) return HidePointer();
    // An earlier `ShowNextStep` may still be waiting for its frame; left running, it would build
    // the step a second time.
    StopAllRoutines();
    StartRoutine(ShowNextStep());
}

void CommonGuideView::OnBgClick() {
    if (!_current || !_isBgListening) return;
    // Copied out first, since a guide event raised while moving on could reach `EndStep`, which
    // resets `_current`.
    const Callback<> onClicked = _current->BgClickCallback;
    CommonGuideManager::Instance().NextGuideStep();
    onClicked();
}

Routine CommonGuideView::ShowNextStep() {
    EndStep();
    co_await NextFrame();  // A target that has just been shown is in its place by then.
    _current = CommonGuideManager::Instance().GetCommonGuideData();
    if (!_current) {
        Close();
        co_return;
    }
    ResetContent(_current->FingerIconPath);
    // Runs after the reset, so each step starts from the same defaults, and before the check
    // below, which needs the step's final text.
    _current->OnViewShow(_content);
    if (_content.guideText->Text().empty()) _content.guideText->GetNode().SetActive(false);  // With its bubble.
    ShowTargets(*_current);
}

void CommonGuideView::ResetContent(const std::string& fingerIconPath) {
    _content.guideText->SetText({});
    _content.guideText->SetAlign(TextAlign::Center);
    // `EndStep` has hidden the text, arrow and finger. Text and finger come back here; the arrow
    // stays hidden unless the step shows it.
    _content.guideText->GetNode().SetActive(true);
    for (const Ref<Image>& image : {_content.guideArrow, _content.guideFinger}) {
        image->SetColor({});
        image->GetNode().SetScale(1);
        image->GetNode().SetRotation(0);
    }
    _content.guideFinger->SetSpriteName(fingerIconPath);
    _content.guideFinger->SetNativeSize();
    _content.guideFinger->GetNode().SetPivot(FingerPivot);
    _content.guideFinger->GetNode().SetActive(true);
    _content.guideSeq = Tweens::MakeSequence(*this);
}

void CommonGuideView::ShowTargets(const CommonGuideData& step) {
    using enum CommonGuideMaskType;
    if (!step.GuideTarget) return;
    const bool pressable = step.MaskType == AddSortLayerWithRaycaster;
    // These two types raise the target itself. The others leave it alone and show a copy of the
    // same size in the same place.
    if (pressable || step.MaskType == AddSortLayerWithOutRaycaster) {
        Lift(*step.GuideTarget, TargetOrder, pressable);
    } else {
        Node& copy = Layouts::Clone(*step.GuideTarget, *_copyHolder);
        copy.SetSize(step.GuideTarget->Size());
        copy.SetWorldPosition(step.GuideTarget->WorldPosition());
    }
    _copyHolder->SetTakesTaps(step.MaskType == CopyWithRaycaster);
    // A step without a target leaves the shade listening, or not, as the step before had it.
    _isBgListening = step.EnableBgBtn;

    if (!step.IsAddOtherTarget) return;
    int order = TargetOrder;
    // Empty entries use up no order: with the second of three missing, the others get 100 and 101.
    for (const Ref<Node>& other : step.OtherGuideTarget)
        if (other) Lift(*other, order++, pressable);
}

void CommonGuideView::Lift(Node& target, int order, bool pressable) {
    // A second entry for one node would record the guide's own canvas as the former one, and
    // `EndStep` would leave the node with that.
    if (std::ranges::any_of(_lifted, [&](const Lifted& one) { return one.node.Get() == &target; })) return;
    _lifted.push_back({target, target.OwnCanvas(), target.TakesTaps()});
    target.SetCanvas(Canvas{SortingLayer::UIGuide, order});
    target.SetTakesTaps(pressable);
}

void CommonGuideView::HidePointer() {
    _content.guideText->GetNode().SetActive(false);
    _content.guideArrow->GetNode().SetActive(false);
    _content.guideFinger->GetNode().SetActive(false);
}

void CommonGuideView::EndStep() {
    // The list is emptied as it is taken, so a repeated call has nothing to put back.
    for (const Lifted& target : std::exchange(_lifted, {})) {
        if (!target.node) continue;
        target.node->SetCanvas(target.canvas);
        target.node->SetTakesTaps(target.takesTaps);
    }
    _copyHolder->DestroyChildren();
    _content.guideSeq.Kill();
    HidePointer();
    _current.reset();
}

}  // namespace keepsake
