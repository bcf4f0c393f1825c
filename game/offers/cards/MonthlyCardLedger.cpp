/*
 * Keeps the monthly card's time, its lifetime flag and the last claim in a key-value store, and
 * works out days, multiplier and claim state from them at each call. Nothing is cached, so a write
 * shows in the next read. Calendar days are stored as numbers and seconds as text, and the readers
 * turn damaged values into "none" instead of failing.
 */
#include "game/offers/cards/MonthlyCardLedger.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "game/data/Constant.h"
#include "game/data/constants/SettingKeys.h"
#include "runtime/settings/KeyValueStore.h"

namespace keepsake {

namespace {

using namespace Constant::MonthlyCard;
namespace Keys = Constant::Setting;

/// A date is stored as the number that these digits spell.
constexpr char DateDigits[] = "yyyyMMdd";

// 5 March 2024 gives 20240305, so two times on the same date compare equal as plain numbers.
int DateNumber(DateTime time) {
    return Parse<int>(time.ToString(DateDigits));
}

/// Seconds are stored as text.
int64_t ReadSeconds(const KeyValueStore& store, std::string_view key) {
    // Text that does not parse and negative numbers both become 0, which the callers take as no
    // time left or no claim yet.
    return std::max<int64_t>(TryParse<int64_t>(store.GetString(key)).value_or(0), 0);
}

}  // namespace

int MonthlyCardLedger::GetEffectiveRemainingDays(int64_t remainingSeconds) {
    // Rounds up by taking one second off first, so nothing can overflow near the top of the range:
    // 1 second gives 1 day, exactly `DaySeconds` gives 1, and one second more gives 2.
    return remainingSeconds <= 0 ? 0 : SaturateToInt((remainingSeconds - 1) / DaySeconds + 1);
}

int MonthlyCardLedger::GetMultiplierByState(bool isLifetime, int remainingDays) {
    // The boundaries are tested from the highest down. Enough days give the lifetime multiplier
    // even before the flag is set.
    if (isLifetime || remainingDays >= LifetimeBoundaryDays) return MultiplierLifetime;
    if (remainingDays >= MultiplierThreeBoundaryDays) return MultiplierThree;
    return remainingDays >= MultiplierTwoBoundaryDays ? MultiplierTwo : MultiplierOne;
}

int64_t MonthlyCardLedger::RemainingSeconds() const {
    return ReadSeconds(_store, Keys::MonthlyCardRemainingSeconds);
}

void MonthlyCardLedger::SetRemainingSeconds(int64_t seconds) {
    _store.SetString(Keys::MonthlyCardRemainingSeconds, ToString(std::max<int64_t>(seconds, 0)));
}

bool MonthlyCardLedger::IsLifetime() const {
    return _store.GetBool(Keys::MonthlyCardIsLifetime);
}

bool MonthlyCardLedger::TryUpgradeToLifetimeByRemainingDays() {
    if (IsLifetime() || RemainingDays() < LifetimeBoundaryDays) return false;
    _store.SetBool(Keys::MonthlyCardIsLifetime, true);
    return true;
}

std::optional<DateTime> MonthlyCardLedger::LastRefreshDate() const {
    // The padding to eight digits turns a stored 0 into "00000000", which is no date, so the
    // result is empty.
    return DateTime::TryParseExact(ToString(_store.GetInt(Keys::MonthlyCardLastRefreshDate), "D8"), DateDigits);
}

void MonthlyCardLedger::SetLastRefreshDate(DateTime utcNow) {
    _store.SetInt(Keys::MonthlyCardLastRefreshDate, DateNumber(utcNow));
}

bool MonthlyCardLedger::HasClaimedToday(DateTime utcNow) const {
    return _store.GetInt(Keys::MonthlyCardLastClaimDate) == DateNumber(utcNow);
}

int MonthlyCardLedger::GetClaimCooldownRemainingSeconds(DateTime utcNow) const {
    const int64_t lastClaim = ReadSeconds(_store, Keys::MonthlyCardLastClaimUnixSeconds);
    if (lastClaim == 0) return 0;
    // If the clock stands before the last claim, the elapsed time counts as 0 and the whole
    // cooldown remains. The upper bound keeps the result from going below 0.
    const int64_t elapsed = std::clamp<int64_t>(utcNow.ToUnixSeconds() - lastClaim, 0, ClaimCooldownSeconds);
    return ClaimCooldownSeconds - static_cast<int>(elapsed);
}

void MonthlyCardLedger::RecordClaim(DateTime utcNow) {
    // Both values must come from the same moment: the date answers `HasClaimedToday`, the seconds
    // feed the cooldown.
    _store.SetInt(Keys::MonthlyCardLastClaimDate, DateNumber(utcNow));
    _store.SetString(Keys::MonthlyCardLastClaimUnixSeconds, ToString(utcNow.ToUnixSeconds()));
}

}  // namespace keepsake
