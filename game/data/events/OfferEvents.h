#pragma once

#include "game/data/enums/OfferEnums.h"

// News of packs, cards and daily rewards. They are queued unless said otherwise.
namespace keepsake {

/// At once: the daily or weekly video ladder has changed.
struct AdBenefitStateChangedEventArgs {};

/// At once: a sign-in reward was claimed.
struct SigininStateChangedEventArgs {
    bool IsSignin = false;
};

struct LimitPackEvent {
    LimitPackEventType EventType{};
};

struct LinkPackEventArgs {
    LinkPackEventType eventType{};
};

/// A step of the chained pack was claimed.
struct RedDotEventArgs {};

/// After a claim, a purchase or a change of time.
struct MonthlyCardChangedEventArgs {};

}  // namespace keepsake
