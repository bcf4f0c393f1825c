/*
 * Covers what the player owns and how it is shown: currencies, tickets and other stored counts,
 * the form and cell that present a reward, and the gold bar at the top. Most tests seed the
 * settings or go through the GameEntry components and then read the result back from the same
 * components. Counts are held between 0 and INT_MAX: a negative stored value is read as 0 and
 * logged, and an addition that would overflow stops at the maximum. What is on display may trail
 * the balance, as with gold whose coins are still to land.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/scene/Layouts.h"
#include "engine/text/Label.h"
#include "game/data/Constant.h"
#include "game/data/enums/UIFormId.h"
#include "game/data/events/CurrencyEvents.h"
#include "game/gaming/boosters/PropItemComponent.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/level/ExpComponent.h"
#include "game/platform/AdComponent.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/rewards/CommonRewardItem.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/shell/topbar/CurrencyBar.h"
#include "game/shell/topbar/TopContainer.h"
#include "game/store/DayValue.h"
#include "game/store/bank/ReserveGoldCompent.h"
#include "game/store/prizes/PrizeComponent.h"
#include "game/store/purchases/IAPComponent.h"
#include "tests/game/TestGame.h"
#include "tests/runtime/EventRecorder.h"

namespace keepsake {

namespace {

using enum CurrencyType;

TEST(Currencies, RefuseWhatCannotBePaidSaturateAndSurviveARestart) {
    TestGame game({.settings = {{"Currency_1", 50}, {"Currency_2", INT_MAX - 1}}});
    {
        // The block ends before Restart(), so neither this reference nor the recorder outlives the
        // game they belong to.
        CurrencyComponent& currency = *GameEntry::Currency;
        EventRecorder<CurrencyChangedEventArgs> notices;
        currency.Add(Gold, -5);
        EXPECT_FALSE(currency.Sub(Gold, 0));
        EXPECT_FALSE(currency.Sub(Gold, 51));
        // INT_MAX - 1 + 10 would overflow; the balance stops at INT_MAX. The `false` keeps this
        // change out of the notices.
        currency.Add(Gem, 10, false);
        EXPECT_TRUE(currency.Sub(Gold, 50));
        game.Step();
        // Of the five calls above, the refused ones and the silent one leave no trace, so a single
        // notice remains.
        ASSERT_EQ(notices.heard.size(), 1u);
        EXPECT_EQ(notices.heard[0].Offset, 0);
    }
    game.Restart();
    EXPECT_EQ(GameEntry::Currency->Get(Gold), 0);
    EXPECT_EQ(GameEntry::Currency->Get(Gem), INT_MAX);
}

// Pairs the key a count is stored under with the way the game reads it. `read` looks the component
// up when it is called, so the list can be built before any game exists, as the seeding of the
// settings below requires.
struct StoredCount {
    std::string key;
    std::function<int()> read;
};

/// Each balance the player holds, and counts of what was done that others are reckoned from.
std::vector<StoredCount> StoredCounts() {
    std::vector<StoredCount> counts;
    for (const CurrencyType type : {Gold, Gem, Voucher, Raffle, BronzeKey, SilverKey, GoldKey})
        counts.push_back(
            {Format("Currency_{0}", static_cast<int>(type)), [=] { return GameEntry::Currency->Get(type); }});
    for (const PropItemType type : {PropItemType::Draw, PropItemType::Shuffle, PropItemType::Magic, PropItemType::Star})
        counts.push_back({Format("PropItemDataKey{0}", static_cast<int>(type)),
                          [=] { return GameEntry::PropItem->GetPropItemData(type).itemCount; }});
    counts.push_back({"NoAdsTicketCountKey", [] { return GameEntry::Reward->NoAdsTicketCount(); }});
    counts.push_back({"ReserveGoldNum", [] { return GameEntry::ReserveGold->GetReserveGoldNum(); }});
    counts.push_back({"ReserveGoldAdCount", [] { return GameEntry::ReserveGold->GetAdCount(); }});
    counts.push_back({Constant::ExpSaveKey, [] { return GameEntry::Exp->CurExp(); }});
    counts.push_back({"GiftBaseValueKey1", [] { return GameEntry::Gift->GetGiftBaseValue(1); }});
    counts.push_back({"RewardVideoTotalCountKey", [] { return GameEntry::Ad->GetRewardVideoTotalCount(); }});
    counts.push_back({"PrizeAccumulateRewardProgress_1",
                      [] { return GameEntry::Prize->GetPrizeAccumulateRewardProgress(PrizeType::Bronze); }});
    counts.push_back({"Purchase_Count", [] { return GameEntry::IAP->GetPayNum(); }});
    return counts;
}

TEST(Counts, BelowZeroAreReadAsZeroToldOnceAndStoredAsZero) {
    using Stored = decltype(GameSetup::Setting::value);
    // The damage comes as a number and as text, since a setting can hold either. INT_MIN is the
    // value whose negation does not fit in an int.
    for (const Stored& damage : {Stored(-1), Stored(INT_MIN), Stored(std::string("-5"))}) {
        const std::string shownDamage = std::visit([](const auto& value) { return Format("{0}", value); }, damage);
        SCOPED_TRACE(shownDamage);
        GameSetup setup;
        // Every count is spoiled at once, and before the game is created, so that start-up itself
        // meets the damage.
        for (const StoredCount& count : StoredCounts()) setup.settings.push_back({count.key, damage});
        TestGame game(setup);
        game.Wait(1);

        for (const StoredCount& count : StoredCounts()) {
            EXPECT_EQ(count.read(), 0) << count.key;
            // The 0 must also have replaced the bad value in the settings, or the next start would
            // complain again.
            EXPECT_EQ(game.Settings().GetString(count.key), "0") << count.key;
        }
        std::vector<std::string> problems = game.TakeProblems();
        for (const StoredCount& count : StoredCounts()) {
            // The quotes around the key keep it from being found inside a longer one.
            const auto told = std::ranges::count_if(problems, [&](const std::string& line) {
                return line.find("'" + count.key + "'") != line.npos && line.find(shownDamage) != line.npos;
            });
            EXPECT_EQ(told, 1) << count.key;
        }
        // With one line for each of the 19 counts, an equal size means that nothing else was
        // logged.
        EXPECT_EQ(problems.size(), StoredCounts().size());
        for (const NodeInfo& node : game.Nodes())
            EXPECT_FALSE(node.text.starts_with("-")) << node.path << " shows " << node.text;
    }
}

TEST(Counts, OfADayBelowZeroAreReadAsZeroAndTold) {
    TestGame game;
    // A day's count is stored as the day, ">&" and the number. Today's date matters: a value of
    // another day would not be counted as today's.
    game.Settings().SetString(Constant::Prize::BronzeDailyDrawCountKey, DayValue::Today() + ">&-3");
    EXPECT_EQ(GameEntry::Prize->GetBronzeADDrawCount(), 0);
    // The second read must give 0 without another entry in the log.
    EXPECT_EQ(GameEntry::Prize->GetBronzeADDrawCount(), 0);
    EXPECT_THAT(game.TakeProblems(), testing::ElementsAre(testing::HasSubstr("-3")));
    EXPECT_EQ(DayValue::Read(Constant::Prize::BronzeDailyDrawCountKey), 0);
}

TEST(Rewards, GoToTheBalanceOfTheirKind) {
    TestGame game;
    for (const auto& [reward, currency] : {std::pair{RewardType::Gold, Gold},
                                           {RewardType::Gem, Gem},
                                           {RewardType::BronzeKey, BronzeKey},
                                           {RewardType::SilverKey, SilverKey},
                                           {RewardType::GoldKey, GoldKey}}) {
        const int before = GameEntry::Currency->Get(currency);
        GameEntry::Reward->Get(reward, 3);
        // Goes to no balance here. For the gem row this matters: 3 gems and 3 of these must still
        // add up to 3, not more.
        GameEntry::Reward->Get(RewardType::GiftToGem, 3);
        EXPECT_EQ(GameEntry::Currency->Get(currency), before + 3) << EnumName(reward);
    }
}

TEST(Rewards, TicketsAreSpentOnlyWhenThereAreEnough) {
    TestGame game;
    RewardComponent& rewards = *GameEntry::Reward;
    rewards.Get(RewardType::NoAdsTicket, 2);
    EXPECT_TRUE(rewards.UseNoAdsTicket(0));
    EXPECT_FALSE(rewards.UseNoAdsTicket(3));
    EXPECT_TRUE(rewards.UseNoAdsTicket(1));
    EXPECT_EQ(rewards.NoAdsTicketCount(), 1);
    rewards.AddNoAdsTicketCount(INT_MAX);
    EXPECT_EQ(rewards.NoAdsTicketCount(), INT_MAX);
}

TEST(Rewards, TheFormCallsBackOnItsButtonOnlyAndForgetsWhenReused) {
    TestGame game;
    int confirmed = 0;
    const auto count = Callback<>::Unowned([&] { ++confirmed; });
    const auto show = [&](RewardType type, Callback<> onConfirm) {
        GameEntry::Reward->ShowRewardView(type, 5, onConfirm);
        // Waits until the form has opened and its animation has run; a GiftToGem reward has turned
        // into gems by then.
        game.Wait(1.5);
    };
    game.Open(UIFormId::SettingView);
    show(RewardType::Gold, count);
    EXPECT_TRUE(game.Shows("You Got") && game.Shows("+5"));
    // The back key must neither close this form nor reach the one beneath it.
    game.Back();
    game.Wait(1);
    ASSERT_TRUE(game.IsOpen(UIFormId::CommonRewardView)) << "Whoever waits for its button would wait for good.";
    EXPECT_TRUE(game.IsOpen(UIFormId::SettingView)) << "the key went past the form to the one it covers";
    // Closed from code, without the button, so `count` has not run. The next opening passes no
    // callback, and its button must not run this one: `confirmed` stays 0.
    UIExtension::CloseUIForm(UIFormId::CommonRewardView);

    show(RewardType::GiftToGem, {});
    // The form was given 5 and ends by showing the gems they turn into, +10.
    EXPECT_TRUE(game.Shows("+10") && !game.Shows("+5"));
    game.Press("OnConfirmClick");
    EXPECT_EQ(confirmed, 0);

    show(RewardType::Gem, count);
    game.Press("OnConfirmClick");
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(game.IsOpen(UIFormId::CommonRewardView));

    game.Open(UIFormId::CommonRewardView);
    game.Wait(1.5);
    EXPECT_FALSE(game.Shows("You Got") || game.Find("Body/Icon")) << "it was given nothing to show";
}

TEST(Rewards, TheirIconsAreScaledByKind) {
    TestGame game;
    auto& cell = Layouts::Instantiate("CommonRewardItem", game.Root()).Get<CommonRewardItem>();
    const Node& icon = *cell.GetNode().FindChild("Body/Icon");
    using enum RewardType;
    // The enum named inside this function hides the currencies of the same names, so Gold and Gem
    // are reward types here.
    for (const auto& [type, scale] : {std::pair{Gold, 0.5f},
                                      {Gem, 0.5f},
                                      {GoldKey, 0.5f},
                                      {Magic, 0.5f},
                                      {NoAdsTicket, 0.6f},
                                      {Gift, 0.6f},
                                      {Coupon, 0.8f},
                                      {Prop, 0.8f},
                                      {Girl, 1.0f}}) {
        // One cell serves all rows, so each Init() has to set the scale anew. A coupon's amount is
        // a fraction, hence 0.2 in place of 1.
        cell.Init(type, type == Coupon ? 0.2 : 1);
        EXPECT_EQ(icon.Scale(), Vec2(scale)) << EnumName(type);
    }

    // Starts at the gift's scale of 0.6 and, once it has changed into gems, must take theirs of
    // 0.5.
    cell.Init(GiftToGem, 1);
    EXPECT_EQ(icon.Scale(), Vec2(0.6f));
    game.Wait(1.5);
    EXPECT_EQ(icon.Scale(), Vec2(0.5f)) << "as gems";
}

TEST(TopBar, CountsUpAsCoinsLand) {
    TestGame game({.settings = {{"Currency_1", 1000}}});
    auto& top = Layouts::Instantiate("TopContainer", game.Root()).Get<TopContainer>();
    top.OnOpen();
    CurrencyBar& bar = *top.GoldBar();
    // Steps a frame first, since the label is brought up to date by the running game and not by
    // the calls themselves.
    const auto shown = [&] {
        game.Step();
        return bar.GetNode().FindInChildren<Label>()->Text();
    };
    const auto land = [&](float gold) {
        GameEntry::Event->Fire(CurrencyManualChangeEventArgs{gold});
        return shown();
    };

    // In manual mode the bar leaves the balance's changes aside and moves when coins are reported
    // to land.
    bar.SetManualMode(true);
    GameEntry::Currency->Add(Gold, 100, true, true);
    EXPECT_EQ(shown(), "1,000");
    EXPECT_EQ(land(30), "1,030");
    // 1,030 + 80 would be 1,110, but the bar never runs ahead of the balance and stops at 1,100.
    EXPECT_EQ(land(80), "1,100");
    GameEntry::Currency->Add(Gold, 100, true, true);
    // Landing 0 does not mean no change: it takes the bar straight to the balance.
    EXPECT_EQ(land(0), "1,200");

    GameEntry::Currency->Add(Gold, 100, true, true);
    EXPECT_EQ(shown(), "1,200");
    // Leaving manual mode makes up for what has not landed, here the last 100.
    bar.SetManualMode(false);
    EXPECT_EQ(shown(), "1,300");
    // After OnClose() the bar no longer follows the balance, so the gold added next leaves its
    // text as it was.
    top.OnClose();
    GameEntry::Currency->Add(100);
    EXPECT_EQ(shown(), "1,300");
}

}  // namespace

}  // namespace keepsake
