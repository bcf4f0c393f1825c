#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace keepsake {

/// Put on every item of a `BaseScrollList`: which entry it shows, or showed last while it waits in the pool.
template <class Data>
class ScrollListItem final : public Behaviour {
public:
    int index = 0;
    Data data{};

    float Width() const { return GetNode().Size().x; }
    float Height() const { return GetNode().Size().y; }
    // Only a real change touches the node, so that the list sees no resize where there was none.
    void SetWidth(float width) {
        if (width != Width()) GetNode().SetWidth(width);
    }
    void SetHeight(float height) {
        if (height != Height()) GetNode().SetHeight(height);
    }
};

}  // namespace keepsake
