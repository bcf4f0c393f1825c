#pragma once

#include "engine/scene/Routine.h"

namespace keepsake {

/// The waits of a routine under the framework's names. A wait is a plain value, so there is nothing to cache.
class CorvaneShareWait {
public:
    static Wait EndOfFrame() { return keepsake::EndOfFrame(); }
    /// The engine has no step but the frame.
    static Wait FixedUpdate() { return NextFrame(); }
    static Wait ForSeconds(float seconds) { return Seconds(seconds); }
    static Wait ForRealtime(float seconds) { return RealSeconds(seconds); }
};

}  // namespace keepsake
