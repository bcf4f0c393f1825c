/*
 * Turns the state of the match, the gifts and the purse into JSON text by filling format strings.
 * Nothing is cached, so the same call gives different text before and after an upgrade or a
 * restart. Small helpers build the arrays of gifts and bar tiles that the larger parts embed. The
 * parts that read the match need GameEntry::Gaming to be in place.
 */
#include "tools/autoplay/LogContent.h"

#include <algorithm>
#include <map>

#include "game/gaming/board/GamingCollectionBar.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/board/TileKinds.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/level/ExpComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "tools/autoplay/GiftUpgrades.h"
#include "tools/autoplay/LevelRecord.h"

namespace keepsake {

namespace {

int Gold() {
    return GameEntry::Currency->Get(CurrencyType::Gold);
}

// Returns a copy, or a default layout while no level is loaded, so that the callers can read its
// fields without a check.
LevelConfig CurrentLayout() {
    return GameEntry::Gaming->Context().CurLevelConfig.value_or(LevelConfig{});
}

/// The value that each triple must score for the board to reach the last threshold.
float RecommendedPower(const std::vector<int>& thresholds, int tiles) {
    if (thresholds.empty() || tiles <= 0) return 0;
    // If TilesPerKind is 3, a last threshold of 600 on 60 tiles means 20 triples of 30 each. The
    // floor of 1 keeps a board smaller than one triple from raising the result above the threshold
    // itself.
    return static_cast<float>(thresholds.back()) / std::max(static_cast<float>(tiles) / TilesPerKind, 1.0f);
}

std::string UnlockedGifts() {
    std::vector<std::string> gifts;
    for (const GiftData* gift : GameEntry::Gift->GetUnlockGifts()) {
        const GiftStanding now = GiftStanding::Of(gift->Id);
        // Doubled braces are literal ones in the format string; single ones are placeholders.
        gifts.push_back(
            Format(R"({{"礼物ID":{0},"品质":{1},"等级":{2},"价值":{3}}})", gift->Id, now.grade, now.level, now.value));
    }
    return JsonArray(gifts);
}

std::string BarDistribution(const TileList& bar) {
    // The map sorts by kind, so the order in the bar does not show: tiles 7, 3, 7 give one of kind
    // 3, then two of kind 7.
    std::map<int, int> counts;
    for (const auto& tile : bar) ++counts[tile->TileId()];
    std::vector<std::string> kinds;
    for (const auto& [kind, count] : counts) kinds.push_back(Format(R"({{"礼物ID":{0},"数量":{1}}})", kind, count));
    return JsonArray(kinds);
}

}  // namespace

std::string BuildLevelIds() {
    // Without a row the ID is written as 0, so the member is present either way.
    const auto& row = GameEntry::Gaming->Context().GirlConfig;
    return Format(R"("GirlsInfoID":{0},"LevelInfoID":{1})", row ? row->Id : 0, CurrentLayout().Level);
}

std::string BuildRoundContent(const std::vector<int>& playGiftIds) {
    const GamingComponent& match = *GameEntry::Gaming;
    const LevelConfig layout = CurrentLayout();
    const Power power = Power::Now();
    // Each part is a run of members without outer commas, which Join adds. A placeholder may be
    // used twice: {0} in the second part is both the level number and the end of the path.
    const std::array parts{
        BuildLevelIds(),
        Format(R"("关卡Level":{0},"玩家等级":{1},"关卡配置ID":{2},"关卡配置路径":"LevelConfig/Level/Level_{0}")",
               match.Level(), GameEntry::Exp->CurLevel(), layout.Level),
        Format(R"("章节配置ID":{0},"难度":{1},"方块总数":{2},"礼物类型数":{3},"PlayGiftIDList":{4},"层数":{5})",
               layout.ChapterId, layout.Difficulty, layout.Block, layout.GiftNum, JsonArray(playGiftIds),
               layout.Layout.size()),
        Format(R"("推荐战力":{0:F2},"当前显示战力":{1},"当前平均战力":{2},"当前金币":{3})",
               RecommendedPower(match.GetGiftValues(), layout.Block), power.display, power.average, Gold()),
        Format(R"("美女ID":{0},"剧情序号":{1},"章节序号":{2},"当前段数":{3},"目标段数":{4})", match.GirlId(),
               match.CurStory(), match.CurGrade(), match.TempCompleteLevelCount(), match.NeedCompleteLevelCount()),
        Format(R"("当前礼物进度值":{0:F2},"当前段目标值":{1},"三段目标值":{2},"已解锁礼物":{3})", match.CurGiftValue(),
               match.CurGradeNeedGiftValue(), JsonArray(match.GetGiftValues()), UnlockedGifts())};
    return Join(parts, ",");
}

std::string BuildBoardContent() {
    const GamingTileManager* board = GameEntry::Gaming->Board();
    // One text member stands in for all the counts, so whoever reads the log must expect either
    // form.
    if (!board) return R"("棋盘信息":"棋盘未初始化")";
    int remaining = 0, tappable = 0;
    for (const auto& tile : board->UseTiles()) {
        // Adds 1 for each tile not yet combined, so tiles waiting in the bar count too if UseTiles
        // still lists them.
        remaining += tile->State() != GamingTileState::Combined;
        tappable += tile->IsOnTable() && tile->IsInteractable();
    }
    const TileList& bar = board->CollectionBar().CollectedTiles();
    return Format(R"("剩余方块数":{0},"当前可点击方块数":{1},"暂存区数量":{2},"暂存区分布":{3})", remaining, tappable,
                  bar.size(), BarDistribution(bar));
}

// repeatCount holds only unfinished settlements, and the clearing one adds 1: two repeats make
// three attempts. Gold and gifts are read now, not from the record, so the call belongs at the
// moment of clearing. A power not recorded counts as zeros.
std::string BuildPassSummary(const LevelRecord& level) {
    const Power first = level.first.value_or(Power{}), pass = level.firstPass.value_or(Power{});
    return Format(R"({{"本关通关挑战次数":{0},"通关前重复挑战次数":{1},"首次挑战显示战力":{2},"首次挑战平均战力":{3},)"
                  R"("首次通关显示战力":{4},"首次通关平均战力":{5},"通关显示战力变化":{6},"通关平均战力变化":{7},)"
                  R"("通关时金币":{8},"通关时礼物":{9}}})",
                  level.repeatCount + 1, level.repeatCount, first.display, first.average, pass.display, pass.average,
                  pass.display - first.display, pass.average - first.average, Gold(), UnlockedGifts());
}

}  // namespace keepsake
