/*
 * Pays the daily sign-in reward and the milestone rewards, and answers the queries from which the
 * dialog draws itself. Both claims take the same path: a check returns the rewards or nothing, the
 * claim is written to the settings, the rewards are granted and shown, and the state event fires
 * last so that its listeners read the new state. One running count, held in `_signinCount` and in
 * the settings, both picks the daily row and decides which milestones are reached. `Init` has to
 * run first, because it loads that count and sorts the tables.
 */
#include "game/offers/signin/SigninComponent.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Scripts.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/constants/SettingKeys.h"
#include "game/data/events/OfferEvents.h"
#include "game/data/rows/OfferRows.h"
#include "game/offers/common/DailyClaims.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/time/TimeComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

namespace Keys = Constant::Setting;

constexpr int SignMultiple = 2;
constexpr int RewardScene = 6;
/// What the reports call a gift from here.
constexpr int GiftScene = 2;

int Today() {
    return GameEntry::Time->CurrentTime().DayOfYear();
}

/// Gives what was granted.
OfferRewards GrantSigninRewards(OfferRewards rewards, bool isDouble) {
    for (OfferReward& reward : rewards) {
        // Where the count is really an id, doubling it would name another item, so such a reward
        // is granted once. Otherwise a count of 50 becomes 100. The doubled list is returned so
        // that the reward form shows what was given.
        if (isDouble && !reward.CountIsId()) reward.count = SaturatingMultiply(reward.count, SignMultiple);
        GrantReward(reward, {.scene = reward.type == RewardType::Gift ? GiftScene : RewardScene,
                             .getType = Constant::AnalyticsParamValue::GetType_Sign});
    }
    return rewards;
}

void AnnounceClaim() {
    GameEntry::Event->FireNow(SigininStateChangedEventArgs{true});
}

}  // namespace

KEEPSAKE_SCRIPT(SigninComponent);

void SigninComponent::Init() {
    _signinCount = GameEntry::Setting->GetCount(Keys::SigninCountKey);
    _signConfig = SortedRows(GameEntry::DataTable->GetTable<CorvaneSignInfo>(), &CorvaneSignInfo::Id);
    _totalSignConfig =
        SortedRows(GameEntry::DataTable->GetTable<CorvaneSignTotalInfo>(), &CorvaneSignTotalInfo::TotalDays);
}

// The count never restarts, so the remainder gives the place in the current round: with 7 rows, a
// count of 9 gives position 2. An empty table gives 0 instead of dividing by zero.
int SigninComponent::Position() const {
    return _signConfig.empty() ? 0 : _signinCount % static_cast<int>(_signConfig.size());
}

const CorvaneSignInfo* SigninComponent::TodayConfig() const {
    return _signConfig.empty() ? nullptr : _signConfig.at(Position());
}

bool SigninComponent::IsSigninToday() const {
    // The default of -1 equals no day of the year, so a player who has never signed in is not
    // taken for one who has.
    return GameEntry::Time->IsNetTime() && GameEntry::Setting->GetInt(Keys::LastSigninDayOfYearKey, -1) == Today();
}

bool SigninComponent::CanReceiveDaily(bool showMessage) const {
    const bool isTimeKnown = showMessage ? RequireNetworkTime() : GameEntry::Time->IsNetTime();
    return isTimeKnown && !IsSigninToday() && !_signConfig.empty();
}

ClaimState SigninComponent::GetClaimState(int index) const {
    // After the last row of a round is claimed, the position is already back at 0. With 7 rows and
    // a count of 7, the whole week would look unclaimed for the rest of that day, so it is shown
    // as taken until the day changes.
    const bool hasJustFinishedRound = IsSigninToday() && Position() == 0 && _signinCount > 0;
    if (index < Position() || hasJustFinishedRound) return ClaimState::AlreadyClaim;
    return index == Position() && CheckCanReceive() ? ClaimState::CanClaim : ClaimState::CanNotClaim;
}

std::optional<OfferRewards> SigninComponent::ReceivableDaily() const {
    if (!CanReceiveDaily(true)) return std::nullopt;
    // The row is not null here, because `CanReceiveDaily` has already refused an empty table.
    const CorvaneSignInfo& row = *TodayConfig();
    return CheckedRewards(row.Item, row.Number, Format("SignInfo {0}", row.Id));
}

bool SigninComponent::Receive(bool isDouble) {
    // The rewards must be read before the count goes up, since the count selects the row. Count
    // and day are stored before the grant, so a second call on the same day is refused.
    const std::optional<OfferRewards> rewards = ReceivableDaily();
    if (!rewards) return false;
    _signinCount = SaturatingAdd(_signinCount, 1);
    GameEntry::Setting->SetInt(Keys::SigninCountKey, _signinCount);
    GameEntry::Setting->SetInt(Keys::LastSigninDayOfYearKey, Today());
    ShowRewards(GrantSigninRewards(*rewards, isDouble), {this, &SigninComponent::CloseSigninViewUnlessMoreWaits});
    AnnounceClaim();
    return true;
}

// `Receive` hands this to the reward form. The dialog stays open while a milestone can still be
// claimed there.
void SigninComponent::CloseSigninViewUnlessMoreWaits() {
    if (!HasTotalRewardCanClaim() && UIExtension::HasUIForm(UIFormId::SigninView))
        UIExtension::CloseUIForm(UIFormId::SigninView);
}

const CorvaneSignTotalInfo* SigninComponent::GetTotalSigninConfig(int id) const {
    return GameEntry::DataTable->FindRow<CorvaneSignTotalInfo>(id);
}

ClaimState SigninComponent::GetTotalClaimState(int id) const {
    const CorvaneSignTotalInfo* row = GetTotalSigninConfig(id);
    if (!row) return ClaimState::CanNotClaim;
    // Being claimed is tested before the days are compared, because the count stays above the
    // threshold afterwards. A milestone of 7 days opens at a count of exactly 7.
    if (GameEntry::Setting->GetBool(Format(Keys::TotalSigninRewardClaimedKey, id))) return ClaimState::AlreadyClaim;
    return _signinCount < row->TotalDays ? ClaimState::CanNotClaim : ClaimState::CanClaim;
}

bool SigninComponent::HasTotalRewardCanClaim() const {
    return std::ranges::any_of(_totalSignConfig,
                               [this](const auto* row) { return GetTotalClaimState(row->Id) == ClaimState::CanClaim; });
}

std::optional<OfferRewards> SigninComponent::ReceivableTotal(int id) const {
    if (GetTotalClaimState(id) != ClaimState::CanClaim) return std::nullopt;
    // An unknown id has the state `CanNotClaim`, so the row exists once the check above has
    // passed.
    const CorvaneSignTotalInfo& row = *GetTotalSigninConfig(id);
    return CheckedRewards(row.Item, row.Number, Format("SignTotalInfo {0}", id));
}

bool SigninComponent::ReceiveTotalReward(int id, bool isDouble) {
    const std::optional<OfferRewards> rewards = ReceivableTotal(id);
    if (!rewards) return false;
    GameEntry::Setting->SetBool(Format(Keys::TotalSigninRewardClaimedKey, id), true);
    ShowRewards(GrantSigninRewards(*rewards, isDouble));
    AnnounceClaim();
    return true;
}

}  // namespace keepsake
