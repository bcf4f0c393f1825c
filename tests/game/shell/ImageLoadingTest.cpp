#include <gmock/gmock.h>

#include "engine/render/Image.h"
#include "framework/ui/UIUtils.h"
#include "tests/game/TestGame.h"

namespace keepsake {

namespace {

class ImageLoading : public testing::Test {
protected:
    TestGame game;
    Image& image = game.Root().AddChild().Add<Image>();
};

TEST_F(ImageLoading, HidesAnImageOnlyWhileItsPictureLoads) {
    UIUtils::CleanCache();
    UIUtils::ReplaceImageAtlasInModules(image, "Common/icon_gam", true);
    EXPECT_FALSE(image.Enabled());
    game.Step(2);
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(image.GetNode().Size(), Vec2(96));

    UIUtils::ReplaceImageAtlasInModules(image, "Common", "icon_gold");
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(image.GetSprite()->name, "Common/icon_gold");
}

TEST_F(ImageLoading, ALateLoadLeavesANewerSpriteAlone) {
    UIUtils::ReplaceImageAtlasInModules(image, "Common/icon_gam");
    game.Step(2);
    UIUtils::ReplaceModuleImage(image, "Gift/Gift/gift7_3.png");
    UIUtils::ReplaceImageAtlasInModules(image, "Common/icon_gam");
    game.Step(2);
    EXPECT_EQ(image.GetSprite()->name, "Common/icon_gam");

    UIUtils::ReplaceModuleImage(image, "Gift/Gift/gift8_3.png");
    image.SetSpriteName("Common/icon_gold");
    game.Step(2);
    EXPECT_EQ(image.GetSprite()->name, "Common/icon_gold");
    EXPECT_TRUE(image.Enabled());
}

TEST_F(ImageLoading, AFailureIsLoggedOnceAndTriedAgainNextTime) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        UIUtils::ReplaceModuleImage(image, "Gift/none.png");
        UIUtils::ReplaceModuleImage(image, "Gift/none.png");
        game.Step(2);
        EXPECT_THAT(game.TakeProblems(),
                    testing::ElementsAre(testing::StartsWith("Can not load Image 'Gift/none.png'")));
    }
}

TEST_F(ImageLoading, AFailedDownloadShowsTheDefault) {
    UIUtils::GetNetImage("file:///etc/passwd", image, {}, {}, true, {"icon_picture", "Common", "Modules"});
    game.Step(5);
    ASSERT_TRUE(image.Enabled());
    EXPECT_EQ(image.GetSprite()->name, "Common/icon_picture");
}

}  // namespace

}  // namespace keepsake
