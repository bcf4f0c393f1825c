#pragma once

#include "runtime/ui/UIGroupHelper.h"

namespace keepsake {

/// Gives a group of forms its own band of sorting orders.
class CorvaneFrameworkUIGroupHelper : public UIGroupHelper {
public:
    static constexpr int DepthFactor = 10000;

    void SetDepth(int depth) override;
};

}  // namespace keepsake
