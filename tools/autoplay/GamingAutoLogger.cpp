/*
 * Records what the auto player does as one JSON object per line. The Log methods format their
 * members as text, from their arguments, the live GameEntry components or both, and hand them to
 * Write, which adds the event name and the time and queues the line. Flush appends the queue to
 * the file when FlushCount lines are waiting, when the stage quits, and right after a round end,
 * an upgrade or a reward. Failure counts build up per level in the logger, so a round end can sum
 * up the earlier ones too.
 */
#include "tools/autoplay/GamingAutoLogger.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Folders.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "tools/autoplay/GiftUpgrades.h"
#include "tools/autoplay/LogContent.h"

namespace keepsake {

namespace {

using Dictionary = OrderedMap<std::string_view, std::string_view>;

const Dictionary StateEvents{
    {"auto_start", "启动自动玩家"},     {"auto_stop", "停止自动玩家"},   {"skip_tick", "跳过自动操作"},
    {"round_timeout", "单局超时"},      {"upgrade_skip", "跳过升级"},    {"victory_reward_skip", "跳过胜利广告奖励"},
    {"victory_continue", "胜利后继续"}, {"fail_continue", "失败后继续"}, {"start_next_round", "开始下一局"}};
const Dictionary StateReasons{{"NextGradeGame", "进入下一章节"}, {"RestartGame", "重新挑战当前章节"}};
const Dictionary RewardResults{{"victory", "胜利"}, {"fail", "失败"}};
const Dictionary GameModes{{"MainLevel", "主线关卡"}};

PerRun<GamingAutoLogger> shared;

// A word without an entry comes back unchanged, so free text passes through. The result may then
// view the caller's own text and must not outlive it.
std::string_view Translate(const Dictionary& dictionary, std::string_view word) {
    const std::string_view* translated = dictionary.Find(word);
    return translated ? *translated : word;
}

std::string BoosterName(PropItemType type) {
    switch (type) {
        case PropItemType::Draw: return "移出";
        case PropItemType::Shuffle: return "打乱";
        case PropItemType::Magic: return "消除";
        case PropItemType::Star: return "星星";
    }
    return ToString(type);
}

// Backslashes are escaped too, because one at the end of a text would otherwise swallow the
// closing quote of the JSON string.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == '"') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

const char* JsonBool(bool value) {
    return value ? "true" : "false";
}

// Gives members without braces, to be set into a larger object. A level with no first challenge on
// record logs the values of a default Power.
std::string FirstChallenge(const LevelRecord& level) {
    const Power first = level.first.value_or(Power{});
    return Format(R"("本关重复挑战次数":{0},"首次挑战显示战力":{1},"首次挑战平均战力":{2})", level.repeatCount,
                  first.display, first.average);
}

}  // namespace

GamingAutoLogger& GamingAutoLogger::Shared() {
    return *shared;
}

Path GamingAutoLogger::LogPath() {
    return Folders::Current().home / "GamingAuto" / "gaming_auto.jsonl";
}

GamingAutoLogger::GamingAutoLogger() {
    Stage::Current().Quitting.Add(this, &GamingAutoLogger::Flush);
}

void GamingAutoLogger::LogRoundStartDetail(std::string_view startMode, std::string_view startReason,
                                           const LevelRecord& level) {
    Write("开始关卡", Format(R"({0},"开始方式":"{1}","开始原因":"{2}",{3})", BuildRoundContent(_playGiftIds),
                             Escape(startMode), Escape(startReason), FirstChallenge(level)));
}

void GamingAutoLogger::LogRoundEndDetail(std::string_view result, std::string_view failureReason, float progress,
                                         const LevelRecord& level) {
    // Counted before the summary below is built, so the failure just logged is included. The first
    // one creates its entry at 0 and raises it to 1; an empty reason counts nothing.
    if (!failureReason.empty()) ++_levelFailureCounts[GameEntry::Gaming->Level()][std::string(failureReason)];
    const Power pass = level.firstPass.value_or(Power{});
    // The word null is inserted without quotes and so becomes a JSON null for a round that was not
    // cleared.
    Write("结束关卡", Format(R"({0},"结算结果":"{1}","失败原因":"{2}","本局进度":{3:F4},{4},)"
                             R"("首次通关显示战力":{5},"首次通关平均战力":{6},"通关总结":{7},"失败原因汇总":{8},{9})",
                             BuildRoundContent(_playGiftIds), Escape(result), Escape(failureReason), progress,
                             FirstChallenge(level), pass.display, pass.average,
                             result == RoundResult::Cleared ? BuildPassSummary(level) : "null", BuildFailureSummary(),
                             BuildBoardContent()));
    Flush();
}

std::string GamingAutoLogger::BuildFailureSummary() const {
    using Count = std::pair<std::string, int>;
    std::vector<Count> counts;
    if (const auto found = _levelFailureCounts.find(GameEntry::Gaming->Level()); found != _levelFailureCounts.end())
        counts.assign(found->second.begin(), found->second.end());
    // Most frequent first; reasons with equal counts keep the order they had in the map.
    std::ranges::stable_sort(counts, std::greater(), &Count::second);

    std::vector<std::string> reasons;
    for (const auto& [reason, count] : counts)
        reasons.push_back(Format(R"({{"失败原因":"{0}","次数":{1}}})", Escape(reason), count));
    return JsonArray(reasons);
}

void GamingAutoLogger::LogProp(PropItemType type, std::string_view reason) {
    Write("使用道具", Format(R"("关卡Level":{0},"道具":"{1}","原因":"{2}")", GameEntry::Gaming->Level(),
                             BoosterName(type), Escape(reason)));
}

void GamingAutoLogger::LogUpgradeDetail(const GiftUpgradeRecord& upgrade) {
    const GiftStanding &before = upgrade.before, &after = upgrade.after;
    // Changes are after minus before: gold going from 300 to 250 logs a change of -50.
    Write("升级礼物",
          Format(R"("礼物ID":{0},"消耗金币":{1},"升级前金币":{2},"升级后金币":{3},"金币变化":{4},)"
                 R"("升级前品质":{5},"升级后品质":{6},"升级前等级":{7},"升级后等级":{8},"升级次数":1,)"
                 R"("升级前礼物价值":{9},"升级后礼物价值":{10},"礼物价值变化":{11},)"
                 R"("升级前总战力":{12},"升级后总战力":{13},"总战力变化":{14})",
                 upgrade.giftId, upgrade.cost, before.gold, after.gold, after.gold - before.gold, before.grade,
                 after.grade, before.level, after.level, before.value, after.value, after.value - before.value,
                 before.displayPower, after.displayPower, after.displayPower - before.displayPower));
    Flush();
}

void GamingAutoLogger::LogState(std::string_view event, std::string_view reason) {
    const GamingComponent& match = *GameEntry::Gaming;
    // Both words are looked up: auto_stop becomes 停止自动玩家, and a reason outside the table is logged
    // as given.
    Write(Translate(StateEvents, event),
          Format(R"("关卡Level":{0},"原因":"{1}","是否游戏中":{2},"当前金币":{3},"当前战力":{4})", match.Level(),
                 Escape(Translate(StateReasons, reason)), JsonBool(match.IsGaming()),
                 GameEntry::Currency->Get(CurrencyType::Gold), Power::Now().display));
}

void GamingAutoLogger::LogRouteChange() {
    const GamingComponent& match = *GameEntry::Gaming;
    Write("切换关卡", Format(R"({0},"美女ID":{1},"剧情序号":{2},"章节序号":{3},"关卡Level":{4},"已完成段数":{5},)"
                             R"("本章临时完成段数":{6},"本章目标段数":{7},"游戏模式":"{8}","是否需要开场视频":{9})",
                             BuildLevelIds(), match.GirlId(), match.CurStory(), match.CurGrade(), match.Level(),
                             match.CompleteLevelCount(), match.TempCompleteLevelCount(), match.NeedCompleteLevelCount(),
                             Translate(GameModes, EnumName(match.GameMode())), JsonBool(match.NeedPlayOpeningVideo())));
}

void GamingAutoLogger::LogReward(const AutoPlayHooks::Reward& reward) {
    const GamingComponent& match = *GameEntry::Gaming;
    // The reward carries the balances from before and after the settlement, while the gift
    // progress is read live from the match.
    Write("获得结算奖励",
          Format(R"({0},"结算结果":"{1}","最终胜负口径":"结算奖励","是否完成章节":{2},)"
                 R"("配置金币奖励":{3},"实际结算金币":{4},"经验奖励":{5},"新增完成段数":{6},)"
                 R"("当前礼物进度值":{7:F2},"目标礼物进度值":{8},"总进度":{9:F4},)"
                 R"("结算前金币":{10},"结算后金币":{11},"金币变化":{12},)"
                 R"("结算前存钱罐金币":{13},"结算后存钱罐金币":{14},"存钱罐金币变化":{15})",
                 BuildRoundContent(_playGiftIds), Escape(Translate(RewardResults, reward.result)),
                 JsonBool(reward.isGradeComplete), reward.gold, reward.settlementGold, reward.exp, reward.newStages,
                 match.CurGiftValue(), match.CurGradeNeedGiftValue(), reward.progress, reward.walletBefore,
                 reward.walletAfter, reward.walletAfter - reward.walletBefore, reward.reserveBefore,
                 reward.reserveAfter, reward.reserveAfter - reward.reserveBefore));
    Flush();
}

void GamingAutoLogger::LogCombine(int giftId, int giftValue, float comboAdd, float curGiftValue) {
    const auto value = static_cast<float>(giftValue);
    Write("三消得分", Format(R"("关卡Level":{0},"giftId":{1},"giftValue":{2:F2},"comboAdd":{3:F2},"comboValue":{4:F2},)"
                             R"("CurGiftValue":{5:F2})",
                             GameEntry::Gaming->Level(), giftId, value, comboAdd, value * comboAdd, curGiftValue));
}

void GamingAutoLogger::Write(std::string_view event, const std::string& content) {
    // The content must arrive escaped and without its outer braces, which are added here; in the
    // format string a doubled brace stands for a plain one. The time is that of the event, not of
    // the later write to the file.
    _pendingLines.push_back(
        Format(R"({{"event":"{0}","content":{{{1}}},"time":"{2:O}Z"}})", Escape(event), content, Clock::UtcNow()));
    if (_pendingLines.size() >= FlushCount) Flush();
}

void GamingAutoLogger::Flush() {
    if (_pendingLines.empty()) return;
    try {
        // The queue is emptied before the append runs. Lines that cannot be written are therefore
        // dropped, and the queue does not grow while writing fails. The last newline lets the next
        // batch start on a line of its own.
        AppendToFile(LogPath(), Join(std::exchange(_pendingLines, {}), "\n") + '\n');
        _isFailing = false;
    } catch (const std::system_error& error) {
        // exchange returns the former state, so a run of failures logs one error; a successful
        // write resets it, and a later failure is reported again.
        if (!std::exchange(_isFailing, true))
            Log::Error(Format("The auto-play log cannot be written: {0}", error.what()));
    }
}

}  // namespace keepsake
