/*
 * Keeps the progress of two reward ladders in the settings and works out what can be claimed from
 * the stored values whenever it is asked. Questions about daily steps first check for a new day,
 * so they answer for a ladder that has already been reset. A claim checks its state and its
 * rewards, stores that it is taken, then grants, shows and reports them, and announces the change
 * last. The heartbeat moves both ladders on when nobody asks. Init has to run before the rest, as
 * it loads the rows that the answers are read from.
 */
#include "game/offers/ladder/AdBenefitComponent.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Scripts.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/constants/SettingKeys.h"
#include "game/data/events/OfferEvents.h"
#include "game/data/rows/OfferRows.h"
#include "game/girls/level/ExpComponent.h"
#include "game/offers/common/DailyClaims.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/coupons/CouponComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

using namespace Constant::AnalyticsParamValue;
using Constant::AnalyticsID::ADBUNDLECLICK;
namespace Keys = Constant::Setting;

constexpr int UnlockLevel = 2;
// No step has this index, so a stored -1 matches no step and none counts as watched.
constexpr int NoStep = -1;
constexpr char StartDatePattern[] = "yyyyMMdd";

// The tables' codes.
constexpr int FreeStep = 0, VideoStep = 1;
constexpr int FirstCycle = 0, LaterCycle = 1;

/// What the reports call a claim that is neither of the two kinds of step.
constexpr int MilestoneClaim = 2;

SettingComponent& Settings() {
    return *GameEntry::Setting;
}

DateTime Now() {
    return GameEntry::Time->CurrentTime();
}

// Listeners run inside this call and read the state back, so whatever changed must be stored
// before it.
void AnnounceChange() {
    GameEntry::Event->FireNow(AdBenefitStateChangedEventArgs{});
}

// Moving to another step also forgets the watched video, so one video makes one step claimable.
void SetCurrentStep(int index) {
    Settings().SetInt(Keys::AdBenefitDailyClaimCountKey, index);
    Settings().SetInt(Keys::AdBenefitDailyVideoReadyIndexKey, NoStep);
}

std::optional<DateTime> StoredStartDate() {
    return DateTime::TryParseExact(Settings().GetString(Keys::AdBenefitWeeklyStartDateKey), StartDatePattern);
}

void StartWeekToday() {
    Settings().SetString(Keys::AdBenefitWeeklyStartDateKey, Now().ToString(StartDatePattern));
}

// The cycle number goes into the key, so a new cycle starts with unclaimed milestones although the
// old flags are not erased.
std::string ClaimedKey(int cycleIndex, int id) {
    return Format(Keys::AdBenefitWeeklyRewardClaimedKey, cycleIndex, id);
}

// No value means the row failed its check; the claims then stop before anything is stored or
// granted.
template <class Row>
std::optional<OfferRewards> RewardsOf(const Row& row) {
    return CheckedRewards(row.Item, row.Number, Format("{0} {1}", Row::TableName, row.Id));
}

}  // namespace

KEEPSAKE_SCRIPT(AdBenefitComponent);

void AdBenefitComponent::Init() {
    const DataTableComponent& tables = *GameEntry::DataTable;
    // The order carries meaning: a daily step's position is its index, and a weekly milestone
    // waits for the one before it in the list.
    _dailyConfigs = SortedRows(tables.GetTable<CorvaneAdDailyRewardInfo>(), &CorvaneAdDailyRewardInfo::Id);
    _weeklyConfigs =
        SortedRows(tables.GetTable<CorvaneAdWeeklyRewardInfo>(), &CorvaneAdWeeklyRewardInfo::RequiredVideoCount);
    // Comes after the rows are loaded, because it may fire the event, and listeners ask about the
    // steps.
    RefreshDailyState();
    EnsureWeeklyCycleStarted();
    GameEntry::Time->onHeartBeat.Add(this, &AdBenefitComponent::OnHeartBeat);
}

bool AdBenefitComponent::IsUnlocked() const {
    return GameEntry::Exp->CurLevel() >= UnlockLevel;
}

void AdBenefitComponent::OnHeartBeat() {
    RefreshDailyState();
    // Starting a cycle announces nothing by itself, so each caller does; the daily refresh above
    // fires its own event.
    if (TryStartNextWeeklyCycle()) AnnounceChange();
}

void AdBenefitComponent::RefreshDailyState() {
    // Without network time the stored day and its progress stand, and no new day is begun.
    if (!GameEntry::Time->IsNetTime()) return;
    const int today = Now().DayOfYear();
    // The default of -1 is no day of the year, so a first run counts as a new day.
    if (Settings().GetInt(Keys::AdBenefitDailyClaimDayKey, -1) == today) return;
    // Stored before the event, as its listeners come back here.
    Settings().SetInt(Keys::AdBenefitDailyClaimDayKey, today);
    SetCurrentStep(0);
    AnnounceChange();
}

int AdBenefitComponent::DailyClaimCount() {
    RefreshDailyState();
    return Settings().GetCount(Keys::AdBenefitDailyClaimCountKey);
}

int AdBenefitComponent::DailyVideoReadyIndex() {
    RefreshDailyState();
    return Settings().GetInt(Keys::AdBenefitDailyVideoReadyIndexKey, NoStep);
}

TimeSpan AdBenefitComponent::GetDailyRemainingTime() const {
    const DateTime now = Now();
    return TimeComponent::GetNextDay(now) - now;
}

const CorvaneAdDailyRewardInfo* AdBenefitComponent::CurrentStep() {
    const int index = DailyClaimCount();
    return index < std::ssize(_dailyConfigs) ? _dailyConfigs.at(index) : nullptr;
}

bool AdBenefitComponent::HasDailyRewardCanClaim() {
    const CorvaneAdDailyRewardInfo* step = CurrentStep();
    // A free step can be claimed as soon as it is reached. A video step also needs the ready index
    // to be its own: with two steps claimed, the index must be 2.
    return step && (step->ClaimType == FreeStep || DailyVideoReadyIndex() == DailyClaimCount());
}

ClaimState AdBenefitComponent::GetDailyClaimState(int index) {
    const int current = DailyClaimCount();
    if (index < current) return ClaimState::AlreadyClaim;
    return index == current && HasDailyRewardCanClaim() ? ClaimState::CanClaim : ClaimState::CanNotClaim;
}

bool AdBenefitComponent::CanWatchDailyVideo(int index) {
    const CorvaneAdDailyRewardInfo* step = CurrentStep();
    // Once its video has been watched, a step no longer offers one, so a second completion of the
    // same step is refused.
    return step && index == DailyClaimCount() && step->ClaimType == VideoStep && index != DailyVideoReadyIndex();
}

bool AdBenefitComponent::HasDailyRewardAction() {
    return HasDailyRewardCanClaim() || CanWatchDailyVideo(DailyClaimCount());
}

bool AdBenefitComponent::WouldPayDailyVideo(int index) {
    // The order matters: CanWatchDailyVideo is true only if there is a current step, which makes
    // the dereference after it valid.
    return RequireNetworkTime() && CanWatchDailyVideo(index) && RewardsOf(*CurrentStep());
}

bool AdBenefitComponent::CompleteDailyVideo(int index) {
    if (!CanWatchDailyVideo(index)) return false;
    Settings().SetInt(Keys::AdBenefitDailyVideoReadyIndexKey, index);
    AnnounceChange();
    return true;
}

bool AdBenefitComponent::ClaimDailyReward() {
    if (!RequireNetworkTime() || !HasDailyRewardCanClaim()) return false;
    const CorvaneAdDailyRewardInfo& step = *CurrentStep();
    const std::optional<OfferRewards> rewards = RewardsOf(step);
    if (!rewards) return false;

    // The step is taken before the rewards are granted, so a call made from their listeners cannot
    // claim it twice. `step` still points to the claimed row, which the report below needs.
    SetCurrentStep(DailyClaimCount() + 1);
    GrantRewards(*rewards, {.getType = GetType_AdBenefitDaily});
    ShowRewards(*rewards);
    GameEntry::Analytics->OnAdBundleClickEvent(ADBUNDLECLICK, DailyModuleId, step.ClaimType, step.Id);
    AnnounceChange();
    return true;
}

int AdBenefitComponent::CycleIndex() const {
    return Settings().GetCount(Keys::AdBenefitWeeklyCycleIndexKey);
}

int AdBenefitComponent::WeeklyVideoCount() const {
    return Settings().GetCount(Keys::AdBenefitWeeklyVideoCountKey);
}

DateTime AdBenefitComponent::GetWeeklyStartDate() const {
    return StoredStartDate().value_or(Now().Date());
}

TimeSpan AdBenefitComponent::GetWeeklyRemainingTime() const {
    // The stored date has no time of day, so a week begun on the 1st at 18:00 ends as the 8th
    // begins; on the 7th at 18:00 six hours are left. The lower bound matters, as
    // IsWeeklyCycleExpired compares with exactly zero.
    return std::max(TimeSpan::FromDays(WeeklyCycleDays) - (Now() - GetWeeklyStartDate()), TimeSpan());
}

// A damaged date is replaced too: it would read as today on every day, and the week would never end.
void AdBenefitComponent::EnsureWeeklyCycleStarted() {
    if (!StoredStartDate()) StartWeekToday();
}

bool AdBenefitComponent::TryStartNextWeeklyCycle() {
    // An earned but unclaimed milestone holds the old cycle open. This must be asked before the
    // cycle number changes, because the milestones and their claimed flags depend on it.
    if (!IsWeeklyCycleExpired() || HasWeeklyRewardCanClaim()) return false;
    Settings().SetInt(Keys::AdBenefitWeeklyCycleIndexKey, SaturatingAdd(CycleIndex(), 1));
    Settings().SetInt(Keys::AdBenefitWeeklyVideoCountKey, 0);
    StartWeekToday();
    return true;
}

std::vector<const CorvaneAdWeeklyRewardInfo*> AdBenefitComponent::GetCurrentWeeklyConfigs() const {
    const int cycleType = CycleIndex() == 0 ? FirstCycle : LaterCycle;
    std::vector<const CorvaneAdWeeklyRewardInfo*> milestones = _weeklyConfigs;
    // Filters a copy, so the full list keeps the rows of both cycle types, and the order by
    // required videos is preserved.
    std::erase_if(milestones, [cycleType](const auto* row) { return row->CycleType != cycleType; });
    return milestones;
}

ClaimState AdBenefitComponent::GetWeeklyClaimState(int id) const {
    // The first milestone has none before it, so it starts as if that one were claimed.
    bool isPreviousClaimed = true;
    for (const CorvaneAdWeeklyRewardInfo* row : GetCurrentWeeklyConfigs()) {
        const bool isClaimed = Settings().GetBool(ClaimedKey(CycleIndex(), row->Id));
        if (row->Id == id) {
            if (isClaimed) return ClaimState::AlreadyClaim;
            // Say milestones need 3, 5 and 10 videos and 6 have been counted. With none claimed,
            // only the first can be claimed; the second has enough videos but waits for it, and
            // the third lacks both.
            const bool isReached = isPreviousClaimed && WeeklyVideoCount() >= row->RequiredVideoCount;
            return isReached ? ClaimState::CanClaim : ClaimState::CanNotClaim;
        }
        isPreviousClaimed = isClaimed;
    }
    return ClaimState::CanNotClaim;
}

int AdBenefitComponent::ClaimableMilestoneCount() const {
    const auto canClaim = [this](const auto* row) { return GetWeeklyClaimState(row->Id) == ClaimState::CanClaim; };
    return static_cast<int>(std::ranges::count_if(GetCurrentWeeklyConfigs(), canClaim));
}

void AdBenefitComponent::AddWeeklyVideoProgress() {
    EnsureWeeklyCycleStarted();
    // A finished week that still owes a milestone takes no more videos, so its count stays put
    // until the claim.
    if (IsWeeklyCycleExpired() && HasWeeklyRewardCanClaim()) return;
    Settings().SetInt(Keys::AdBenefitWeeklyVideoCountKey, SaturatingAdd(WeeklyVideoCount(), 1));
    AnnounceChange();
}

bool AdBenefitComponent::ClaimWeeklyReward(int id) {
    if (GetWeeklyClaimState(id) != ClaimState::CanClaim) return false;
    // A claimable id belongs to a row of the current cycle, so this lookup finds it.
    const auto rewards = RewardsOf(GameEntry::DataTable->GetTable<CorvaneAdWeeklyRewardInfo>().At(id));
    if (!rewards) return false;

    // The flag and the grant both read the cycle number, so they have to come before
    // TryStartNextWeeklyCycle below, which may raise it.
    Settings().SetBool(ClaimedKey(CycleIndex(), id), true);
    GrantMilestone(*rewards);
    GameEntry::Analytics->OnAdBundleClickEvent(ADBUNDLECLICK, WeeklyModuleId, MilestoneClaim, id);
    // This claim may have been the last thing an expired week owed; the next week then starts
    // here, and one announcement covers both changes.
    TryStartNextWeeklyCycle();
    AnnounceChange();
    return true;
}

// The first week's coupon has a form of its own, which follows the reward form.
void AdBenefitComponent::GrantMilestone(OfferRewards rewards) {
    const auto isCoupon = [](OfferReward reward) { return reward.type == RewardType::Coupon; };
    // Each coupon of the row is a coupon of its own; its count says nothing.
    const size_t coupons = CycleIndex() == 0 ? std::erase_if(rewards, isCoupon) : 0;
    // In later cycles the number is 0 and coupons stay in the list for GrantRewards. In the first,
    // a row of gold and two coupons makes two calls here and leaves the gold.
    for (size_t i = 0; i < coupons; ++i) GameEntry::Coupon->GetAdBenefitFirstCycleCoupon();
    Callback<> showCoupon;
    if (coupons > 0) showCoupon = [] { GameEntry::Coupon->OpenGainCouponView(false); };
    GrantRewards(rewards, {.getType = GetType_AdBenefitWeekly});
    // A row of nothing but first-week coupons has no reward form to wait for, so the coupon form
    // opens at once.
    if (rewards.empty())
        showCoupon();
    else
        ShowRewards(rewards, showCoupon);
}

int AdBenefitComponent::GetClaimableRewardCount() {
    return (HasDailyRewardCanClaim() ? 1 : 0) + ClaimableMilestoneCount();
}

bool AdBenefitComponent::ShouldOpenOnHome() {
    // Asks IsNetTime directly, since RequireNetworkTime would bring missing time to the player's
    // attention.
    return IsUnlocked() && GameEntry::Time->IsNetTime() && (HasDailyRewardAction() || HasWeeklyRewardCanClaim());
}

bool AdBenefitComponent::TryOpenDailyBenefitView(bool isHomeStep) {
    if (!ShouldOpenOnHome() || UIExtension::HasUIForm(UIFormId::AdBenefitView)) return false;
    return UIExtension::OpenUIForm(UIFormId::AdBenefitView, isHomeStep).has_value();
}

}  // namespace keepsake
