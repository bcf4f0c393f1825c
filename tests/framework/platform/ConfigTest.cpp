/*
 * Checks that a configuration component built from a layout answers typed questions about its
 * settings. The layout is defined under a name, built with one override and placed under the root,
 * and then each getter is compared with the text it came from.
 */
#include <gtest/gtest.h>

#include "engine/scene/Layouts.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "tests/support/TestStage.h"

namespace keepsake {

namespace {

TEST(Configuration, ComesFromTheSceneAndEachKeyCanBeOverridden) {
    TestStage run;
    Layouts::Define("Scene", R"(
        <CorvaneConfigComponent CustomCorvaneResources="Keepsake" ShowAllLog="false"
                                OnlineUrl="https://example.com/?a=b"
                                CustomDic="Lives=Int:3, Home=String:https://example.com/?c=d">
          <Node name="Overlay" bind="AdVideoViewNode"/>
        </CorvaneConfigComponent>)");
    // The override names the component and the key, and it wins over the "false" in the layout.
    auto& config = run.Root()
                       .Adopt(Layouts::Build("Scene", {"CorvaneConfigComponent.ShowAllLog=true"}))
                       .Get<CorvaneConfigComponent>();

    EXPECT_TRUE(config.CustomBool("ShowAllLog"));
    EXPECT_EQ(config.CustomInt("Lives"), 3);
    // An entry is split at its first '=' and first ':', so those inside the address stay part of
    // the value.
    EXPECT_EQ(config.CustomStr("Home"), "https://example.com/?c=d");
    EXPECT_EQ(config.CustomStr("Absent"), "");
    EXPECT_EQ(config.NetConfigs.At("OnlineUrl"), "https://example.com/?a=b");
    // Found by the node's "bind" name, not by the name it shows.
    EXPECT_EQ(config.AdConfigObject("AdVideoViewNode")->Name(), "Overlay");
    EXPECT_EQ(config.Resources(), "Keepsake");
    EXPECT_EQ(config.GetLoadType(), CorvaneLoadType::Bytes);
}

}  // namespace

}  // namespace keepsake
