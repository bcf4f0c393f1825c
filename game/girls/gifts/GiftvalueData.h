#pragma once

#include <map>
#include <optional>
#include <vector>

namespace keepsake {

/// The levels of one grade of a gift, in three parallel lists. It has at least one.
struct GiftGradeInfo {
    std::vector<int> Level;
    std::vector<int> Value;
    /// The gold for moving on from that level, also from the last into the next grade.
    std::vector<int> Cost;

    int LevelCount() const { return static_cast<int>(Level.size()); }
};

/// One upgrade: where it leads, what it costs and what it gains.
struct GiftUpgradeInfo {
    int NextGrade = 0;
    int NextLevel = 0;
    int Cost = 0;
    int ValueDelta = 0;
};

/// A gift's upgrade table, and its place in it. Grades and levels count from 0.
struct GiftvalueData {
    int Id = 0;
    std::map<int, GiftGradeInfo> Grade;
    /// The current grade and level. They always lie inside the table.
    int UnlockGradeValue = 0, UnlockLevelValue = 0;

    const GiftGradeInfo& CurGradeInfo() const { return Grade.at(UnlockGradeValue); }
    /// Without the gift's base value.
    int CurValue() const { return CurGradeInfo().Value.at(UnlockLevelValue); }
    /// The step on from that place. None at the end of the table, outside it, and for a step that gains nothing or
    /// has a negative cost.
    std::optional<GiftUpgradeInfo> TryGetNextUpgradeInfo(int grade, int level) const;

    /// To the nearest place that the table has.
    void MoveTo(int grade, int level);
    /// One level on, into the next grade if need be. At the end it stays.
    void Advance();

private:
    std::optional<GiftUpgradeInfo> StepFrom(int grade, int level) const;
};

}  // namespace keepsake
