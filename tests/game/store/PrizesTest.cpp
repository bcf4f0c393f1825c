/*
 * Checks the prize draws: how a table entry becomes a reward, when it may be picked, how often
 * each reward comes, and the counters behind promised gifts, the free draw and video keys. Most of
 * that state lives in the settings, so the tests write a counter just short of the point of
 * interest, act once and read it back. Restarts, some a day later, show what is kept.
 */
#include <map>

#include "game/data/Constant.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/prizes/PrizeComponent.h"
#include "tests/game/store/StoreGame.h"

namespace keepsake {
namespace {

using namespace Constant::Prize;
using Kind = TreasureBoxRewardType;

// Looked up at each call, so no test holds a reference across a restart.
PrizeComponent& Prizes() {
    return *GameEntry::Prize;
}

TEST(PrizeInfo, GivesOnlyAnItemThatSuitsItsType) {
    struct Case {
        Kind type;
        int item;
        std::optional<PrizeReward> expected;
    };
    LogCapture log;
    for (const auto& [type, item, expected] : {
             // For a gift the second value is the item's id, 16, and not the number 3. The last
             // case has a type outside those listed.
             Case{Kind::Gem, 0, {{RewardType::Gem, 3}}},
             Case{Kind::Prop, 9, {{RewardType::Magic, 3}}},
             Case{Kind::Prop, 11, {}},
             Case{Kind::PropPack, 11, {{RewardType::Prop, 3}}},
             Case{Kind::PropPack, 9, {}},
             Case{Kind::Key, 14, {{RewardType::GoldKey, 3}}},
             Case{Kind::Key, 7, {}},
             Case{Kind::Gift, 16, {{RewardType::Gift, 16}}},
             Case{Kind::Gift, 0, {}},
             Case{Kind{99}, 1, {}},
         }) {
        const PrizeInfo entry{.Type = type, .RawItemId = item, .RawNumber = 3};
        EXPECT_EQ(entry.Resolve(), expected) << ToString(type) << ' ' << item;
        // A refused entry writes exactly one log line, and one that resolves writes none.
        EXPECT_EQ(log.TakeLines().size(), expected ? 0u : 1u);
    }
}

TEST(PrizeInfo, JoinsThePicksAfterItsUnlockOrIfItIsNotPromised) {
    EXPECT_TRUE(PrizeInfo{}.CanBePickedAt(1));
    // A promised entry without an unlock stays out of the picks even after draw 30. With an unlock
    // of 20 it joins from draw 21 on, not at 20 itself.
    EXPECT_FALSE(PrizeInfo{.Guarantee = 30}.CanBePickedAt(31));
    const PrizeInfo late{.Unlock = 20, .Guarantee = 30};
    EXPECT_FALSE(late.CanBePickedAt(20));
    EXPECT_TRUE(late.CanBePickedAt(21));
}

TEST(Prizes, PicksFollowTheWeights) {
    constexpr int Draws = 600;
    StoreGame game;
    std::map<RewardType, int> counts;
    for (int i = 0; i < Draws; ++i) ++counts[Prizes().PrizeDraw(PrizeType::Bronze).type];
    // 420 expected of 600, and 30 for each of the rarer two. The margins are over three standard
    // deviations wide, about 11 and 5, so chance seldom breaks the test.
    EXPECT_NEAR(counts[RewardType::Gold], Draws * 0.70, 40);
    EXPECT_NEAR(counts[RewardType::SilverKey], Draws * 0.05, 18);
    EXPECT_NEAR(counts[RewardType::NoAdsTicket], Draws * 0.05, 18);
}

TEST(Prizes, APromisedGiftComesAtItsDrawUnlessItIsOwnedOrOnRecord) {
    // Four draws are counted, so the next is the promised fifth. The stored record is broken JSON
    // and has to count as empty.
    StoreGame game({.settings = {{"PrizeDrawCount_2", 4}, {PrizeRecord, std::string("[{")}}});
    EXPECT_EQ(Prizes().PrizeDraw(PrizeType::Silver), (PrizeReward{RewardType::Gift, 16}));
    EXPECT_EQ(game.Settings().GetString(PrizeRecord), R"([{"Item1":216,"Item2":6}])");
    EXPECT_EQ(game.Settings().GetInt("PrizeDrawBDCount_2"), 0);
    EXPECT_EQ(game.Settings().GetInt(DrawGiftNumKey), 1);

    game.Restart();
    // Now gift 16 is on record from the draw above and gift 17 is owned, so neither draw 5 nor
    // draw 15 may keep a promise.
    GameEntry::Gift->UnlockGift(17, 0, 0, "0");
    for (const int promisedDraw : {5, 15}) {
        game.Settings().SetInt("PrizeDrawCount_2", promisedDraw - 1);
        Prizes().PrizeDraw(PrizeType::Silver);
        // A kept promise sets this counter to 0, as seen above; here it has to run on to the
        // number of the draw.
        EXPECT_EQ(game.Settings().GetInt("PrizeDrawBDCount_2"), promisedDraw) << "The promise was kept again.";
    }
}

TEST(Prizes, TheFreeDrawNeedsNetworkTimeANewDayAndFiveMinutesOfPlay) {
    StoreGame game;
    GameEntry::Time->GetNetworkTime();
    EXPECT_FALSE(Prizes().CheckBronzeFreeDraw()) << "while the clock is asking";
    game.Wait(1);
    ASSERT_TRUE(Prizes().CheckBronzeFreeDraw());

    Prizes().SetBronzeFreeDraw();
    EXPECT_EQ(game.Settings().GetInt(FreeDrawReckOnCount), 0);
    // Enough minutes are put in, so that the day alone can be what refuses the draw.
    game.Settings().SetInt(FreeDrawReckOnCount, 5);
    game.Restart();
    EXPECT_FALSE(Prizes().CheckBronzeFreeDraw()) << "on the same day";

    // One minute short of five: 45 seconds do not complete it, 45 + 16 = 61 do. The red dot in the
    // shop follows the same condition.
    game.Settings().SetInt(FreeDrawReckOnCount, 4);
    game.Restart(Driver::Ending::Quit, StoreGame::Day);
    game.Wait(45);
    EXPECT_FALSE(Prizes().CheckBronzeFreeDraw());
    EXPECT_FALSE(game.Find("_objShopRedDot"));
    game.Wait(16);
    EXPECT_TRUE(Prizes().CheckBronzeFreeDraw());
    EXPECT_TRUE(game.Find("_objShopRedDot"));
}

TEST(Prizes, VideoKeysAreCountedForOneDay) {
    // The value is a date and a count. The x is no number and counts as 0, so two additions give
    // 2, and the next day starts again at 0.
    StoreGame game({.settings = {{BronzeDailyDrawCountKey, std::string("2025-03-10>>&x")}}});
    Prizes().AddBronzeADDrawCount();
    Prizes().AddBronzeADDrawCount();
    EXPECT_THAT(game.Settings().GetString(BronzeDailyDrawCountKey), testing::EndsWith(">>&2"));
    game.Restart(Driver::Ending::Quit, StoreGame::Day);
    EXPECT_EQ(Prizes().GetBronzeADDrawCount(), 0);
}

}  // namespace
}  // namespace keepsake
