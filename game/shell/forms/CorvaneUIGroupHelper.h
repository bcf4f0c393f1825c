#pragma once

#include "framework/ui/CorvaneFrameworkUIGroupHelper.h"

namespace keepsake {

// The helpers that the start scene can choose for the groups of forms.

/// Stacks the groups by sorting order.
class CorvaneUIGroupHelper final : public CorvaneFrameworkUIGroupHelper {};

/// Leaves the groups in the order of their nodes.
class CorvaneAltUIGroupHelper final : public UIGroupHelper {
public:
    void SetDepth(int /*depth*/) override {}
};

}  // namespace keepsake
