#pragma once

#include <optional>

#include "game/data/enums/EconomyEnums.h"
#include "game/data/enums/StoreEnums.h"

namespace keepsake {

struct CorvaneTreasureBoxInfo;

/// What one draw gives. The count of a gift is its id.
struct PrizeReward {
    RewardType type{};
    int count = 0;

    bool operator==(const PrizeReward&) const = default;
};

/// One entry of a chest's pool.
struct PrizeInfo {
    int Id = 0;
    TreasureBoxRewardType Type = TreasureBoxRewardType::None;
    keepsake::PrizeType PrizeType{};
    int RawItemId = 0;
    int RawNumber = 0;
    /// Its weight in a pick.
    int Probability = 0;
    /// If not 0, it is picked only after this many draws.
    int Unlock = 0;
    /// If above 0, the draw that is promised to give it.
    int Guarantee = 0;

    static PrizeInfo FromRow(const CorvaneTreasureBoxInfo& row);

    /// A promised entry stays out of the picks, unless it has an `Unlock` too.
    bool CanBePickedAt(int drawNumber) const { return Unlock != 0 ? Unlock < drawNumber : Guarantee == 0; }
    /// None, and a line in the log, when its item does not suit its type.
    std::optional<PrizeReward> Resolve() const;
};

}  // namespace keepsake
