#pragma once

#include "game/data/DataRow.h"

// The tables of a match: combos, boosters and their prices.
namespace keepsake {

/// A step of the combo. The order of the rows counts, not the id.
struct CorvaneComboInfo : DataRow<CorvaneComboInfo> {
    static constexpr std::string_view TableName = "ComboInfo";

    int Time = 0;              // Seconds until the combo runs out.
    int Combo = 0;             // The number in the banner's sprite name.
    float Add = 0;             // The bonus on a triple's value.
    std::vector<float> Color;  // Red, green and blue, from 0 to 1.

    ColumnList Columns() { return {{"Id", &Id}, {"Time", &Time}, {"Combo", &Combo}, {"Add", &Add}, {"Color", &Color}}; }
};

/// A booster; the id is its `PropItemType`.
struct CorvanePropItemInfo : DataRow<CorvanePropItemInfo> {
    static constexpr std::string_view TableName = "PropItemInfo";

    std::string Name;
    std::string Icon;  // A sprite of "Common".
    std::string Text;  // The key of its description.
    int Unlocklevel = 0;
    int Rewardnum = 0;  // Given once, when it unlocks.

    ColumnList Columns() {
        return {{"Id", &Id},
                {"Name", &Name},
                {"Icon", &Icon},
                {"Text", &Text},
                {"Unlocklevel", &Unlocklevel},
                {"Rewardnum", &Rewardnum}};
    }
};

/// A bundle of boosters sold for gold; the id is the `PropItemType`.
struct CorvaneGoldShopInfo : DataRow<CorvaneGoldShopInfo> {
    static constexpr std::string_view TableName = "GoldShopInfo";

    int Value = 0;  // The price.
    int Itemid = 0;
    int Itenum = 0;  // How many.

    ColumnList Columns() { return {{"Id", &Id}, {"Value", &Value}, {"Itemid", &Itemid}, {"Itenum", &Itenum}}; }
};

/// A bundle of boosters earned with videos; the id is the `PropItemType`.
struct CorvaneInGameShopInfo : DataRow<CorvaneInGameShopInfo> {
    static constexpr std::string_view TableName = "InGameShopInfo";

    int ItemPrice = 0;
    int ItemID = 0;
    int ItemCount = 0;
    int VideoCount = 0;  // Videos to watch for it.

    ColumnList Columns() {
        return {{"Id", &Id},
                {"ItemPrice", &ItemPrice},
                {"ItemID", &ItemID},
                {"ItemCount", &ItemCount},
                {"VideoCount", &VideoCount}};
    }
};

/// A tutorial hint. Loaded, and read by nothing.
struct CorvaneGuideInfo : DataRow<CorvaneGuideInfo> {
    static constexpr std::string_view TableName = "GuideInfo";

    int Level = 0;
    int Itemtypes = 0;
    int Pos = 0;
    std::string GuideTxt;
    bool IsHideBg = false;
    bool CanClickBg = false;

    ColumnList Columns() {
        return {{"Id", &Id},
                {"Level", &Level},
                {"Itemtypes", &Itemtypes},
                {"Pos", &Pos},
                {"GuideTxt", &GuideTxt},
                {"IsHideBg", &IsHideBg},
                {"CanClickBg", &CanClickBg}};
    }
};

}  // namespace keepsake
