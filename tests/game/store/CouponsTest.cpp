/*
 * Gives coupons to a store game, directly or as pushed JSON, and checks which one applies, how
 * they are stored and what they do to a purchase. A coupon multiplies the rewards of a delivered
 * product and has an end time, so the tests move the clock or hold back the shop's answer to
 * separate buying from delivery. Stored text and reports are compared literally because their form
 * must stay as it is.
 */
#include "game/data/events/StoreEvents.h"
#include "game/shell/time/TimeComponent.h"
#include "tests/game/store/StoreGame.h"
#include "tests/runtime/EventRecorder.h"

namespace keepsake {
namespace {

constexpr int GoldPouch = 27;

TEST(Coupons, AreUsedHighestFirstThenSoonestToEndAlsoAfterARestart) {
    StoreGame game;
    game.GiveCoupon(2, 10);
    game.GiveCoupon(2, 9);
    game.GiveCoupon(3, 8);
    game.Restart();
    EXPECT_FALSE(GameEntry::Coupon->CanPayUseCoupon(14));

    std::vector<int> hours;
    // Using a coupon removes it from the choice, and the loop relies on that to end: CurCoupon
    // returns null when none is left.
    while (const CouponData* coupon = GameEntry::Coupon->CurCoupon()) {
        hours.push_back(coupon->LimitTime());
        GameEntry::Coupon->OnCouponUse();
    }
    // The coupon of 3 comes first, then the two of 2 in the order in which they end, 9 hours
    // before 10.
    EXPECT_THAT(hours, testing::ElementsAre(8, 9, 10));
}

TEST(Coupons, AreStoredInTheirKnownForm) {
    StoreGame game;
    GameEntry::Coupon->GetAdBenefitFirstCycleCoupon();
    // Both terms are stored twice, as numbers and as strings. The end time depends on the clock,
    // so it is taken from the coupon itself.
    EXPECT_EQ(game.Settings().GetString("CouponListKey"),
              Format(R"([{{"LimitTime":12,"Sale":2,"task_id":"","event_id":"ad_benefit_first_cycle",)"
                     R"("limit_time":"12","sale":"2","endTime":{0},"isShowed":false,"isUse":false}}])",
                     GameEntry::Coupon->CurCoupon()->endTime));
}

TEST(Coupons, AreJudgedWhenTheProductIsDelivered) {
    StoreGame game;
    // In this mode a purchase stays open until the test answers it, which leaves room for changes
    // in between.
    game.SetSdk(SdkMode::Manual);
    const EventRecorder<CouponEvent> events;

    game.GiveCoupon(3, 24);
    GameEntry::Shop->BuyShopItem(GoldPouch, CorvanePayType::InApp, 1, "0", 3);
    // Two days outlast the 24 hours of the coupon. It was named in the purchase, yet the delivery
    // gives the plain 500.
    GameEntry::Time->AddGmMockDays(2);
    game.Answer(game.Record(GoldPouch));
    EXPECT_EQ(game.Gold(), 500);

    GameEntry::Shop->BuyShopItem(2, CorvanePayType::InApp);
    // Both coupons come after the purchase was begun and still count, as the delivery decides. The
    // one ending sooner is used.
    game.GiveCoupon(2, 1);
    game.GiveCoupon(2, 2);
    game.Answer(game.Record(2));
    // The plain 500 from before, then 700 doubled: 1900 in all. The gems are doubled by the same
    // coupon.
    EXPECT_EQ(game.Gold(), 500 + 2 * 700);
    EXPECT_EQ(game.Gems(), 2 * 3);
    EXPECT_EQ(GameEntry::Coupon->CurCoupon()->LimitTime(), 2) << "Three rewards use one coupon.";

    ASSERT_EQ(events.heard.size(), 2u);
    EXPECT_EQ(events.heard[0].EventType, CouponEventType::CouponExpired);
    EXPECT_EQ(events.heard[1].EventType, CouponEventType::CouponUse);
}

TEST(Coupons, ThatArePushedAreDroppedOnlyWhenTheirTermsAreNotWholeNumbers) {
    StoreGame game;
    // The terms arrive as strings, and a push lacking one of them, or with one that is not a whole
    // number, opens no view and sends no report.
    for (const char* push : {"", "null", "{", "[]", R"({"sale":"2"})", R"({"sale":"x","limit_time":"1"})",
                             R"({"sale":"2","limit_time":"1.5"})"}) {
        GameEntry::Coupon->GetCouponPush("task", push);
        EXPECT_FALSE(GameEntry::Coupon->CheckOpenGainCouponView()) << push;
    }
    EXPECT_THAT(game.TakeReports("event_get"), testing::IsEmpty());

    // Terms of 0 or less are the operator's to send: they are kept and reported, and simply never apply.
    GameEntry::Coupon->GetCouponPush("zero", R"({"event_id":"free","sale":"0","limit_time":"1"})");
    GameEntry::Coupon->GetCouponPush("past", R"({"event_id":"late","sale":"2","limit_time":"-1"})");
    EXPECT_THAT(game.TakeReports("event_get"), testing::ElementsAre(testing::HasSubstr(R"("event_time":1,)"),
                                                                    testing::HasSubstr(R"("event_time":-1,)")));
    EXPECT_THAT(game.Settings().GetString("CouponListKey"),
                testing::AllOf(testing::HasSubstr(R"("task_id":"zero")"), testing::HasSubstr(R"("task_id":"past")")));
    EXPECT_EQ(GameEntry::Coupon->CurCoupon(), nullptr);
    EXPECT_FALSE(GameEntry::Coupon->CanPayUseCoupon(GoldPouch));

    game.Wait(1.5);
    EXPECT_THAT(game.Settings().GetString("CouponListKey"),
                testing::AllOf(testing::HasSubstr(R"("task_id":"zero")"), testing::Not(testing::HasSubstr("past"))))
        << "The heartbeat removes the one that ended an hour before it came.";
}

TEST(Coupons, SaturateWhenHuge) {
    StoreGame game;
    constexpr int Most = std::numeric_limits<int>::max();
    game.GiveCoupon(Most, Most);
    game.Open(UIFormId::ShopWindowView);
    game.Wait(2);
    EXPECT_EQ(GameEntry::Coupon->CurCoupon()->endTime, Most);
    // The pouch's gold times this coupon is far beyond an int, and the sum must stop at the
    // largest value instead of wrapping round.
    GameEntry::Shop->OnShopItemPaySuccess(GoldPouch);
    EXPECT_EQ(game.Gold(), Most);
}

}  // namespace
}  // namespace keepsake
