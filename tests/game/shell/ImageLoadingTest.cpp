/*
 * Puts sprites and materials on an Image through UIUtils and checks what it shows before and after
 * the load lands. A sprite request that has to load hides the image at once, game.Step() lets the
 * load finish, and the image then returns with the new picture, the old one or a default. What was
 * loaded is kept for later requests, so whether a picture appears at once depends on the calls
 * before it. Overlapping requests follow two rules: among plain ones the newest wins, among a
 * form's own the first does. The last tests cover captures of an element and the width of a text.
 */
#include <gmock/gmock.h>

#include "engine/device/Screen.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/foundation/CorvaneFileUtils.h"
#include "framework/ui/UIUtils.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/forms/VessikBaseUIForm.h"
#include "tests/game/TestGame.h"

namespace keepsake {

namespace {

class ImageLoading : public testing::Test {
protected:
    TestGame game;
    // Refers into the node tree of `game`, so `game` has to stay declared above it: members are
    // initialised in that order.
    Image& image = game.Root().AddChild().Add<Image>();
};

TEST_F(ImageLoading, HidesAnImageOnlyWhileItsPictureLoads) {
    // Starts from an empty cache, as the first request has to be one that really loads for the
    // image to be hidden.
    UIUtils::CleanCache();
    UIUtils::ReplaceImageAtlasInModules(image, "Common/icon_gam", true);
    EXPECT_FALSE(image.Enabled());
    game.Step(2);
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(image.GetNode().Size(), Vec2(192)) << "a reward icon's native size";

    // Another icon of the atlas that was just loaded needs no frame: the image stays enabled and
    // has its new sprite before any Step().
    UIUtils::ReplaceImageAtlasInModules(image, "Common", "icon_gold");
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(image.GetSprite()->name, "Common/icon_gold");

    // Init() also drops what was loaded, which shows in the next request hiding the image again.
    UIUtils::Init();
    UIUtils::ReplaceImageAtlasInModules(image, "Common", "icon_gam");
    EXPECT_FALSE(image.Enabled());
    game.Step(2);
    EXPECT_EQ(image.GetSprite()->name, "Common/icon_gam");
}

TEST_F(ImageLoading, ALateLoadLeavesANewerSpriteAlone) {
    UIUtils::ReplaceImageAtlasInModules(image, "Common/icon_gam");
    game.Step(2);
    // This picture is still loading when the next line asks for an icon that is already at hand
    // and is set at once. The gift arrives during the two steps and has to be dropped, or it would
    // replace the newer icon.
    UIUtils::ReplaceModuleImage(image, "Gift/Gift/gift7_3.png");
    UIUtils::ReplaceImageAtlasInModules(image, "Common/icon_gam");
    game.Step(2);
    EXPECT_EQ(image.GetSprite()->name, "Common/icon_gam");

    UIUtils::ReplaceModuleImage(image, "Gift/Gift/gift8_3.png");
    // Here the newer sprite is set on the image directly, past UIUtils. The late gift must notice
    // that too, and the image that its request hid must still be enabled again.
    image.SetSpriteName("Common/icon_gold");
    game.Step(2);
    EXPECT_EQ(image.GetSprite()->name, "Common/icon_gold");
    EXPECT_TRUE(image.Enabled());
}

TEST_F(ImageLoading, AFailureIsLoggedOnceAndTriedAgainNextTime) {
    // Two requests for one missing file in the same frame share a single log line. The second
    // round expects a line of its own, so a failure is not remembered: the file is tried afresh.
    for (int attempt = 0; attempt < 2; ++attempt) {
        UIUtils::ReplaceModuleImage(image, "Gift/none.png");
        UIUtils::ReplaceModuleImage(image, "Gift/none.png");
        game.Step(2);
        EXPECT_THAT(game.TakeProblems(),
                    testing::ElementsAre(testing::StartsWith("Can not load Image 'Gift/none.png'")));
    }
}

TEST_F(ImageLoading, WhatACallbackThrowsIsLoggedWithThePicture) {
    const auto fail = [](SpritePtr) { throw std::runtime_error("no room"); };
    UIUtils::ReplaceModuleImage(image, "Gift/Gift/gift7_3.png", false, PathStyle::ModuleFile,
                                Callback<SpritePtr>::Unowned(fail));
    game.Step(2);
    // The log entry opens with the asset's path, so the picture can be found, and ends with the
    // exception's own text. The exception must not stop the image from being enabled again.
    EXPECT_THAT(game.TakeProblems(),
                testing::ElementsAre(
                    testing::AllOf(testing::StartsWith("asset:Assets/GameMain/Keepsake/Modules/Gift/Gift/gift7_3"),
                                   testing::EndsWith("\n UpdataImageError = no room"))));
    EXPECT_TRUE(image.Enabled());
}

TEST_F(ImageLoading, AFailedDownloadShowsTheDefault) {
    UIUtils::GetNetImage("file:///etc/passwd", image, {}, {}, true, {"icon_picture", "Common", "Modules"});
    game.Step(5);
    ASSERT_TRUE(image.Enabled());
    EXPECT_EQ(image.GetSprite()->name, "Common/icon_picture");
}

TEST_F(ImageLoading, WhatAFormHasLoadedIsAtHandForItsOtherImages) {
    game.Open(UIFormId::ZBView);
    game.Until(UIFormId::ZBView);
    // The pointer is dereferenced unchecked, so the form must have finished opening, which Until()
    // waits for.
    const CorvaneUIFormBase& form = *UIExtension::GetUIForm(UIFormId::ZBView);
    UIUtils::ReplaceImageSpriteAsset(form, image, "HeadIcon/toux_1", false, "Modules");
    EXPECT_FALSE(image.Enabled());
    game.Step(2);
    EXPECT_EQ(image.GetSprite()->name, "HeadIcon/toux_1");

    // The first head icon had to be loaded, the second is there without a step: what the form
    // loaded for one sprite serves its neighbours.
    UIUtils::ReplaceImageSpriteAsset(form, image, "HeadIcon/toux_2", false, "Modules");
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(image.GetSprite()->name, "HeadIcon/toux_2");
}

TEST_F(ImageLoading, AFormsRequestWaitsForTheOneOnItsWay) {
    game.Open(UIFormId::ZBView);
    game.Until(UIFormId::ZBView);
    const CorvaneUIFormBase& form = *UIExtension::GetUIForm(UIFormId::ZBView);
    const auto request = [&](const std::string& file) {
        UIUtils::ReplaceImageSpriteAsset(form, image, "", file, false, "Modules");
    };
    // In both rounds toux_4 is requested while another file is on its way, and is dropped, not
    // queued. Round one therefore ends with toux_3. In round two the missing file fails, toux_4 is
    // still not taken up, and toux_3 remains.
    for (const char* first : {"HeadIcon/toux_3.png", "HeadIcon/none.png"}) {
        request(first);
        request("HeadIcon/toux_4.png");
        EXPECT_FALSE(image.Enabled());
        game.Step(2);
    }
    EXPECT_EQ(image.GetSprite()->name, "HeadIcon/toux_3");
    EXPECT_THAT(game.TakeProblems(),
                testing::ElementsAre(testing::StartsWith("Can not load sprite 'HeadIcon/none.png'")));

    // Neither a success nor a failure leaves the image waiting.
    request("HeadIcon/toux_4.png");
    game.Step(2);
    EXPECT_EQ(image.GetSprite()->name, "HeadIcon/toux_4");
    EXPECT_TRUE(image.Enabled());
}

TEST_F(ImageLoading, AMaterialIsLoadedByItsShadersNameAndALateOneIsDropped) {
    // No shader is called Tartan, so that request ends in the log while the one for Outline takes
    // effect.
    UIUtils::ReplaceMaterial(image, "Tartan");
    UIUtils::ReplaceMaterial(image, "Outline");
    game.Step(2);
    EXPECT_EQ(image.GetMaterial()->GetShader().name, "Outline");
    EXPECT_THAT(game.TakeProblems(), testing::ElementsAre(testing::StartsWith("Can not load material 'Tartan'")));

    UIUtils::ReplaceImageMaterial(image, "GrayImage", "Modules");
    // Turning grey off while the grey material is still loading cancels it: the image must end
    // with no material, not turn grey two frames later.
    UIUtils::SetGray(image, false);
    game.Step(2);
    EXPECT_FALSE(image.GetMaterial());

    UIUtils::ReplaceMaterial(image, 1, "Outline");
    UIUtils::ReplaceMaterial(image, 0, "Wipe");
    game.Step(2);
    EXPECT_EQ(image.GetMaterial()->GetShader().name, "Wipe");
}

// Each pass starts with an empty cache, so the first SetGray() has no material yet and the images
// turn grey after the steps. Once loaded, the material is applied to another image at once. The
// second pass repeats this after CleanCache() and proves that the material is loaded again.
TEST_F(ImageLoading, TheGreyMaterialIsLoadedOnceAndKeptUntilTheCacheIsCleaned) {
    UIUtils::CleanCache();
    Node& button = game.Root().AddChild();
    for (int i = 0; i < 3; ++i) button.AddChild().Add<Image>();
    const auto images = button.FindAllInChildren<Image>();
    const auto allGrey = [&] { return std::ranges::all_of(images, &Image::IsGrey); };
    for (const bool cleaned : {false, true}) {
        UIUtils::SetGray(button, true, "Modules");
        EXPECT_FALSE(std::ranges::any_of(images, &Image::IsGrey)) << cleaned;
        game.Step(2);
        EXPECT_TRUE(allGrey()) << cleaned;
        UIUtils::SetGray(button, false);
        UIUtils::SetGray(image, true, "Modules");
        EXPECT_TRUE(image.IsGrey() && std::ranges::none_of(images, &Image::IsGrey)) << cleaned;
        UIUtils::CleanCache();
    }
    // The cache was emptied at the end of the last pass. Otherwise the kept material would be used
    // and the unknown module would go unnoticed.
    UIUtils::SetGray(*images.front(), true, "Somewhere");
    game.Step(2);
    EXPECT_THAT(game.TakeProblems(), testing::ElementsAre(testing::StartsWith("Can not load material 'GrayImage'")));
}

TEST_F(ImageLoading, ACaptureHoldsJustItsElement) {
    const Color red = Color::FromRgb(0xFF0000);
    image.SetColor(red);
    Node& node = image.GetNode();
    node.SetSize({40, 20});
    node.SetPosition({-100, 300});
    // Brings the element to the front, so that nothing drawn over it gets into the captured area.
    UIUtils::SetImageSortOrder(node, SortingLayer::Foreground, 0);
    image.StartRoutine(UIUtils::CaptureCorvaneScreenShot(node, "red"));
    game.Step();

    // The capture was given the bare name "red"; the ".png" is added when it is saved.
    const auto saved = Bitmap::Decode(ReadFile(CorvaneFileUtils::GetReadWritePath("CacheImage") + "red.png").value());
    // value() throws if the file could not be decoded, which keeps the unchecked access on the
    // next line from being reached.
    EXPECT_EQ(saved.value().size, (PixelSize{40, 20}));
    EXPECT_EQ(saved->pixels, Bitmap::Filled({40, 20}, red).pixels);
    // The routine is never started here, so the name has to be checked by the call itself and not
    // at the routine's first step.
    EXPECT_THROW(UIUtils::CaptureCorvaneScreenShot(Rect{0, 0, 1, 1}, "../red"), std::invalid_argument);

    // The element alone fills the picture.
    const PixelSize screen = Screen::Size();
    const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    EXPECT_EQ(UIUtils::CaptureCamera(node, whole, "alone")->ToBitmap().pixels, Bitmap::Filled(screen, red).pixels);
}

TEST_F(ImageLoading, MeasuresATextInOneLine) {
    Label& label = game.Root().AddChild().Add<Label>();
    label.SetText("ab\ncd");
    // The line break counts for nothing by default: "ab\ncd" is as wide as "abcd". With `true` the
    // measure ends at the break and gives the width of "ab". Without a label it is 0.
    EXPECT_FLOAT_EQ(UIUtils::GetTextWidth(&label), label.Measure("abcd").x);
    EXPECT_FLOAT_EQ(UIUtils::GetTextWidth(&label, true), label.Measure("ab").x);
    EXPECT_EQ(UIUtils::GetTextWidth(nullptr), 0);
}

}  // namespace

}  // namespace keepsake
