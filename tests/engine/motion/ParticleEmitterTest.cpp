/*
 * Builds emitters from layout attributes, runs the stage for a set time and compares the count of
 * live particles or the place of their mesh.
 */
#include <gtest/gtest.h>

#include "engine/motion/ParticleEmitter.h"
#include "engine/scene/Layouts.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

// The emitter belongs to a node under the stage's root, so the reference must not be used once the
// stage is gone.
ParticleEmitter& Place(TestStage& game, const std::string& attributes) {
    Layouts::Define("Effect", "<ParticleEmitter " + attributes + "/>");
    return Layouts::Instantiate("Effect", game.Root()).Get<ParticleEmitter>();
}

TEST(ParticleEmitter, EmitsByBurstRateLoopAndDelay) {
    struct Case {
        const char* attributes;
        double seconds;
        size_t alive;
    };
    // Five particles are alive at 0.5 seconds and gone at 1.5. In the looping case bursts come
    // every 0.4 seconds, and at 2.1 those of 1.2, 1.6 and 2.0 still live, which makes 15.
    for (const auto& [attributes, seconds, alive] : {
             Case{"burst='5'", 0.5, 5},
             Case{"burst='5'", 1.5, 0},
             Case{"burst='5' delay='1'", 0.5, 0},
             Case{"burst='5' delay='1'", 1.5, 5},
             Case{"burst='5' loop='true' duration='0.4'", 2.1, 15},
             Case{"rate='8' life='9'", 3, 8},
             Case{"rate='8' loop='true' prewarm='true'", 0.05, 8},
             Case{"burst='5' autoPlay='false'", 0.5, 0},
             Case{"rate='1e30' loop='true' duration='0' life='9'", 0.5, ParticleEmitter::MaxParticles},
         }) {
        TestStage game;
        const ParticleEmitter& emitter = Place(game, attributes);
        game.Wait(seconds);
        EXPECT_EQ(emitter.ParticleCount(), alive) << attributes << " after " << seconds;
    }
}

TEST(ParticleEmitter, ATrailFallsFromWhereItWasEmittedAndGoesWithTheNode) {
    TestStage game;
    auto& emitter =
        Place(game, "burst='1' life='2' speed='100' direction='0' spread='0' gravity='0 -200' trail='true'");
    game.Wait(1);
    emitter.GetNode().SetPosition({30, 0});
    // After one second the particle is at x = 100 and y = -200 / 2 = -100. The trail stays behind
    // when the node moves by 30, so in the node's space it lies at 70.
    EXPECT_LT(glm::distance(emitter.CurrentMesh().Bounds().Center(), Vec2(70, -100)), 0.01);

    emitter.GetNode().SetActive(false);
    EXPECT_FALSE(emitter.IsPlaying());
}

}  // namespace
}  // namespace keepsake
