#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace keepsake {

class GamingComponent;

/// What the match tells the automatic player, a balancing tool that lives outside the game. The match makes one through
/// `Factory` while its switch `_isAutoGame` is on.
class AutoPlayHooks {
public:
    /// A settlement. The needed and the collected gift value are the match's.
    struct Reward {
        std::string_view result;  // "victory" or "fail".
        bool isGradeComplete = false;
        int gold = 0;
        int settlementGold = 0;
        int exp = 0;
        int newStages = 0;
        float progress = 0;
        int walletBefore = 0, walletAfter = 0;
        int reserveBefore = 0, reserveAfter = 0;
    };

    /// Set by the tool, in a program that has it.
    static inline std::unique_ptr<AutoPlayHooks> (*Factory)(GamingComponent& match) = nullptr;

    virtual ~AutoPlayHooks() = default;

    virtual void StartAuto() = 0;
    virtual void StopAuto() = 0;
    /// Once a frame.
    virtual void Tick() = 0;

    /// An attempt has started; the match knows which.
    virtual void LogRouteChange() = 0;
    virtual void LogPlayGiftIDList(const std::vector<int>& giftIds) = 0;
    virtual void LogCombine(int giftId, int giftValue, float comboAdd, float curGiftValue) = 0;
    virtual void LogReward(const Reward& reward) = 0;
};

}  // namespace keepsake
