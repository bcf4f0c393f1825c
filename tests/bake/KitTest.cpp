// The baked kit, as the engine reads it.

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/motion/Skeleton.h"
#include "engine/render/Image.h"
#include "engine/scene/Layouts.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

// The bake cannot check a sprite whose name is put together from a piece's parameters.
TEST(Kit, PiecesBuildInEveryColour) {
    TestStage stage;
    // Each list repeats its node once per word, with the word in place of {item}. The five dialogs
    // thus hold six pieces each, and the seven styles give fourteen buttons, as each has a Small
    // form.
    Layouts::Define("Sampler", R"(<Node>
        <Dialog each="green,blue,coral,gold,violet" colour="{item}" ribbon="{item}" title="Gift/Name1">
          <IconButton colour="{item}" icon="Common/glyph_home"/>
          <IconButton colour="{item}" shape="round"/>
          <IconButton colour="{item}" shape="medal"/>
          <PriceButton colour="{item}" literal="5"/>
          <Bar colour="{item}"/>
          <HeadedCell colour="{item}"/>
        </Dialog>
        <Badge each="green,blue,coral,gold" colour="{item}"/>
        <Checkbox each="checkbox,radio" shape="{item}"/>
        <Node each="primary,secondary,danger,premium,special,plain,disabled">
          <Button style="{item}" literal="A"/><Button style="{item}Small" literal="A"/>
        </Node>
        <TimerPill/><Switch/>
      </Node>)");
    // Covers layouts that throw while they are built; the step after it runs the finished pieces
    // once.
    EXPECT_NO_THROW(Layouts::Instantiate("Sampler", stage.Root()));
    stage.Step();
}

// Goes through 6 grades of 36 gifts in two folders, which makes 432 pictures, and 6 skeletons with
// a skin for each grade.
TEST(Kit, EveryGiftHasItsPicturesAndEveryGoldenOneItsShow) {
    TestStage stage;
    Layouts::Define("Picture", "<Image/>");
    Image& image = Layouts::Instantiate("Picture", stage.Root()).Get<Image>();
    for (int grade = 0; grade <= 5; ++grade) {
        for (int id = 1; id <= 36; ++id) {
            // A missing picture shows up in the log alone, so this loop has no expectation of its
            // own.
            for (const char* folder : {"Gift", "GamingGift"})
                image.SetSpriteName(Format("{0}/gift{1}_{2}", folder, id, grade));  // Logs an error if there is none.
        }
        for (const int id : {18, 19, 20, 34, 35, 36}) {
            const auto skeleton = Skeleton::Find(Format("Gift{0}", id));
            // Skins count from 1 and grades from 0, so grade 5 needs skin "6". The pointer is
            // tested first because the search may find nothing.
            EXPECT_TRUE(skeleton && skeleton->HasSkin(std::to_string(grade + 1)) && skeleton->Duration("Show")) << id;
        }
    }
}

}  // namespace
}  // namespace keepsake
