#include "framework/foundation/CorvaneGrowChanceExpectationCalculater.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

namespace {

bool ReadRate(std::string_view text, Decimal& rate) {
    const auto parsed = Decimal::TryParse(text);
    rate = parsed.value_or(0);
    return parsed.has_value();
}

}  // namespace

KEEPSAKE_SCRIPT(CorvaneGrowChanceExpectationCalculater);

void CorvaneGrowChanceExpectationCalculater::Bind(Binder& layout) {
    layout.Value("SGrowRate", SGrowRate);
    layout.Value("SMinRate", SMinRate);
    layout.Value("SMaxRate", SMaxRate);
    layout.Value("MaxCaculateTimes", MaxCaculateTimes);
    layout.Action("CalculateExpectation", &CorvaneGrowChanceExpectationCalculater::CalculateExpectation);
}

void CorvaneGrowChanceExpectationCalculater::CalculateExpectation() {
    if (!ReadRate(SGrowRate, GrowRate) || !ReadRate(SMinRate, MinRate) || !ReadRate(SMaxRate, MaxRate)) return;
    MaxRate = std::min<Decimal>(MaxRate, 1);

    Expectation = SumAttempts();
    SExpectation = Expectation.ToString();
    Log::Info("Expected attempts:" + SExpectation);
    Log::Info("Expected probability:" + (Expectation == 0 ? "0" : (Decimal(1) / Expectation).ToString()));
}

Decimal CorvaneGrowChanceExpectationCalculater::SumAttempts() const {
    Decimal sum = 0, allFailed = 1;
    for (int failures = 0; failures < MaxCaculateTimes && allFailed > 0; ++failures) {
        const Decimal rate = std::min(MinRate + GrowRate * failures, MaxRate);
        sum = sum + rate * allFailed * (failures + 1);
        allFailed = allFailed * (Decimal(1) - rate);
    }
    return sum;
}

}  // namespace keepsake
