#pragma once

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/ui/ScrollView.h"
#include "framework/platform/records/CorvanePayData.h"
#include "game/data/enums/UIFormId.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/store/coupons/CouponComponent.h"
#include "game/store/purchases/IAPComponent.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/ui/UIForm.h"
#include "tests/game/TestGame.h"

namespace keepsake {

/// The game, with the words that tests of anything for sale need.
class StoreGame : public TestGame {
public:
    static constexpr double Hour = 3600, Day = 24 * Hour;

    using TestGame::TestGame;

    static int Gold() { return GameEntry::Currency->Get(CurrencyType::Gold); }
    static int Gems() { return GameEntry::Currency->Get(CurrencyType::Gem); }
    /// As stored.
    std::string PendingOrders() const { return Settings().GetString("IAPurchaseData"); }

    /// Each record is a payment of its own unless it is given the id of another.
    static CorvanePayData Record(int payId, CallBackStatus status = CallBackStatus::CALL_SUCCESS,
                                 std::string orderId = NewOrderId(), CorvanePayType type = CorvanePayType::InApp) {
        CorvanePayData record;
        record.mPayId = payId;
        record.mStatus = status;
        record.mOrderId = std::move(orderId);
        record.mType = type;
        return record;
    }
    static std::string NewOrderId() {
        static int serial = 0;
        return Format("GPA.{0}", ++serial);
    }
    /// These two come over the bridge, and have been dealt with when they return.
    void Answer(const CorvanePayData& record) { Deliver("PaymentReturnData", ToJson(record)); }
    void Recheck(const CorvanePayData& record) { Deliver("RecheckReturnData", ToJson(record)); }

    static void GiveCoupon(int sale, int hours) {
        GameEntry::Coupon->GetCouponPush("task", Format(R"({{"sale":"{0}","limit_time":"{1}"}})", sale, hours));
    }

    /// Brings a cell of the open form's shelves to the middle of the view.
    void ScrollTo(FormId form, std::string_view cell) {
        for (ScrollView* view : Form(form).GetNode().FindAllInChildren<ScrollView>()) {
            for (const Behaviour* part : view->Content().FindAllInChildren<Behaviour>()) {
                const Node& shelf = part->GetNode();
                if (shelf.Name() != cell) continue;
                const float below = view->Viewport().WorldRect().Center().y - shelf.WorldRect().Center().y;
                view->SetOffset(view->Clamped(view->Offset() + Vec2(0, below)));
                Step();
                return;
            }
        }
        throw DriverError(Format("No shelf holds {0}.", cell));
    }

    void ConfirmReward() {
        Until(UIFormId::CommonRewardView);
        Wait(0.5);
        Press("OnConfirmClick");
        Step(2);
    }

private:
    void Deliver(std::string entry, std::string text) {
        Send(std::move(entry), std::move(text));
        Step(2);
    }
};

}  // namespace keepsake
