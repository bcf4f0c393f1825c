#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/DateTime.h"

namespace keepsake {

class KeyValueStore;

/// The player's card time and last claim, as they stand in the settings. All its times are UTC, and a damaged value
/// reads as absent.
class MonthlyCardLedger {
public:
    explicit MonthlyCardLedger(KeyValueStore& store) : _store(store) {}

    /// Any part of a day counts as a day.
    static int GetEffectiveRemainingDays(int64_t remainingSeconds);
    static int GetMultiplierByState(bool isLifetime, int remainingDays);

    int64_t RemainingSeconds() const;
    void SetRemainingSeconds(int64_t seconds);
    int RemainingDays() const { return GetEffectiveRemainingDays(RemainingSeconds()); }
    int Multiplier() const { return GetMultiplierByState(IsLifetime(), RemainingDays()); }
    bool IsActive() const { return IsLifetime() || RemainingSeconds() > 0; }

    bool IsLifetime() const;
    /// True when the card became a lifetime one just now.
    bool TryUpgradeToLifetimeByRemainingDays();

    /// The date up to which days have been deducted.
    std::optional<DateTime> LastRefreshDate() const;
    void SetLastRefreshDate(DateTime utcNow);

    bool HasClaimedToday(DateTime utcNow) const;
    /// Keeps two claims apart across midnight.
    int GetClaimCooldownRemainingSeconds(DateTime utcNow) const;
    void RecordClaim(DateTime utcNow);

private:
    KeyValueStore& _store;
};

}  // namespace keepsake
