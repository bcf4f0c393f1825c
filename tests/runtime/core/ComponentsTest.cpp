/*
 * Checks how the runtime finds, shuts down and rebuilds its components, and how game speed and
 * scene loads behave on top of them. Each test builds its own TestRuntime, whose components are
 * found through Components for as long as that run lasts.
 */
#include <gmock/gmock.h>

#include "engine/scene/Layouts.h"
#include "runtime/core/ReservedComponents.h"
#include "tests/runtime/TestRuntime.h"

namespace keepsake {
namespace {

struct Witness : Component {
    Witness(std::string& trace, char mark) : trace(trace), mark(mark) {}
    void OnShutdown() override { trace += mark; }

    // A reference, so the string must outlive the run that holds the witness.
    std::string& trace;
    char mark;
};

TEST(Components, ShutDownOnceInReverseAndAreGoneWithTheirRun) {
    std::string trace;
    {
        TestRuntime run;
        run.Add<Witness>(trace, 'a');
        run.Add<Witness>(trace, 'b');
        // Components are found by an interface they implement as well as by their own type.
        EXPECT_EQ(Components::Find<AssetSource>(), &run.assets);
        EXPECT_THROW(Components::Get<NetworkComponent>(), std::logic_error);

        Components::Shutdown();
        EXPECT_FALSE(run.stage.QuitRequested());
        // The components are down already, so this adds no marks to the trace, yet it still
        // requests the quit.
        Components::Shutdown(ShutdownType::Quit);
        EXPECT_TRUE(run.stage.QuitRequested());
    }
    EXPECT_EQ(trace, "ba");
    EXPECT_EQ(Components::Find<AssetSource>(), nullptr);
}

TEST(Components, ARestartBuildsTheStartSceneAnewWithTheSettingsKept) {
    TestRuntime run;
    Layouts::Define("Start", R"(<Node stretch="both">
        <SettingComponent/> <UIComponent groups="Top 5, Bottom 1"/> <SoundComponent groups="Beeps 2"/>
    </Node>)");
    run.settings.SetInt("Gold", 12);
    // Posted so that the restart happens within a frame of the stage.
    run.stage.Post([] { Components::Shutdown(ShutdownType::Restart); });
    run.Step(3);

    // The start layout has no EventComponent, so finding none shows that the old scene is gone.
    // The members of run belonged to that scene, which is why the lines below look components up
    // anew.
    EXPECT_EQ(Components::Find<EventComponent>(), nullptr);
    EXPECT_EQ(Components::Get<SettingComponent>().GetInt("Gold"), 12);
    EXPECT_NE(Components::Get<SoundComponent>().GetSoundGroup("Beeps"), nullptr);
    // Groups are ordered by their number and not as written: Bottom with 1 lies behind Top with 5.
    const Node& backmost = Components::Get<UIComponent>().GetNode().Child(0);
    EXPECT_EQ(backmost.Name(), "Bottom");
    EXPECT_EQ(backmost.Size(), Stage::DesignSize);
}

TEST(GameSpeed, OneResumeUndoesAnyNumberOfPauses) {
    TestRuntime run;
    run.base.SetGameSpeed(2);
    run.base.PauseGame();
    // The second pause must not take the paused speed for the one to return to, or the resume
    // would not bring back 2.
    run.base.PauseGame();
    EXPECT_TRUE(run.base.IsGamePaused());
    run.base.ResumeGame();
    EXPECT_EQ(run.base.GameSpeed(), 2);
}

TEST(Scenes, ALoadEndsInOneEventOrTheOther) {
    TestRuntime run;
    EventRecorder<LoadSceneSuccessEventArgs> loaded;
    EventRecorder<LoadSceneFailureEventArgs> failed;
    Layouts::Define("Garden", R"(<Node name="Garden"/>)");
    run.scenes.LoadScene("Assets/Scenes/Garden.xml");
    // No layout has this name, so the load must fail without disturbing the one before it.
    run.scenes.LoadScene("Assets/Scenes/Nowhere.xml");
    run.Step();

    EXPECT_NE(run.Root().FindChild("Garden"), nullptr);
    EXPECT_EQ(loaded.heard.size(), 1u);
    EXPECT_EQ(failed.heard.at(0).assetName, "Assets/Scenes/Nowhere.xml");
}

}  // namespace
}  // namespace keepsake
