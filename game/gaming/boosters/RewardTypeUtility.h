#pragma once

#include <optional>

#include "game/data/enums/EconomyEnums.h"

namespace keepsake {

/// Converts between a booster and the reward that gives it.
class RewardTypeUtility {
public:
    /// `None` for a number that is no booster.
    static constexpr RewardType GetRewardTypeByPropItemType(PropItemType type) {
        if (type < PropItemType::Draw || type > PropItemType::Star) return RewardType::None;
        return static_cast<RewardType>(static_cast<int>(type) + Offset);
    }

    static constexpr std::optional<PropItemType> TryGetPropItemType(RewardType reward) {
        if (reward < RewardType::Draw || reward > RewardType::Star) return std::nullopt;
        return static_cast<PropItemType>(static_cast<int>(reward) - Offset);
    }

private:
    static constexpr int Offset = static_cast<int>(RewardType::Draw) - static_cast<int>(PropItemType::Draw);
};

}  // namespace keepsake
