#pragma once

#include "engine/render/Graphic.h"

namespace keepsake {

/// Stops taps in its node's rectangle, and draws nothing.
class TapArea : public Graphic {
public:
    TapArea() { SetHitTarget(true); }

    /// Makes the node's rectangle something that taps hit: through its own graphic, or else a new tap area.
    static void Ensure(Node& node);

protected:
    void BuildMesh(Mesh&) override {}
};

}  // namespace keepsake
