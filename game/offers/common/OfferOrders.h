#pragma once

#include <string>

#include "game/data/enums/StoreEnums.h"

// How an offer is sold.
namespace keepsake {

/// Starts the purchase of a consumable product, with no coupon.
void PayForOffer(int payId, IAPType type, const std::string& eventId = "0");

/// Whether an order of that type is still undecided, so that what it would deliver must be kept. They read the
/// settings, as the offers start before the purchase component.
bool HasOpenOrder(IAPType type);
bool HasOpenOrder(IAPType type, int payId);

}  // namespace keepsake
