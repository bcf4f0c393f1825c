/*
 * Drives a stage frame by frame and checks the order of behaviour callbacks, posted work, node
 * placement and coroutines. The behaviours write what happens to them into a string that the test
 * owns and compares between steps. That string is declared before the TestStage, so that it
 * outlives the behaviours that hold a reference to it.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/scene/Background.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

class Diarist : public Behaviour {
public:
    explicit Diarist(std::string& diary) : _diary(diary) {}

    Routine Count(int times) {
        for (int i = 0; i < times; ++i) {
            _diary += std::to_string(i);
            co_await NextFrame();
        }
    }
    // The parameters are taken by value because the coroutine then keeps its own copies; a
    // reference could dangle by the time it resumes.
    Routine Nap(Wait wait, std::string note) {
        co_await wait;
        _diary += note;
    }
    Routine CountThenFail() {
        co_await Count(2);
        throw std::runtime_error("tired");
    }
    Routine HideSelf() {
        GetNode().SetActive(false);
        _diary += "on to the wait";
        co_await Count(1);
    }

private:
    std::string& _diary;
};

class Lively : public Behaviour {
public:
    explicit Lively(std::string& diary) : _diary(diary) {}

private:
    void OnCreate() override { _diary += "create "; }
    void OnEnable() override { _diary += "enable "; }
    void Start() override { _diary += "start "; }
    void Update() override { _diary += "update "; }
    void OnDisable() override { _diary += "disable "; }
    void OnDestroy() override { _diary += "destroy "; }

    std::string& _diary;
};

class Clumsy : public Behaviour {
    void Update() override { throw std::runtime_error("oops"); }
};

TEST(Stage, TakesABehaviourThroughItsLifeDespiteANeighboursException) {
    std::string diary;
    TestStage test;
    test.Root().Add<Clumsy>();
    auto detached = std::make_unique<Node>();
    const Ref<Lively> lively = detached->AddChild().Add<Lively>(diary);
    EXPECT_EQ(diary, "");

    Node& node = test.Root().Adopt(std::move(detached));
    test.Step();
    node.SetActive(false);
    node.SetActive(true);
    test.Step();
    node.Destroy();
    EXPECT_TRUE(lively);
    test.Step();
    EXPECT_FALSE(lively);
    // Start comes once, not again when the node is switched back on. Lively gets no update in the
    // third Step, while Clumsy throws in all three.
    EXPECT_EQ(diary, "create enable start update disable enable update disable destroy ");
    EXPECT_EQ(test.log.TakeProblems().size(), 3u);
}

TEST(Stage, PostedCallsAndBackgroundWorkEndInTheNextFrame) {
    TestStage test;
    std::vector<int64_t> frames;
    const Callback<> note(&test.stage, [&] { frames.push_back(Clock::Frame()); });
    test.stage.On(Phase::Input).Add(&test.stage, [&] {
        // Queues in frame 1 alone, so both notes must come in frame 2 and none in frame 3.
        if (Clock::Frame() > 1) return;
        test.stage.Post(note);
        RunInBackground([] {}, note);
    });
    test.Step(3);
    EXPECT_EQ(frames, (std::vector<int64_t>{2, 2}));
}

TEST(Node, FollowsItsAnchorsWhenTheCanvasGrows) {
    TestStage test;
    Node& panel = test.Root().AddChild();
    panel.FillParent({10, 20, 30, 40});
    Node& corner = panel.AddChild();
    corner.SetAnchor({1, 1});
    corner.SetPivot({1, 1});
    corner.SetSize({100, 50});
    // The panel's right edge is 360 - 30 = 330 and its top 640 - 20 = 620, so the corner starts at
    // 230 and 570. With a height of 1600 the top is 800 - 20 = 780, and the corner rises to 730.
    EXPECT_EQ(corner.WorldRect(), (Rect{230, 570, 100, 50}));
    test.Root().SetHeight(1600);
    EXPECT_EQ(corner.WorldRect(), (Rect{230, 730, 100, 50}));

    Node& zoomed = test.Root().AddChild();
    zoomed.SetScale(2);
    corner.SetParent(zoomed, Node::Keep::WorldPlace);
    EXPECT_EQ(corner.WorldRect(), (Rect{230, 730, 100, 50}));
    EXPECT_THROW(zoomed.SetParent(corner), std::logic_error);
}

TEST(Routine, RunsAtOnceAndHandsAnExceptionToTheLog) {
    std::string diary;
    TestStage test;
    auto& diarist = test.Root().Add<Diarist>(diary);
    const RoutineHandle handle = diarist.StartRoutine(diarist.CountThenFail());
    EXPECT_EQ(diary, "0");
    // The first step writes the 1; the second ends Count and reaches the throw.
    test.Step(2);
    EXPECT_EQ(diary, "01");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(test.log.TakeProblems(), std::vector<std::string>{"tired"});
}

TEST(Routine, OnlyRealTimePassesAtSpeedZero) {
    std::string diary;
    TestStage test;
    auto& diarist = test.Root().Add<Diarist>(diary);
    Clock::SetSpeed(0);
    diarist.StartRoutine(diarist.Nap(Seconds(0.1), "scaled"));
    diarist.StartRoutine(diarist.Nap(RealSeconds(0.5), "real"));
    // A step is a sixtieth of a second, so half a real second takes 30 of them.
    test.Step(29);
    EXPECT_EQ(diary, "");
    test.Step();
    EXPECT_EQ(diary, "real");
}

TEST(Routine, EndsWithItsOwnerAndCanStopItself) {
    std::string diary;
    TestStage test;
    auto& doomed = test.Root().AddChild().Add<Diarist>(diary);
    doomed.StartRoutine(doomed.Count(5));
    doomed.GetNode().Destroy();
    auto& shy = test.Root().AddChild().Add<Diarist>(diary);
    shy.StartRoutine(shy.HideSelf());
    test.Step(3);
    // The 0 was written by the doomed Diarist before its node went. Hiding its own node does not
    // cut HideSelf off on the spot: it runs on to its next co_await, and Count(1) writes nothing.
    EXPECT_EQ(diary, "0on to the wait");
}

}  // namespace
}  // namespace keepsake
