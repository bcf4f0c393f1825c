/*
 * Shows a lost attempt, pays its consolation gold and offers to multiply that gold once per
 * opening. `OnOpen` grants the base amount, unless it was received before, and keeps it in
 * `_addGold` for the offer. A watched video and a spent ticket both end in `MultiplyGold`, which
 * pays only the difference through the wallet. The restart goes through `AfterGold`, so held-back
 * coins land first.
 */
#include "game/gaming/results/GameFailView.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ui/Localized.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/match/MatchResults.h"
#include "game/gaming/results/ResultWallet.h"
#include "game/offers/fail/FailLimitPackComponent.h"
#include "game/platform/AdComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/sound/SoundExtension.h"
#include "game/store/VideoOffer.h"

namespace keepsake {

namespace {

namespace Report = Constant::AnalyticsParamValue;

constexpr int AdGoldMultiplier = 5;
constexpr AdVideoScene VideoScene = AdVideoScene::GameFailDoubleGold;

// What the reports call this place.
constexpr int FailGoldScene = 4;
constexpr int AdReportScene = 13;
constexpr int TicketScene = 7;

// Tickets count towards the limit too, since `OnTicketSpent` adds to the same scene.
bool IsDailyLimitReached() {
    return GameEntry::Ad->IsVideoCountOverLimit(VideoScene, Constant::GameFailDoubleGoldLimitDaily);
}

void RestartLostGrade() {
    GameEntry::Gaming->SetGameEnterType(Report::StartType_Pause);
    GameEntry::Gaming->RestartGame();
}

}  // namespace

KEEPSAKE_SCRIPT(GameFailView);

void GameFailView::Bind(Binder& layout) {
    ResultView::Bind(layout);
    layout.Field("_txtGold", _txtGold);
    layout.Field("_txtExp", _txtExp);
    layout.Field("_txtMultiplied", _txtMultiplied);
    layout.Field("_txtReason", _txtReason);
    layout.Field("_txtDailyCount", _txtDailyCount);
    layout.Field("_btnRestart", _btnRestart);
    layout.Field("_btnUpgrade", _btnUpgrade);
    layout.Field("_multiplyOffer", _multiplyOffer);
    layout.Field("_btnMultiply", _btnMultiply);
    layout.Action("OnRestartClick", AfterGold(RestartLostGrade));
    layout.Action("OnMultiplyClick", &GameFailView::OnMultiplyClick);
}

void GameFailView::OnOpen(const std::any& userData) {
    ResultView::OnOpen(userData);
    const auto result = UserDataOr<GameFailViewData>(userData);
    SoundExtension::PlaySoundById(SoundID::Fail);
    _addGold = result.addGold;
    // A base that was received earlier is still shown and still multiplied, but not paid twice.
    if (!result.isBaseGoldReceived) Wallet().Grant(_addGold, FailGoldScene, Report::GetType_LevelReward);

    _txtGold->SetText(std::to_string(_addGold));
    _txtExp->SetText(std::to_string(result.addExp));
    _txtReason->SetKey(result.isOutSpace ? "UI/Fail/Full" : "UI/Fail/Low");
    // One of the two ways on is shown: a full board can be retried, while a low value leads to the
    // gifts.
    _btnRestart->SetActive(result.isOutSpace);
    _btnUpgrade->SetActive(!result.isOutSpace);
    ShowMultiplyOffer();

    if (!result.isOutSpace && !GameEntry::Gaming->IsAutoGame()) GameEntry::FailLimitPack->OfferAfterLoss();
}

// With no gold there is nothing to multiply, so the offer is hidden. At the daily limit it stays
// in view with its button disabled.
void GameFailView::ShowMultiplyOffer() {
    _multiplyOffer->SetActive(_addGold > 0);
    _btnMultiply->SetInteractable(!IsDailyLimitReached());  // First, as it starts a new day's count.
    _txtMultiplied->SetText(std::to_string(SaturatingMultiply(_addGold, AdGoldMultiplier)));
    _txtDailyCount->SetText(Format("{0}{1}/{2}", Localized("UI/Daily"), GameEntry::Ad->GetVideoCountDaily(VideoScene),
                                   Constant::GameFailDoubleGoldLimitDaily));
}

void GameFailView::OnMultiplyClick() {
    // The limit is tested again on the click, because the count can have changed since the button
    // was set. While coins fly, a bonus could not join them.
    if (Wallet().IsBusy() || IsDailyLimitReached()) return;
    VideoOffer{.scene = VideoScene,
               .ticketScene = TicketScene,
               .onWatched = {this, &GameFailView::OnVideoWatched},
               .onTicketSpent = {this, &GameFailView::OnTicketSpent}}
        .Present();
}

void GameFailView::OnVideoWatched(const CorvaneAdData& ad) {
    MultiplyGold();
    GameEntry::Analytics->OnShuShuAdRewardShowEvent(Constant::AnalyticsID::ADREWARDSHOW, AdReportScene, ad);
}

void GameFailView::OnTicketSpent() {
    GameEntry::Ad->AddAdVideoDailyCount(VideoScene);
    MultiplyGold();
}

void GameFailView::MultiplyGold() {
    if (!_multiplyOffer->ActiveInHierarchy()) return;  // Claimed already, or the dialog has closed.
    _multiplyOffer->SetActive(false);
    _txtGold->SetText(std::to_string(SaturatingMultiply(_addGold, AdGoldMultiplier)));
    // The base is already the player's, so only the other four parts are due: 20 gold shows 100
    // and pays 80 more. Saturation keeps a huge amount from overflowing.
    Wallet().GrantBonus(SaturatingMultiply(_addGold, AdGoldMultiplier - 1));
}

}  // namespace keepsake
