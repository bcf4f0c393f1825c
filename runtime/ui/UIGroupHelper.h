#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// A script that `UIComponent` puts on the node of every group, to turn the group's depth into a sorting order.
class UIGroupHelper : public Behaviour {
public:
    virtual void SetDepth(int depth) = 0;
};

}  // namespace keepsake
