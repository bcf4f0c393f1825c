#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace keepsake {

/// The first visit's two hints: a finger that swipes until the player lets go of the screen anywhere, then a hand on
/// the girl tab's button, which a tap on that button or anywhere else ends. Only its end is saved. Its overlay lies
/// above every dialog and overlay form.
class HomeGuide final : public Behaviour {
public:
    Signal<> Finished;

    static bool IsDone();

    void Bind(Binder& layout) override;
    /// `girlTab` is lifted above the overlay for the second hint.
    void Init(Node& girlTab) { _girlTab = girlTab; }

    void Begin() { HomeGuideStep(Step::Finger); }
    /// Takes the hints away without ending the guide, until it begins again.
    void Hide();
    /// Ends the guide at its second hint, which points at that button.
    void OnTabOpened();

    void Update() override;
    void LateUpdate() override;

private:
    enum class Step { Finger, ClickHint, Finished };

    void HomeGuideStep(Step step);
    void ShowStep();
    void HideStep();
    void ShowFinger();
    void ShowClickHint();
    void OnBgClick() { HomeGuideStep(Step::Finished); }

    Ref<Node> _objFingerGuide, _objClickGuide, _rectFingerGuide, _rectClickGuide, _girlTab;
    Step _homeGuideStep = Step::Finished;
};

}  // namespace keepsake
