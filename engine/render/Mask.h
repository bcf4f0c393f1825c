#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Clips drawing and taps below its node to the node's upright rectangle. Masks nest; of several with round corners the
/// innermost counts. A node with a canvas of its own is lifted out of the masks above it.
///
/// In a layout: `radius`, `inset`.
class Mask : public Behaviour {
public:
    void Bind(Binder& layout) override;

    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius) { _cornerRadius = radius; }
    void SetInset(Insets inset) { _inset = inset; }

    Rect WorldRect() const;

private:
    float _cornerRadius = 0;
    Insets _inset;
};

}  // namespace keepsake
