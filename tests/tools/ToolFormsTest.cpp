/*
 * Opens tool forms and a sample scene in a test game, works them by their button actions or the
 * pointer, and compares what can be seen from outside: log lines, the settings file, open forms,
 * running players and pixels. The video test borrows a real clip from the game's opening, because
 * its folder needs files that can be played.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Image.h"
#include "game/data/enums/UIFormId.h"
#include "tests/game/TestGame.h"
#include "tools/videocheck/CheckVideoView.h"

namespace keepsake {
namespace {

using testing::HasSubstr;

std::vector<std::string> TakeTexts(Driver& game) {
    std::vector<std::string> texts;
    for (const auto& line : game.TakeLog()) texts.push_back(line.text);
    return texts;
}

TEST(GMView, ReportsEachOpeningAndChangesNothing) {
    TestGame game;
    const auto open = [&] {
        game.Open(UIFormId::GMView);
        game.Wait(2);
    };
    open();
    const auto stored = [&] { return ReadFile(game.Home() / SettingComponent::FileName); };
    const auto before = std::pair(stored(), game.Forms());
    // The closing action is left out, since it would take the form away before the comparison.
    for (const NodeInfo& node : game.Nodes(UIFormId::GMView))
        if (!node.action.empty() && node.action != "OnCloseButtonClick") game.Press(node.action);
    game.Wait(2);
    EXPECT_EQ(std::pair(stored(), game.Forms()), before);

    game.Press("OnCloseButtonClick");
    EXPECT_FALSE(game.IsOpen(UIFormId::GMView));
    open();
    game.Back();
    EXPECT_FALSE(game.IsOpen(UIFormId::GMView));
    EXPECT_EQ(game.TakeReports("code_success").size(), 2u);
}

/// The bytes of a real clip: the first level's opening video.
std::string OpeningClip(TestGame& game) {
    game.Wait(1);
    for (const VideoPlayer* player : game.Root().FindAllInChildren<VideoPlayer>())
        if (player->Clip()) return player->Clip()->Source().Read().value();
    throw DriverError("no video is playing");
}

TEST(CheckVideoView, PagesThroughAFolderAndListsWhatWasMarked) {
    TestGame game({.player = Player::FirstTime});
    const std::string clip = OpeningClip(game);
    const auto cells = [&] { return game.Form(UIFormId::CheckVideoView).GetNode().FindAllInChildren<VideoPlayer>(); };
    const auto press = [&](std::string_view action) {
        game.Press(action);
        game.Wait(0.3);
    };
    game.Open(UIFormId::CheckVideoView);
    game.Wait(0.3);
    EXPECT_THAT(TakeTexts(game), testing::Contains(HasSubstr("No test videos")));
    press("Close");

    // Eleven videos and a text file: nine cells fill the first page, clip9 and the damaged file
    // the second, and notes.txt is left out.
    const Path folder = game.Home() / CheckVideoView::TestVideoPath;
    for (int i = 0; i < 10; ++i) WriteFile(folder / Format("clip{0}.mp4", i), clip);
    WriteFile(folder / "damaged.mp4", "no video");
    WriteFile(folder / "notes.txt", "");
    game.Open(UIFormId::CheckVideoView);
    game.Wait(0.3);
    EXPECT_EQ(std::ranges::count_if(cells(), &VideoPlayer::IsPlaying), 9);
    press("OnBugClick(2)");
    press("OnBugClick(2)");
    press("OnNextClick");
    EXPECT_EQ(std::ranges::count_if(cells(), &VideoPlayer::IsRunning), 2);
    press("OnBugClick(1)");
    press("OnLogClick");
    // The mark on clip2 was pressed twice and is listed once. Cell 1 of the second page is entry 9
    // + 1, the damaged file.
    EXPECT_THAT(TakeTexts(game), testing::Contains("clip2\ndamaged\n"));
    // Past the last page nothing runs any more.
    press("OnNextClick");
    EXPECT_EQ(std::ranges::count_if(cells(), &VideoPlayer::IsRunning), 0);
}

TEST(SampleScripts, FollowThePointerWhileItIsHeld) {
    TestDriver game({.scene = "SampleScripts"});
    game.Step();
    const auto image = [&](const char* name) -> Image& { return game.Root().Child(0).FindChild(name)->Get<Image>(); };
    const Vec2 centre = game.Get("Scratched").center;
    game.Drag(centre - Vec2(80, 0), centre + Vec2(80, 0), 0.03);
    game.Tap(centre + Vec2(0, 120));
    game.Step();

    const Bitmap card = image("Scratched").GetSprite()->texture->ToBitmap();
    // Turns an offset from the centre into a pixel: offset 0 becomes 0.5 and so the middle of the
    // card. Alpha 0 means scratched away.
    const auto isErased = [&](Vec2 fromCentre) {
        const Vec2 at =
            (fromCentre / image("Scratched").GetNode().Size() + 0.5f) * Vec2(card.size.width, card.size.height);
        return card.At(static_cast<int>(at.x), static_cast<int>(at.y)).a == 0;
    };
    EXPECT_TRUE(isErased({-40, 10})) << "between two frames of the stroke";
    EXPECT_TRUE(isErased({0, 120}));
    // This point is 60 below the stroke and about 72 from the tap, which the brush must not reach.
    EXPECT_FALSE(isErased({40, 60})) << "between the stroke and the tap";
    // The amount follows the last touch, the tap: a y of 640 would give 1 - 640 / 1280 = 0.5.
    EXPECT_NEAR(image("Blended").GetMaterial()->GetFloat("_BlendAmount"), 1 - (centre.y + 120) / 1280, 1e-3);
}

}  // namespace
}  // namespace keepsake
