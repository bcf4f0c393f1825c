/*
 * Puts the row headers behind one include and hands a visitor one default-built row of each listed
 * class, from which it can take the type. The row holds no data of a table, only the defaults of
 * its fields.
 */
#pragma once

#include "game/data/rows/GiftRows.h"
#include "game/data/rows/MatchRows.h"
#include "game/data/rows/OfferRows.h"
#include "game/data/rows/ShellRows.h"
#include "game/data/rows/StoreRows.h"
#include "game/data/rows/StoryRows.h"

namespace keepsake {

/// Calls `visit(Row{})` for every row class, in the order the tables are loaded.
template <class Visitor>
void ForEachRowClass(Visitor visit) {
    // The argument has a different type in each call, so the visitor must be generic or
    // overloaded. A row class without a line here is passed over with no error.
    visit(CorvaneBankInfo{});
    visit(CorvaneComboInfo{});
    visit(CorvaneDiscountShopInfo{});
    visit(CorvaneExpInfo{});
    visit(CorvaneGiftInfo{});
    visit(CorvaneGiftvalueInfo{});
    visit(CorvaneGirlsInfo{});
    visit(CorvaneGirlsStageInfo{});
    visit(CorvaneGoldShopInfo{});
    visit(CorvaneGuideInfo{});
    visit(CorvaneImageInfo{});
    visit(CorvaneInGameShopInfo{});
    visit(CorvaneLinkInfo{});
    visit(CorvaneMonthlyCardInfo{});
    visit(CorvanePropItemInfo{});
    visit(CorvaneShopInfo{});
    visit(CorvaneSignInfo{});
    visit(CorvaneSignTotalInfo{});
    visit(CorvaneSoundInfo{});
    visit(CorvaneTreasureBoxInfo{});
    visit(CorvaneUIFormInfo{});
    visit(CorvaneStoryVideoSubtitleInfo{});
    visit(CorvaneAdDailyRewardInfo{});
    visit(CorvaneAdWeeklyRewardInfo{});
    visit(CorvaneThreeDayPackRewardInfo{});
    visit(CorvaneResourceRegionInfo{});
}

}  // namespace keepsake
