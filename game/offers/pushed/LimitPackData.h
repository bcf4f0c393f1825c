#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/data/enums/OfferEnums.h"
#include "game/offers/common/OfferRewards.h"

namespace keepsake {

class JsonFields;

struct LimitPackRewardData {
    RewardType item_type = RewardType::None;
    int item_num = 0;

    void Fields(JsonFields& json);
};

/// A limited-time pack, as it is pushed and as it is stored.
struct LimitPackData {
    static constexpr int NoTimeLimit = -1;

    std::string task_id;   ///< The push that brought it.
    std::string event_id;  ///< The offer's name in the reports.
    std::string package_type;
    std::string package_id;
    std::string product_id;
    std::string limit_time;  ///< Hours from its first showing.
    int autoPopCount = 0;
    std::string discount;  ///< "70" or "70%".
    std::string order;
    int endTime = 0;  ///< A stamp of `CommonTools`; 0 until it is shown.
    bool isShowed = false;
    bool isBuy = false;
    std::vector<LimitPackRewardData> reward;

    /// Not stored: it has run out, and is kept only for an order that is still open.
    bool isExpired = false;

    /// Takes a reward's numbers as texts too. None for "null"; throws `JsonError` for what is no pack.
    static std::optional<LimitPackData> FromPush(std::string_view json);
    bool IsValid() const;

    /// These are 0 for a text that is not an integer.
    int PayId() const;
    int LimitTime() const;
    LimitPackType PackType() const;
    int Order() const;

    bool IsTimed() const { return LimitTime() != NoTimeLimit; }
    DateTime End() const;
    /// A pack that was never shown has not begun.
    bool HasEnded(DateTime now) const { return IsTimed() && isShowed && End() < now; }

    std::optional<OfferReward> TryGetReward(RewardType type) const;
    int GetRewardCount(RewardType type) const;

    void Fields(JsonFields& json);
};

}  // namespace keepsake
