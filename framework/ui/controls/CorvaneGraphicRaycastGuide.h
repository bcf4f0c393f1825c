#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// A marker by which a guide can find the nodes that it lets taps through to. It does nothing itself.
class CorvaneGraphicRaycastGuide final : public Behaviour {};

}  // namespace keepsake
