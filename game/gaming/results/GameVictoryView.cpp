/*
 * Pays and presents an attempt that won at least a stage, then lets the player double the gold or
 * move on. `OnOpen` runs the steps in order: `PayRewards` keeps the gold that doubling needs
 * later, `ShowResult` fills the texts and the picture, and `ShowChoices` sets the buttons from
 * `VictoryChoices`. A watched video reaches `DoubleGold` through an event that the dialog itself
 * listens to, a spent ticket directly. `OnClose` ends what would outlive an opening: the
 * subscription, the endless pulse and the picture.
 */
#include "game/gaming/results/GameVictoryView.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/enums/UIFormId.h"
#include "game/data/events/CurrencyEvents.h"
#include "game/gaming/dialogs/DifficultyDialogViewData.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/match/MatchResults.h"
#include "game/gaming/results/ResultWallet.h"
#include "game/gaming/results/StageStars.h"
#include "game/gaming/results/VictoryChoices.h"
#include "game/gaming/results/VictoryPiggyBank.h"
#include "game/girls/level/ExpComponent.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/offers/fail/FailLimitPackComponent.h"
#include "game/platform/AdComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/sound/SoundExtension.h"
#include "game/store/VideoOffer.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

namespace Report = Constant::AnalyticsParamValue;

// What the reports call this place: as a source of gold, and for a video or a ticket.
constexpr int GoldScene = 2;
constexpr int DoubleScene = 7;

constexpr Vec2 RewardsBelowPicture{0, -213};
constexpr Vec2 RewardsAlone{0, -35};
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.5f;

struct DifficultyLook {
    DifficultyType difficulty;
    const char* button;
    const char* hint;
    const char* hintColor;
};

// A difficulty that is missing here gets no hint, and the next-grade button keeps the sprite it
// had.
constexpr std::array DifficultyLooks{
    DifficultyLook{DifficultyType::Easy, "Common/btn_game4", "UI/Easy", "#0be30080"},
    DifficultyLook{DifficultyType::Medium, "Common/btn_game5", "UI/Medium", "#2160FF80"},
    DifficultyLook{DifficultyType::Hard, "Common/btn_game6", "UI/Hard", "#ff000080"},
};

void StartNextGrade() {
    GameEntry::Gaming->SetGameEnterType(Report::StartType_Main);
    GameEntry::Gaming->NextGradeGame();
}

void Restart() {
    GameEntry::Gaming->SetGameEnterType(Report::StartType_Result);
    GameEntry::Gaming->RestartGame();
}

}  // namespace

KEEPSAKE_SCRIPT(GameVictoryView);

void GameVictoryView::Bind(Binder& layout) {
    ResultView::Bind(layout);
    layout.Field("_piggyBank", _piggyBank);
    layout.Field("_stageStars", _stageStars);
    layout.Field("_gradeClear", _gradeClear);
    layout.Field("_unfinished", _unfinished);
    layout.Field("_rewardGroup", _rewardGroup);
    layout.Field("_pictureSlot", _pictureSlot);
    layout.Field("_lightRay", _lightRay);
    layout.Field("_picture", _picture);
    layout.Field("_txtGold", _txtGold);
    layout.Field("_txtExp", _txtExp);
    layout.Field("_txtDouble", _txtDouble);
    layout.Field("_txtCurValue", _txtCurValue);
    layout.Field("_txtNeedValue", _txtNeedValue);
    layout.Field("_txtDifficulty", _txtDifficulty);
    layout.Field("_btnDouble", _btnDouble);
    layout.Field("_btnMenu", _btnMenu);
    layout.Field("_btnRestart", _btnRestart);
    layout.Field("_btnUpgrade", _btnUpgrade);
    layout.Field("_upgradeHint", _upgradeHint);
    layout.Field("_btnNextGrade", _btnNextGrade);
    layout.Field("_difficultyBg", _difficultyBg);

    layout.Action("OnContinueClick", AfterGold({}));
    layout.Action("OnNextGradeClick", AfterGold({this, &GameVictoryView::GoToNextGrade}));
    layout.Action("OnRestartClick", AfterGold(Restart));
    layout.Action("OnDoubleClick", &GameVictoryView::OnDoubleClick);
}

void GameVictoryView::OnOpen(const std::any& userData) {
    ResultView::OnOpen(userData);
    const auto result = UserDataOr<GameVictoryViewData>(userData);
    PayRewards(result);
    ShowResult(result);
    ShowChoices(VictoryChoices::For(result));
    // Paired with `UnsubscribeAll` in `OnClose`, so that a closed dialog no longer reacts to a
    // finished video.
    GameEntry::Event->Subscribe(this, &GameVictoryView::OnAdRewardComplete);

    // New stages without the whole grade still count as a loss here, with the fail sound and the
    // pack that is offered after one.
    if (result.isCompleteGrade) return;
    SoundExtension::PlaySoundById(SoundID::Fail);
    GameEntry::FailLimitPack->OfferAfterLoss();
}

void GameVictoryView::OnClose(bool isShutdown, const std::any& userData) {
    if (!isShutdown) {
        GameEntry::Event->UnsubscribeAll(this);
        // The pulse loops forever and would go on scaling the button of a closed dialog.
        _upgradePulse.Kill();
        _picture->SetTexture(nullptr);
    }
    ResultView::OnClose(isShutdown, userData);
}

// Only the gold depends on `isBaseGoldReceived`. The experience and the piggy bank's share are
// paid on every opening, so each result should open the dialog once.
void GameVictoryView::PayRewards(const GameVictoryViewData& result) {
    _addGold = result.addGold;
    if (!result.isBaseGoldReceived) Wallet().Grant(_addGold, GoldScene, Report::GetType_LevelReward);
    GameEntry::Exp->AddExp(result.addExp);
    _piggyBank->Deposit(result.levelAddGold);
}

void GameVictoryView::ShowResult(const GameVictoryViewData& result) {
    for (const auto& part : _gradeClear) part->SetActive(result.isCompleteGrade);
    for (const auto& part : _unfinished) part->SetActive(!result.isCompleteGrade);
    // The stars come from the match and not from the result, so the match must still hold the
    // ended attempt when this runs.
    _stageStars->Show(GameEntry::Gaming->TempCompleteLevelCount());

    _txtGold->SetText(Format("+{0}", result.addGold));
    _txtExp->SetText(Format("+{0}", result.addExp));
    _txtDouble->SetText(Format("+{0}", SaturatingMultiply(result.addGold, 2)));
    _txtCurValue->SetText(CommonTools::FormatNumber(result.CurGiftValue));
    _txtNeedValue->SetText(CommonTools::FormatNumber(result.NeedGiftValue));
    // The button's visibility is also the state of the claim: `DoubleGold` pays only while it is
    // active. At the daily limit it starts hidden, so nothing can be doubled in this opening.
    _btnDouble->SetActive(
        !GameEntry::Ad->IsVideoCountOverLimit(AdVideoScene::GameVictoryView, Constant::DoubleGetVideoLimitDaily));

    const bool hasPicture = !result.getPicId.empty();
    // A finished grade uses the place below the picture even when no picture was won.
    _rewardGroup->SetPosition(result.isCompleteGrade || hasPicture ? RewardsBelowPicture : RewardsAlone);
    _pictureSlot->SetActive(hasPicture);
    _lightRay->SetActive(result.isCompleteGrade && hasPicture);
    // `getPicId` may list several pictures; the first alone is shown.
    if (hasPicture) ShowPicture(result.getPicId.front());
}

void GameVictoryView::ShowPicture(int pictureId) {
    // Loading may end after the dialog has closed, or has even opened again for another result.
    // The serial number taken here tells the openings apart, so a late picture is dropped and not
    // shown over a newer one.
    const auto show = [this, opening = SerialId()](std::shared_ptr<Texture> picture) {
        if (!IsOpen() || SerialId() != opening) return;
        _picture->SetTexture(picture ? picture : GameEntry::Picture->DefaultTexture());
    };
    GameEntry::Picture->LoadTexture(pictureId, {this, show});
}

void GameVictoryView::ShowChoices(const VictoryChoices& choices) {
    _btnMenu->SetActive(choices.menu);
    _btnNextGrade->GetNode().SetActive(choices.nextGrade);
    _btnRestart->SetActive(choices.restart);
    _btnUpgrade->SetActive(choices.upgrade);
    _upgradeHint->SetActive(choices.upgrade);
    // Kept for `GoToNextGrade`, which runs after the coins have landed.
    _nextGradeDifficulty = choices.nextGradeDifficulty;
    ShowDifficulty();

    // A pulse killed on closing can leave the button at a size between 1 and 1.1, so each opening
    // starts again from 1, even where no pulse follows.
    _btnUpgrade->SetScale(1);
    if (!choices.upgrade) return;
    _upgradePulse = Tweens::Scale(*_btnUpgrade, PulseScale, PulseSeconds)
                        .SetEase(Ease::InOutSine)
                        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void GameVictoryView::ShowDifficulty() {
    const auto look = std::ranges::find(DifficultyLooks, _nextGradeDifficulty, &DifficultyLook::difficulty);
    _difficultyBg->GetNode().SetActive(look != DifficultyLooks.end());
    if (look == DifficultyLooks.end()) return;
    _btnNextGrade->SetSpriteName(look->button);
    _txtDifficulty->SetKey(look->hint);
    _difficultyBg->SetColor(Color::FromHex(look->hintColor).value());
}

void GameVictoryView::GoToNextGrade() {
    // A hard grade is announced first, and that dialog takes over the choice: to continue, to go
    // to the gifts or to leave for home.
    if (_nextGradeDifficulty != DifficultyType::Hard) return StartNextGrade();
    UIExtension::OpenUIForm(
        UIFormId::DifficultyDialogView,
        DifficultyDialogViewData{
            .ShowMenu = true, .OnContinue = StartNextGrade, .OnUpgrade = ExitToGifts, .OnMenu = ExitToHome});
}

void GameVictoryView::OnDoubleClick() {
    if (Wallet().IsBusy()) return;
    VideoOffer{.scene = AdVideoScene::GameVictoryView,
               .ticketScene = DoubleScene,
               .onWatched = {this, &GameVictoryView::OnVideoWatched},
               .onTicketSpent = {this, &GameVictoryView::DoubleGold}}
        .Present();
}

void GameVictoryView::OnVideoWatched(const CorvaneAdData& ad) {
    // The doubling is not done here but in `OnAdRewardComplete`, which receives this event.
    GameEntry::Event->Fire(AdRewardCompleteEventArgs{AdVideoScene::GameVictoryView});
    GameEntry::Analytics->OnShuShuAdRewardShowEvent(Constant::AnalyticsID::ADREWARDSHOW, DoubleScene, ad);
}

void GameVictoryView::OnAdRewardComplete(const AdRewardCompleteEventArgs& event) {
    // Videos of other scenes may raise the same event, so the scene is compared.
    if (event.adVideoScene == AdVideoScene::GameVictoryView) DoubleGold();
}

void GameVictoryView::DoubleGold() {
    if (!_btnDouble->ActiveSelf()) return;  // Two videos were asked for before the first had ended.
    _btnDouble->SetActive(false);
    _txtGold->SetText(Format("+{0}", SaturatingMultiply(_addGold, 2)));
    // The base was paid before, so the bonus equals it: 30 gold shows +60 and pays 30 more.
    Wallet().GrantBonus(_addGold);
}

}  // namespace keepsake
