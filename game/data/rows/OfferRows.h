#pragma once

#include "game/data/DataRow.h"

// The tables of cards, packs and daily rewards. Rewards are two arrays of one length: `RewardType` numbers, and counts.
// The count of a gift is its id.
namespace keepsake {

/// A card: monthly, season and lifetime, in the order of the rows.
struct CorvaneMonthlyCardInfo : DataRow<CorvaneMonthlyCardInfo> {
    static constexpr std::string_view TableName = "MonthlyCardInfo";

    int ShopId = 0;  // The pay id.
    int DurationDays = 0;
    std::vector<int> InstantItemIds;
    std::vector<int> InstantCounts;
    std::vector<int> DailyItemIds;
    std::vector<int> DailyCounts;
    std::vector<int> SpecialItemIds;
    std::vector<int> SpecialCounts;
    int RewardPower = 0;  // Shown on the card as a multiplier.

    ColumnList Columns() {
        return {{"Id", &Id},
                {"ShopId", &ShopId},
                {"DurationDays", &DurationDays},
                {"InstantItemIds", &InstantItemIds},
                {"InstantCounts", &InstantCounts},
                {"DailyItemIds", &DailyItemIds},
                {"DailyCounts", &DailyCounts},
                {"SpecialItemIds", &SpecialItemIds},
                {"SpecialCounts", &SpecialCounts},
                {"RewardPower", &RewardPower}};
    }
};

/// A step of a chained pack.
struct CorvaneLinkInfo : DataRow<CorvaneLinkInfo> {
    static constexpr std::string_view TableName = "LinkInfo";

    int LinkID = 0;  // The chain.
    int BoxID = 0;   // The place within it.
    std::vector<int> RewardType;
    std::vector<int> RewardNum;
    int ShopID = 0;  // 0 or less for a free step.

    ColumnList Columns() {
        return {{"Id", &Id},
                {"LinkID", &LinkID},
                {"BoxID", &BoxID},
                {"RewardType", &RewardType},
                {"RewardNum", &RewardNum},
                {"ShopID", &ShopID}};
    }
};

/// A day of the three-day pack. Here the counts come before the kinds.
struct CorvaneThreeDayPackRewardInfo : DataRow<CorvaneThreeDayPackRewardInfo> {
    static constexpr std::string_view TableName = "ThreeDayPackRewardInfo";

    int Day = 0;  // From 1.
    std::vector<int> RewardNum;
    std::vector<int> RewardType;

    ColumnList Columns() {
        return {{"Id", &Id}, {"Day", &Day}, {"RewardNum", &RewardNum}, {"RewardType", &RewardType}};
    }
};

/// A day of the sign-in cycle.
struct CorvaneSignInfo : DataRow<CorvaneSignInfo> {
    static constexpr std::string_view TableName = "SignInfo";

    std::vector<int> Item;
    std::vector<int> Number;
    int Week = 0;
    int Day = 0;

    ColumnList Columns() { return {{"Id", &Id}, {"Item", &Item}, {"Number", &Number}, {"Week", &Week}, {"Day", &Day}}; }
};

/// A sign-in milestone.
struct CorvaneSignTotalInfo : DataRow<CorvaneSignTotalInfo> {
    static constexpr std::string_view TableName = "SignTotalInfo";

    std::vector<int> Item;
    std::vector<int> Number;
    int TotalDays = 0;

    ColumnList Columns() { return {{"Id", &Id}, {"Item", &Item}, {"Number", &Number}, {"TotalDays", &TotalDays}}; }
};

/// A step of the daily video ladder.
struct CorvaneAdDailyRewardInfo : DataRow<CorvaneAdDailyRewardInfo> {
    static constexpr std::string_view TableName = "AdDailyRewardInfo";

    int ClaimType = 0;  // 0 is free, 1 needs a video.
    std::vector<int> Item;
    std::vector<int> Number;

    ColumnList Columns() { return {{"Id", &Id}, {"ClaimType", &ClaimType}, {"Item", &Item}, {"Number", &Number}}; }
};

/// A milestone of the weekly video ladder.
struct CorvaneAdWeeklyRewardInfo : DataRow<CorvaneAdWeeklyRewardInfo> {
    static constexpr std::string_view TableName = "AdWeeklyRewardInfo";

    int CycleType = 0;  // 0 in the player's first week, 1 in every later one.
    int RequiredVideoCount = 0;
    std::vector<int> Item;
    std::vector<int> Number;

    ColumnList Columns() {
        return {{"Id", &Id},
                {"CycleType", &CycleType},
                {"RequiredVideoCount", &RequiredVideoCount},
                {"Item", &Item},
                {"Number", &Number}};
    }
};

}  // namespace keepsake
