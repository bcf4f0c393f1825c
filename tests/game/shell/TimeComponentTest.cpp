/*
 * Checks the game's own clock: it takes the time from the host's Date header, runs on
 * independently of the device, and falls back to the device when no date comes. Each change is
 * announced as an event, which an EventRecorder created after the start collects. The tests move
 * time with Wait, which runs the game, and JumpClock, which shifts the device's clock.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "game/data/events/ShellEvents.h"
#include "game/shell/time/TimeComponent.h"
#include "tests/game/TestGame.h"
#include "tests/runtime/EventRecorder.h"
#include "tests/support/TestHost.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr double SecondsInDay = 86400;

TEST(TimeComponent, KeepsPaceAndIgnoresTheDevicesClock) {
    TestGame game;
    const DateTime before = GameEntry::Time->CurrentTime();
    EXPECT_NEAR((before - Clock::Now()).TotalSeconds(), 0, 2);
    game.JumpClock(SecondsInDay);
    game.Wait(30);
    EXPECT_NEAR((GameEntry::Time->CurrentTime() - before).TotalSeconds(), 30, 1);
}

TEST(TimeComponent, AnnouncesMidnightOnce) {
    // Seven seconds before midnight, so the eight seconds below cross it once.
    TestGame game({.now = DateTime(2024, 12, 31, 23, 59, 53).ToUtc()});
    EventRecorder<TimeChangedEventArgs> changes;
    game.Wait(8);
    ASSERT_EQ(changes.heard.size(), 1u);
    EXPECT_EQ(changes.heard[0].NewTime, DateTime(2025, 1, 1));
    EXPECT_EQ(changes.heard[0].ChangeType, TimeChangeType::HeartBeat);
    EXPECT_TRUE(changes.heard[0].IsNewDay);
}

TEST(TimeComponent, CallersShareOneRequestAndOneThatThrowsStopsNoOther) {
    TestGame game;
    EventRecorder<TimeChangedEventArgs> changes;
    std::string calls;
    GameEntry::Time->GetNetworkTime({&changes, [&] { calls += 'a'; }});
    GameEntry::Time->GetNetworkTime([] { throw std::runtime_error("clumsy"); });
    // Notes b only if network time is already set when the callback runs, so the string checks the
    // order of the steps as well as the order of the callers.
    GameEntry::Time->GetNetworkTime({&changes, [&] { calls += GameEntry::Time->IsNetTime() ? 'b' : '-'; }});
    EXPECT_FALSE(GameEntry::Time->IsNetTime());
    // The calls return before an answer is there; no callback runs inside them.
    EXPECT_EQ(calls, "");

    game.Wait(0.5);
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(changes.heard.size(), 1u);
    EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("Network time callback failed: clumsy")));
}

TEST(TimeComponent, WithNoDateFromTheHostFollowsTheDevice) {
    TestHost host;
    host.Serve("/time", {{"no date"}});
    TestGame game({.overrides = {"TimeComponent.timeServerUrl=" + host.Url() + "/time"}});
    EventRecorder<TimeChangedEventArgs> changes;
    bool answered = false;
    GameEntry::Time->GetNetworkTime({&changes, [&] { answered = true; }});
    game.JumpClock(SecondsInDay);
    game.Wait(1.5);

    EXPECT_TRUE(answered);
    EXPECT_FALSE(GameEntry::Time->IsNetTime());
    // The device was moved a day ahead, and without network time the reading goes along exactly.
    EXPECT_EQ(GameEntry::Time->CurrentTime(), Clock::Now());
    EXPECT_EQ(changes.heard.size(), 1u);
    EXPECT_THAT(game.TakeProblems(), testing::Each(HasSubstr("Date header not found in response.")));
}

TEST(TimeComponent, MockDaysMoveEveryReadingAndAreAnnounced) {
    TestGame game;
    TimeComponent& time = *GameEntry::Time;
    EventRecorder<TimeChangedEventArgs> changes;
    const DateTime now = time.CurrentTime();
    time.AddGmMockDays(3);
    time.AddGmMockDays(0);
    time.AddGmMockDays(-1);
    // The text is no date, so the current time comes back, shifted by 3 + 0 - 1 = 2 mock days.
    EXPECT_EQ(time.GetConvertIntDateTime("31 of June"), now.AddDays(2));
    time.ResetGmMockTime();
    EXPECT_EQ(time.CurrentTime(), now);

    std::vector<TimeChangeType> newDays;
    for (const TimeChangedEventArgs& change : changes.heard)
        if (change.IsNewDay) newDays.push_back(change.ChangeType);
    // Adding 0 days announces no new day, so four calls leave three entries.
    EXPECT_THAT(newDays, ElementsAre(TimeChangeType::GMAddDay, TimeChangeType::GMSubDay, TimeChangeType::GMReset));
}

TEST(TimeComponent, TheNextMondayIsNeverToday) {
    // 10 March 2025 is itself a Monday and still gives the 17th, as does Sunday the 16th. The
    // hour, 15, is dropped from the result.
    for (int day = 10; day <= 16; ++day)
        EXPECT_EQ(TimeComponent::GetNextMonday({2025, 3, day, 15}), DateTime(2025, 3, 17)) << day;
}

}  // namespace
}  // namespace keepsake
