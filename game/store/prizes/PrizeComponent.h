#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/store/prizes/PrizeInfo.h"
#include "runtime/core/Component.h"

namespace keepsake {

class JsonFields;

/// The three prize chests: their pools, the bonus for every ten draws, and the bronze chest's daily favours. It decides
/// what a draw gives and takes no keys; `OpenChest` grants.
///
/// It fires `ShopPrizeDrawEventArgs`, queued, when the wait for the free draw ends.
class PrizeComponent final : public Component {
public:
    void Init();
    void Update() override;

    /// The entry promised for this draw's number, or else a weighted pick. A gift is never won twice. With nothing left
    /// to win the reward is empty, and the draw still counts.
    PrizeReward PrizeDraw(PrizeType chest);
    /// In table order. Null for a chest with no rows.
    const std::vector<PrizeInfo>* GetPrizeInfoByBoxID(PrizeType chest) const;

    // The bonus for every ten draws.

    static std::optional<PrizeReward> TryGetAccumulateRewardConfig(PrizeType chest);
    /// From 0 to 9.
    int GetPrizeAccumulateRewardProgress(PrizeType chest) const;
    /// Counts draws, and gives all the bonus that they have earned.
    std::optional<PrizeReward> SettlePrizeAccumulateReward(PrizeType chest, int addCount);

    // The free bronze draw comes once a network day, and never within five minutes' play of the last.

    bool CheckBronzeFreeDraw() const;
    /// Marks it as taken.
    void SetBronzeFreeDraw();

    // The bronze keys got for videos today.

    int GetBronzeADDrawCount() const;
    void AddBronzeADDrawCount();

private:
    struct WonEntry {
        int id = 0;
        TreasureBoxRewardType type = TreasureBoxRewardType::None;

        void Fields(JsonFields& json);
        bool operator==(const WonEntry&) const = default;
    };

    void LoadRecord();
    int CountDraw(PrizeType chest);
    std::optional<PrizeReward> DrawGuarantee(PrizeType chest, int drawNumber);
    std::optional<PrizeReward> DrawByWeight(PrizeType chest, int drawNumber);
    bool CanBeWon(const PrizeInfo& entry) const;
    bool CheckPrizeGiftIsDraw(const PrizeInfo& entry) const;
    PrizeReward HandOut(const PrizeInfo& entry);
    void SetFreeDrawReckOnCount(int minutes);

    std::map<PrizeType, std::vector<PrizeInfo>> _prizeDic;
    std::vector<WonEntry> _prizeRecord;
    /// Minutes played since the last free draw, and seconds towards the next. None until `Init`.
    std::optional<int> _freeDrawReckOnCount;
    float _reckOnTime = 0;
};

}  // namespace keepsake
