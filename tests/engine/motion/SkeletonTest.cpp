/*
 * Tests the skeleton in two layers: Skeleton turns JSON into poses for a given time, and
 * SkeletonGraphic plays them on a node and reports the end. Both use the same small chest, whose
 * numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Folders.h"
#include "engine/core/Json.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

// The lid is listed, and so drawn, before its parent.
constexpr const char* Chest = R"({
    "bones": [{"name": "lid", "parent": "box", "pos": [10, 0], "sprite": "Test/lid"},
              {"name": "box", "pos": [0, 5], "scale": 2, "alpha": 0.5}],
    "skins": {"gold": {"lid": "Test/gold"}},
    "animations": {"Show": {"keys": {
        "box": [{"t": 0.5, "rotation": 0}, {"t": 1, "rotation": 180}],
        "lid": [{"t": 0, "alpha": 0}, {"t": 0.9, "sprite": "Test/open"}, {"t": 1, "alpha": 1, "ease": "InQuad"}]}}}})";

TEST(Skeleton, PosesPassDownFromParentsAndMoveBetweenTheirOwnKeys) {
    struct Case {
        float time;
        Vec2 position;
        float alpha;
        const char* sprite;
    };
    const Skeleton chest(Chest);
    // The lid sits 10 from a box of scale 2 at (0, 5), hence (20, 5) until the turn begins at 0.5;
    // at 0.75 the box has turned 90 degrees and the lid is at (0, 25). Its alpha eases as the
    // square of time and is halved by the box: 0.75 * 0.75 * 0.5 = 0.28125. The sprite key at 0.9
    // does not split that ramp, and a time past the end holds the last keys.
    for (const Case& expected : {Case{0.2f, {20, 5}, 0.02f, "Test/gold"}, Case{0.75f, {0, 25}, 0.28125f, "Test/gold"},
                                 Case{9, {-20, 5}, 0.5f, "Test/open"}}) {
        const Skeleton::Pose lid = chest.PoseAt("gold", "Show", expected.time).at(0);
        EXPECT_LT(glm::distance(lid.transform.origin, expected.position), 1e-3) << expected.time;
        EXPECT_NEAR(lid.alpha, expected.alpha, 1e-5) << expected.time;
        EXPECT_EQ(lid.sprite, expected.sprite);
    }
    // An unknown skin leaves the bone its own sprite.
    EXPECT_EQ(chest.PoseAt("unknown", "", 0).at(0).sprite, "Test/lid");
}

TEST(Skeleton, RefusesUnsoundFiles) {
    // In order: no bones, a name used twice, parents in a circle, half a position, a skin for a
    // bone that does not exist, key times that run backwards, and an unknown ease.
    for (const char* json : {
             R"({})",
             R"({"bones":[{"name":"a"},{"name":"a"}]})",
             R"({"bones":[{"name":"a","parent":"b"},{"name":"b","parent":"a"}]})",
             R"({"bones":[{"name":"a","pos":[1]}]})",
             R"({"bones":[],"skins":{"1":{"a":""}}})",
             R"({"bones":[{"name":"a"}],"animations":{"x":{"keys":{"a":[{"t":1,"alpha":0},{"t":0,"alpha":1}]}}}})",
             R"({"bones":[{"name":"a"}],"animations":{"x":{"keys":{"a":[{"t":1,"alpha":0,"ease":"Wild"}]}}}})",
         })
        EXPECT_THROW(Skeleton{json}, JsonError) << json;
}

TEST(SkeletonGraphic, CompletesOnceAndHoldsTheLastPose) {
    TestStage game;
    Folders::Current().package = game.scratch.Get();
    // An index without pages lets the one sprite the test needs be added by hand.
    WriteFile(game.scratch / "builtin/Sprites/index.json", R"({"scale":1,"pages":[],"sprites":{}})");
    SpriteLibrary::Add(std::make_shared<Sprite>(Sprite{.name = "Test/open", .size = {4, 2}}));
    auto& chest = game.Root().AddChild().Add<SkeletonGraphic>();
    chest.SetSkeleton(std::make_shared<Skeleton>(Chest));
    int completions = 0;
    const Callback<> count(&chest, [&] { ++completions; });

    chest.Play("Show", count);
    game.Wait(0.95);
    EXPECT_EQ(completions, 0);
    game.Wait(2);
    EXPECT_EQ(completions, 1);
    // The last pose puts the 4 x 2 sprite at (-20, 5) at twice its size, so its corner lies at
    // (-20 - 4, 5 - 2).
    EXPECT_LT(glm::distance(chest.CurrentMesh().Bounds().Min(), Vec2(-24, 3)), 1e-3);

    // A missing animation is logged but still completes, so a caller waiting for the end is not
    // left hanging.
    chest.Play("Absent", count);
    game.Step();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(game.log.TakeProblems().size(), 1u);
}

}  // namespace
}  // namespace keepsake
