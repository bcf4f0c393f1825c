/*
 * Looks up single steps in a gift's upgrade table and moves the gift's place along it. Both the
 * query and Advance rest on StepFrom, and Advance goes through MoveTo, which keeps the place
 * inside the table.
 */
#include "game/girls/gifts/GiftvalueData.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace keepsake {

std::optional<GiftUpgradeInfo> GiftvalueData::TryGetNextUpgradeInfo(int grade, int level) const {
    const auto step = StepFrom(grade, level);
    // Advance does not apply this filter, so it also takes a step that gains nothing.
    return step && step->Cost >= 0 && step->ValueDelta > 0 ? step : std::nullopt;
}

void GiftvalueData::MoveTo(int grade, int level) {
    if (Grade.empty()) return;
    // The greatest grade not above the one asked for, or else the first: with grades 0 to 5, 9
    // gives 5 and -1 gives 0.
    auto nearest = Grade.upper_bound(grade);
    if (nearest != Grade.begin()) --nearest;
    UnlockGradeValue = nearest->first;
    UnlockLevelValue = std::clamp(level, 0, nearest->second.LevelCount() - 1);
}

void GiftvalueData::Advance() {
    if (const auto step = StepFrom(UnlockGradeValue, UnlockLevelValue)) MoveTo(step->NextGrade, step->NextLevel);
}

std::optional<GiftUpgradeInfo> GiftvalueData::StepFrom(int grade, int level) const {
    if (!Grade.contains(grade)) return std::nullopt;
    const GiftGradeInfo& from = Grade.at(grade);
    if (level < 0 || level >= from.LevelCount()) return std::nullopt;

    const bool staysInGrade = level + 1 < from.LevelCount();
    const int nextGrade = staysInGrade ? grade : grade + 1;
    const int nextLevel = staysInGrade ? level + 1 : 0;
    if (!Grade.contains(nextGrade)) return std::nullopt;
    // Held in 64 bits so that the subtraction cannot overflow before it is saturated.
    const int64_t nextValue = Grade.at(nextGrade).Value.at(nextLevel);
    return GiftUpgradeInfo{nextGrade, nextLevel, from.Cost.at(level), SaturateToInt(nextValue - from.Value.at(level))};
}

}  // namespace keepsake
