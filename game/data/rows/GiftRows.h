#pragma once

#include "game/data/DataRow.h"

// The tables of gifts and player levels.
namespace keepsake {

/// A gift, as tiles show it.
struct CorvaneGiftInfo : DataRow<CorvaneGiftInfo> {
    static constexpr std::string_view TableName = "GiftInfo";

    std::string Name;
    std::string Icon;
    int Quality = 0;      // From 1; 6 is golden.
    int From = 0;         // A `GiftUnlockType`.
    std::string EffName;  // The name of its skeleton.

    ColumnList Columns() {
        return {{"Id", &Id},           {"Name", &Name}, {"Icon", &Icon},
                {"Quality", &Quality}, {"From", &From}, {"EffName", &EffName}};
    }
};

/// An upgrade step of a gift. Within a grade the order of the rows counts.
struct CorvaneGiftvalueInfo : DataRow<CorvaneGiftvalueInfo> {
    static constexpr std::string_view TableName = "GiftvalueInfo";

    int GiftID = 0;
    std::string Name;
    int Grade = 0;  // From 0.
    int Level = 0;
    int Value = 0;
    int Cost = 0;  // Gold to move on from this step.

    ColumnList Columns() {
        return {{"Id", &Id},       {"GiftID", &GiftID}, {"Name", &Name}, {"Grade", &Grade},
                {"Level", &Level}, {"Value", &Value},   {"Cost", &Cost}};
    }
};

/// A player level, which is the id, and the gold of its three reward tiers.
struct CorvaneExpInfo : DataRow<CorvaneExpInfo> {
    static constexpr std::string_view TableName = "ExpInfo";

    int Exp = 0;  // The total that reaches it.
    int FreeRewardCount = 0;
    int Purchase1RewardCount = 0;
    int Purchase2RewardCount = 0;

    ColumnList Columns() {
        return {{"Id", &Id},
                {"Exp", &Exp},
                {"FreeRewardCount", &FreeRewardCount},
                {"Purchase1RewardCount", &Purchase1RewardCount},
                {"Purchase2RewardCount", &Purchase2RewardCount}};
    }
};

}  // namespace keepsake
