#pragma once

#include <map>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/motion/Tween.h"
#include "game/data/enums/EconomyEnums.h"
#include "game/data/enums/MatchEnums.h"
#include "game/data/enums/ShellEnums.h"
#include "game/gaming/match/GamingContext.h"
#include "runtime/core/Component.h"

namespace keepsake {

class AutoPlayHooks;
class GamingTileManager;
class IGameModeStrategy;
class MatchScreen;
struct Settlement;

/// One step of the combo.
struct ComboData {
    Color comboColor;  // Kept with the step; the badge takes its look from the layout.
    int comboImage = 0;
    int comboTime = 0;   // Seconds until it runs out.
    float comboAdd = 0;  // A triple scores its value times one plus this.
};

/// Runs the match: starts an attempt, decides what the player may do, keeps the combo and the score, passes the stages,
/// and settles. Before the first attempt every accessor answers 0, false or null.
///
/// In a layout: `_isAutoGame`, which hands the match to the automatic player.
class GamingComponent : public Component {
public:
    static constexpr int MaxComboCount = 10;
    static constexpr int CurrentGrade = -1;
    static constexpr int CurrentStory = 0;

    GamingComponent();
    ~GamingComponent() override;
    void Bind(Binder& layout) override;
    void Init();
    void Update() override;

    // Starting and leaving.

    /// Opens the game screen, or fires `GameStartEventArgs` when it is open. A grade that cannot be played is logged,
    /// and nothing changes.
    void GameStart(int girlId, int grade, GameModeType gameModeType, int storyId);
    void NextGradeGame();
    void RestartGame();
    void ExitGame(HomeTabType homeTabType, bool isOpenView);
    /// One of the analytics' start types, for the next attempt.
    void SetGameEnterType(int enterType) { _gameEnterType = enterType; }
    /// From `GameStart` until `ExitGame`.
    bool IsGameScene() const { return _isGameScene; }
    /// The attempt is running: it has not been settled, and is not waiting for a revive.
    bool IsGaming() const { return _isGaming; }
    bool IsSettlement() const { return _isSettlement; }

    /// The game screen, which is a `MatchScreen`, names itself before it builds a board.
    void SetGamingView(Behaviour& view) { _gamingView = view; }
    /// Both are null while no match is open.
    MatchScreen* View() const;
    GamingTileManager* Board() const;

    // The attempt.

    const GamingContext& Context() const { return _context; }
    GameModeType GameMode() const { return _gameMode; }
    bool IsMainLevel() const { return _gameMode == GameModeType::MainLevel; }
    int GirlId() const { return _context.GirlId; }
    int CurStory() const { return _context.Story; }
    int CurGrade() const { return _context.Grade; }
    /// The number of the level file.
    int Level() const { return _context.GirlConfig ? _context.GirlConfig->Level : 0; }
    const LevelConfig* CurLevelConfig() const { return _context.CurLevelConfig ? &*_context.CurLevelConfig : nullptr; }
    const std::vector<int>& GetGiftValues() const { return _context.GradeGiftValue; }
    float CurGiftValue() const { return _context.CurGiftValue; }
    int CurGradeNeedGiftValue() const { return _context.CurGradeNeedGiftValue(); }
    int CompleteLevelCount() const { return _context.CompleteLevelCount; }
    int TempCompleteLevelCount() const { return _context.TempCompleteLevelCount; }
    int NeedCompleteLevelCount() const { return _context.NeedCompleteLevelCount(); }
    bool IsHaveNextLevel() const { return _context.IsHaveNextLevel(); }
    /// The stage that the attempt began at, from 1.
    int GetCurEventStageId() const { return _context.CompleteLevelCount + 1; }
    const std::vector<int>& PictureID() const { return _context.PictureIDs; }
    int LevelPicID() const { return _context.LevelPicID; }
    int LastPicID() const { return _context.LastPicID; }
    bool IsStoryFlow() const { return IsMainLevel() && _context.Story > 0; }
    bool NeedPlayOpeningVideo() const { return _needPlayOpeningVideo; }
    void SetNeedPlayOpeningVideo(bool need) { _needPlayOpeningVideo = need; }
    /// Sorted by delay; null when the video has none.
    const std::vector<CorvaneStoryVideoSubtitleInfo>* GetStoryVideoSubtitleConfigs(int videoId) const;

    // What the player may do. There are two pauses.

    /// These two overwrite all the stop flags, and stop no time.
    void GamePause() { _stopFlags = GamingStopTimeType::GamePause; }
    void GameResume() { _stopFlags = GamingStopTimeType::None; }
    bool IsGamePause() const { return _stopFlags == GamingStopTimeType::GamePause; }
    /// These two stop and restore scaled time, and are not counted.
    void PauseGame();
    void ResumeGame();
    void SetStopFlag(GamingStopTimeType flag, bool set);
    bool IsCanCollectTile() const;
    bool IsCanUseBooster() const;
    bool IsCanPauseButonClick() const;

    // Combo and score.

    int ComboCount() const { return _comboCount; }
    /// For a combo from 1 to `MaxComboCount`.
    const ComboData& GetComboData(int combo) const { return _comboDatas.at(combo - 1); }
    void AddGameCombo(int count);
    void ResetGameCombo();
    /// The Star booster: the highest combo, held for a while.
    bool IsPropComboTime() const { return _propComboTime.IsActive(); }
    void StartPropComboTime();
    void EndPropComboTime() { _propComboTime.Kill(); }
    /// Holds the combo's countdown when the board has been cleared with stages left.
    void CheckComBoTimeState();

    /// Scores a cleared triple, once the screen has shown its effect.
    void CombineComplete(int giftId, Vec2 beginPos);
    bool HasPendingScores() const { return _pendingScores > 0; }
    /// Passes every stage whose threshold is reached. The last one starts the grade's ending.
    void CheckGiftValue();
    /// A stage is about to be passed, or all have been.
    bool GetIsCompleteLevel() const;

    // Boosters. Paying for them is the business of `PropItemComponent`.

    bool CanUseItem(PropItemType type) const;
    void UseItem(PropItemType type);

    // The end of an attempt.

    /// The bar is full: offers a revive.
    void GameOutSapce();
    void ReviveGame();
    int GetResurrectionGoldCount() const;
    bool GetCanPlayRewardVideo() const;
    /// Counts a revive of any kind at this level, and one paid with a video or a ticket.
    void AddResurrectionGoldLevelCount();
    void AddPlayRewardVideoCount();

    /// The board is cleared, or the player has asked to finish. When that settles nothing, the attempt goes on and
    /// `IsGaming` stays true.
    void OnGameFinish();
    /// From here on the player can do nothing on the board.
    void BeginSettlement();
    /// Fixes the attempt's settlement gold; later calls do nothing.
    void GrantMainLevelSettlementGold(bool isGradeComplete);
    /// Saves the stages reached, and opens the victory or the fail dialog.
    void SetGameEndData(bool isGradeComplete);
    /// Out of space, the attempt ends with nothing; otherwise it is settled as it stands.
    void GameFaild(bool isOutSpace);
    /// Reports the attempt's end to the analytics.
    void OnGameEndEvent(int endType);

    // For developers.

    bool IsAutoGame() const { return _isAutoGame; }
    void SetAutoGame(bool on) { _isAutoGame = on; }
    /// Null unless the switch is on and the program has the tool.
    AutoPlayHooks* AutoPlayer();
    void GMCompleteLevel();
    void GMHideAllTile();
    void GMCombine();
    void SkipGMGame() { OnGameFinish(); }

private:
    void BuildComboDatas();
    void BuildSubtitles();
    void AbandonAttempt();
    void BeginAttempt();
    void ShowBoard();
    void AddScore(int giftId, int giftValue, float comboAdd, Vec2 beginPos);
    bool HasStopFlag(GamingStopTimeType mask) const;
    void OpenVictory(const Settlement& settlement);
    void OpenFail(const Settlement& settlement);
    void LogReward(const Settlement& settlement, int walletBefore);
    std::string LevelKey(std::string_view pattern) const;

    std::vector<ComboData> _comboDatas;
    std::map<int, std::vector<CorvaneStoryVideoSubtitleInfo>> _storyVideoSubtitleConfigs;
    Ref<Behaviour> _gamingView;
    int _gameEnterType = 0;
    bool _isGameScene = false;

    GameModeType _gameMode = GameModeType::MainLevel;
    std::unique_ptr<IGameModeStrategy> _currentStrategy;
    GamingContext _context;
    int _attempt = 0;  // Tells a late score from one of this attempt.
    bool _isGaming = false;
    bool _isSettlement = false;
    bool _needPlayOpeningVideo = false;
    GamingStopTimeType _stopFlags = GamingStopTimeType::None;
    int _comboCount = 0;
    Tween _propComboTime;
    int _pendingScores = 0;
    std::optional<int> _mainLevelSettlementGold;

    bool _isAutoGame = false;
    std::unique_ptr<AutoPlayHooks> _autoPlayer;
};

}  // namespace keepsake
