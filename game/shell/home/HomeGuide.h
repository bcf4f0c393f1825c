#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "runtime/ui/UIForm.h"

namespace keepsake {

/// The first visit's two hints: a finger that swipes until the player has touched the screen, then a hand on the girl
/// tab's button. Only its end is saved. Its overlay lies above every dialog and overlay form, so it stays away while
/// one covers `home`.
class HomeGuide final : public Behaviour {
public:
    Signal<> Finished;

    static bool IsDone();

    void Bind(Binder& layout) override;
    /// `girlTab` is lifted above the overlay for the second hint.
    void Init(const UIForm& home, Node& girlTab) {
        _home = home;
        _girlTab = girlTab;
    }

    void Begin();
    /// Takes the hints away without ending the guide, until it begins again.
    void Hide();
    /// The home screen has been covered or uncovered: the hints of the step go with it, and come back.
    void OnHomeCoverChanged();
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
    Ref<const UIForm> _home;
    Step _homeGuideStep = Step::Finger;
    bool _isBegun = false;
};

}  // namespace keepsake
