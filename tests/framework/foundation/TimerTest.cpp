/*
 * Checks when timers fire, in what order, and what stops them. The tests register timers whose
 * callbacks append a mark to one shared string, move time on by steps, waits or single frames, and
 * then compare the string, which shows both the count and the order of the calls. Problems thrown
 * by callbacks are read from the log.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "framework/foundation/CorvaneTimer.h"
#include "tests/support/TestStage.h"

namespace keepsake {

namespace {

struct Timers : testing::Test, TestStage, Object {
    // The fixture is itself an Object, so it can be named as the owner of the callback that
    // captures it.
    Callback<> Note(char mark) {
        return {this, [this, mark] { fired += mark; }};
    }

    std::string fired;
};

TEST_F(Timers, OneMadeByACallbackWaitsForTheNextFrame) {
    // The inner timer is made while the due ones are being run. Firing it in the same pass would
    // give "ab" after the first step.
    CorvaneTimer::Register(0, {this, [this] { CorvaneTimer::Register(0, Note('b')); }});
    CorvaneTimer::Register(0, Note('a'));
    // Even a timer of zero length does not fire inside Register.
    EXPECT_EQ(fired, "");
    Step();
    EXPECT_EQ(fired, "a");
    Step(5);
    EXPECT_EQ(fired, "ab");
}

TEST_F(Timers, ALoopDoesNotCarryOverTheTimePastItsEnd) {
    CorvaneTimer::Register(1, Note('!'), nullptr, true);
    for (int frame = 0; frame < 12; ++frame) {
        fired += '.';
        // Four frames make 1.2 seconds, and the extra 0.2 is dropped, so each round takes four
        // frames again. Carried over, it would bring the second mark after frame 7 instead of 8.
        stage.RunFrame(0.3);
    }
    EXPECT_EQ(fired, "....!....!....!");
}

TEST_F(Timers, APauseAndSpeedZeroHoldBackAllButRealTime) {
    // This timer also runs on real time, so Pause is what stops it. The one marked 's' follows the
    // game's speed and stands still at 0.
    const auto paused = CorvaneTimer::Register(1, Note('p'), nullptr, false, true);
    CorvaneTimer::Register(1, Note('s'));
    CorvaneTimer::Register(1, Note('r'), nullptr, false, true);
    Wait(0.5);
    paused->Pause();
    Clock::SetSpeed(0);
    Wait(5);
    EXPECT_EQ(fired, "r");
    EXPECT_NEAR(paused->GetTimeElapsed(), 0.5, 0.02);

    paused->Resume();
    // 0.5 + 0.4 is still short of one second; the next 0.2 completes it.
    Wait(0.4);
    EXPECT_EQ(fired, "r");
    Wait(0.2);
    EXPECT_EQ(fired, "rp");
}

TEST_F(Timers, ACallbackMayThrowOrCancelThemAll) {
    const auto failing = CorvaneTimer::Register(0, [] { throw std::runtime_error("broken"); });
    CorvaneTimer::Register(0, Note('a'));
    // Cancelling from within the pass must also reach 'b', which is due in the same frame but
    // registered later.
    CorvaneTimer::Register(0, &CorvaneTimer::CancelAllRegisteredCorvaneTimers);
    CorvaneTimer::Register(0, Note('b'));
    Step(3);
    EXPECT_EQ(fired, "a");
    // A callback that throws still completes its timer, so three steps log the problem once.
    EXPECT_TRUE(failing->IsCompleted());
    EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Timers, AProgressCallbackThatThrowsHoldsBackNoOther) {
    CorvaneTimer::Register(0.5f, Note('p'), [](float) { throw std::runtime_error("progress"); });
    CorvaneTimer::Register(0, Note('a'));
    Step(2);
    EXPECT_EQ(fired, "a");
    // The timer with the broken progress callback still reaches its end and fires 'p'.
    Wait(0.6);
    EXPECT_EQ(fired, "ap");
    const auto problems = log.TakeProblems();
    EXPECT_THAT(problems, testing::Each(testing::HasSubstr("progress")));
}

TEST_F(Timers, OneEndsSilentlyWithItsOwner) {
    auto& owner = Root().AddChild().Add<Behaviour>();
    const auto timer = AttachCorvaneTimer(owner, 0.5f, Note('a'));
    owner.Destroy();
    Wait(1);
    EXPECT_EQ(fired, "");
    // The timer counts as done although its callback was not called.
    EXPECT_TRUE(timer->IsDone());
}

}  // namespace

}  // namespace keepsake
