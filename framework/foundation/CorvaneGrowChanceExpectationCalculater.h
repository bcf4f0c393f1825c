#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "framework/foundation/Decimal.h"

namespace keepsake {

/// A design aid: how many attempts a first success takes on average, when its chance grows with every failure. Give it
/// its inputs in a layout, and a button with `click="CalculateExpectation"`.
class CorvaneGrowChanceExpectationCalculater : public Behaviour {
public:
    std::string SGrowRate, SMinRate, SMaxRate;
    /// Later attempts are left out of the sum.
    int MaxCaculateTimes = 0;

    Decimal GrowRate, MinRate, MaxRate, Expectation;
    std::string SExpectation;

    /// Fills the results and logs them. Stops at the first input that is not a number.
    void CalculateExpectation();

    void Bind(Binder& layout) override;

private:
    Decimal SumAttempts() const;
};

}  // namespace keepsake
