/*
 * Runs the dialog as two offers, of which one shows at a time: the video with its countdown, then
 * gold. Whether `_coinOffer` is active is the state that `OnUpdate` and `OnCloseClick` go by, and
 * within one opening the change goes only from video to gold. Video, ticket and gold all end in
 * `Revive`.
 */
#include "game/gaming/dialogs/GameReviveView.h"

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/enums/UIFormId.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/match/MatchResults.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/topbar/TopContainer.h"
#include "game/store/Spend.h"
#include "game/store/VideoOffer.h"
#include "game/store/shortage/CurrencyShortageData.h"

namespace keepsake {

namespace {

constexpr float AdOfferSeconds = 10;
// What the reports call this place, for gold, videos and tickets alike.
constexpr int ReviveScene = 6;

}  // namespace

KEEPSAKE_SCRIPT(GameReviveView);

void GameReviveView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_topContainer", _topContainer);
    layout.Field("_coinOffer", _coinOffer);
    layout.Field("_adOffer", _adOffer);
    layout.Field("_txtCost", _txtCost);
    layout.Field("_txtCountdown", _txtCountdown);
    layout.Field("_imgCountdown", _imgCountdown);
    layout.Action("OnAdClick", &GameReviveView::OnAdClick);
    layout.Action("OnCoinClick", &GameReviveView::OnCoinClick);
    layout.Action("OnCloseClick", &GameReviveView::OnCloseClick);
}

void GameReviveView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _topContainer->OnOpen();
    const auto data = UserDataOr<GameReviveViewData>(userData);
    _costMoney = data.cost;
    _txtCost->SetText(std::to_string(_costMoney));
    _tempTime = AdOfferSeconds;
    // Reset at each opening, since a flag left set from an earlier one would keep the countdown
    // from running.
    _isClickAds = false;
    // Without an ad to show, the dialog starts on the gold offer and the countdown never runs.
    ShowCoinOffer(!data.isShowAD);
    ShowCountdown();
    // `PauseMatchFor` would not do here, as it closes a dialog that opens when the attempt is no
    // longer being played. `GameResume` in `OnClose` is the counterpart.
    GameEntry::Gaming->GamePause();
}

void GameReviveView::OnClose(bool isShutdown, const std::any& userData) {
    if (!isShutdown) {
        _topContainer->OnClose();
        GameEntry::Gaming->GameResume();
    }
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void GameReviveView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    VessikBaseUIForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // Time stands still on the gold offer and from the tap on the video button onwards. The flag
    // stays set until the next opening, so a player who returns without a reward keeps the video
    // offer with no time limit.
    if (_coinOffer->ActiveSelf() || _isClickAds) return;
    _tempTime -= elapseSeconds;
    if (_tempTime < 0)
        ShowCoinOffer(true);
    else
        ShowCountdown();
}

void GameReviveView::ShowCoinOffer(bool show) {
    _coinOffer->SetActive(show);
    _adOffer->SetActive(!show);
}

void GameReviveView::ShowCountdown() {
    // The label is cut, not rounded, while the image uses the exact time: 7.5 seconds left shows
    // "7" and fills 7.5 / 10 = 0.75. During the last second the label reads "0".
    _txtCountdown->SetText(std::to_string(TruncateToInt(_tempTime)));
    _imgCountdown->SetFillAmount(_tempTime / AdOfferSeconds);
}

void GameReviveView::OnAdClick() {
    _isClickAds = true;
    VideoOffer{.scene = AdVideoScene::GameFailView,
               .ticketScene = ReviveScene,
               .onWatched = {this, &GameReviveView::OnVideoWatched},
               .onTicketSpent = {this, &GameReviveView::ReviveByVideo}}
        .Present();
}

void GameReviveView::OnVideoWatched(const CorvaneAdData& ad) {
    // The report follows even when `ReviveByVideo` returned early, because the video was watched
    // all the same.
    ReviveByVideo();
    GameEntry::Analytics->OnShuShuAdRewardShowEvent(Constant::AnalyticsID::ADREWARDSHOW, ReviveScene, ad);
}

void GameReviveView::ReviveByVideo() {
    if (!IsOpen()) return;  // The answer came after the player had paid or given up.
    // A spent ticket comes through here too, and so counts as a video.
    GameEntry::Gaming->AddPlayRewardVideoCount();
    Revive();
}

void GameReviveView::OnCoinClick() {
    // When `Spend` fails, the shortage form opens and this dialog stays, so the player can try
    // again.
    if (!Spend(CurrencyType::Gold, _costMoney, ReviveScene)) {
        UIExtension::OpenUIForm(UIFormId::CurrencyShortageView, CurrencyShortageData{CurrencyType::Gold, _costMoney});
        return;
    }
    Revive();
}

void GameReviveView::Revive() {
    Close();
    // Called for every revive, by video and ticket as well as by gold.
    GameEntry::Gaming->AddResurrectionGoldLevelCount();
    GameEntry::Gaming->ReviveGame();
}

void GameReviveView::OnCloseClick() {
    // The first tap only gives up the video and brings the gold offer; a tap on the gold offer
    // loses the attempt.
    if (!_coinOffer->ActiveSelf()) return ShowCoinOffer(true);
    GameEntry::Gaming->GameFaild(true);
    Close();
}

}  // namespace keepsake
