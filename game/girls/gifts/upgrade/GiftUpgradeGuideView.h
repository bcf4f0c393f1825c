#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

/// Explains upgrading, a card at a time, and can be closed only when all are there. Its argument is a `Callback<>`,
/// which runs when the player has closed it.
class GiftUpgradeGuideView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnCloseBtnClick();

    void ShowSteps();

    std::vector<Ref<Node>> _steps;
    Ref<Button> _btnClose;

    Callback<> _closeCallback;
    /// The cards coming in, and later the fade.
    Tween _animation;
    bool _shouldInvokeCallback = false;
};

}  // namespace keepsake
