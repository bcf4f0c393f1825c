#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Gives its node a drawing order within its sorting layer, before the first frame. With `isUI` off, only the particles
/// and lines at and below the node get it.
///
/// In a layout: `order`, which is absolute, and `isUI`.
class CorvaneUIDepth final : public Behaviour {
public:
    int order = 0;
    bool isUI = true;

    void Bind(Binder& layout) override;

protected:
    void Start() override;
};

}  // namespace keepsake
