/*
 * Runs the roster, story progress, picture choice and album in a started game. Progress goes in as
 * GradeFinishEventArgs and comes out through GirlsComponent, AlbumComponent and the saved
 * settings. A story has to be opened by finished grades and also needs a player level, so tests
 * raise experience or preset the level to get past that. Restarts show which results rest on saved
 * data.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "game/data/Constant.h"
#include "game/data/events/MatchEvents.h"
#include "game/data/events/PictureEvents.h"
#include "game/data/events/ShellEvents.h"
#include "game/data/rows/StoryRows.h"
#include "game/girls/album/AlbumComponent.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/level/ExpComponent.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/rewards/RewardComponent.h"
#include "runtime/tables/DataTableComponent.h"
#include "tests/game/TestGame.h"
#include "tests/runtime/EventRecorder.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const GirlsData& Girl(int girlId) {
    return GameEntry::Girls->GirlsDataDic().At(girlId);
}

void Finish(int girlId, int story, int grade, int stages = 3) {
    GameEntry::Event->FireNow(GradeFinishEventArgs{girlId, story, grade, stages});
}

/// As a match does, which settles the grade's picture when it starts.
void Play(int girlId, int story, int grade, int stages = 3) {
    GameEntry::Girls->GetGirlGradePictureID(girlId, story, grade);
    Finish(girlId, story, grade, stages);
}

std::vector<int> PictureIds(const std::vector<AlbumData>& slots) {
    std::vector<int> ids;
    for (const AlbumData& slot : slots) ids.push_back(slot.picId);
    return ids;
}

TEST(Girls, FinishedGradesOpenTheNextStoryAndSurviveARestartUnderAnyRouting) {
    struct Case {
        std::string order;
        int shown;  // In the first slot.
        std::vector<int> roster;
    };
    for (const auto& [order, shown, roster] : {Case{"1|2|3|4", 1, {1, 2, 3, 4}}, Case{"3|1|2|4", 3, {3, 1, 2, 4}}}) {
        SCOPED_TRACE(order);
        TestGame game({.settings = {{"GirlsResourceRegion.Order", order}, {"GirlsResourceRegion.Routes", "1|2|3|4"}}});
        // Picture ids start with the girl: girl 3 has her first opening at 3010 and the pictures
        // of its grades at 3011 to 3013.
        const int opening = shown * 1000 + 10;
        EXPECT_EQ(GameEntry::Girls->GetAllGirlID(), roster);
        EXPECT_EQ(Girl(shown).GirlName, Format("Girl/Name{0}", shown));
        // Place and girl are separate: whoever stands first uses the stage rows of GirlsID 1,
        // while her name and pictures stay her own.
        EXPECT_EQ(GameEntry::Girls->GetGirlConfig(shown, 1, 1)->GirlsID, 1);
        EXPECT_TRUE(Girl(shown).IsReady());
        EXPECT_FALSE(Girl(roster[1]).IsGirlUnlock);
        EXPECT_EQ(Girl(roster[1]).GetReadyLevel(), 4);

        Play(shown, 1, 1, 2);
        Play(shown, 1, 1, 1);
        EXPECT_EQ(Girl(shown).GetCurGradeData()->FinishedLevel, 2) << "progress never goes back";
        EXPECT_THAT(Girl(shown).PictureList, IsEmpty());
        // Grade 3 is finished twice to show that its picture is listed once. Story 2 then waits
        // for level 5 alone, which the 110 experience supplies.
        for (const int grade : {1, 2, 3, 3}) Finish(shown, 1, grade);
        EXPECT_FALSE(Girl(shown).IsReady());
        EXPECT_EQ(Girl(shown).GetReadyLevel(), 5);
        GameEntry::Exp->AddExp(110);

        // The first pass looks at the live state; the restart that ends it makes the second look
        // at what was loaded.
        for (const char* when : {"at once", "after a restart"}) {
            SCOPED_TRACE(when);
            game.Until([&] { return GameEntry::Picture->HasStoryOpenActionVideoAssetExisted(opening + 10); },
                       "a video");
            EXPECT_TRUE(Girl(shown).IsReady());
            EXPECT_EQ(Girl(shown).CurStory, 2);
            EXPECT_EQ(Girl(shown).CurGrade, 1);
            EXPECT_FALSE(Girl(shown).GetStoryData(3)->IsUnlock);
            EXPECT_THAT(Girl(shown).PictureList, ElementsAre(opening + 1, opening + 2, opening + 3));
            EXPECT_EQ(GameEntry::Girls->GetLastPictureID(), opening + 3);
            EXPECT_TRUE(Girl(roster[1]).IsGirlUnlock);
            EXPECT_EQ(Girl(roster[1]).GetDoneGradeCount(), 0);
            EXPECT_EQ(game.Settings().GetInt(Format("GirlsGradeFinishKey{0}_1_3", shown)), 3);
            game.Restart();
        }
    }
}

TEST(Girls, AFinishedGirlRestsOnHerLastGrade) {
    // Level 99 keeps the level limits out of the way. After five stories of three grades there is
    // nowhere to move on to, so the current place stays at story 5, grade 3.
    TestGame game({.settings = {{"LevelSaveKey", 99}}});
    for (int story = 1; story <= 5; ++story)
        for (int grade = 1; grade <= 3; ++grade) Play(1, story, grade);
    EXPECT_TRUE(Girl(1).IsAllFinish());
    EXPECT_FALSE(Girl(1).IsReady());
    EXPECT_EQ(std::pair(Girl(1).CurStory, Girl(1).CurGrade), std::pair(5, 3));
    EXPECT_EQ(GameEntry::Girls->GetGirlCurGradeAvgvalue(1), GameEntry::Girls->GetGirlCurGradeLastLevelAvgvalue(1));
}

TEST(Girls, AGrantedGirlStaysUnlockedButHerGradesKeepTheirLevels) {
    TestGame game({.settings = {{"GirlsResourceRegion.Order", "1|4|2|3"}, {"GirlsResourceRegion.Routes", "1|2|3|4"}}});
    // Girl 3 stands last in the order, so she is unlocked by the grant and not by her place; girl
    // 4, who stands second, is still locked after it.
    GameEntry::Reward->Get(RewardType::Girl, 3);
    GameEntry::Exp->AddExp(20);
    game.Step(2);
    EXPECT_TRUE(Girl(3).IsReady());

    game.Restart();
    EXPECT_TRUE(Girl(3).IsReady());
    EXPECT_FALSE(Girl(4).IsGirlUnlock);
    for (const int grade : {1, 2, 3}) Play(3, 1, grade);
    EXPECT_TRUE(Girl(3).GetCurStoryData()->IsUnlock);
    // The finished grades have opened story 2, but the grant does not lift the level that its own
    // row asks for.
    EXPECT_FALSE(Girl(3).IsReady());
    EXPECT_EQ(Girl(3).GetReadyLevel(), GameEntry::Girls->GetGirlConfig(3, 2, 1)->Unlock);
}

TEST(Girls, APictureSetIsChosenOnceForEachGrade) {
    TestGame game;
    *Constant::DeepLinkIndex = 2;
    GameEntry::Event->FireNow(DeepLinkChangeEventArgs{2});
    game.Restart();
    // The second picture set has ids 100 higher. Grade 1 had its picture settled before the link
    // changed and keeps 1011, while grade 2 was still open and takes 1112. There is no grade 4,
    // which yields an empty list.
    EXPECT_EQ(GameEntry::Girls->GetStoryOpenResourceID(1, 1), 1110);
    EXPECT_THAT(GameEntry::Girls->GetGirlGradePictureID(1, 1, 1), ElementsAre(1011));
    EXPECT_THAT(GameEntry::Girls->GetGirlGradePictureID(1, 1, 2), ElementsAre(1112));
    EXPECT_THAT(GameEntry::Girls->GetGirlGradePictureID(1, 1, 4), IsEmpty());
}

TEST(Girls, ALinkThatArrivesBeforeTheDataIsReadyIsStoredToo) {
    TestGame game({.settings = {{"DeepLinkIndexKey", 0}}, .start = false});
    // The link is set after a few frames of loading and without an event, so the start itself has
    // to store it.
    game.Step(3);
    *Constant::DeepLinkIndex = 1;
    game.AwaitStart();
    EXPECT_EQ(game.Settings().GetInt("DeepLinkIndexKey"), 1);
}

TEST(Girls, TheGameStartsWithoutASecondGirl) {
    TestGame game;
    // The tables now hold one story for girl 1, and for girl 2 an info row with no stage to match.
    // A second component is built on them, because the game's own has started from the full
    // tables. It must report both problems and still set up girl 1.
    GameEntry::DataTable->GetTable<CorvaneGirlsStageInfo>().Parse("\t1\t1\t1\tA\tB\t1\t1\t1010\t1110",
                                                                  TableEncoding::Text);
    GameEntry::DataTable->GetTable<CorvaneGirlsInfo>().Parse(
        "\t1\t1\t1\t1\t1\t1\t1\t0\t0\t1\t1011\t1111\n"
        "\t2\t2\t1\t1\t1\t1\t1\t0\t0\t1\t2011\t2011",
        TableEncoding::Text);
    GirlsComponent& girls = game.Root().Add<GirlsComponent>();
    girls.Init();
    EXPECT_TRUE(girls.GetGirlsData(1)->IsReady());
    EXPECT_THAT(game.TakeProblems(), ElementsAre("GirlsInfo has no matching GirlsStageInfo, GirlID=2, Story=1",
                                                 "Girl story count must be 5, GirlID=1, CurrentCount=1"));
}

TEST(Girls, DifficultyComparesPowerWithTheLastStage) {
    TestGame game;
    const int power = GameEntry::Gift->GetMoneyPowerValue();
    const auto difficultyFor = [](int recommended) {
        // The first stage gets a low 1 to show that it does not count. The grade is changed in
        // place through the cast, since the roster is handed out as const.
        const_cast<GirlsGradeData*>(Girl(1).GetCurGradeData())->Avgvalue = {1, recommended};
        return GameEntry::Girls->GetGirlDifficulty(1);
    };
    // The bounds lie where power is 1.2 and 0.8 times the recommended value. A power of 120 would
    // make 100 the last easy value and 150 the last medium one; the division rounds down, so one
    // more tips over.
    const int lastEasy = power * 10 / 12, lastMedium = power * 10 / 8;
    EXPECT_EQ(difficultyFor(lastEasy), DifficultyType::Easy);
    EXPECT_EQ(difficultyFor(lastEasy + 1), DifficultyType::Medium);
    EXPECT_EQ(difficultyFor(lastMedium), DifficultyType::Medium);
    EXPECT_EQ(difficultyFor(lastMedium + 1), DifficultyType::Hard);
}

TEST(Album, FollowsProgressAndKeepsLikes) {
    TestGame game({.settings = {{"PicLikeDataKey1", "1012,x,1010"}, {"IsUnlockPictureKey1011", true}}});
    EXPECT_EQ(GameEntry::Album->GetAlbumItemData(1)->VideoSuffix, "StoryOpen");
    EXPECT_EQ(GameEntry::Album->GetAlbumItemGirdData().size(), 4u);
    EXPECT_EQ(GameEntry::Album->GetAlbumItemListData().size(), 1u);
    EXPECT_EQ(GameEntry::Album->GetAlbumItemData(2)->LockTips, "Lv.4 to unlock");
    // 0 means a known group with nothing gained yet, and -1 a group that does not exist.
    EXPECT_EQ(GameEntry::Album->GetLastGetPicID(1), 0);
    EXPECT_EQ(GameEntry::Album->GetLastGetPicID(9), -1);

    Play(1, 1, 1);
    EventRecorder<AlbumStateChangeEventArgs> changes;
    GameEntry::Album->SetLikeState(1011, 1, true);
    GameEntry::Album->SetLikeState(1010, 1, false);
    game.Step(2);
    EXPECT_EQ(changes.heard.size(), 2u);
    game.Restart();

    const AlbumItemData item = GameEntry::Album->GetAlbumItemData(1).value();
    // Twenty is five stories of four slots, the opening and three grades. In the chapter lists
    // below, a slot not yet earned holds -1.
    EXPECT_EQ(std::tuple(item.PicId, item.PicCount, item.VideoSuffix), std::tuple(1011, 20, "StoryIdle"));
    const std::vector<AlbumContentData> chapters = GameEntry::Album->GetAlbumContentList(item);
    EXPECT_THAT(PictureIds(chapters.at(0).NormalPicList), ElementsAre(1010, 1011, -1, -1));
    EXPECT_THAT(PictureIds(chapters.at(1).NormalPicList), ElementsAre(-1, -1, -1, -1));
    const std::vector<AlbumData> earned = GameEntry::Album->GetGroupAlbumDataForGroupID(1);
    ASSERT_THAT(PictureIds(earned), ElementsAre(1010, 1011));
    EXPECT_FALSE(earned[0].isLike || earned[0].isUnlockPic);
    EXPECT_TRUE(earned[1].isLike && earned[1].isUnlockPic);
    // The x in the saved list is dropped, and the like for 1012 is kept although that picture is
    // not earned yet.
    EXPECT_EQ(game.Settings().GetString("PicLikeDataKey1"), "1011,1012");
}

}  // namespace
}  // namespace keepsake
