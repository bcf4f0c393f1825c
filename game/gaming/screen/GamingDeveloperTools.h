#pragma once

#include <memory>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/scene/Behaviour.h"
#include "framework/foundation/CorvaneTimer.h"

namespace keepsake {

class Texture;

/// The game screen's short cuts for developers. Players never see them: the buttons are hidden in the layout, and the
/// three unseen areas take double taps only while `IsOpenSkipGame` is on.
class GamingDeveloperTools final : public Behaviour {
public:
    // For the developer panel to set.
    static inline PerRun<bool> IsOpenSkipGame;
    /// Replaces every picture and video in the green-screen mode.
    static inline PerRun<std::shared_ptr<Texture>> GreenTexture;

    void Bind(Binder& layout) override;

    void InitGame();
    /// The button that completes a stage works once, and again after this.
    void EnableGmBtn() { _isGmBtnEnable = true; }

private:
    void OnDisable() override { StopAutoCombine(); }

    void ShowNextPicture();
    void OnGmBtnClick();
    void OnGmAutoPlayClick();
    void SkipGMGame();
    void AutoCombine();
    void StopAutoCombine();

    std::vector<Ref<Node>> _gmClickImgs;
    size_t _nextPicture = 0;
    bool _isGmBtnEnable = true;
    CorvaneTimer::Handle _autoCombine;
};

}  // namespace keepsake
