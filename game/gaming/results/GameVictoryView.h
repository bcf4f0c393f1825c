#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "game/data/enums/MatchEnums.h"
#include "game/gaming/results/ResultView.h"

namespace keepsake {

class Image;
class Label;
class RawImage;
class StageStars;
class VictoryPiggyBank;
struct AdRewardCompleteEventArgs;
struct CorvaneAdData;
struct GameVictoryViewData;
struct VictoryChoices;

/// The result of an attempt that finished its grade, or at least a new stage. It pays the gold and the experience of
/// its `GameVictoryViewData`, shows the picture won, and offers to double the gold.
class GameVictoryView final : public ResultView {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void PayRewards(const GameVictoryViewData& result);
    void ShowResult(const GameVictoryViewData& result);
    void ShowPicture(int pictureId);
    void ShowChoices(const VictoryChoices& choices);
    void ShowDifficulty();

    void OnDoubleClick();
    void OnVideoWatched(const CorvaneAdData& ad);
    void OnAdRewardComplete(const AdRewardCompleteEventArgs& event);
    void DoubleGold();
    void GoToNextGrade();

    Ref<VictoryPiggyBank> _piggyBank;
    Ref<StageStars> _stageStars;
    std::vector<Ref<Node>> _gradeClear, _unfinished;
    Ref<Node> _rewardGroup, _pictureSlot, _lightRay;
    Ref<RawImage> _picture;
    Ref<Label> _txtGold, _txtExp, _txtDouble, _txtCurValue, _txtNeedValue, _txtDifficulty;
    Ref<Node> _btnDouble, _btnMenu, _btnRestart, _btnUpgrade, _upgradeHint;
    Ref<Image> _btnNextGrade, _difficultyBg;

    int _addGold = 0;
    DifficultyType _nextGradeDifficulty{};
    Tween _upgradePulse;
};

}  // namespace keepsake
