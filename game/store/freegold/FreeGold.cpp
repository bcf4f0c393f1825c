/*
 * Builds the shop's free gold offer, wrapping the ticket callback so that the day's count goes up
 * before the caller's own grant runs.
 */
#include "game/store/freegold/FreeGold.h"

#include "game/platform/AdComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

VideoOffer FreeGoldOffer(Callback<const CorvaneAdData&> onWatched, Callback<> onTicketSpent) {
    const Callback<> countAndGrant(onTicketSpent.Owner(), [onTicketSpent] {
        GameEntry::Ad->AddAdVideoDailyCount(AdVideoScene::ShopFreeGold);
        onTicketSpent();
    });
    return {AdVideoScene::ShopFreeGold, FreeGoldAdType, std::move(onWatched), countAndGrant};
}

}  // namespace keepsake
