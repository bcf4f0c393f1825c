/*
 * Plays a whole test game with the auto player switched on and judges it by the JSON lines that
 * GamingAutoLogger leaves in its file. Logged flushes the queued lines first and then picks one
 * member from the lines of one event, so tests compare whole histories of rounds. AwaitRound paces
 * a test by the same lines. Later tests call the gift upgrades and the logger directly.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/level/ExpComponent.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "tests/game/TestGame.h"
#include "tools/autoplay/GamingAutoLogger.h"
#include "tools/autoplay/GamingAutoPlayer.h"
#include "tools/autoplay/GiftUpgrades.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char AutoGame[] = "GamingComponent._isAutoGame=true";

// Rereads the file on each call. A file that does not exist yet gives an empty list, which is how
// a test sees that nothing has been written.
std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    std::ifstream file(GamingAutoLogger::LogPath());
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

/// One member of each line of that event.
Json Logged(std::string_view event, const char* member) {
    GamingAutoLogger::Shared().Flush();
    Json values = Json::array();
    for (const std::string& text : LogLines())
        if (const Json line = ParseJson(text); line["event"] == event) values.push_back(line["content"].at(member));
    return values;
}

void AwaitRound(TestGame& game, int level) {
    // Counted on entry, so a round that was logged before the call does not end the wait. The
    // assertion below returns from this helper only, and the calling test goes on.
    const size_t before = Logged("开始关卡", "关卡Level").size();
    for (int seconds = 0; Logged("开始关卡", "关卡Level").size() == before && seconds < 60; ++seconds) game.Wait(1);
    ASSERT_EQ(GameEntry::Gaming->Level(), level);
}

TEST(AutoPlayer, PlaysThroughTheTutorialAndLogsEachRound) {
    TestGame game({.player = Player::FirstTime, .overrides = {AutoGame}});
    game.Until([] { return GameEntry::Gaming->Level() == 3; }, "the third level", 120);

    // The wait ends on entering level 3, before a third start is logged: two starts and two ends,
    // but three level changes.
    EXPECT_EQ(Logged("开始关卡", "开始原因"), Json({"", "上一章节已完成"}));
    EXPECT_EQ(Logged("结束关卡", "结算结果"), Json({"通关", "通关"}));
    EXPECT_EQ(Logged("结束关卡", "通关总结")[1]["本关通关挑战次数"], 1);
    EXPECT_EQ(Logged("获得结算奖励", "结算结果"), Json({"胜利", "胜利"}));
    EXPECT_EQ(Logged("切换关卡", "关卡Level"), Json({1, 2, 3}));
    EXPECT_FALSE(Logged("升级礼物", "消耗金币").empty());
    EXPECT_EQ(game.Settings().GetInt("GuideCurStepSaveKey"), 2) << "the tap guide and one booster";

    GameEntry::Gaming->SetAutoGame(false);
    game.Step();
    EXPECT_THAT(LogLines().back(), HasSubstr(R"({"event":"停止自动玩家","content":{"关卡Level":3,)"));
}

TEST(AutoPlayer, RetriesALostLevelOnceAndThenLooksForAnEasierOne) {
    TestGame game({.overrides = {AutoGame}});
    GameEntry::Exp->AddExp(100'000);
    game.Step();
    GameEntry::Level->EnterLevel(3, -1, 0);
    // The first loss is answered by playing level 10 again, the second by a move to level 1, so
    // three starts are logged for two ends.
    for (int loss = 0; loss < 2; ++loss) {
        AwaitRound(game, 10);
        GameEntry::Gaming->GameOutSapce();
    }
    AwaitRound(game, 1);

    EXPECT_EQ(Logged("开始关卡", "开始方式"), Json({"正常开始", "重新挑战", "切换最低战力需求关卡"}));
    EXPECT_EQ(Logged("结束关卡", "通关总结"), ParseJson("[null,null]"));
    // Failures are tallied per level, and the entry at index 1 belongs to the second loss, so it
    // already reads 2.
    EXPECT_EQ(DumpJson(Logged("结束关卡", "失败原因汇总")[1]), R"([{"失败原因":"本关得分不足","次数":2}])");
}

TEST(AutoPlayer, GivesUpARoundTenMinutesIntoItsPlayableBoardsButNotAWonOne) {
    TestGame game({.overrides = {AutoGame}});
    // One frame as long as the whole limit, so the clock runs out without ten minutes of steps.
    const auto letTimeRunOut = [] { Stage::Current().RunFrame(GamingAutoPlayer::RoundTimeout); };
    GameEntry::Level->EnterLevel(1, -1, 0);
    AwaitRound(game, 1);
    GameEntry::Gaming->Board()->ResetGame();
    letTimeRunOut();
    game.Wait(1);
    EXPECT_TRUE(Logged("结束关卡", "结算结果").empty()) << "A board with nothing to tap is waited for.";

    // The same level again is the same round, whose clock ran out meanwhile.
    GameEntry::Gaming->RestartGame();
    AwaitRound(game, 1);
    EXPECT_EQ(Logged("开始关卡", "开始原因"), Json({"", "单局超时"}));

    game.Until([] { return GameEntry::Gaming->IsSettlement(); }, "the win");
    letTimeRunOut();
    AwaitRound(game, 2);
    EXPECT_EQ(Logged("结束关卡", "结算结果"), Json({"失败", "通关"}));
}

TEST(AutoPlayer, SpendsAllItCanAndSumsUpEachGift) {
    TestGame game({.settings = {{"Currency_1", 300}}});
    const int powerBefore = GameEntry::Gift->GetAllGiftValue();
    int cost = 0, gain = 0;
    std::set<int> gifts;
    for (const GiftUpgradeRecord& record : UpgradeAffordableGifts()) {
        EXPECT_TRUE(gifts.insert(record.giftId).second);
        cost += record.cost;
        gain += record.after.value - record.before.value;
    }
    EXPECT_EQ(GameEntry::Currency->Get(CurrencyType::Gold), 300 - cost);
    EXPECT_EQ(GameEntry::Gift->GetAllGiftValue(), powerBefore + gain);
    EXPECT_FALSE(GameEntry::Gift->CreateBatchUpgradePlan().HasAffordableUpgrade);
}

TEST(AutoPlayLog, IsWrittenInBatchesAndAtQuit) {
    TestGame game;
    GamingAutoLogger& log = GamingAutoLogger::Shared();
    // Starts at 1 and so queues one line fewer than a batch; the LogProp below completes it and
    // sets off the write.
    for (size_t i = 1; i < GamingAutoLogger::FlushCount; ++i) log.LogCombine(3, 50, 0.25f, 100);
    EXPECT_TRUE(LogLines().empty());
    log.LogProp(PropItemType::Shuffle, R"(a "b" \)");
    ASSERT_EQ(LogLines().size(), GamingAutoLogger::FlushCount);
    // The time is compared to its last digit, which holds only while the clock stands still
    // between the two calls.
    EXPECT_EQ(LogLines().back(),
              Format(R"({{"event":"使用道具","content":{{"关卡Level":0,"道具":"打乱","原因":"a \"b\" \\"}},)"
                     R"("time":"{0:yyyy-MM-dd'T'HH:mm:ss.fffffff}Z"}})",
                     Clock::UtcNow()));
    EXPECT_THAT(LogLines().front(), HasSubstr(R"("giftValue":50.00,"comboAdd":0.25,"comboValue":12.50,)"));

    log.LogState("auto_start", "");
    game.Quit();
    EXPECT_EQ(LogLines().size(), GamingAutoLogger::FlushCount + 1);
}

TEST(AutoPlayLog, AFolderThatCannotBeWrittenCostsOneErrorAndNoPlay) {
    TestGame game({.player = Player::FirstTime, .overrides = {AutoGame}, .start = false});
    // A plain file in the folder's place makes the appends fail. It has to be there before the
    // game starts, and ElementsAre then allows exactly one error for all of them.
    WriteFile(GamingAutoLogger::LogPath().parent_path(), "in the way");
    game.AwaitStart();
    game.Until([] { return GameEntry::Gaming->Level() == 2; }, "the second level", 60);
    EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("log cannot be written")));
}

}  // namespace
}  // namespace keepsake
