/*
 * Checks event delivery with one listener that writes down what it hears, so that a test can
 * compare order and number with a plain list. Fire puts an event in a queue that the next Step
 * works through, whereas FireNow calls the handlers before it returns. The tests send events from
 * inside a handler, end subscriptions while events are still queued, and let a handler throw.
 */
#include <gmock/gmock.h>

#include "tests/runtime/TestRuntime.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ping {
    std::string text;
};
struct Pong {
    std::string text;
};

struct Listener : Object {
    void OnPing(const Ping& ping) { heard.push_back(ping.text); }
    void OnPong(const Pong& pong) { heard.push_back(pong.text); }
    void OnAnything() { heard.push_back("something"); }

    std::vector<std::string> heard;
};

struct Events : testing::Test, TestRuntime {
    Listener listener;
};

TEST_F(Events, QueuedOnesKeepTheirOrderAndThoseFiredMeanwhileJoinTheSamePass) {
    // Subscribed ahead of OnPing, so it runs first for "first": the nested Pong is heard before
    // the Ping that caused it, while the two late ones queue up behind "third".
    events.Subscribe<Ping>(&listener, [this](const Ping& ping) {
        if (ping.text != "first") return;
        events.Fire(Ping{"late ping"});
        events.Fire(Pong{"late pong"});
        events.FireNow(Pong{"nested"});
    });
    events.Subscribe(&listener, &Listener::OnPing);
    events.Subscribe(&listener, &Listener::OnPong);

    events.Fire(Ping{"first"});
    events.Fire(Pong{"second"});
    events.Fire(Ping{"third"});
    EXPECT_THAT(listener.heard, IsEmpty());
    base.PauseGame();
    Step();
    EXPECT_THAT(listener.heard, ElementsAre("nested", "first", "second", "third", "late ping", "late pong"));
}

TEST_F(Events, AHandlerIsHeldOncePerChannelUntilItLeavesOrDies) {
    events.Subscribe(&listener, &Listener::OnPing);
    events.Subscribe(&listener, &Listener::OnPing);
    events.Subscribe<Ping>(&listener, &Listener::OnAnything, 7);
    events.FireNow(Ping{"plain"});
    events.FireNow(Ping{"seven"}, 7);
    EXPECT_THAT(listener.heard, ElementsAre("plain", "something"));
    EXPECT_EQ(log.Lines().size(), 1u);

    // Still queued when OnPing leaves, so nobody hears it: what counts is who is subscribed at
    // delivery, not at Fire.
    events.Fire(Ping{"too late"});
    events.Unsubscribe(&listener, &Listener::OnPing);
    EXPECT_FALSE(events.Check(&listener, &Listener::OnPing));
    EXPECT_TRUE(events.Check<Ping>(&listener, &Listener::OnAnything, 7));
    events.UnsubscribeAll(&listener);
    events.Fire(Ping{"seven"}, 7);
    {
        Listener gone;
        events.Subscribe(&gone, &Listener::OnPing);
    }
    Step();
    EXPECT_EQ(listener.heard.size(), 2u);
}

TEST_F(Events, AnExceptionReachesAnImmediateSenderButDoesNotStopTheQueue) {
    events.Subscribe<Ping>(&listener, [] { throw std::runtime_error("bad handler"); });
    events.Subscribe(&listener, &Listener::OnPing);
    // The thrower was subscribed first, and "now" never gets to OnPing. From the queue OnPing
    // still receives both events, and each throw ends up in the log as a problem.
    EXPECT_THROW(events.FireNow(Ping{"now"}), std::runtime_error);

    events.Fire(Ping{"a"});
    events.Fire(Ping{"b"});
    Step(2);
    EXPECT_THAT(listener.heard, ElementsAre("a", "b"));
    EXPECT_EQ(log.TakeProblems().size(), 2u);
}

}  // namespace
}  // namespace keepsake
