/*
 * Drives tweens frame by frame and checks both where the node stands and which callbacks ran, in
 * what order. The fixture's callbacks add words to a diary, so one string comparison proves order,
 * count and absence together. Frames last a sixtieth of a second, so 0.1 seconds is 6 steps.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/motion/Tweens.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

struct TweenTest : testing::Test {
    Callback<> Note(const char* word) {
        // Bound to the stage and not to the node, so the words are still written after a test
        // destroys its node.
        return {&test.stage, [this, word] { diary += word; }};
    }
    Tween Noted(Tween tween) { return tween.OnComplete(Note("complete ")).OnKill(Note("kill ")); }

    // Declared before the stage and therefore destroyed after it, so a callback that runs while
    // the stage is torn down still finds the diary.
    std::string diary;
    TestStage test;
    Node& node = test.Root().AddChild();
};

TEST_F(TweenTest, EasesOutAndEndsOnItsFrame) {
    const Tween tween = Noted(Tweens::MoveX(node, 100, 0.3f));
    test.Step(9);
    // Halfway, at frame 9 of 18, the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the way.
    EXPECT_NEAR(node.Position().x, 75, 0.01);
    test.Step(8);
    EXPECT_TRUE(tween.IsActive());
    test.Step();
    EXPECT_EQ(node.Position().x, 100);
    EXPECT_EQ(diary, "complete kill ");
}

TEST_F(TweenTest, NeverCompletesWhenKilledOrWhenItsTargetDies) {
    Noted(Tweens::Scale(test.Root(), 2, 0.1f)).SetId("zoom");
    Tweens::Kill("zoom");
    Noted(Tweens::Scale(node, 2, 0.1f));
    // This callback belongs to the node and must be dropped with it, so "late " never appears.
    Tweens::Delay(0.1f, {&node, [this] { diary += "late "; }});
    node.Destroy();
    test.Wait(1);
    EXPECT_EQ(diary, "kill kill ");
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheOthersOfItsFrameStillRun) {
    const Callback<> broken(&node, [] { throw std::runtime_error("broken"); });
    Tweens::Delay(0.1f, broken);
    Tweens::MoveX(node, 10, 0.1f).OnComplete(broken).OnKill(Note("kill "));
    Noted(Tweens::MoveY(node, 10, 0.1f));
    test.Step(5);
    EXPECT_EQ(diary, "");
    test.Step();
    EXPECT_EQ(node.Position(), Vec2(10, 10));
    // The second tween's completion throws, yet its kill callback runs and the third tween is
    // untouched. The first "kill " is the second tween's.
    EXPECT_EQ(diary, "kill complete kill ");
    EXPECT_EQ(test.log.TakeProblems(), (std::vector<std::string>{"broken", "broken"}));
}

TEST_F(TweenTest, OutlivesHidingUnlessLinkedAndStandsAtSpeedZeroUnlessUnscaled) {
    const Tween free = Tweens::MoveX(node, 1, 0.1f).SetUnscaled();
    const Tween paused = Tweens::MoveY(node, 1, 0.1f).SetUnscaled().SetLink(node, OnDisable::Pause);
    const Tween killed = Tweens::Rotate(node, 1, 0.1f).SetLink(node, OnDisable::Kill);
    const Tween scaled = Tweens::Fade(node, 0, 0.1f);
    Clock::SetSpeed(0);
    node.SetActive(false);
    test.Wait(1);
    // The unscaled, unlinked move reached x = 1 though the node was hidden and the clock stood
    // still; the linked one was paused, so y stayed 0.
    EXPECT_EQ(node.Position(), Vec2(1, 0));
    EXPECT_FALSE(free.IsActive() || killed.IsActive());
    EXPECT_TRUE(paused.IsActive() && scaled.IsActive());
}

TEST_F(TweenTest, ASequencesPartsStartFromWhereTheEarlierOnesEnded) {
    const Tween sequence = Noted(Tweens::MakeSequence(node)
                                     .Append(Tweens::MoveX(node, 10, 1))
                                     .Join(Tweens::Scale(node, 2, 0.25f).SetLoops(2, LoopType::Yoyo))
                                     .AppendCallback(Note("middle "))
                                     .AppendInterval(1)
                                     .Append(Tweens::MoveX(node, 30, 1).SetEase(Ease::Linear))
                                     .AppendCallback(Note("end ")));
    test.Wait(2.5);
    // The last move runs from 10 to 30 and is halfway at 2.5 seconds. Had it taken its start when
    // the sequence was built, at x = 0, this would be 15.
    EXPECT_NEAR(node.Position().x, 20, 0.01);
    // Two yoyo loops of 0.25 seconds bring the scale back to 1.
    EXPECT_EQ(node.Scale(), Vec2(1));
    // Completing early still runs the callback that had not been reached, before the sequence's
    // own.
    sequence.Complete();
    EXPECT_EQ(node.Position().x, 30);
    EXPECT_EQ(diary, "middle end complete kill ");
}

TEST_F(TweenTest, ALoopingSequenceRestartsAndCanKillItself) {
    const Sequence sequence = Tweens::MakeSequence(node).Append(Tweens::MoveX(node, 10, 1).SetEase(Ease::Linear));
    int laps = 0;
    sequence
        .AppendCallback({&node,
                         [&] {
                             // The sequence is killed from inside its own callback, at the end of
                             // the second lap, so the node stays at 10 and is not sent back to the
                             // start.
                             if (++laps == 2) sequence.Kill();
                         }})
        .SetLoops(Tween::Forever);
    test.Wait(1.5);
    // The second lap began again from 0; without that the node would still stand at 10.
    EXPECT_NEAR(node.Position().x, 5, 0.01);
    test.Wait(3);
    EXPECT_EQ(laps, 2);
    EXPECT_EQ(node.Position().x, 10);
}

TEST_F(TweenTest, APathEndsOnItsLastPointAndAShakeWhereItBegan) {
    Tweens::MakeSequence(node)
        .Append(Tweens::MoveAlong(node, {{50, 80}, {100, 0}}, 0.5f))
        .Append(Tweens::Shake(node, 0.5f, Vec2(9)));
    test.Wait(0.6);
    EXPECT_NE(node.Position(), Vec2(100, 0));
    test.Wait(0.4);
    EXPECT_EQ(node.Position(), Vec2(100, 0));
}

TEST_F(TweenTest, AMoveToANodeArrivesWhereTheNodeHasGone) {
    Node& target = test.Root().AddChild();
    target.SetPosition({100, 0});
    Tweens::MoveWorldTo(node, target, 0.5f).SetEase(Ease::Linear);
    test.Wait(0.25);
    target.SetPosition({100, 300});
    test.Step();
    // At frame 16 of 30, the straight line from the start to the target's new place has y = 300 *
    // 16 / 30 = 160. Turning from the present spot with one frame's share would not reach 100.
    EXPECT_GT(node.Position().y, 100) << "It turned when the target did.";
    test.Wait(0.3);
    EXPECT_EQ(node.Position(), Vec2(100, 300));
}

TEST_F(TweenTest, AShakeOfTenSwingsTurnsBackAtEachAndFadesOut) {
    node.SetPosition({40, 40});
    // Eleven legs of 6 frames: a turn point every 6th frame, then home.
    Tweens::Shake(node, 66 / 60.0f, {.strength = 8, .vibrato = 10, .randomness = 90, .fadeOut = true});
    Vec2 last(0);
    for (int swing = 1; swing <= 10; ++swing) {
        test.Step(6);
        const Vec2 offset = node.Position() - Vec2(40, 40);
        // The first swing has the full strength of 8, and each later one loses a tenth of it, down
        // to 0.8 at the tenth.
        EXPECT_NEAR(glm::length(offset), 8.0f * (11 - swing) / 10, 0.01) << swing;
        // No swing goes on the way the one before went.
        if (swing > 1) {
            EXPECT_LT(glm::dot(offset, last), 0) << swing;
        }
        last = offset;
    }
    test.Step(6);
    EXPECT_EQ(node.Position(), Vec2(40, 40));
}

// A thousand small steps show up a jump where the pieces of a curve meet. The values come from the
// enum itself, so a new ease is covered once it is listed there.
TEST(Ease, EveryCurveIsContinuous) {
    for (const Ease ease : EnumValues<Ease>())
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.05) << EnumName(ease);
}

}  // namespace
}  // namespace keepsake
