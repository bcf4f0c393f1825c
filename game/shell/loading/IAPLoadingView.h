#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

/// Covers the screen while a purchase is under way. It closes by itself after five seconds, so that a store that never
/// answers cannot lock the game.
class IAPLoadingView : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    std::vector<Ref<Node>> _loadingImages;
    /// The wave and the time-out.
    std::vector<Tween> _tweens;
};

}  // namespace keepsake
