#pragma once

#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/data/enums/OfferEnums.h"
#include "game/offers/common/OfferRewards.h"
#include "runtime/core/Component.h"

namespace keepsake {

struct CorvaneAdDailyRewardInfo;
struct CorvaneAdWeeklyRewardInfo;

/// Rewards for watching videos, on two ladders. The daily one is a row of steps, free or for a video each, which begins
/// again every local day and needs network time. The weekly one counts every video in the game for seven days, and pays
/// at milestones; once its days are over it stands still until all that was earned has been claimed.
///
/// Every change fires `AdBenefitStateChangedEventArgs` at once. So may a question about the daily ladder, when it is
/// the first to notice a new day.
class AdBenefitComponent final : public Component {
public:
    static constexpr int WeeklyCycleDays = 7;
    /// What the reports call the two ladders.
    static constexpr int DailyModuleId = 1, WeeklyModuleId = 2;

    void Init();
    bool IsUnlocked() const;

    // The daily ladder. A step's index is its position in `DailyConfigs`.

    const std::vector<const CorvaneAdDailyRewardInfo*>& DailyConfigs() const { return _dailyConfigs; }
    /// Also the index of the current step.
    int DailyClaimCount();
    /// The step whose video has been watched, but which has not been claimed; -1 for none.
    int DailyVideoReadyIndex();
    TimeSpan GetDailyRemainingTime() const;

    ClaimState GetDailyClaimState(int index);
    bool CanWatchDailyVideo(int index);
    bool HasDailyRewardCanClaim();
    /// The current step can be claimed, or its video watched.
    bool HasDailyRewardAction();

    /// Whether the step's video, watched now, would be paid. Ask before taking a ticket for it.
    bool WouldPayDailyVideo(int index);
    /// Makes the step claimable.
    bool CompleteDailyVideo(int index);
    /// Claims the current step, free or watched. Missing network time is told to the player and asked for.
    bool ClaimDailyReward();

    // The weekly ladder. Its milestones go by id, and are claimed in order.

    /// 0 in the first week, which has milestones of its own.
    int CycleIndex() const;
    int WeeklyVideoCount() const;
    DateTime GetWeeklyStartDate() const;
    TimeSpan GetWeeklyRemainingTime() const;
    bool IsWeeklyCycleExpired() const { return GetWeeklyRemainingTime() == TimeSpan(); }

    std::vector<const CorvaneAdWeeklyRewardInfo*> GetCurrentWeeklyConfigs() const;
    ClaimState GetWeeklyClaimState(int id) const;
    bool HasWeeklyRewardCanClaim() const { return ClaimableMilestoneCount() > 0; }

    void AddWeeklyVideoProgress();
    bool ClaimWeeklyReward(int id);

    // For the home screen.

    int GetClaimableRewardCount();
    bool ShouldOpenOnHome();
    /// False when there is nothing to do there, or the form is open already.
    bool TryOpenDailyBenefitView(bool isHomeStep);

private:
    void OnHeartBeat();
    void RefreshDailyState();
    /// Null once all have been claimed.
    const CorvaneAdDailyRewardInfo* CurrentStep();

    void EnsureWeeklyCycleStarted();
    /// Starts the next cycle if this one is over and owes nothing.
    bool TryStartNextWeeklyCycle();
    int ClaimableMilestoneCount() const;
    void GrantMilestone(OfferRewards rewards);

    std::vector<const CorvaneAdDailyRewardInfo*> _dailyConfigs;
    std::vector<const CorvaneAdWeeklyRewardInfo*> _weeklyConfigs;
};

}  // namespace keepsake
