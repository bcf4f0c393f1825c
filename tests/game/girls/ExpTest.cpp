/*
 * Exercises experience, player levels and the rewards of the level track in a started game.
 * Purchases are imitated by firing IAPSuccessEventArgs, and payouts are measured as a difference
 * in gold, with the amounts read from the table. Restarts in between show what was saved.
 */
#include <gmock/gmock.h>

#include "game/data/Constant.h"
#include "game/data/events/ProgressEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/data/rows/GiftRows.h"
#include "game/data/rows/ShellRows.h"
#include "game/girls/level/ExpComponent.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "runtime/tables/DataTableComponent.h"
#include "tests/game/TestGame.h"
#include "tests/runtime/EventRecorder.h"

namespace keepsake {
namespace {

const CorvaneExpInfo& Level(int level) {
    return GameEntry::DataTable->GetTable<CorvaneExpInfo>().At(level);
}

int GoldHeld() {
    return GameEntry::Currency->Get(CurrencyType::Gold);
}

void Deliver(int shopId, IAPType type = IAPType::LevelGift) {
    GameEntry::Event->FireNow(IAPSuccessEventArgs{type, shopId});
}

TEST(Exp, JumpsSeveralLevelsWithOneEventAndStopsAtTheTop) {
    TestGame game;
    EventRecorder<LevelChangeEventArgs> rises;
    EventRecorder<LevelExpChangeEventArgs> gains;
    // One short of level 4 leaves the player at 3. The second gain reaches the top, and the
    // further 5 changes nothing, so three calls give two rises and two gains.
    GameEntry::Exp->AddExp(Level(4).Exp - 1);
    EXPECT_EQ(GameEntry::Exp->CurLevel(), 3);
    GameEntry::Exp->AddExp(Level(99).Exp);
    const int topExp = GameEntry::Exp->CurExp();
    GameEntry::Exp->AddExp(5);
    game.Step(2);
    EXPECT_EQ(rises.heard.size(), 2u);
    EXPECT_EQ(gains.heard.size(), 2u);

    game.Restart();
    EXPECT_EQ(GameEntry::Exp->CurLevel(), 99);
    EXPECT_EQ(GameEntry::Exp->CurExp(), topExp);
}

TEST(Exp, EachRewardOfAReachedLevelIsPaidOnce) {
    // The level is behind the experience, as after a change of the table.
    TestGame game({.settings = {{"ExpSvaeKey", 19}, {"LevelGiftStatus_1", "1, 1,0,7"}, {"LevelGiftStatus_2", "1,1"}}});
    // A saved status lists the free, tier 1 and tier 2 claims. Level 1 has only tier 2 left, its
    // space and extra field being tolerated; the two fields of level 2 are too few and count as
    // nothing claimed.
    int gold = GoldHeld();
    EXPECT_FALSE(GameEntry::Exp->ClaimAllRewards(1));
    EXPECT_FALSE(GameEntry::Exp->ClaimAllRewards(3));
    EXPECT_FALSE(GameEntry::Exp->ClaimAllRewards(100));

    // Tier 1 arrives under another purchase type and must not count, so level 2 later pays the
    // free and the tier 2 reward alone.
    Deliver(Constant::IAP::LevelGiftTier1, IAPType::Story);
    Deliver(Constant::IAP::LevelGiftTier2);
    EXPECT_EQ(GoldHeld(), gold) << "nothing is paid out while the track is closed";
    EXPECT_TRUE(GameEntry::Exp->ClaimAllRewards(2));
    EXPECT_EQ(GoldHeld(), gold += Level(2).FreeRewardCount + Level(2).Purchase2RewardCount);
    game.Until(UIFormId::CommonRewardView);

    game.Restart();
    EXPECT_EQ(game.Settings().GetString("LevelGiftStatus_2"), "1,0,1");
    EXPECT_FALSE(GameEntry::Exp->ClaimAllRewards(2));
    EXPECT_TRUE(GameEntry::Exp->ClaimAllRewards(1));
    EXPECT_EQ(GoldHeld(), gold + Level(1).Purchase2RewardCount);
    EXPECT_FALSE(GameEntry::Exp->HasClaimableRewards());
}

TEST(Exp, ATierBoughtOnTheTrackPaysTheLevelsAlreadyClaimed) {
    TestGame game({.settings = {{"LevelSaveKey", 3}, {"LevelGiftStatus_1", "1,0,0"}, {"LevelGiftStatus_3", "1,0,0"}}});
    // Only that the form is open matters here, not what it shows.
    GameEntry::DataTable->GetTable<CorvaneUIFormInfo>().Edit(static_cast<int>(UIFormId::LevelGiftView)).AssetName =
        "DownLoadingView";
    game.Open(UIFormId::LevelGiftView);
    game.Step(2);
    const int gold = GoldHeld();
    Deliver(Constant::IAP::LevelGiftTier1);
    // Delivered twice but paid once. Levels 1 and 3 had their free reward claimed and are paid at
    // once; level 2 had not, and stays to be claimed.
    Deliver(Constant::IAP::LevelGiftTier1);
    EXPECT_EQ(GoldHeld(), gold + Level(1).Purchase1RewardCount + Level(3).Purchase1RewardCount);
    EXPECT_FALSE(GameEntry::Exp->GetLevelGiftStatus(1)->CanClaimAny());
    EXPECT_TRUE(GameEntry::Exp->GetLevelGiftStatus(2)->CanClaimPurchase1);
}

}  // namespace
}  // namespace keepsake
