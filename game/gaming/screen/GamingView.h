#pragma once

#include <vector>

#include "game/gaming/match/MatchScreen.h"
#include "game/gaming/screen/ScreenParts.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Button;
class ComboBadge;
class CountingBar;
class GamingDeveloperTools;
class GamingPropItem;
class GoldenGiftOverlay;
class GradeEnding;
class GradeFinishBanner;
class Image;
class Label;
class MatchStartup;
class PictureQueue;
class PictureScan;
struct GameComboEventArgs;
struct PropItemCountChangeEventArgs;

/// The form on which a match is played. It sets each attempt up, answers the buttons, and passes what the match asks of
/// it on to its parts: hud/ is what surrounds the board, picture/ what lies behind it, and story/ what happens before
/// the first tap and after the last. It stays open from one attempt to the next, and takes no argument.
class GamingView final : public VessikBaseUIForm, public MatchScreen {
public:
    void Bind(Binder& layout) override;

    /// One for each booster, in the order of their types.
    const std::vector<Ref<GamingPropItem>>& PropItems() const { return _propItems; }
    /// Shows whether the voice is on.
    void SetVoice();

    GamingTileManager& TileManager() const override { return *_parts.board; }
    bool IsChangePic() const override;
    int GetBonusGold() const override;
    void SetLowSpace(bool active) override { _objLowSpace->SetActive(active); }
    void SetNextGameAnim(bool held) override;
    void SetLevelGuide(bool active) override;
    void LoadPic(int picId) override;
    void ShowGiftEff(int giftId, Callback<> done) override;
    void OnCombineComplete(int giftValue, Vec2 beginPos, float comboValue) override;
    void OnGMCombineComplete(float /*giftValue*/) override { OnAddGift(); }
    void ClearTilesAndShowGradeFinish() override;
    void OnGradeFinish() override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void Localization() override;

    void Subscribe();
    void InitGame(bool isRestartGame);
    void StopAttempt();
    void InitControls();
    void ShowLevel();
    /// A score has reached the progress bar.
    void OnAddGift();

    void OnGameCombo(const GameComboEventArgs& event);
    void OnPropItemCountChange(const PropItemCountChangeEventArgs& event);
    void OnPropItemActive();
    void OnGameNextLevel();
    void OnVideoAudioRefresh();

    void OnPauseButtonClick();
    void OnVoiceClick();
    void OnimgBtnClick();
    void OnSkipPicFinishClick();

    ScreenParts _parts;
    Ref<ComboBadge> _combo;
    Ref<GoldenGiftOverlay> _goldenGift;
    Ref<GradeFinishBanner> _gradeFinishNode;
    Ref<PictureScan> _scan;
    Ref<GamingDeveloperTools> _developerTools;
    std::vector<Ref<GamingPropItem>> _propItems;
    Ref<CountingBar> _goldBar, _moneyBar;
    Ref<Node> _pauseButton, _btnVoice, _objLowSpace;
    Ref<Image> _imgVoice;
    Ref<Button> _imgButton;
    Ref<Label> _txtLevel;

    Ref<MatchStartup> _startup;
    Ref<GradeEnding> _ending;
    Ref<PictureQueue> _pictureQueue;
};

}  // namespace keepsake
