/*
 * Tests the driver and its line protocol against a small scene built from layouts defined here,
 * with one form whose button counts its clicks in the settings. Command lines go through
 * Commands::Run and come back as JSON, which the tests compare as text or parsed. The count in the
 * settings shows which clicks arrived, and which changes outlive a restart.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "game/data/rows/ShellRows.h"
#include "runtime/core/Components.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"
#include "runtime/ui/UIComponent.h"
#include "runtime/ui/UIForm.h"
#include "tests/driver/Commands.h"
#include "tests/support/TestDriver.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct CountingForm : UIForm {
    // Ties the action name in the layout below to the method, so both a tapped button and the
    // command "press OnCount" can reach it.
    void Bind(Binder& layout) override { layout.Action("OnCount", &CountingForm::OnCount); }
    void OnCount() {
        auto& settings = Components::Get<SettingComponent>();
        settings.SetInt("count", settings.GetInt("count") + 1);
    }
};
KEEPSAKE_SCRIPT(CountingForm);

struct DriverTest : testing::Test {
    DriverTest() { LoadScene(); }

    // Run by the constructor and again after each Restart, because the components and the static
    // pointers to them must belong to the current scene.
    void LoadScene() {
        Layouts::Define("Probe", R"(<Node stretch="both">
            <EventComponent/><SettingComponent/><DataTableComponent/><CorvaneConfigComponent/>
            <UIComponent stretch="both" groups="Default 0"/>
        </Node>)");
        Layouts::Define("Counting", R"(<CountingForm stretch="both">
            <Button name="Live" click="OnCount" literal="Count" size="200 80" pos="0 100"/>
            <Button name="Covered" click="OnCount" size="100"/>
            <Image name="Cover" size="100"/>
            <Image name="Away" size="100" pos="2000 0"/>
            <Label name="Long" literal="Far too much text for this" size="30 10" pos="0 -200"/>
        </CountingForm>)");
        Layouts::Instantiate("Probe", game.Root());
        CorvaneGameEntryBase::CorvaneConfig = Components::Get<CorvaneConfigComponent>();
        CorvaneGameEntryBase::UI = Components::Get<UIComponent>();
        CorvaneGameEntryBase::DataTable = Components::Get<DataTableComponent>();
        // One tab-separated row: form 7 uses the layout Counting and opens in the group Default,
        // which the UIComponent above declares.
        Components::Get<DataTableComponent>().CreateTable<CorvaneUIFormInfo>().Parse(
            "\t7\tUI\t\tCounting\tDefault\tFalse\tFalse\n", TableEncoding::Text);
    }
    Json Run(std::string_view line) { return ParseJson(Commands::Run(game, line)); }

    TestDriver game{{.scene = ""}};
};

TEST_F(DriverTest, PlaysAFormThroughTheProtocol) {
    EXPECT_EQ(Commands::Run(game, "get count"), R"({"ok":true,"value":null})");
    // The count ends at 2: the press adds one, and so does the tap at 360 540 on Live. The tap at
    // 360 640 lands on Cover, which lies over Covered, and is answered ok though it counts
    // nothing.
    for (const char* line : {"open 7", "until 7", "press OnCount", "tap 360 640", "tap 360 540"})
        EXPECT_EQ(Commands::Run(game, line), R"({"ok":true})") << line;
    EXPECT_EQ(Commands::Run(game, "forms"), R"({"ok":true,"forms":[7]})");
    EXPECT_EQ(Run("get count")["value"], 2);

    game.Wait(0.2);  // The button grows back.
    // Layout positions grow upwards from the centre and reported ones downwards from the top, so
    // pos "0 100" becomes y = 640 - 100 = 540.
    EXPECT_EQ(Run("nodes 7")["nodes"][0], ParseJson(R"json({"path":"Probe/UIComponent/Default/Counting(Clone)/Live",
        "x":360,"y":540,"w":200,"h":80,"text":"Count","action":"OnCount","tappable":true,"clipped":false})json"));
    EXPECT_FALSE(game.Get("Covered").tappable);
    EXPECT_TRUE(game.Get("Long").clipped);
    EXPECT_FALSE(game.Find("Away"));

    // Empties the log, so that the warning is the first line the command returns.
    game.TakeLog();
    // The byte ff never occurs in valid UTF-8, yet the answer must still parse as JSON.
    Log::Warning("odd \xff");
    EXPECT_EQ(Run("log")["lines"][0]["type"], "warning");
    // Reading the log has drained it.
    EXPECT_TRUE(Run("log")["lines"].empty());
}

TEST_F(DriverTest, ABadLineIsAnsweredAndRunsNoFrame) {
    const int64_t frame = Clock::Frame();
    // Some of these are well formed but cannot be met: no row describes form 8, form 7 is not open
    // in this fresh scene, and 1e30 is a number but far too long a wait.
    for (const char* line : {"", "fly", "step x", "step -1", "step 1 2", "wait 1e30", "tap 1", "press Nothing",
                             "net up", "open 8", "nodes 7", "until 7 0", "clock 1e300", "shot"})
        EXPECT_EQ(Run(line)["ok"], false) << line;
    EXPECT_EQ(Clock::Frame(), frame);
}

TEST_F(DriverTest, AQuitKeepsTheLastChangeAndAKillDoesNot) {
    game.Settings().SetInt("count", 1);
    game.JumpClock(60);
    game.Restart(Driver::Ending::Quit, 3600);
    LoadScene();
    // The jump of 60 seconds and the 3600 spent away add up to 61 minutes, counted from noon.
    EXPECT_EQ(Clock::UtcNow(), DateTime(2025, 3, 10, 13, 1));

    game.Settings().SetInt("count", 2);
    game.Restart(Driver::Ending::Kill);
    LoadScene();
    // The 2 was set but lost with the kill, so the value kept by the earlier quit is read back.
    EXPECT_EQ(game.Settings().GetInt("count"), 1);
}

TEST(DriverStart, AMissingSceneIsALoggedError) {
    Driver game({.scene = "Nothing"});
    game.Step();
    EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("Nothing.xml")));
}

}  // namespace
}  // namespace keepsake
