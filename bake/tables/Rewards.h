#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "bake/tables/SourceTable.h"
#include "game/data/enums/EconomyEnums.h"
#include "game/data/enums/StoryEnums.h"

namespace keepsake::bake {

class TableSources;

/// One pair of reward columns in one row.
struct Rewards {
    const SourceLine& line;
    const std::vector<int>& kinds;
    const std::vector<int>& counts;
    /// What a gift among them must have as its `From`; none where no gift may be given.
    std::optional<GiftUnlockType> giftSource = std::nullopt;
    /// Only the first week of the video ladder can hand out a coupon.
    bool allowsCoupon = false;
};

/// Every reward list of every table.
std::vector<Rewards> AllRewards(const TableSources& tables);

inline bool Holds(const std::vector<int>& kinds, RewardType kind) {
    return std::ranges::count(kinds, static_cast<int>(kind)) > 0;
}

}  // namespace keepsake::bake
