#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// The first visit's two hints: a finger that swipes until the player has touched the screen, then a hand on the girl
/// tab's button. Only its end is saved.
class HomeGuide final : public Behaviour {
public:
    Signal<> Finished;

    static bool IsDone();

    void Bind(Binder& layout) override;
    /// `girlTab` is lifted above the overlay for the second hint.
    void Init(Node& girlTab) { _girlTab = girlTab; }

    void Begin();
    /// Takes the hints away without ending the guide.
    void Hide();
    void OnTabOpened();

    void Update() override;
    void LateUpdate() override;

private:
    enum class Step { Finger, ClickHint, Finished };

    void HomeGuideStep(Step step);
    void ShowFinger();
    void ShowClickHint();
    void OnBgClick() { HomeGuideStep(Step::Finished); }

    Ref<Node> _objFingerGuide, _objClickGuide, _rectFingerGuide, _rectClickGuide, _girlTab;
    Step _homeGuideStep = Step::Finger;
};

}  // namespace keepsake
