/*
 * Plays through the album as a user would: the looping list of girls with its grid of cells, the
 * chapters of a girl, the pager over her pictures, and the paid downloads. The fixture sets up a
 * player's progress, spends the gems and opens the album tab, so its tests start there. They tap
 * and drag at screen positions, let game time pass until the forms settle, and read back nodes,
 * textures, gems, gallery files and reports. A flag decides whether the setup runs without a
 * network, which leaves a picture to be fetched later.
 */
#include <gmock/gmock.h>

#include "engine/core/Folders.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/RecyclingList.h"
#include "game/data/events/MatchEvents.h"
#include "game/girls/album/AlbumPicture.h"
#include "game/girls/album/pager/DetailView.h"
#include "game/girls/album/tab/AlbumPageDrag.h"
#include "game/girls/level/ExpComponent.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/home/HomeView.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/shell/sound/SoundExtension.h"
#include "game/shell/sound/VideoAudioControlUtility.h"
#include "runtime/events/EventComponent.h"
#include "tests/game/TestGame.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A player at level 5, who has finished Amara's first story and met Maeve: pictures 1010 to 1013, 1020 and 2010.
class Album : public testing::Test {
protected:
    Album() : Album(true) {}
    /// Offline, Amara's second story opens with no picture on the device, and the album tab opens before the network
    /// is back, so its cells send for nothing.
    explicit Album(bool isOnline) {
        // Must come before the grades finish: that opens the second story, whose picture is to be
        // missing when offline.
        game.SetNetwork(isOnline);
        for (const int grade : {1, 2, 3}) {
            GameEntry::Girls->GetGirlGradePictureID(1, 1, grade);
            GameEntry::Event->FireNow(GradeFinishEventArgs{1, 1, grade, 3});
        }
        GameEntry::Exp->AddExp(110);
        // Leaves no gems, so that a test can count from zero.
        GameEntry::Currency->Sub(CurrencyType::Gem, Gems());
        game.Wait(5);
        OpenTab("TabPhoto", UIFormId::AlbumView);
    }

    void OpenTab(std::string_view tab, UIFormId form) {
        game.Tap(tab);
        game.Until(form);
        game.Wait(0.5);
    }
    /// Those of a form that can be tapped, from the top left.
    std::vector<Vec2> Buttons(UIFormId form, std::string_view action) const {
        std::vector<Vec2> places;
        for (const NodeInfo& info : game.Nodes(form))
            if (info.action == action && info.tappable) places.push_back(info.center);
        // By height, then from left to right: (200, 50), (40, 90), (20, 50) become (20, 50), (200,
        // 50), (40, 90). The indices that tests pass rely on this order.
        std::ranges::sort(places, {}, [](Vec2 place) { return std::pair(place.y, place.x); });
        return places;
    }
    void TapGirl(int place) { game.Tap(Buttons(UIFormId::AlbumView, "OnItemClick").at(place)); }
    void OpenChapters() {
        game.Press("OnEnterBtnClick");
        game.Until(UIFormId::AlbumContentView);
        game.Wait(0.3);
    }
    // The slot counts only those that can be tapped: with the online setup, 0 to 3 are pictures
    // 1010 to 1013 and 4 is 1020.
    void OpenPager(int slot) {
        if (!game.IsOpen(UIFormId::AlbumContentView)) OpenChapters();
        game.Tap(Buttons(UIFormId::AlbumContentView, "OnSlotClick").at(slot));
        game.Until(UIFormId::DetailView);
        game.Wait(0.3);
    }
    // The wait lets the page come to rest, which ExpectPage needs.
    void Swipe(Vec2 from, Vec2 to, double seconds) {
        game.Drag(from, to, seconds);
        game.Wait(1.5);
    }
    void Press(std::string_view action) {
        game.Press(action);
        game.Wait(0.4);
    }

    /// The names of the pictures that a form has loaded.
    std::vector<std::string> Pictures(UIFormId form) const {
        std::vector<std::string> names;
        for (const AlbumPicture* picture : game.Form(form).GetNode().FindAllInChildren<AlbumPicture>())
            if (picture->GetTexture()) names.push_back(picture->GetTexture()->Name());
        return names;
    }
    /// Expects the pager to be at rest on this picture, alone on the screen, and its controls to act on it.
    void ExpectPage(int picId) const {
        // Pages beside the current one may hold textures too, so only what overlaps the screen
        // counts. In the middle of a move two pages can overlap it, and the check fails.
        std::vector<std::string> inView;
        for (const AlbumPicture* picture : game.Form(UIFormId::DetailView).GetNode().FindAllInChildren<AlbumPicture>())
            if (picture->GetTexture() && picture->GetNode().WorldRect().Overlaps(game.Root().WorldRect()))
                inView.push_back(picture->GetTexture()->Name());
        EXPECT_THAT(inView, ElementsAre(std::to_string(picId)));
        EXPECT_EQ(UIExtension::GetUIForm<DetailView>(UIFormId::DetailView)->Current()->picId, picId);
    }
    /// The list's page comes before the cells.
    std::string PlayingPicture() const { return Pictures(UIFormId::AlbumView).at(0); }
    VideoPlayer& Video() const { return game.Get("_imgVideo").node->Get<VideoPlayer>(); }

    static int Gems() { return GameEntry::Currency->Get(CurrencyType::Gem); }
    // With the error code, a folder that does not exist yet gives an empty list and no exception.
    static std::vector<std::string> Gallery() {
        std::vector<std::string> extensions;
        std::error_code absent;
        for (const auto& file : std::filesystem::directory_iterator(Folders::Current().gallery / "Keepsake", absent))
            extensions.push_back(file.path().extension());
        return extensions;
    }

    TestGame game;
};

class AlbumOpenedOffline : public Album {
protected:
    AlbumOpenedOffline() : Album(false) {}
};

TEST(AlbumPageDrag, TurnsThePageForAFlickOrALongDrag) {
    struct Case {
        float y, velocity;
        AlbumPageDrag expected;
    };
    // Speed helps only together with distance and in the same direction: 120 at 500 turns the
    // page, while 120 at 300, 90 at 900 and 120 at -500 do not. Without speed, 800 is enough
    // forwards, but backwards -800 is not and -801 is. At -1601 the second field is set as well.
    for (const auto& [y, velocity, expected] :
         {Case{120, 500, {1}}, Case{120, 300, {0}}, Case{90, 900, {0}}, Case{120, -500, {0}}, Case{-120, -500, {-1}},
          Case{800, 0, {1}}, Case{-800, 0, {0}}, Case{-801, 0, {-1}}, Case{-1601, 0, {-1, true}}})
        EXPECT_EQ(AlbumPageDrag::Judge(y, velocity), expected) << y << " at " << velocity;
}

TEST_F(Album, TheListLoopsThroughTheUnlockedGirlsAndTheGridFollows) {
    EXPECT_EQ(Buttons(UIFormId::AlbumView, "OnItemClick").size(), 2u);
    EXPECT_TRUE(game.Shows("5/20") && game.Shows("Lv.8 to unlock"));
    EXPECT_EQ(PlayingPicture(), "1020");

    // 150 units in one second leave the page where it is; the 300 in 0.2 seconds below, 1500 a
    // second, turn it.
    Swipe({360, 600}, {360, 450}, 1);
    EXPECT_EQ(PlayingPicture(), "1020") << "too slow";
    Swipe({360, 300}, {360, 600}, 0.2);
    EXPECT_EQ(PlayingPicture(), "2010") << "backwards, round the loop";
    EXPECT_TRUE(Video().IsPlaying() && !Video().IsMuted());
    // Muting the voice group must silence the video too.
    SoundExtension::Mute(SoundExtension::VoiceGroup, true);
    VideoAudioControlUtility::RefreshVideoAudioState();
    game.Step(2);
    EXPECT_TRUE(Video().IsMuted());

    TapGirl(0);
    game.Wait(0.5);
    EXPECT_EQ(PlayingPicture(), "1020") << "the first tap only selects";
    // The list moves to Maeve and the selection goes with it, so one tap on her cell is enough to
    // open her chapters.
    Swipe({360, 600}, {360, 300}, 0.2);
    TapGirl(1);
    game.Until(UIFormId::AlbumContentView, 1);
    EXPECT_EQ(game.TextOf("Ribbon/Title"), "Maeve");
    EXPECT_FALSE(game.IsOpen(UIFormId::AlbumView));

    Press("OnCloseBtnClick");
    EXPECT_EQ(PlayingPicture(), "2010") << "she is still selected";
}

TEST_F(Album, ATapOnTheVideoClearsTheScreenAndTheTabBarLeavesTheChaptersForGood) {
    // The first tap hides the buttons, the second brings them back.
    for (const bool isShown : {false, true}) {
        game.Tap({360, 400});
        game.Wait(0.6);
        EXPECT_EQ(game.CanPress("OnItemClick"), isShown);
        EXPECT_EQ(game.CanPress("OnButtonClick"), isShown);
    }
    OpenChapters();
    OpenTab("TabShop", UIFormId::ShopView);
    EXPECT_FALSE(game.IsOpen(UIFormId::AlbumView) || game.IsOpen(UIFormId::AlbumContentView));

    // Back from the chapters must still lead to the album after they were once left through the
    // tab bar.
    OpenTab("TabPhoto", UIFormId::AlbumView);
    OpenChapters();
    game.Back();
    game.Until(UIFormId::AlbumView, 1);
}

TEST_F(Album, OpensOnTheGirlOfTheHomeScreenEvenWhenSheHasNoPageOrCell) {
    struct Case {
        int girlId;
        std::string playing;
        bool hasChapters;
    };
    // Girl 2 has a page; girl 4 has none, so the list stays at 1020, though chapters can be
    // entered; with girl 9 not even that.
    for (const auto& [girlId, playing, hasChapters] :
         {Case{2, "2010", true}, Case{4, "1020", true}, Case{9, "1020", false}}) {
        SCOPED_TRACE(girlId);
        // The id is taken up when the album opens, and set back to 0, so each case has to leave
        // the tab first.
        OpenTab("TabShop", UIFormId::ShopView);
        *HomeView::HomeShowGirlID = girlId;
        OpenTab("TabPhoto", UIFormId::AlbumView);
        EXPECT_EQ(*HomeView::HomeShowGirlID, 0);
        EXPECT_EQ(PlayingPicture(), playing);
        Press("OnEnterBtnClick");
        EXPECT_EQ(game.IsOpen(UIFormId::AlbumContentView), hasChapters);
    }
}

TEST_F(Album, ACellAsksForItsMissingPictureAndShowsItOnArrival) {
    OpenTab("TabShop", UIFormId::ShopView);
    game.SetNetwork(false);
    // Unlocked without a network, so that 4010 stays missing; the album is opened again only once
    // the network is back.
    GameEntry::Girls->LimitPackUnlockGirl(4);
    game.Wait(1);
    game.SetNetwork(true);
    ASSERT_FALSE(GameEntry::Picture->HasPictureAssetExisted(4010));

    OpenTab("TabPhoto", UIFormId::AlbumView);
    game.Wait(2);
    EXPECT_THAT(Pictures(UIFormId::AlbumView), testing::Contains("4010"));
}

TEST_F(Album, ThePagerStepsSwipesAndFlingsWithinWhatIsEarned) {
    OpenChapters();
    EXPECT_EQ(Buttons(UIFormId::AlbumContentView, "OnSlotClick").size(), 5u);
    OpenPager(1);
    ExpectPage(1011);
    // The second press comes at the first page and changes nothing.
    for (int presses = 0; presses < 2; ++presses) {
        Press("OnLeftNextBtnClick");
        ExpectPage(1010);
    }
    Swipe({500, 500}, {350, 500}, 0.5);
    ExpectPage(1011);
    Swipe({350, 500}, {500, 500}, 0.5);
    ExpectPage(1010);
    // Even 1600 units a second, over a distance of 400, turn a single page.
    Swipe({600, 500}, {200, 500}, 0.25);
    ExpectPage(1011);
    game.Wheel({360, 500}, -1);
    game.Wait(1);
    ExpectPage(1012);
    // At 6800 units a second the fling passes 1013 and stops at 1020, the last picture earned.
    Swipe({700, 500}, {20, 500}, 0.1);
    ExpectPage(1020);
    Press("OnRightNextBtnClick");
    ExpectPage(1020);

    // Left alone, the controls hide; a tap brings them back.
    game.Wait(3);
    EXPECT_FALSE(game.CanPress("OnLikeBtnClick"));
    game.Tap({360, 500});
    game.Step(2);
    Press("OnLeftNextBtnClick");
    // Pressed without the wait that Press adds, so that Back falls into the move. The pager must
    // then open at the chosen slot and not carry on with the old move.
    game.Press("OnLeftNextBtnClick");
    game.Back();  // In the middle of the move.
    OpenPager(0);
    ExpectPage(1010);
}

TEST_F(Album, APictureThatArrivesLateIsDropped) {
    OpenPager(0);
    auto& picture = game.Get("item_0/_imgPicture").node->Get<AlbumPicture>();
    picture.Show(1011);
    // Follows at once, while 1011 is still on its way; the newest request has to win.
    picture.Show(1012);
    game.Wait(0.3);
    EXPECT_EQ(picture.GetTexture()->Name(), "1012");
}

TEST_F(Album, TheArrowsOfAPagerWithoutPagesDoNothing) {
    game.Open(UIFormId::DetailView);
    game.Wait(0.3);
    for (const char* arrow : {"OnLeftNextBtnClick", "OnRightNextBtnClick"}) Press(arrow);
    EXPECT_TRUE(game.IsOpen(UIFormId::DetailView));
}

TEST_F(Album, ALikeStaysWithItsPicture) {
    OpenPager(2);
    Press("OnLikeBtnClick");
    EXPECT_EQ(game.TextOf("Like/Caption"), "Cancel");
    Press("OnRightNextBtnClick");
    EXPECT_EQ(game.TextOf("Like/Caption"), "Like");
    Press("OnReturnBtnClick");
    OpenPager(2);
    EXPECT_EQ(game.TextOf("Like/Caption"), "Cancel");

    game.Restart();
    *HomeView::HomeShowGirlID = 1;  // Home has moved on to Maeve.
    OpenTab("TabPhoto", UIFormId::AlbumView);
    OpenPager(2);
    // The press toggles, so "Like" afterwards means that the like had outlived the restart.
    Press("OnLikeBtnClick");
    EXPECT_EQ(game.TextOf("Like/Caption"), "Like");
}

TEST_F(Album, APictureCostsOneVideoOrTicket) {
    OpenPager(1);
    EXPECT_TRUE(game.Find("_objPicLock") && game.Shows("Keepsake"));
    game.Press("OnDownLoadImgBtnClick");
    EXPECT_THAT(Gallery(), IsEmpty());
    game.Until([&] { return game.Shows("Saved to your gallery"); }, "the toast");
    EXPECT_EQ(Gallery().size(), 1u);
    EXPECT_FALSE(game.Find("_objPicLock") || game.Shows("Keepsake"));
    EXPECT_THAT(game.TakeReports("ad_reward_show"), testing::SizeIs(1));

    // 1011 is already paid for, so the ticket must survive its second download and be spent on
    // 1012.
    GameEntry::Reward->Get(RewardType::NoAdsTicket, 1);
    Press("OnDownLoadImgBtnClick");
    EXPECT_FALSE(game.IsOpen(UIFormId::AdTicketChoiceView)) << "it is paid for";
    Press("OnRightNextBtnClick");
    Press("OnDownLoadImgBtnClick");
    Press("OnUseTicketClick");
    EXPECT_EQ(GameEntry::Reward->NoAdsTicketCount(), 0);
    // 1011 was saved twice but is reported once.
    EXPECT_THAT(game.TakeReports("save_click"), ElementsAre(HasSubstr("1011"), HasSubstr("1012")));
}

TEST_F(Album, AVideoCostsOneGemAndIsDownloadedWhenThereIsANetwork) {
    OpenPager(4);
    Press("PlayVideoBtnClick");
    EXPECT_TRUE(game.IsOpen(UIFormId::AlbumPreVideoView));
    game.Back();

    // There are no gems yet, so the video stays locked.
    Press("OnDownLoadVideBtnClick");
    ASSERT_TRUE(game.IsOpen(UIFormId::CurrencyShortageView));
    game.Back();
    game.Wait(0.5);
    EXPECT_TRUE(game.Find("_objVideoLock"));

    GameEntry::Currency->Add(CurrencyType::Gem, 2);
    game.SetNetwork(false);
    Press("OnDownLoadVideBtnClick");
    EXPECT_EQ(Gems(), 1) << "It is paid for first, and stays paid for.";
    EXPECT_FALSE(game.IsOpen(UIFormId::DownLoadingView));
    // The gem unlocks the picture along with the video.
    EXPECT_FALSE(game.Find("_objVideoLock") || game.Find("_objPicLock"));
    EXPECT_THAT(Gallery(), IsEmpty());

    game.SetNetwork(true);
    // Trying again costs nothing more, as the count of 1 further down confirms.
    game.Press("OnDownLoadVideBtnClick");
    game.Until(UIFormId::DownLoadingView, 1);
    game.Until([&] { return game.Shows("Saved to your gallery"); }, "the toast");
    EXPECT_THAT(Gallery(), ElementsAre(".mp4"));
    game.Wait(0.3);

    // Once downloaded, it is saved again from what is on the phone, with or without a network.
    game.SetNetwork(false);
    Press("OnDownLoadVideBtnClick");
    EXPECT_EQ(Gems(), 1);
    EXPECT_FALSE(game.IsOpen(UIFormId::DownLoadingView));
    // The button was pressed four times, yet there is one report.
    EXPECT_THAT(game.TakeReports("save_click"), ElementsAre(HasSubstr("1020")));
}

TEST_F(AlbumOpenedOffline, APageSendsForItsMissingPictureAndShowsItOnArrival) {
    OpenChapters();
    ASSERT_EQ(Buttons(UIFormId::AlbumContentView, "OnSlotClick").size(), 4u) << "the opening of story 2 is missing";
    OpenPager(3);
    ExpectPage(1013);
    // 1020 has no slot to tap, but the pager can still reach its page, which has no picture for
    // now.
    Press("OnRightNextBtnClick");
    game.Wait(1);
    EXPECT_THAT(Pictures(UIFormId::DetailView), testing::Not(testing::Contains("1020")));

    game.SetNetwork(true);
    // Turning away and back shows the page again, which sends for the picture once more.
    Press("OnLeftNextBtnClick");
    Press("OnRightNextBtnClick");
    game.Until([&] { return GameEntry::Picture->HasPictureAssetExisted(1020); }, "the picture");
    game.Wait(0.5);
    ExpectPage(1020);
}

TEST(AlbumAfterAnOfflineStart, FetchesItsPicturesOnceTheNetworkIsBack) {
    // Created without starting, so that the network is already gone when the start begins.
    TestGame game({.start = false});
    game.SetNetwork(false);
    game.Until(UIFormId::DisconnectionNetworkView);
    game.Press("Close");
    game.AwaitStart();
    // Drops what the offline start may have logged, since problems are expected there.
    game.TakeProblems();
    game.SetNetwork(true);
    game.Press("Close");  // The home's own notice.
    GameEntry::Girls->LimitPackUnlockGirl(4);

    game.Tap("TabPhoto");
    game.Until([&] { return GameEntry::Picture->HasPictureAssetExisted(4010); }, "her first picture");
}

}  // namespace
}  // namespace keepsake
