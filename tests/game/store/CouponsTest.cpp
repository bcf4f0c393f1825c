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
    while (const CouponData* coupon = GameEntry::Coupon->CurCoupon()) {
        hours.push_back(coupon->LimitTime());
        GameEntry::Coupon->OnCouponUse();
    }
    EXPECT_THAT(hours, testing::ElementsAre(8, 9, 10));
}

TEST(Coupons, AreStoredInTheirKnownForm) {
    StoreGame game;
    GameEntry::Coupon->GetAdBenefitFirstCycleCoupon();
    EXPECT_EQ(game.Settings().GetString("CouponListKey"),
              Format(R"([{{"LimitTime":12,"Sale":2,"task_id":"","event_id":"ad_benefit_first_cycle",)"
                     R"("limit_time":"12","sale":"2","endTime":{0},"isShowed":false,"isUse":false}}])",
                     GameEntry::Coupon->CurCoupon()->endTime));
}

TEST(Coupons, AreJudgedWhenTheProductIsDelivered) {
    StoreGame game;
    game.SetSdk(SdkMode::Manual);
    const EventRecorder<CouponEvent> events;

    game.GiveCoupon(3, 24);
    GameEntry::Shop->BuyShopItem(GoldPouch, CorvanePayType::InApp, 1, "0", 3);
    GameEntry::Time->AddGmMockDays(2);
    game.Answer(game.Record(GoldPouch));
    EXPECT_EQ(game.Gold(), 500);

    GameEntry::Shop->BuyShopItem(2, CorvanePayType::InApp);
    game.GiveCoupon(2, 1);
    game.GiveCoupon(2, 2);
    game.Answer(game.Record(2));
    EXPECT_EQ(game.Gold(), 500 + 2 * 700);
    EXPECT_EQ(game.Gems(), 2 * 3);
    EXPECT_EQ(GameEntry::Coupon->CurCoupon()->LimitTime(), 2) << "Three rewards use one coupon.";

    ASSERT_EQ(events.heard.size(), 2u);
    EXPECT_EQ(events.heard[0].EventType, CouponEventType::CouponExpired);
    EXPECT_EQ(events.heard[1].EventType, CouponEventType::CouponUse);
}

TEST(Coupons, ThatArePushedAreDroppedWhenMalformedAndSaturateWhenHuge) {
    StoreGame game;
    for (const char* push : {"", "null", "{", "[]", R"({"sale":"2"})", R"({"sale":"x","limit_time":"1"})",
                             R"({"sale":"0","limit_time":"1"})", R"({"sale":"2","limit_time":"-1"})"}) {
        GameEntry::Coupon->GetCouponPush("task", push);
        EXPECT_FALSE(GameEntry::Coupon->CheckOpenGainCouponView()) << push;
    }

    constexpr int Most = std::numeric_limits<int>::max();
    game.GiveCoupon(Most, Most);
    game.Open(UIFormId::ShopWindowView);
    game.Wait(2);
    EXPECT_EQ(GameEntry::Coupon->CurCoupon()->endTime, Most);
    GameEntry::Shop->OnShopItemPaySuccess(GoldPouch);
    EXPECT_EQ(game.Gold(), Most);
}

}  // namespace
}  // namespace keepsake
