#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// What an item of a `CorvaneScrollList` may carry, as it is or as a subclass. The list hands it to its owner.
class UICell : public Behaviour {
public:
    /// For the owner to note which entry the cell shows; the list never writes it.
    int Idx = 0;
};

}  // namespace keepsake
