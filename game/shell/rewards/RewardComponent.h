#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/data/enums/EconomyEnums.h"
#include "runtime/core/Component.h"

namespace keepsake {

/// The one way to give the player something, and the keeper of the tickets that stand in for a video. Grant first and
/// show afterwards: the reward form only displays.
class RewardComponent final : public Component {
public:
    /// Grants and reports one reward. The source reported is `getType`, or `sceneID` when that is negative. The count
    /// of a gift or a girl is its id, and `manualAdd` is for gold that will fly in.
    void Get(RewardType type, int count, int sceneID = 0, int shopID = 0, int getType = -1,
             const std::string& eventId = {}, bool manualAdd = false);

    int NoAdsTicketCount() const;
    /// Ignores a count that is not positive.
    void AddNoAdsTicketCount(int addCount);
    /// False when there are too few. Spending counts as watching a video; the caller grants what that would have.
    bool UseNoAdsTicketForScene(int sceneID, int useCount = 1);
    bool UseNoAdsTicket(int useCount = 1) { return UseNoAdsTicketForScene(0, useCount); }

    /// `onConfirm` runs on the form's button only. The title is "UI/Yougot" by default.
    void ShowRewardView(std::vector<int> types, std::vector<int> counts, Callback<> onConfirm = {},
                        std::string titleKey = {}) const;
    void ShowRewardView(RewardType type, int count, Callback<> onConfirm = {}, std::string titleKey = {}) const;
};

}  // namespace keepsake
