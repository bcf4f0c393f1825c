/*
 * Covers how gifts are unlocked, upgraded singly or by a plan, and picked for a match.
 * GiftBatchPlanner and ChooseGiftsForMatch get small made-up lists, so their choices can be
 * followed by hand; the rest goes through GiftComponent in a started game, often from preset
 * settings. A plan is made first and executed later, and it is held to the state it was made from.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/data/events/CurrencyEvents.h"
#include "game/data/events/ProgressEvents.h"
#include "game/girls/gifts/GiftBatchPlanner.h"
#include "game/girls/gifts/GiftChoice.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/level/ExpComponent.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "tests/game/TestGame.h"
#include "tests/runtime/EventRecorder.h"

namespace keepsake {
namespace {

using testing::ElementsAre;

using Place = std::pair<int, int>;

Place PlaceOf(int giftId) {
    const GiftvalueData& table = GameEntry::Gift->GiftValueDic().At(giftId);
    return {table.UnlockGradeValue, table.UnlockLevelValue};
}

int Gold() {
    return GameEntry::Currency->Get(CurrencyType::Gold);
}

/// One grade, in which every step costs the same.
GiftvalueData Ladder(int id, const std::vector<int>& values, int cost) {
    return {id, {{0, {values, values, std::vector(values.size(), cost)}}}};
}

TEST(Gifts, UnlockByLevelAndByRewardOnceAndForGood) {
    TestGame game({.settings = {{"GiftBaseValueKey18", 7}}});
    const size_t starters = GameEntry::Gift->GetUnlockGifts().size();
    const int total = GameEntry::Gift->GetAllGiftValue();
    EventRecorder<GiftRefreshEventArgs> refreshes;
    EXPECT_FALSE(GameEntry::Gift->UpgradeGift(18, 0));
    // Only the first call has an effect: the second repeats 18, 1 is already owned, and 99 adds
    // nothing either. The saved base value of 7 joins the total together with the unlock.
    for (const int giftId : {18, 18, 1, 99}) GameEntry::Gift->UnlockGift(giftId, 0, 0, "0");
    EXPECT_EQ(GameEntry::Gift->GetAllGiftValue(), total + 7 + GameEntry::Gift->GiftValueDic().At(18).CurValue());
    GameEntry::Exp->AddExp(44);
    game.Step(2);
    EXPECT_EQ(refreshes.heard.size(), 2u);
    EXPECT_TRUE(GameEntry::Gift->GetGiftIsUnLock(11));
    EXPECT_FALSE(GameEntry::Gift->GetGiftIsUnLock(12));

    game.Restart();
    EXPECT_EQ(GameEntry::Gift->GetUnlockGifts().size(), starters + 2);
    // A level that is already past the unlock when it is loaded must open the gift too, with no
    // rise to trigger it.
    game.Settings().SetInt("LevelSaveKey", 8);
    game.Restart();
    EXPECT_TRUE(GameEntry::Gift->GetGiftIsUnLock(12));
}

TEST(Gifts, UpgradesRollOverAndNeverLeaveTheTable) {
    TestGame game({.settings = {{"GiftUnlockGradeKey_2", 9},
                                {"GiftUnlockLevelKey_2", 9},
                                {"GiftUnlockGradeKey_3", -1},
                                {"GiftUnlockLevelKey_3", 40},
                                {"GiftUnlockLevelKey_4", -2}}});
    // Saved places outside the table are pulled to the nearest valid one: grade 9 to 5, level 40
    // to 3, and negative ones to 0.
    EXPECT_EQ(PlaceOf(2), Place(5, 0));
    EXPECT_EQ(PlaceOf(3), Place(0, 3));
    EXPECT_EQ(PlaceOf(4), Place(0, 0));
    EXPECT_FALSE(GameEntry::Gift->TryGetNextUpgradeInfo(2));
    GameEntry::Gift->UpgradeGift(2, 0);
    EXPECT_EQ(PlaceOf(2), Place(5, 0));

    const GiftGradeInfo first = GameEntry::Gift->GiftValueDic().At(1).CurGradeInfo();
    // Fifty levels are asked for, but the super upgrade stops at the last level of the grade. The
    // next single step, at the last cost of grade 0, crosses to level 0 of grade 1.
    EXPECT_EQ(GameEntry::Gift->SuperUpgradeGift(1, 0, 50), first.Value.back() - first.Value.front());
    const GiftUpgradeInfo step = GameEntry::Gift->TryGetNextUpgradeInfo(1).value();
    EXPECT_EQ(step.Cost, first.Cost.back());
    GameEntry::Gift->UpgradeGift(1, step.Cost);
    game.Restart();
    EXPECT_EQ(PlaceOf(1), Place(1, 0));
    EXPECT_EQ(GameEntry::Gift->GetGiftValue(1), first.Value.back() + step.ValueDelta);
}

TEST(Gifts, APlanLiftsTheWeakestThatCanBePaidFor) {
    const std::vector tables{Ladder(7, {10, 30, 40}, 60), Ladder(3, {10, 20, 50}, 60), Ladder(5, {25, 26}, 30),
                             Ladder(9, {1, 1}, 1)};
    struct Case {
        int gold;
        std::vector<int> steps, items;
        int goldLeft, gain;
    };
    // With 100 gold, 3 goes first, as it ties with 7 at value 10 and has the lower id. The 40 left
    // cannot pay a step at 60, so 5 follows at 30, leaving 10 and a gain of 10 + 1. Gift 9 is left
    // out though its step costs 1, because that step adds no value. With 29 gold nothing can be
    // paid, and the plan still lists one step for each of the other gifts.
    for (const Case& expected : {Case{100, {3, 5}, {3, 5}, 10, 11}, Case{999, {3, 7, 3, 5, 7}, {3, 7, 5}, 729, 71},
                                 Case{29, {7, 3, 5}, {3, 7, 5}, 29, 0}}) {
        GiftBatchPlanner planner(expected.gold);
        for (const GiftvalueData& table : tables) planner.AddGift(table, table.CurValue());
        const GiftBatchUpgradePlan plan = std::move(planner).Plan();

        std::vector<int> steps, items;
        for (const auto& step : plan.Steps) steps.push_back(step.GiftId);
        for (const auto& item : plan.Items) items.push_back(item.Id);
        EXPECT_EQ(steps, expected.steps);
        EXPECT_EQ(items, expected.items);
        EXPECT_EQ(plan.RemainingGold, expected.goldLeft);
        EXPECT_EQ(plan.TotalValueDelta, expected.gain);
        EXPECT_EQ(plan.HasAffordableUpgrade, expected.gain > 0);
    }
}

TEST(Gifts, APlanSpendsOnTheSelectedOnlyAndIsRefusedOnceStale) {
    TestGame game({.settings = {{"Currency_1", 300}}});
    EventRecorder<GiftRefreshEventArgs> refreshes;
    EventRecorder<MoneyPowerChangedEventArgs> gains;
    const GiftBatchUpgradePlan plan = GameEntry::Gift->CreateBatchUpgradePlan(std::vector{1, 2, 18});
    // Gift 18 is still locked, so it gets no item.
    ASSERT_EQ(plan.Items.size(), 2u);
    const GiftBatchUpgradeItemData &chosen = plan.Items[0], &other = plan.Items[1];

    EXPECT_FALSE(GameEntry::Gift->ExecuteBatchUpgradePlan(plan, {}));
    EXPECT_TRUE(GameEntry::Gift->ExecuteBatchUpgradePlan(plan, {chosen.Id}));
    // Refused as a whole: chosen has moved on from where the plan found it, so other is neither
    // upgraded nor paid for.
    EXPECT_FALSE(GameEntry::Gift->ExecuteBatchUpgradePlan(plan, {chosen.Id, other.Id}));
    EXPECT_EQ(Gold(), 300 - chosen.Cost);
    EXPECT_EQ(PlaceOf(chosen.Id), Place(chosen.TargetGrade, chosen.TargetLevel));

    // Leaves exactly one gold less than other costs.
    GameEntry::Currency->Sub(CurrencyType::Gold, Gold() - other.Cost + 1);
    EXPECT_FALSE(GameEntry::Gift->ExecuteBatchUpgradePlan(plan, {other.Id}));
    EXPECT_EQ(PlaceOf(other.Id), Place(0, 0));
    game.Step(2);
    ASSERT_EQ(refreshes.heard.size(), 1u);
    EXPECT_THAT(refreshes.heard[0].UpgradedGiftIds, ElementsAre(chosen.Id));
    EXPECT_EQ(gains.heard.at(0).Offset, chosen.TargetValue - chosen.StartValue);
}

TEST(GiftChoice, FixesPicksByPlayerLevelAndDrawsTheRest) {
    const std::vector<GiftCandidate> gifts{{3, 30}, {1, 10}, {5, 50}, {2, 20}, {4, 40}};
    // The strongest are fixed at low levels: three at level 10, two from 11 and one from 16. At 21
    // and 40 none are, and from 41 the weakest are fixed instead: one, then two from 61 and three
    // from 81.
    const std::pair<int, std::vector<int>> cases[] = {{10, {5, 4, 3}}, {11, {5, 4}},   {15, {5, 4}}, {16, {5}},
                                                      {21, {}},        {40, {}},       {41, {1}},    {61, {1, 2}},
                                                      {80, {1, 2}},    {81, {1, 2, 3}}};
    for (const auto& [level, fixed] : cases) {
        std::set<int> firstDrawn;
        // Enough rounds for each gift that is not fixed to come up first among the drawn ones at
        // least once.
        for (int round = 0; round < 200; ++round) {
            const std::vector<int> ids = ChooseGiftsForMatch(gifts, level, 4);
            ASSERT_EQ(std::set(ids.begin(), ids.end()).size(), 4u);
            ASSERT_TRUE(std::equal(fixed.begin(), fixed.end(), ids.begin())) << level;
            firstDrawn.insert(ids[fixed.size()]);
        }
        EXPECT_EQ(firstDrawn.size(), gifts.size() - fixed.size()) << level;
    }
}

TEST(GiftChoice, CopesWithFewGiftsAndNeverDealsOnlyGold) {
    // Level 1 fixes up to three picks, so both gifts come although one was asked for.
    EXPECT_THAT(ChooseGiftsForMatch({{1, 10}, {2, 20}}, 1, 1), ElementsAre(2, 1));
    EXPECT_THAT(ChooseGiftsForMatch({}, 1, 3), ElementsAre());
    // The golden 3 is the fixed pick and fills the single place, yet a normal gift is added. With
    // no normal gift to add, as below, 3 stands alone.
    EXPECT_THAT(ChooseGiftsForMatch({{1, 10}, {2, 20, true}, {3, 30, true}}, 20, 1), ElementsAre(3, 1));
    EXPECT_THAT(ChooseGiftsForMatch({{3, 30, true}}, 20, 1), ElementsAre(3));
}

}  // namespace
}  // namespace keepsake
