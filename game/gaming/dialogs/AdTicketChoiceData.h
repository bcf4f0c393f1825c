#pragma once

#include "engine/core/Callback.h"
#include "game/data/enums/EconomyEnums.h"

namespace keepsake {

/// The argument of the form that asks whether to spend tickets or to watch a video. `VideoOffer` opens it.
struct AdTicketChoiceData {
    int costCount = 1;
    /// Not called when the player backs out.
    Callback<AdTicketChoiceResult> onChoose;
};

}  // namespace keepsake
