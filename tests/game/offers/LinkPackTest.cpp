/*
 * Walks the chain of linked rewards, where free and sold steps are taken strictly in order until
 * the chain ends or its time runs out. Progress lives in a few saved settings: chain, step, time
 * and the rewards still waiting. Tests write these before the start, or edit the table's rows once
 * the game is running. Steps count from 0 and row ids from 1, so step 2 of chain 1 is row 103.
 */
#include "tests/game/offers/PacksGame.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// On that step of chain 1, which runs for another day or more in any zone.
GameSetup OnStep(int step) {
    return {.settings = {{"LinkIDKey", 1}, {"LinkStepKey", step}, {"LinkTimeKey", std::string("2025-03-17 00:00:00")}}};
}

// Hands out the running game's row for editing in place, so a PacksGame must exist before the
// call.
CorvaneLinkInfo& Row(int id) {
    return GameEntry::DataTable->GetTable<CorvaneLinkInfo>().Edit(id);
}

TEST(LinkPack, IsTakenStepByStepHoweverFastThePlayerTaps) {
    PacksGame game(OnStep(2));
    game.Visit(UIFormId::LinkPackView);
    // The places are noted once, before anything moves. As cards are taken the next one slides up,
    // so the first place always belongs to the current step.
    std::vector<Vec2> buttons;
    for (const NodeInfo& node : game.Nodes(UIFormId::LinkPackView))
        if (node.action == "OnGetClick") buttons.push_back(node.center);

    game.Tap(buttons.at(1));
    game.Wait(0.3);
    EXPECT_TRUE(game.Shows("Take the reward above first"));

    // Two taps in quick succession on one card: the second must neither pay again nor take the
    // step that follows.
    game.Tap(buttons[0]);
    game.ConfirmReward();
    game.Tap(buttons[0]);  // The card has only begun to shrink.
    game.Wait(1);
    EXPECT_EQ(GameEntry::Currency->Get(CurrencyType::BronzeKey), 2);
    EXPECT_EQ(GameEntry::LinkPack->CurLinkStep(), 3);

    // Takes steps 3 to 8, the rest of the chain. Some of them are bought, and ConfirmReward
    // collects those too.
    for (int step = 3; step < 9; ++step) {
        game.Tap(buttons[0]);
        game.ConfirmReward();
        game.Wait(0.5);
    }
    EXPECT_EQ(game.Gold(), 30 + 1200 + 60 + 4000);
    EXPECT_TRUE(game.OwnsGift(26));
    EXPECT_FALSE(game.IsOpen(UIFormId::LinkPackView));
    EXPECT_FALSE(GameEntry::LinkPack->IsShowLinkPack());
}

TEST(LinkPack, KeepsTheFreeStepsWithinReachOfOneEndedChainForTheNextVisit) {
    PacksGame game(OnStep(2));
    game.Restart(Driver::Ending::Quit, 30 * game.Day);
    EXPECT_EQ(GameEntry::LinkPack->CurLinkId(), 2) << "one chain at a time";
    game.Restart(Driver::Ending::Quit, 7 * game.Day);
    // From step 2 on, rows 103 and 104 are free and were within reach; row 105 is sold, so the
    // list stops before it. The further week leaves the waiting list as it was.
    EXPECT_EQ(GameEntry::LinkPack->WaitClaimed(), "103,104");

    game.Visit(UIFormId::LinkPackView);
    game.ConfirmReward();
    // The second visit shows that the waiting rewards are paid once: the gold stays at 30.
    game.Visit(UIFormId::LinkPackView);
    EXPECT_EQ(game.Gold(), 30);
    EXPECT_EQ(game.Settings().GetString("LinkWaitClaimKey"), "");
}

TEST(LinkPack, SumsWaitingAmountsButNotGifts) {
    GameSetup setup = OnStep(0);
    // Two sound rows, a word, an id with no row, and a row damaged below. The bad entries are
    // reported in turn and must not stop the others.
    setup.settings.push_back({"LinkWaitClaimKey", std::string("105,x,205,999,104")});
    PacksGame game(setup);
    // For a gift the number is its id. Adding up as with gold would grant gift 27 instead of 12
    // and 15.
    Row(105).RewardNum[0] = 12;
    Row(205).RewardNum[0] = 15;
    // Leaves row 104 with fewer numbers than rewards, so it is reported and adds nothing to the
    // gold.
    Row(104).RewardNum.pop_back();

    GameEntry::LinkPack->GetWaitClaimReward();
    EXPECT_TRUE(game.OwnsGift(12) && game.OwnsGift(15));
    EXPECT_FALSE(game.OwnsGift(27));
    EXPECT_EQ(game.Gold(), 3200);
    EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("x"), HasSubstr("999"), HasSubstr("step 104")));
}

TEST(LinkPack, PaysGemsForAGiftThatThePlayerHas) {
    PacksGame game(OnStep(4));
    EXPECT_TRUE(GameEntry::LinkPack->HasGiftInCurLinkPack(26));
    game.GiveGift(26);
    // The gift became the player's after the chain was loaded, so the swap for gems has to happen
    // as the reward is granted.
    GameEntry::LinkPack->BuyLinkPackReward(GameEntry::LinkPack->CurLinkInfos().at(0));
    game.Until(UIFormId::CommonRewardView);
    EXPECT_EQ(game.Gems(), 10);

    // Puts the step back, as the purchase moved it on. After the restart the swap is already in
    // the loaded step: 10 gems in place of gift 26, beside the 1200 gold.
    game.Settings().SetInt("LinkStepKey", 4);
    game.Restart();
    EXPECT_FALSE(GameEntry::LinkPack->HasGiftInCurLinkPack(26));
    EXPECT_THAT(GameEntry::LinkPack->CurLinkInfos().at(0).RewardNum, ElementsAre(10, 1200));
}

TEST(LinkPack, GrantsAnOrderOfAnEndedChainWithoutAdvancingTheNewOne) {
    PacksGame game(OnStep(1));
    game.SetSdk(SdkMode::Manual);
    // The order is left open, and by the time it is confirmed chain 2 has begun. The gold must
    // come from the old step while the new chain stays at step 0.
    GameEntry::LinkPack->BuyLinkPackReward(GameEntry::LinkPack->CurLinkInfos().at(0));
    game.Restart(Driver::Ending::Kill, 8 * game.Day);
    game.Recheck(game.Record(60));

    EXPECT_EQ(game.Gold(), 600);
    EXPECT_EQ(GameEntry::LinkPack->CurLinkId(), 2);
    EXPECT_EQ(GameEntry::LinkPack->CurLinkStep(), 0);
}

TEST(LinkPack, NeitherSellsNorSkipsABrokenStep) {
    PacksGame game(OnStep(1));
    // A copy, so the table's own row stays whole and just the step handed over is broken.
    CorvaneLinkInfo step = GameEntry::LinkPack->CurLinkInfos().at(0);
    step.RewardNum.pop_back();
    // Set as if a claim were under way. A refused purchase must clear it, or the flag would stay
    // up with nothing left to lower it.
    GameEntry::LinkPack->IsGettingReward = true;
    GameEntry::LinkPack->BuyLinkPackReward(step);
    EXPECT_FALSE(GameEntry::LinkPack->IsGettingReward);
    GameEntry::LinkPack->GetLinkPackReward(step);

    EXPECT_FALSE(game.TakeAskedToPay());
    EXPECT_EQ(GameEntry::LinkPack->CurLinkStep(), 1);
    EXPECT_EQ(game.TakeProblems().size(), 2u);
}

TEST(LinkPack, ReadsDamagedStateAsAbsent) {
    // All three values are unusable and reported one by one, then replaced by a fresh start on
    // chain 1 whose new time is saved.
    PacksGame game({.settings = {{"LinkIDKey", -4}, {"LinkStepKey", -1}, {"LinkTimeKey", std::string("soon")}}});
    EXPECT_EQ(game.TakeProblems().size(), 3u);
    EXPECT_EQ(GameEntry::LinkPack->CurLinkId(), 1);
    EXPECT_EQ(game.Settings().GetString("LinkTimeKey"), "2025-03-17 00:00:00");
}

}  // namespace
}  // namespace keepsake
