#pragma once

#include "game/store/VideoOffer.h"

namespace keepsake {

/// What the reports call the shop's free gold.
inline constexpr int FreeGoldAdType = 11;

/// The video behind the cells of free gold. A ticket counts towards the day's claims as a video does.
VideoOffer FreeGoldOffer(Callback<const CorvaneAdData&> onWatched, Callback<> onTicketSpent);

}  // namespace keepsake
