#pragma once

#include <map>
#include <string_view>

#include "game/gaming/match/AutoPlayHooks.h"
#include "tools/autoplay/LevelRecord.h"
#include "tools/autoplay/MoveChoice.h"

namespace keepsake {

class GamingAutoLogger;

/// Plays the game by itself, for balancing. It plays the match that is on the screen, spends what it wins on gifts, and
/// starts the next: the following grade, the same again, or after repeated failures the easiest other one. Each round
/// goes into the `GamingAutoLogger`. When no grade is left to play, it stops for good.
///
/// The match owns it while `--set GamingComponent._isAutoGame=true` is on.
class GamingAutoPlayer final : public AutoPlayHooks {
public:
    /// Scaled seconds between moves.
    static constexpr float TickInterval = 0.1f;
    /// Real seconds from a round's first playable board after which it gives the round up.
    static constexpr double RoundTimeout = 600;
    /// Unfinished settlements of one level after which it looks for an easier one.
    static constexpr int LowerDifficultyRetryCount = 2;

    explicit GamingAutoPlayer(GamingComponent& match);

    bool IsRunning() const { return _isRunning; }
    /// By level number.
    const std::map<int, LevelRecord>& Levels() const { return _levels; }

    void StartAuto() override;
    void StopAuto() override;
    void Tick() override;

    void LogRouteChange() override;
    void LogPlayGiftIDList(const std::vector<int>& giftIds) override;
    void LogCombine(int giftId, int giftValue, float comboAdd, float curGiftValue) override;
    void LogReward(const Reward& reward) override;

private:
    /// How a round came to be played, in the words of the log.
    struct RoundStart {
        std::string_view mode = "正常开始";
        std::string_view reason;
    };

    // A round.
    void TickMatch();
    bool IsBoardReady() const;
    void StartRoundIfNeeded();
    void TickGaming();
    BoardSight LookAtBoard() const;
    void ClickTile(int numId);
    void TryUseProp(PropItemType type, std::string_view reason);
    void GiveUp(std::string_view reason);
    void EndRoundIfNeeded();
    std::string_view FailureReason() const;
    float RoundProgress() const;

    // Between rounds.
    void HandleVictory();
    void HandleFailure();
    void SpendGold();
    bool StartNextRoundAfterSettlement();
    bool TryStartReadyMainLevel(bool excludeCurrent);
    void AnnounceRound(RoundStart start, std::string_view logged);

    GamingComponent& _gamingComponent;
    GamingAutoLogger& _logger;
    std::map<int, LevelRecord> _levels;
    bool _isRunning = false;

    float _tickTime = 0;
    /// From the first playable board until its end is logged.
    std::optional<int> _roundLevel;
    /// Real time.
    double _roundStartTime = 0;
    std::string_view _roundFailureReason;
    /// Set when the victory dialog is first seen.
    std::optional<double> _settlementWaitUntil;
    RoundStart _nextRoundStart;
};

}  // namespace keepsake
