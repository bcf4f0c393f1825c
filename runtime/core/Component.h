#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// A service that lives for the whole run: a behaviour placed once in the start scene, which gives it its values
/// through `Bind`. It can be found through `Components` from the moment it is made, so the components of one scene may
/// look one another up in `OnCreate`, whatever their order.
class Component : public Behaviour {
protected:
    Component();

    /// The run is being wound up. Components hear it in the reverse of the order they were made in.
    virtual void OnShutdown() {}

private:
    friend class Components;
};

}  // namespace keepsake
