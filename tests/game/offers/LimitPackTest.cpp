/*
 * Follows timed packs from a pushed message to their end: checking the message, sorting and saving
 * the list, starting the countdown, selling and removing the pack. Messages enter through
 * PacksGame::Push as the platform would send them, and results are read from the component, the
 * saved settings or the open form. Restarts stand for time away, with Quit for an orderly end and
 * Kill for an abrupt one.
 */
#include "game/data/events/ShellEvents.h"
#include "tests/game/offers/PacksGame.h"
#include "tests/runtime/EventRecorder.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lists the packs by their gold, in the component's order. Tests give packs different amounts, so
// a number serves as the pack's name.
std::vector<int> GoldOfPacks() {
    std::vector<int> gold;
    for (const auto& pack : GameEntry::LimitPack->LimitPackList())
        gold.push_back(pack->GetRewardCount(RewardType::Gold));
    return gold;
}

TEST(LimitPack, TakesOnlyAValidPush) {
    // A push that passes, from which the cases are made by replacing text. The quotes matter: "5"
    // with them matches limit_time but not the product "50". Since "1" occurs in both order and
    // item_type, those cases name the key too.
    const std::string valid =
        R"({"package_type":"2","product_id":"50","limit_time":"5","order":"1","reward":[{"item_type":"1","item_num":"90"}]})";
    struct Case {
        std::string from, to, problem;
    };
    PacksGame game;
    for (const auto& [from, to, problem] : {
             Case{R"("5")", R"("0")", "Invalid"},
             Case{R"("5")", R"("-2")", "Invalid"},
             Case{R"("2")", R"("14")", "Invalid"},
             Case{R"("50")", R"("0")", "Invalid"},
             Case{R"("order":"1")", R"("order":"")", "Invalid"},
             Case{R"("reward")", R"("other")", "Invalid"},
             Case{R"("item_type":"1")", R"("item_type":6)", "Invalid"},
             Case{R"("item_type":"1")", R"("item_type":10001)", "Invalid"},
             Case{R"("item_type":"1")", R"("item_type":15)", "Invalid"},
             Case{R"("90")", "0", "Invalid"},
             Case{"}]", R"(},{"item_type":1,"item_num":1}])", "Invalid"},
             Case{valid, "null", "Invalid"},
             Case{R"("2")", R"("9")", "Coupon packs"},
             Case{R"("90")", R"("many")", "Failed to parse"},
             Case{valid, "[1", "Failed to parse"},
         }) {
        game.Push(1, ReplaceAll(valid, from, to));
        // One message, one complaint, even where the fault is deep inside.
        EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr(problem))) << to;
    }
    // Two equal pushes make two packs; nothing merges them. The saved form has numbers and names
    // of its own, unlike the text of the push.
    game.Push(1, valid);
    game.Push(1, valid);
    EXPECT_THAT(GoldOfPacks(), ElementsAre(90, 90));
    EXPECT_THAT(game.Settings().GetString("LimitPackListKey"), HasSubstr(R"("PayId":50,"LimitTime":5,"PackType":2)"));
}

TEST(LimitPack, SortsNewPacksFirstAndStartsTheirHoursWhenTheyAreShown) {
    PacksGame game;
    // Has the lowest order and has been seen, so later pushes must still come before it. The huge
    // number of hours must not overflow into a pack that has ended.
    game.PushPack(game.GoldPack(1, std::numeric_limits<int>::max(), 0));
    GameEntry::LimitPack->GetLimitPackListByViewOpen();
    game.PushPack(game.GoldPack(2, 26, 2));
    game.PushPack(game.GoldPack(3, -1, 1));
    game.PushPack(game.GoldPack(4, 30, 1));
    // Unseen packs go by order, and of two with the same order the newer leads: 4 and 3 share
    // order 1, then comes 2.
    EXPECT_THAT(GoldOfPacks(), ElementsAre(4, 3, 2, 1));

    // Nine days pass unseen without using up the 26 hours. Opening the list starts them, and the
    // countdown follows the pack that ends soonest; 26 hours read 02:00:00, without the whole day.
    game.Restart(Driver::Ending::Quit, 9 * game.Day);
    GameEntry::LimitPack->GetLimitPackListByViewOpen();
    EXPECT_THAT(GameEntry::LimitPack->GetLimitPackCountDown(),
                testing::AnyOf("02:00:00", testing::StartsWith("01:59")));

    // All have been seen now, so order alone sorts them and pack 1 moves to the front. Half a
    // minute is left to pack 2, which must leave the list and the open form during the wait. Pack
    // 3, with -1 hours, does not end.
    game.Restart(Driver::Ending::Quit, 26 * game.Hour - 30);
    EXPECT_THAT(GoldOfPacks(), ElementsAre(1, 4, 3, 2));
    game.Visit(UIFormId::LimitPackView);
    game.Wait(32);
    EXPECT_THAT(GoldOfPacks(), ElementsAre(1, 4, 3));
    EXPECT_FALSE(game.Shows("+2"));
}

TEST(LimitPack, SellsTheCardThatWasTappedAndClosesWithTheLast) {
    PacksGame game;
    // Both packs carry product 50, so the product cannot tell which card was bought. Looking up
    // the first match would pay 100 here instead of 700.
    game.PushPack(game.GoldPack(100, 5));
    game.PushPack(game.GoldPack(700, 5, 2));
    game.Visit(UIFormId::LimitPackView);
    game.BuyWith("OnClickBuy");  // The lower of two that share a product.
    EXPECT_EQ(game.Gold(), 700);
    game.BuyWith("OnClickBuy");
    EXPECT_EQ(game.Gold(), 800);
    EXPECT_FALSE(game.IsOpen(UIFormId::LimitPackView));
}

TEST(LimitPack, HasACardForEveryTypeThatShowsAndGrantsWhateverWasPushed) {
    PacksGame game;
    // Owned beforehand, gift 36 is paid out as the 10 gems counted below.
    game.GiveGift(36);
    for (const LimitPackType type : EnumValues<LimitPackType>()) {
        // A push of this type is refused, as the first test shows.
        if (type == LimitPackType::CouponPack) continue;
        SCOPED_TRACE(EnumName(type));
        LimitPackData pack = game.GoldPack(111, -1);
        pack.package_type = std::to_string(static_cast<int>(type));
        pack.reward.insert(
            pack.reward.end(),
            {{RewardType::Gift, 36}, {RewardType::Girl, 3}, {RewardType::Magic, 222}, {RewardType::GoldKey, 333}});
        game.PushPack(pack);
        game.Visit(UIFormId::LimitPackView);
        EXPECT_TRUE(game.Shows("+111") && game.Shows("+222") && game.Shows("+333") && game.Shows("70%OFF"));

        const EventRecorder<HomeGirlRefreshEventArgs> girlRefreshes;
        // The game goes on from type to type, so gems are compared with the count before the
        // purchase.
        const int gems = game.Gems();
        game.BuyWith("OnClickBuy");
        EXPECT_EQ(game.Gems() - gems, 10);
        // The bool counts as 1 or 0: a single refresh for the girl pack, none for the others
        // although they too grant a girl.
        EXPECT_EQ(girlRefreshes.heard.size(), type == LimitPackType::GirlPack);
    }
}

TEST(LimitPack, IsKeptOutOfSightPastItsEndUntilItsOrderIsDecided) {
    for (const bool isPaid : {true, false}) {
        PacksGame game;
        // The store leaves the order open until Recheck decides it.
        game.SetSdk(SdkMode::Manual);
        game.PushPack(game.GoldPack(100, 1));
        // Fetching the list this way also starts the pack's single hour, which is long over after
        // the restart.
        GameEntry::LimitPack->BuyLimitPack(GameEntry::LimitPack->GetLimitPackListByViewOpen().at(0));
        game.Restart(Driver::Ending::Kill, game.Day);
        EXPECT_FALSE(GameEntry::LimitPack->IsShowLimitPackBtn());

        // Shares product 50 with the pack on order. The payment must find the older pack and grant
        // 100, not 700.
        game.PushPack(game.GoldPack(700, 1));
        game.Recheck(game.Record(50, isPaid ? CallBackStatus::CALL_SUCCESS : CallBackStatus::CALL_CANCEL));
        game.Wait(1.5);
        EXPECT_EQ(game.Gold(), isPaid ? 100 : 0);
        EXPECT_THAT(GoldOfPacks(), ElementsAre(700));
        // Paid or cancelled, the ended pack also leaves the saved list, so it cannot come back at
        // the next start.
        EXPECT_EQ(game.Settings().GetObject<std::vector<LimitPackData>>("LimitPackListKey").value().size(), 1u);
    }
}

TEST(LimitPack, ReadsADamagedListAsAbsent) {
    // One text is cut short; the other is sound JSON with entries that are no packs. Either way
    // the whole list is dropped with a single complaint.
    for (const std::string stored : {"[{", "[null,{}]"}) {
        PacksGame game({.settings = {{"LimitPackListKey", stored}}});
        EXPECT_EQ(game.TakeProblems().size(), 1u);
        EXPECT_FALSE(GameEntry::LimitPack->CheckOpenLimitPackView());
    }
}

}  // namespace
}  // namespace keepsake
