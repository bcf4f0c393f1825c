/*
 * Shows the bank's level, its gauge and the two ways to take gold out, and celebrates a purchase.
 * RefreshView redraws from the bank's current state, so it has to follow each change made while
 * the view is open. After a purchase, OnPaySuccess plays the skeleton, the view is redrawn,
 * GrowNextPig runs if there is a higher level, and EndCelebration shows the reward. The panel
 * takes no taps from the first of these steps to the last. OnClose may cut in at any step and
 * undoes what they changed.
 */
#include "game/store/bank/ReserveGoldView.h"

#include "engine/motion/SkeletonGraphic.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ui/Localized.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/shell/sound/SoundExtension.h"
#include "game/store/VideoOffer.h"
#include "game/store/bank/ReserveGoldCompent.h"
#include "game/store/shop/ShopComponent.h"

namespace keepsake {
namespace {

constexpr char Atlas[] = "ReserveGold";
// Names the growth, so that a close or another purchase can stop it.
constexpr char PigTweenId[] = "pigTweenAnim";
/// What the reports call a video or a ticket spent here.
constexpr int AdScene = 9;

constexpr float PairedPigScale = 0.8f;
constexpr float NewbornScale = 0.2f;
constexpr float GrowSeconds = 0.8f;
constexpr float AdmireSeconds = 0.2f;

ReserveGoldCompent& Bank() {
    return *GameEntry::ReserveGold;
}

void PlaceOnGauge(Node& marker, float share) {
    // Only the vertical anchor follows the share, so a mark at 100 of 500 sits at 0.2 and keeps
    // its horizontal place.
    marker.SetAnchor({marker.AnchorMin().x, share});
}

}  // namespace

KEEPSAKE_SCRIPT(ReserveGoldView);

void ReserveGoldView::Bind(Binder& layout) {
    HomeStepForm::Bind(layout);
    layout.Field("_panel", _panel);
    layout.Field("_lowMarker", _lowMarker);
    layout.Field("_middleMarker", _middleMarker);
    layout.Field("_nextLevel", _nextLevel);
    layout.Field("_payout", _payout);
    layout.Field("_txtStored", _txtStored);
    layout.Field("_txtPrice", _txtPrice);
    layout.Field("_txtAdPayout", _txtAdPayout);
    layout.Field("_txtBuyPayout", _txtBuyPayout);
    layout.Field("_txtLow", _txtLow);
    layout.Field("_txtMiddle", _txtMiddle);
    layout.Field("_txtTop", _txtTop);
    layout.Field("_txtExplanation", _txtExplanation);
    layout.Field("_fill", _fill);
    layout.Field("_bigPig", _bigPig);
    layout.Field("_currentPig", _currentPig);
    layout.Field("_nextPig", _nextPig);
    layout.Field("_btnAd", _btnAd);
    layout.Field("_pigSkeleton", _pigSkeleton);
    // The result does not come back here: the bank calls OnPaySuccess once the purchase has gone
    // through.
    layout.Action("OnGetBtnClick", [] { Bank().BuyCurrentReserveGold(); });
    layout.Action("OnAdBtnClick", &ReserveGoldView::OnAdBtnClick);
    layout.Action("OnCloseBtnClick", {this, [this] { Close(); }});
}

void ReserveGoldView::OnOpen(const std::any& userData) {
    HomeStepForm::OnOpen(userData);
    RefreshView();
    GameEntry::Analytics->OnShuShuBankShowEvent(Constant::AnalyticsID::BANKSHOW, Bank().IsFull(),
                                                Bank().GetReserveGoldNum());
}

void ReserveGoldView::OnClose(bool isShutdown, const std::any& userData) {
    // Stopped before the scale is reset below, or a running growth would go on changing it.
    Tweens::Kill(PigTweenId);
    _pigSkeleton->Stop();
    ShowPayout(false);
    _bigPig->GetNode().SetScale(1);
    // A close in mid-celebration skips EndCelebration, so the taps are turned back on here too.
    _panel->SetTakesTaps(true);
    HomeStepForm::OnClose(isShutdown, userData);
}

void ReserveGoldView::RefreshView() {
    const ReserveGoldInfo& info = Bank().NowLevelInfo();
    const int stored = Bank().GetReserveGoldNum();
    _txtExplanation->SetText(Localized("UI/pigbank/text", info.GetMax, info.GetMin, info.BaseGold, info.RewardMul));
    _txtStored->SetText(ToString(stored));
    // Both amounts are what the bank would pay at this moment. With 800 stored and a `GetMax` of
    // 300, the video's reads "+300".
    _txtBuyPayout->SetText(Format("+{0}", info.PurchasePayout(stored)));
    _txtAdPayout->SetText(Format("+{0}", info.VideoPayout(stored)));
    _btnAd->SetInteractable(Bank().CheckReserveGoldAd());
    _txtPrice->SetText(GameEntry::Shop->GetShopItemPrice(info.ShopID));
    DrawGauge(info, stored);
    DrawPigs(info.Level);
}

void ReserveGoldView::DrawGauge(const ReserveGoldInfo& info, int stored) {
    _fill->SetFillAmount(info.ShareOfCapacity(stored));
    _txtLow->SetText(ToString(info.GetMin));
    _txtMiddle->SetText(ToString(info.GetMax));
    _txtTop->SetText(ToString(info.SafeMax));
    PlaceOnGauge(*_lowMarker, info.ShareOfCapacity(info.GetMin));
    PlaceOnGauge(*_middleMarker, info.ShareOfCapacity(info.GetMax));
}

void ReserveGoldView::DrawPigs(int level) {
    // At the last level there is no next pig, so the current one stands alone at full size.
    const bool hasNext = level < Bank().MaxLevel();
    CommonTools::SetIcon(_bigPig, Format("qg_zhu{0}", level), Atlas, true);
    CommonTools::SetIcon(_currentPig, Format("qg_zhazhju{0}", level), Atlas);
    _currentPig->GetNode().SetScale(hasNext ? PairedPigScale : 1);
    _nextLevel->SetActive(hasNext);
    if (hasNext) CommonTools::SetIcon(_nextPig, Format("qg_xiaotb{0}", level + 1), "Common");
}

void ReserveGoldView::OnAdBtnClick() {
    // The button's state dates from the last redraw, so the bank is asked again at the tap.
    if (!Bank().CheckReserveGoldAd()) return;
    // A spent ticket goes straight to the claim and skips AddAdCount, so it does not use up the
    // count of videos.
    VideoOffer{.scene = AdVideoScene::ReserveGoldView,
               .ticketScene = AdScene,
               .onWatched = {this, &ReserveGoldView::OnVideoWatched},
               .onTicketSpent = {this, &ReserveGoldView::ClaimReserveGoldByAd}}
        .Present();
}

void ReserveGoldView::OnVideoWatched(const CorvaneAdData& video) {
    // Counted before the claim, because the redraw inside the claim must see the new count to
    // disable the button once the cap is reached.
    Bank().AddAdCount();
    ClaimReserveGoldByAd();
    GameEntry::Analytics->OnShuShuAdRewardShowEvent(Constant::AnalyticsID::ADREWARDSHOW, AdScene, video);
}

void ReserveGoldView::ClaimReserveGoldByAd() {
    Bank().ClaimPortion();
    RefreshView();
}

// The bank calls this after it has paid and raised its level. `pigLevel` is therefore the level
// that was bought, while Bank() already describes the next one.
void ReserveGoldView::OnPaySuccess(int gold, int pigLevel, bool canLevelUp) {
    SoundExtension::PlaySoundById(SoundID::HitPig);
    // Another purchase can come while the last pig still grows, and that growth's callback would
    // otherwise open the panel to taps during the new show.
    Tweens::Kill(PigTweenId);
    _panel->SetTakesTaps(false);
    ShowPayout(true);
    _pigSkeleton->SetSkin(Format("pig{0}", pigLevel));
    _pigSkeleton->Play("Show", {this, [this, gold, canLevelUp] {
                                    ShowPayout(false);
                                    // Until now the view still showed the amounts from before the
                                    // purchase. The redraw also gives the big pig its new picture
                                    // before it grows.
                                    RefreshView();
                                    canLevelUp ? GrowNextPig(gold) : EndCelebration(gold);
                                }});
}

void ReserveGoldView::ShowPayout(bool isShown) {
    // The payout and the big pig take turns, so one of them is hidden whenever the other shows.
    _payout->SetActive(isShown);
    _bigPig->GetNode().SetActive(!isShown);
}

void ReserveGoldView::GrowNextPig(int gold) {
    Node& pig = _bigPig->GetNode();
    // The pig grows from a fifth of its size in 0.8 seconds and rests for 0.2, so the reward comes
    // after one second.
    pig.SetScale(NewbornScale);
    Tweens::MakeSequence(*this)
        .Append(Tweens::Scale(pig, 1, GrowSeconds).SetEase(Ease::OutCubic))
        .AppendInterval(AdmireSeconds)
        .AppendCallback({this, [this, gold] { EndCelebration(gold); }})
        .SetId(PigTweenId);
}

void ReserveGoldView::EndCelebration(int gold) {
    _panel->SetTakesTaps(true);
    // Only shows the gold, which the bank granted before the celebration began, so a close that
    // skips this loses nothing.
    GameEntry::Reward->ShowRewardView(RewardType::Gold, gold);
}

}  // namespace keepsake
