/*
 * Plays a match one Tick at a time: it answers prompts, then settles a result dialog if one is up,
 * or else makes a move. For a move, the board is reduced to a BoardSight, MoveChoice picks a tile
 * or booster from it, and the answer is carried out on the live board. _roundLevel marks an open
 * round: the first playable board sets it, and the result dialog or the loss of the match screen
 * clears it and logs the end. Settling spends the gold before the next round starts.
 */
#include "tools/autoplay/GamingAutoPlayer.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "game/gaming/board/GamingCollectionBar.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/boosters/PropItemComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "tools/autoplay/GamingAutoLogger.h"
#include "tools/autoplay/GiftUpgrades.h"
#include "tools/autoplay/Prompts.h"

namespace keepsake {

namespace {

/// In real seconds. Meanwhile the experience of the victory opens what it opens.
constexpr double VictoryWait = 0.5;

// Why a round failed.
constexpr std::string_view TimedOut = "单局超时";
constexpr std::string_view ShuffleUnusable = "打乱道具不可用";
constexpr std::string_view BarFull = "暂存区满";
constexpr std::string_view ScoreShort = "本关得分不足";
constexpr std::string_view FailDialogShown = "失败界面";
constexpr std::string_view NoVictory = "未进入胜利结算";

// Exists for its side effect: the initializer installs the factory during static initialization,
// so no other code has to name this class. Nothing reads the value.
[[maybe_unused]] const bool IsHookedIn = [] {
    AutoPlayHooks::Factory = [](GamingComponent& match) -> std::unique_ptr<AutoPlayHooks> {
        return std::make_unique<GamingAutoPlayer>(match);
    };
    return true;
}();

bool IsTappable(const Ref<GamingTileItem>& tile) {
    return tile->IsOnTable() && tile->IsInteractable();
}

// LookAtBoard counts only tiles that have settled in the bar, so a decision made during such a
// motion would miss some of them.
bool IsInMotion(const Ref<GamingTileItem>& tile) {
    return tile->State() == GamingTileState::Moving || tile->State() == GamingTileState::Combining;
}

// Zero or less is treated as having no requirement configured.
int NeedPower(const GirlsData& girl) {
    return GameEntry::Girls->GetGirlCurGradeLastLevelAvgvalue(girl.GirlId);
}

/// The first of those who ask for the least power, or else the first of all.
const GirlsData& Easiest(const std::vector<const GirlsData*>& girls) {
    // Needs a list that is not empty. A missing requirement ranks last: needs of 0, 300 and 200
    // pick the 200, while 0 and 0 pick the first.
    return *std::ranges::min(girls, {}, [](const GirlsData* girl) {
        return NeedPower(*girl) > 0 ? NeedPower(*girl) : std::numeric_limits<int>::max();
    });
}

}  // namespace

GamingAutoPlayer::GamingAutoPlayer(GamingComponent& match)
    : _gamingComponent(match), _logger(GamingAutoLogger::Shared()) {}

void GamingAutoPlayer::StartAuto() {
    _isRunning = true;
    _logger.LogState("auto_start", "启动自动玩家");
}

// Closes the open round without an end line. _levels is kept, so repeat counts and first powers
// carry over to a later start.
void GamingAutoPlayer::StopAuto() {
    _logger.LogState("auto_stop", "停止自动玩家");
    _logger.Flush();
    _isRunning = false;
    _roundLevel.reset();
    _tickTime = 0;
    _nextRoundStart = {};
    _roundFailureReason = {};
}

// This hook and the three after it pass their data on whether or not the player is running.
void GamingAutoPlayer::LogRouteChange() {
    _logger.LogRouteChange();
}

void GamingAutoPlayer::LogPlayGiftIDList(const std::vector<int>& giftIds) {
    _logger.LogPlayGiftIDList(giftIds);
}

void GamingAutoPlayer::LogCombine(int giftId, int giftValue, float comboAdd, float curGiftValue) {
    _logger.LogCombine(giftId, giftValue, comboAdd, curGiftValue);
}

void GamingAutoPlayer::LogReward(const Reward& reward) {
    _logger.LogReward(reward);
}

// Result dialogs come before play, so no tile is tapped once one is showing. With neither a dialog
// nor a running match, the tick does nothing more.
void GamingAutoPlayer::Tick() {
    if (!_isRunning) return;
    // A round ends at its result dialog, or with the match screen. Until then, a stopped match may be showing its win.
    if (!_gamingComponent.IsGameScene()) return EndRoundIfNeeded();

    AnswerPrompts();
    if (UIExtension::HasUIForm(UIFormId::GameVictoryView))
        HandleVictory();
    else if (UIExtension::HasUIForm(UIFormId::GameFailView))
        HandleFailure();
    else if (_gamingComponent.IsGaming())
        TickMatch();
}

void GamingAutoPlayer::TickMatch() {
    // A won grade takes its time to end, and giving up then would settle it twice.
    if (_gamingComponent.IsSettlement()) return;
    // Until the board is ready no round opens, no time is added towards the next move, and the
    // timeout is not checked.
    if (!IsBoardReady()) return;

    StartRoundIfNeeded();
    _tickTime += Clock::Delta();
    if (_tickTime < TickInterval) return;
    // Starts again from zero instead of keeping the rest, so a long frame of 0.25 s makes one
    // move, not two.
    _tickTime = 0;
    TickGaming();
}

// The board may be null. One tappable tile is enough, which also means that LookAtBoard has
// something to offer.
bool GamingAutoPlayer::IsBoardReady() const {
    const GamingTileManager* board = _gamingComponent.Board();
    return board && std::ranges::none_of(board->CollectionBar().CollectedTiles(), IsInMotion) &&
           std::ranges::any_of(board->UseTiles(), IsTappable);
}

void GamingAutoPlayer::StartRoundIfNeeded() {
    // An empty _roundLevel equals no level, so restarting the same level after its end was logged
    // opens a new round.
    if (_roundLevel == _gamingComponent.Level()) return;
    _roundLevel = _gamingComponent.Level();
    _roundStartTime = Clock::RealTime();
    _roundFailureReason = {};
    _settlementWaitUntil.reset();

    LevelRecord& level = _levels[*_roundLevel];
    // Set at the first attempt only, so that later attempts are measured against the power the
    // player first came with.
    if (!level.first) level.first = Power::Now();
    // An announcement describes one round. Taking it out here lets a round that was not announced
    // fall back to the default mode.
    const RoundStart start = std::exchange(_nextRoundStart, {});
    _logger.LogRoundStartDetail(start.mode, start.reason, level);
}

// Only a board that can be played is timed: the round's clock starts with its first one.
void GamingAutoPlayer::TickGaming() {
    // Checked before asking whether a tile can be collected, so a match that keeps refusing tiles
    // still runs into the timeout.
    if (Clock::RealTime() - _roundStartTime >= RoundTimeout) {
        _logger.LogState("round_timeout", "单局超时，主动失败");
        return GiveUp(TimedOut);
    }
    // The interval has already been reset, so a refused move is tried again after another
    // TickInterval. The same goes for a decision without a target.
    if (!_gamingComponent.IsCanCollectTile()) return;
    const GamingAutoDecision decision = MoveChoice::MakeDecision(LookAtBoard());
    if (decision.ActionType == GamingAutoActionType::UseProp)
        TryUseProp(decision.PropItemType, decision.Reason);
    else if (decision.TargetTile)
        ClickTile(*decision.TargetTile);
}

BoardSight GamingAutoPlayer::LookAtBoard() const {
    const GamingTileManager& board = *_gamingComponent.Board();
    const auto seen = [](const GamingTileItem& tile) {
        return BoardSight::Tile{tile.TileId(), tile.NumId(), GameEntry::Gift->GetGiftValue(tile.TileId())};
    };
    BoardSight sight;
    for (const auto& tile : board.UseTiles())
        if (IsTappable(tile)) sight.tappable.push_back(seen(*tile));
    // Tiles still on their way or already combining are left out, so the counts per kind cover
    // only what rests in the bar.
    for (const auto& tile : board.CollectionBar().CollectedTiles())
        if (tile->State() == GamingTileState::Collected) sight.bar.push_back(seen(*tile));
    // Asks the live board when called and holds a reference to it, so the sight must not outlive
    // the board. TickGaming uses it up at once.
    sight.singleBlocker = [&board](int kind) {
        const GamingTileItem* blocker = board.GetSingleClickableBlocker(kind);
        return blocker ? std::optional(blocker->NumId()) : std::nullopt;
    };
    return sight;
}

// Decisions carry only numbers, so the tile is looked up again. If no tile has the number, nothing
// is tapped.
void GamingAutoPlayer::ClickTile(int numId) {
    for (const auto& tile : _gamingComponent.Board()->UseTiles())
        if (tile->NumId() == numId) return tile->Tap();
}

void GamingAutoPlayer::TryUseProp(PropItemType type, std::string_view reason) {
    // Shuffle is the only booster that MoveChoice asks for, hence the reason. Without it the round
    // is given up instead of playing on with a crowded bar.
    if (!GameEntry::PropItem->CanUsePropItem(type)) return GiveUp(ShuffleUnusable);
    GameEntry::PropItem->UsePropItem(type, /*isInfinit=*/false, /*isFree=*/false);
    _logger.LogProp(type, reason);
}

void GamingAutoPlayer::GiveUp(std::string_view reason) {
    // Stored before the match is failed, because FailureReason prefers it to anything it could
    // work out from the board.
    _roundFailureReason = reason;
    _gamingComponent.GameFaild(false);
}

// Called in each tick while a dialog is up or the match screen is gone, but emptying _roundLevel
// makes only the first call log. Without the victory dialog the round counts as failed, even if
// the screen was simply left.
void GamingAutoPlayer::EndRoundIfNeeded() {
    if (!_roundLevel) return;
    LevelRecord& level = _levels[*std::exchange(_roundLevel, std::nullopt)];
    if (!UIExtension::HasUIForm(UIFormId::GameVictoryView))
        return _logger.LogRoundEndDetail(RoundResult::Failed, FailureReason(), RoundProgress(), level);

    // A win with a next level still to come finishes only a stage, so it leaves firstPass alone.
    // firstPass is set before logging because the logger is handed the record.
    const bool isCleared = !_gamingComponent.IsHaveNextLevel();
    if (isCleared && !level.firstPass) level.firstPass = Power::Now();
    _logger.LogRoundEndDetail(isCleared ? RoundResult::Cleared : RoundResult::StageCompleted, {}, RoundProgress(),
                              level);
}

// The first cause that applies wins. A full bar at progress 0.4 is reported as the bar, not as the
// short score.
std::string_view GamingAutoPlayer::FailureReason() const {
    if (!_roundFailureReason.empty()) return _roundFailureReason;
    const GamingTileManager* board = _gamingComponent.Board();
    if (board && board->CollectionBar().CollectedTiles().size() >= GamingCollectionBar::Capacity) return BarFull;
    if (RoundProgress() < 1) return ScoreShort;
    return UIExtension::HasUIForm(UIFormId::GameFailView) ? FailDialogShown : NoVictory;
}

// The share of the last threshold: with thresholds 100, 200 and 400, a value of 300 gives 0.75 and
// 500 gives 1. Without a positive last threshold it is 0, which also avoids dividing by zero.
float GamingAutoPlayer::RoundProgress() const {
    const std::vector<int>& thresholds = _gamingComponent.GetGiftValues();
    if (thresholds.empty() || thresholds.back() <= 0) return 0;
    return std::clamp(_gamingComponent.CurGiftValue() / static_cast<float>(thresholds.back()), 0.0f, 1.0f);
}

// Runs again in each tick while the dialog is up. The first run sets the deadline, later ones
// return until it has passed, and then the gold is spent and the next round started.
void GamingAutoPlayer::HandleVictory() {
    EndRoundIfNeeded();
    if (!_settlementWaitUntil) {
        _logger.LogState("victory_reward_skip", "结算奖励已在游戏结束时发放，自动玩家不点击领取或广告翻倍按钮");
        _settlementWaitUntil = Clock::RealTime() + VictoryWait;
    }
    if (Clock::RealTime() < *_settlementWaitUntil) return;
    SpendGold();
    if (StartNextRoundAfterSettlement()) _logger.LogState("victory_continue", "关闭胜利界面并进入下一局");
}

void GamingAutoPlayer::HandleFailure() {
    EndRoundIfNeeded();
    // The end line works out its reason without storing it. The announcement of a retry reads this
    // field, so it is filled here.
    if (_roundFailureReason.empty()) _roundFailureReason = RoundProgress() < 1 ? ScoreShort : FailDialogShown;
    SpendGold();
    if (StartNextRoundAfterSettlement()) _logger.LogState("fail_continue", "关闭失败界面并进入下一局");
}

// Everything is bought first and then logged, with one line for each gift however many steps it
// took.
void GamingAutoPlayer::SpendGold() {
    const std::vector<GiftUpgradeRecord> upgrades = UpgradeAffordableGifts();
    if (upgrades.empty()) _logger.LogState("upgrade_skip", "没有可升级礼物或金币不足");
    for (const GiftUpgradeRecord& upgrade : upgrades) _logger.LogUpgradeDetail(upgrade);
}

// Returns false only if no round was started, so the callers log that they continue only when they
// do.
bool GamingAutoPlayer::StartNextRoundAfterSettlement() {
    _settlementWaitUntil.reset();
    if (!_gamingComponent.IsHaveNextLevel()) {
        const GirlsData* girl = GameEntry::Girls->GetGirlsData(_gamingComponent.GirlId());
        if (!girl || !girl->IsReady()) return TryStartReadyMainLevel(false);
        AnnounceRound({.reason = "上一章节已完成"}, "NextGradeGame");
        _gamingComponent.NextGradeGame();
        return true;
    }

    // Counts won stages as well as failures, and is not reset here. With a limit of 2, the first
    // unfinished settlement restarts the level and the second looks for another one, restarting if
    // there is none.
    const int repeats = ++_levels[_gamingComponent.Level()].repeatCount;
    if (repeats >= LowerDifficultyRetryCount && TryStartReadyMainLevel(true)) return true;
    AnnounceRound({"重新挑战", _roundFailureReason.empty() ? "上一局未通关" : _roundFailureReason}, "RestartGame");
    _gamingComponent.RestartGame();
    return true;
}

// Finding nothing has two outcomes: with excludeCurrent the caller can still restart the current
// level, without it there is nothing left to play and the player stops.
bool GamingAutoPlayer::TryStartReadyMainLevel(bool excludeCurrent) {
    const auto current =
        std::tuple(_gamingComponent.GirlId(), _gamingComponent.CurStory(), _gamingComponent.CurGrade());
    std::vector<const GirlsData*> ready;
    for (const auto& [id, girl] : GameEntry::Girls->GirlsDataDic())
        if (girl.IsReady() && !(excludeCurrent && std::tuple(id, girl.CurStory, girl.CurGrade) == current))
            ready.push_back(&girl);
    if (ready.empty()) {
        if (excludeCurrent) return false;
        _logger.LogState("auto_stop", "当前没有符合真实解锁条件的可开始主线关卡，停止自动化");
        StopAuto();
        return false;
    }

    const GirlsData& girl = Easiest(ready);
    const std::string place = Format("Girl={0}，Story={1}，Grade={2}", girl.GirlId, girl.CurStory, girl.CurGrade);
    // Easiest ranks configured needs first, so a need of zero or less here means that none of the
    // candidates has one.
    if (const int need = NeedPower(girl); need > 0) {
        constexpr RoundStart Start{"切换最低战力需求关卡",
                                   "当前角色下一章节未解锁，切换到已解锁且可开始的最低战力需求主线关卡"};
        AnnounceRound(Start, Format("{0}，{1}，NeedPower={2}", Start.reason, place, need));
    } else {
        constexpr RoundStart Start{"切换可开始关卡", "没有有效战力需求配置，切换到当前可开始的主线关卡"};
        AnnounceRound(Start, Format("{0}，{1}", Start.reason, place));
    }
    _gamingComponent.GameStart(girl.GirlId, girl.CurGrade, GameModeType::MainLevel, girl.CurStory);
    return true;
}

// Call it before starting the match, so that the line comes first and the start is in place when
// the new board is seen. The views in start are kept until then and must point to lasting text;
// logged may be a temporary.
void GamingAutoPlayer::AnnounceRound(RoundStart start, std::string_view logged) {
    _nextRoundStart = start;
    _logger.LogState("start_next_round", logged);
}

}  // namespace keepsake
