#pragma once

#include "framework/platform/net/CorvaneNetData.h"

namespace keepsake {

/// Where a socket transport would plug in. Without one, requests for a socket are dropped.
class CorvaneSocketInterface : public Object {
public:
    static inline Ref<CorvaneSocketInterface> Delegate;

    virtual void SendMsg(const CorvaneNetDataPtr& /*request*/) {}
};

}  // namespace keepsake
