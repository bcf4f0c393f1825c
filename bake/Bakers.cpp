#include "bake/Bakers.h"

#include "bake/builtin/FontBaker.h"
#include "bake/builtin/LayoutBaker.h"
#include "bake/builtin/SkeletonBaker.h"
#include "bake/levels/LevelBaker.h"
#include "bake/materials/MaterialBaker.h"
#include "bake/package/PackageBaker.h"
#include "bake/sound/SoundBaker.h"
#include "bake/sprites/SpriteBaker.h"
#include "bake/stories/StoryBaker.h"
#include "bake/tables/TableBaker.h"
#include "bake/texts/TextBaker.h"

namespace keepsake::bake {

void RunBakers(BakePlan& plan) {
    // A baker comes after those whose names and assets it checks its own against.
    const std::vector<void (*)(BakePlan&)> bakers = {
        BakeFonts,   BakeTexts,  BakeSprites, BakeSkeletons, BakeLayouts, BakeStories,

        BakeSounds,  BakeLevels, BakeTables,  BakeMaterials,

        BakePackage,
    };
    for (const auto baker : bakers) {
        try {
            baker(plan);
        } catch (const BakeError& error) {
            // Later bakers would only report all that this one did not get to.
            return plan.Report(error);
        }
    }
}

}  // namespace keepsake::bake
