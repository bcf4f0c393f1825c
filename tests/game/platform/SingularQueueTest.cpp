/*
 * Checks the queue that reports purchases through the Java bridge and keeps in the settings what
 * was not accepted. The bridge's answer is replaced per test to accept, refuse or throw. A second
 * SingularQueue over the same settings plays the part of the next run.
 */
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "game/platform/PlatformComponent.h"
#include "game/platform/SingularQueue.h"
#include "game/shell/GameEntry.h"
#include "tests/framework/platform/TestPhone.h"

namespace keepsake {
namespace {

using namespace testing;

constexpr char PendingKey[] = "Singular.PendingEvents";

class Attribution : public Test, public TestPhone<PlatformComponent> {
protected:
    Attribution() {
        GameEntry::Platform = platform;
        // No call in these tests holds this word, so by default everything is accepted.
        Refuse("nothing");
    }
    void Refuse(std::string word) {
        bridge.answer = [word](const std::string& call) { return std::string(Contains(call, word) ? "" : "accepted"); };
    }

    SingularQueue queue;
};

TEST_F(Attribution, ReportsAnOrderOnceWithTheTierOfItsPrice) {
    queue.AddPurchase(3, "GPA.1", 2, 9.99);
    EXPECT_THAT(bridge.TakeCalls(),
                ElementsAre(R"(customMethodByString trackSingularEvent {"event_name":"purchase_success",)"
                            R"("properties":{"shop_id":3,"purchase_num":2,"amount_num":9.99}})"));
    // A new queue knows the order too, so the record of sent events lives in the settings and not
    // in the object.
    SingularQueue().AddPurchase(3, "GPA.1", 2, 9.99);
    EXPECT_THAT(bridge.TakeCalls(), IsEmpty());

    // Both ends of the middle tier belong to it: 10 and 30 are medium, 30.01 is high, and 9.99
    // above had no tier event.
    for (const auto& [price, tier] : {std::pair{10.0, "medium"}, {30, "medium"}, {30.01, "high"}}) {
        queue.AddPurchase(3, ToString(price), 2, price);
        EXPECT_THAT(bridge.TakeCalls(), ElementsAre(HasSubstr("success"), HasSubstr(tier))) << price;
    }
}

TEST_F(Attribution, WhatIsRefusedWaitsInOrderForTheNextRun) {
    Refuse("high");
    queue.AddPurchase(9, "GPA.9", 1, 50);
    // Nothing here would be refused for its own sake, but it waits behind the refused event to
    // keep the order.
    queue.AddPurchase(1, "GPA.1", 2, 1);
    // Events are marked one by one, so the accepted half of order GPA.9 is not sent again.
    EXPECT_TRUE(settings.GetBool("Singular.SentEvent.GPA.9.purchase_success"));

    bridge.answer = [](const std::string&) -> JavaValue { throw JavaError("gone"); };
    queue.Flush();
    EXPECT_EQ(log.Lines().back().text, "Singular bridge unavailable: gone");

    Refuse("nothing");
    bridge.TakeCalls();
    SingularQueue().Flush();
    EXPECT_THAT(bridge.TakeCalls(), ElementsAre(HasSubstr("high"), HasSubstr(R"("shop_id":1)")));
    EXPECT_EQ(settings.GetString(PendingKey), "{}");
}

TEST_F(Attribution, ADamagedQueueIsKeptAsideAndStopsNoLaterReport) {
    // A lone brace cannot be parsed. The text is moved to a second key, and the new purchase
    // starts from an empty queue.
    settings.SetString(PendingKey, "{");
    queue.AddPurchase(1, "GPA.1", 1, 1);
    EXPECT_THAT(log.TakeProblems(), ElementsAre(StartsWith("Singular.PendingEvents cannot be read")));
    EXPECT_EQ(settings.GetString("Singular.PendingEvents.Unreadable"), "{");
    EXPECT_THAT(bridge.TakeCalls(), ElementsAre(HasSubstr(R"("shop_id":1)")));
    EXPECT_EQ(settings.GetString(PendingKey), "{}");
}

}  // namespace
}  // namespace keepsake
