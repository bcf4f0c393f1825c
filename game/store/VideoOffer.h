#pragma once

#include "engine/core/Callback.h"
#include "game/data/enums/EconomyEnums.h"

namespace keepsake {

struct CorvaneAdData;

/// A reward for watching a video, or for a ticket in its place:
///
///     VideoOffer{.scene = AdVideoScene::PrizeDraw, .ticketScene = 5,
///                .onWatched = {this, &View::OnWatched}, .onTicketSpent = {this, &View::Grant}}.Present();
struct VideoOffer {
    /// With none, the videos have no daily count and no cap.
    AdVideoScene scene = AdVideoScene::None;
    /// What the reports call the place when a ticket is spent there.
    int ticketScene = 0;
    Callback<const CorvaneAdData&> onWatched;
    Callback<> onTicketSpent;
    /// For a reward that may lapse while the player chooses: answering false saves the ticket.
    Callback<bool&> stillStands = {};

    /// A player who has a ticket is asked which to use; any other gets the video.
    void Present() const;
    /// Says so in a toast when there is no video to be had.
    void PlayVideo() const;
    void SpendTicket() const;
};

}  // namespace keepsake
