/*
 * Runs the download dialog, the video preview and the subtitle controller inside a whole simulated
 * game, one test per behaviour. Each test opens a form through UIExtension, moves time on with
 * Step, Wait or Until, and then reads what is on screen. Downloads reach the dialog as events,
 * which one test fires by hand and another gets from a real request. The subtitle test puts its
 * controller on the preview's own player, so the text follows that player's position.
 */
#include <gmock/gmock.h>

#include "engine/media/VideoPlayer.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "framework/ui/Localized.h"
#include "game/data/events/PictureEvents.h"
#include "game/data/rows/StoryRows.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/album/AlbumData.h"
#include "game/girls/media/DownLoadingViewData.h"
#include "game/girls/media/StoryVideoSubtitleController.h"
#include "game/girls/pictures/DownloadStashData.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/sound/SoundExtension.h"
#include "game/shell/sound/VideoAudioControlUtility.h"
#include "runtime/events/EventComponent.h"
#include "runtime/tables/DataTableComponent.h"
#include "tests/game/TestGame.h"

namespace keepsake {
namespace {

using testing::ElementsAre;

TEST(DownloadDialog, TakesAnOfflineGameOnlineAndClosesWhenTheVideoIsSaved) {
    // The game is built without starting, because the network has to be gone before the first
    // frame runs.
    TestGame game({.start = false});
    game.SetNetwork(false);
    game.Until(UIFormId::DisconnectionNetworkView);
    game.SetNetwork(true);
    game.Wait(1);
    game.Press("OnReconnectClick");
    game.AwaitStart();
    ASSERT_TRUE(GameEntry::Picture->IsOfflineMode());
    // Each also accepts an empty list, so a complaint about the network time is permitted here but
    // not demanded, and any other problem fails the test.
    EXPECT_THAT(game.TakeProblems(), testing::Each(testing::HasSubstr("network time")));

    // The dialog is opened with the group that the request returned, as this is how it recognises
    // its own download.
    const std::string group = GameEntry::Picture->DownLoadVideoBytes(3010, PictureCategory::MainLevel, "StoryOpen");
    UIExtension::OpenUIForm(UIFormId::DownLoadingView, DownLoadingViewData{group});
    game.Until(UIFormId::DownLoadingView);
    game.Until([&] { return game.Shows("Saved to your gallery"); }, "the toast");
    EXPECT_FALSE(game.IsOpen(UIFormId::DownLoadingView));
}

TEST(DownloadDialog, FollowsOnlyItsOwnGroupAndOutlastsAFailure) {
    TestGame game;
    UIExtension::OpenUIForm(UIFormId::DownLoadingView, DownLoadingViewData{"Mine"});
    game.Wait(1);
    // Fires a change and then an end for one group, runs a frame and reads the label. FireNow
    // delivers both before the frame. The last argument makes the end a failure for "Mine" and a
    // success for any other group.
    const auto report = [&](const std::string& group, int received, int total) {
        const auto request = std::make_shared<DownloadStashData>(1, 0, group, received, total);
        GameEntry::Event->FireNow(PictureDownloadChangedEventArgs{request});
        GameEntry::Event->FireNow(PictureDownloadEndEventArgs{1, request, group != "Mine"});
        game.Step();
        return game.TextOf("_txtProgress");
    };
    // A total of zero has to give 0% and not a division by it.
    EXPECT_EQ(report("Mine", 5, 0), "0%");
    // 30,399,999 of 40,000,000 is 75.99 percent and is cut down to 75, not rounded to 76.
    EXPECT_EQ(report("Mine", 30'399'999, 40'000'000), "75%");
    // One of two would read 50%, so an unchanged 75% shows that the other group was ignored.
    EXPECT_EQ(report("Other", 1, 2), "75%");
    game.Back();
    EXPECT_FALSE(game.IsOpen(UIFormId::DownLoadingView));
}

TEST(VideoPreview, PlaysOnceThenClosesOnAnyTap) {
    TestGame game;
    for (const bool isLocked : {true, false}) {
        UIExtension::OpenUIForm(UIFormId::AlbumPreVideoView, AlbumPreVideoData{1011, "StoryFinish", isLocked});
        game.Wait(1);
        // Looked up afresh on each pass, since each pass opens the form again and the reference is
        // of use only while that form is there.
        const VideoPlayer& player = *game.Get("_imgVideo").node->Find<VideoPlayer>();
        EXPECT_TRUE(player.IsPlaying());
        EXPECT_EQ(game.Shows("Keepsake"), isLocked);
        for (const bool isMuted : {true, false}) {
            SoundExtension::Mute(SoundExtension::VoiceGroup, isMuted);
            VideoAudioControlUtility::RefreshVideoAudioState();
            game.Step(2);
            EXPECT_EQ(player.IsMuted(), isMuted);
        }

        // A tap during playback must leave the view open, or the hint awaited next could not
        // appear. Only the tap after the hint closes it.
        game.Tap(Vec2(360, 640));
        game.Until([&] { return game.Shows("Tap anywhere to close"); }, "the video's end");
        game.Tap(Vec2(360, 640));
        EXPECT_FALSE(game.IsOpen(UIFormId::AlbumPreVideoView));
    }
}

TEST(Subtitles, FollowTheVideoBridgeShortGapsAndObeyTheSwitch) {
    TestGame game;
    GameEntry::DataTable->GetTable<CorvaneStoryVideoSubtitleInfo>().Parse(
        "\t1\t1011\tSubtitle/1010_StoryOpen\t1\t0.5\n"
        "\t2\t1011\tSubtitle/1011_StoryFinish\t1\t1.54\n"
        "\t3\t1011\tSubtitle/1012_StoryFinish\t1\t2.7",
        TableEncoding::Text);
    GameEntry::Gaming->Init();
    UIExtension::OpenUIForm(UIFormId::AlbumPreVideoView, AlbumPreVideoData{1011, "StoryFinish"});
    game.Until([&] { return game.Find("_imgVideo").has_value(); }, "the video");
    Node& video = *game.Get("_imgVideo").node;
    VideoPlayer& player = video.Get<VideoPlayer>();
    // Looping lets the watch below run past the end and see the first subtitle come round again.
    player.SetLooping(true);
    game.Until([&] { return player.IsPlaying(); }, "the video to start");
    auto& subtitles = Layouts::Instantiate("StorySubtitles", video).Get<StoryVideoSubtitleController>();

    // What is on screen over that time, with "" for nothing.
    const auto watch = [&](double seconds) {
        std::vector<std::string> seen;
        for (double time = 0; time < seconds; time += Driver::FrameSeconds) {
            game.Step();
            // A missing subtitle node counts as empty text, the same as a node that shows nothing.
            const std::string text = game.Find("_txtSubtitle").value_or(NodeInfo()).text;
            // Only changes are kept, so a text that stays for many frames is one entry, and the
            // silence at the video's end merges with the one at its restart.
            if (seen.empty() || seen.back() != text) seen.push_back(text);
        }
        return seen;
    };
    const std::string first = Localized("Subtitle/1010_StoryOpen");
    subtitles.Play(player, 1011);
    // The first text gives way to the second with no blank between them, whereas the wider gap
    // before the third stays blank. The extra second takes the loop past 0.5, where the first text
    // starts, hence its second appearance.
    EXPECT_THAT(watch(player.Length() + 1), ElementsAre("", first, Localized("Subtitle/1011_StoryFinish"), "",
                                                        Localized("Subtitle/1012_StoryFinish"), "", first));

    game.Settings().SetBool("Setting.SubtitleMuted", true);
    subtitles.Play(player, 1011);
    EXPECT_THAT(watch(1), ElementsAre(""));
    game.Settings().SetBool("Setting.SubtitleMuted", false);
    subtitles.Play(player, 1011);
    // The two watches have left the loop about two seconds past its restart, between 1.54 and 2.7.
    // Play therefore has to begin with the second text at once, not with the first.
    EXPECT_THAT(watch(0.1), ElementsAre(Localized("Subtitle/1011_StoryFinish")));
}

}  // namespace
}  // namespace keepsake
