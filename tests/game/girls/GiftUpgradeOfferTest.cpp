/*
 * Checks which step and which bundle of levels GiftUpgradeOffer::For offers for a given place and
 * amount of gold, on tables small enough to add up by hand.
 */
#include <gtest/gtest.h>

#include "game/girls/gifts/upgrade/GiftUpgradeOffer.h"

namespace keepsake {
namespace {

/// One grade, in which leaving level `i` costs `10 + i`.
GiftvalueData TableAt(int grade, int level, int levels) {
    GiftvalueData table;
    for (int i = 0; i < levels; ++i) {
        table.Grade[grade].Level.push_back(i + 1);
        table.Grade[grade].Value.push_back(100 + 5 * i);
        table.Grade[grade].Cost.push_back(10 + i);
    }
    table.MoveTo(grade, level);
    return table;
}

TEST(GiftUpgradeOffer, BundlesTheRestOfTheGradeOrElseTenOrFiveLevels) {
    struct Case {
        int level, levels, gold, superLevels, superCost;
    };
    // From level 7 of 10 the rest is two levels at 17 + 18 = 35. From level 0 of 30, five levels
    // cost 10 + 11 + 12 + 13 + 14 = 60, ten cost 145 and all 29 cost 696. One gold less falls back
    // to the next smaller bundle, and below 60 there is none.
    for (const Case& c : {Case{7, 10, 35, 2, 35}, Case{7, 10, 34, 0, 0}, Case{9, 10, 999, 0, 0}, Case{0, 30, 59, 0, 0},
                          Case{0, 30, 60, 5, 60}, Case{0, 30, 144, 5, 60}, Case{0, 30, 145, 10, 145},
                          Case{0, 30, 695, 10, 145}, Case{0, 30, 696, 29, 696}}) {
        const auto offer = GiftUpgradeOffer::For(TableAt(0, c.level, c.levels), c.gold);
        EXPECT_EQ(offer.SuperLevels, c.superLevels) << c.gold << " gold at level " << c.level;
        EXPECT_EQ(offer.SuperCost, c.superCost) << c.gold << " gold at level " << c.level;
    }
}

TEST(GiftUpgradeOffer, SellsNothingAtTheTopGradeOrAtTheEndOfAShortTable) {
    // The same table still sells from level 1, so the refusal at level 2 below comes from reaching
    // its end.
    EXPECT_TRUE(GiftUpgradeOffer::For(TableAt(2, 1, 3), 999).Step);
    for (const GiftvalueData& table : {TableAt(5, 0, 3), TableAt(2, 2, 3)}) {
        const auto offer = GiftUpgradeOffer::For(table, 999);
        EXPECT_FALSE(offer.Step);
        EXPECT_EQ(offer.SuperLevels, 0);
    }
}

}  // namespace
}  // namespace keepsake
