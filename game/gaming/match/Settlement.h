#pragma once

namespace keepsake {

struct GamingContext;

/// What an attempt has earned when it ends.
struct Settlement {
    bool isGradeComplete = false;
    int newStages = 0;
    /// The grade's gold and experience, or the share of them that the collected value is of the last threshold.
    int storyGold = 0;
    int exp = 0;
    /// Gold for each new stage, and for the way to the next one or else for the triples left on the board.
    int settlementGold = 0;
    /// The collected value's share of the current threshold.
    float progress = 0;

    static Settlement Of(const GamingContext& context, bool isGradeComplete, int remainingGroups);

    bool IsVictory() const { return isGradeComplete || newStages > 0; }
};

}  // namespace keepsake
