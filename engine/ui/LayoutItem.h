#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/LayoutValue.h"

namespace keepsake {

/// How one node is sized and treated by the group it is in. Either attribute brings this script with it.
///
/// In a layout: `ignoreLayout`, and `fitContent` (`x`, `y` or `both`): the node keeps to the size its graphic asks
/// for, in a group or not.
class LayoutItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoresLayout(bool ignore) { _ignoreLayout = ignore; }
    void SetFitContent(Axes axes) { _fitContent = axes; }

    /// Happens by itself late in each frame.
    void FitNow();
    void LateUpdate() override { FitNow(); }

private:
    Axes _fitContent = Axes::None;
    bool _ignoreLayout = false;
};

}  // namespace keepsake
