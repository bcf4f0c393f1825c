/*
 * Works out what a gift's table and the gold at hand allow: the next single step, and a number of
 * levels within the current grade with their total cost.
 */
#include "game/girls/gifts/upgrade/GiftUpgradeOffer.h"

#include <numeric>
#include <span>

#include "framework/foundation/CorvaneDebug.h"

namespace keepsake {

namespace {

/// The largest first.
constexpr int Bundles[] = {10, 5};

int CountAffordable(std::span<const int> costs, int gold) {
    // Wider than `int`, because the sum may pass that range before the comparison with the gold
    // ends the loop.
    int64_t total = 0;
    int count = 0;
    for (const int cost : costs) {
        total += cost;
        if (total > gold) break;
        ++count;
    }
    return count;
}

// With 12 levels left, 12 affordable ones give 12, 11 give 10, 7 give 5 and 4 give 0.
int CheckSuperUpgrade(std::span<const int> costs, int gold) {
    const int affordable = CountAffordable(costs, gold);
    CorvaneDebug::LogD("Can upgrade {0} levels at once", affordable);
    if (affordable == std::ssize(costs)) {
        CorvaneDebug::Log("Can upgrade to the maximum level at once");
        return affordable;
    }
    for (const int levels : Bundles) {
        if (affordable < levels) continue;
        CorvaneDebug::LogD("Can upgrade {0} levels at once", levels);
        return levels;
    }
    return 0;
}

}  // namespace

GiftUpgradeOffer GiftUpgradeOffer::For(const GiftvalueData& table, int gold) {
    if (table.UnlockGradeValue >= TopGrade) return {};
    // The last cost leads out of the grade, which only a single step may do.
    const std::vector<int>& gradeCosts = table.CurGradeInfo().Cost;
    // With 20 costs and a level value of 17, entries 17 and 18 remain. At the last level the span
    // is empty and the super upgrade comes to 0 levels.
    const std::span costs(gradeCosts.begin() + table.UnlockLevelValue, gradeCosts.end() - 1);

    const int levels = CheckSuperUpgrade(costs, gold);
    const int cost = std::accumulate(costs.begin(), costs.begin() + levels, 0);
    CorvaneDebug::LogD("Total cost: {0}", cost);
    return {table.TryGetNextUpgradeInfo(table.UnlockGradeValue, table.UnlockLevelValue), levels, cost};
}

}  // namespace keepsake
