/*
 * Turns a table row into a pool entry, and an entry into the reward it stands for. FromRow copies
 * without judging; Resolve checks the item against the type, and logs and returns nothing when
 * they do not fit, which keeps a bad row out of the draws.
 */
#include "game/store/prizes/PrizeInfo.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/data/rows/StoreRows.h"
#include "game/gaming/boosters/RewardTypeUtility.h"

namespace keepsake {
namespace {

int FirstOrZero(const std::vector<int>& values) {
    return values.empty() ? 0 : values.front();
}

// Returns nullopt so that Resolve can log and give up in one return statement.
std::nullopt_t Refuse(const PrizeInfo& entry, std::string_view reason) {
    Log::Error(
        Format("Prize pool configuration parsing failed, PrizeId={0}, BoxID={1}, Type={2}, Item={3}, Number={4}. "
               "Reason: {5}",
               entry.Id, entry.PrizeType, entry.Type, entry.RawItemId, entry.RawNumber, reason));
    return std::nullopt;
}

}  // namespace

// The casts are unchecked, so an unknown Type gets as far as Resolve's default case. PrizeType is
// qualified because the field of that name hides the enum.
PrizeInfo PrizeInfo::FromRow(const CorvaneTreasureBoxInfo& row) {
    return {.Id = row.Id,
            .Type = static_cast<TreasureBoxRewardType>(row.Type),
            .PrizeType = static_cast<keepsake::PrizeType>(row.BoxID),
            .RawItemId = FirstOrZero(row.Item),
            .RawNumber = FirstOrZero(row.Number),
            .Probability = row.Probability,
            .Unlock = row.Unlock,
            .Guarantee = row.Guarantee};
}

std::optional<PrizeReward> PrizeInfo::Resolve() const {
    // Reads the item id as a RewardType, which holds only for props, keys and prop packs. Gold,
    // gems and tickets ignore the id.
    const PrizeReward item{static_cast<RewardType>(RawItemId), RawNumber};
    switch (Type) {
        case TreasureBoxRewardType::Gold: return PrizeReward{RewardType::Gold, RawNumber};
        case TreasureBoxRewardType::Gem: return PrizeReward{RewardType::Gem, RawNumber};
        case TreasureBoxRewardType::NoAdsTicket: return PrizeReward{RewardType::NoAdsTicket, RawNumber};
        case TreasureBoxRewardType::Prop:
            if (RewardTypeUtility::TryGetPropItemType(item.type)) return item;
            return Refuse(*this, "For Type=3, Item must be a valid prop RewardType");
        case TreasureBoxRewardType::Key:
            // This range test relies on the key types standing together in RewardType, from
            // BronzeKey to GoldKey.
            if (item.type >= RewardType::BronzeKey && item.type <= RewardType::GoldKey) return item;
            return Refuse(*this, "For Type=4, Item must be a valid key RewardType");
        case TreasureBoxRewardType::Gift:
            // For a gift the id takes the place of the count: item 12 gives a count of 12, and
            // RawNumber is dropped.
            if (RawItemId > 0) return PrizeReward{RewardType::Gift, RawItemId};
            return Refuse(*this, "For Type=6, Item must be a valid gift id");
        case TreasureBoxRewardType::PropPack:
            if (item.type == RewardType::Prop) return item;
            return Refuse(*this, "For Type=7, Item must be the prop pack RewardType.Prop");
        default: return Refuse(*this, Format("Unsupported reward type Type={0}", Type));
    }
}

}  // namespace keepsake
