/*
 * Offers ways to get a currency the player lacks, and closes by itself once the balance suffices.
 * `Draw` picks one of two layouts: a key deal when `KeyDeal::For` finds one, otherwise products
 * for gold or gems. Keys bought or earned by video both end in `ShowKeys`, which passes on the
 * caller's `EnoughAction`. The shortage data is shared with that callback, so it can outlive the
 * dialog.
 */
#include "game/store/shortage/CurrencyShortageView.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/ui/Localized.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/CurrencyEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/store/VideoOffer.h"
#include "game/store/cells/CurrencyLook.h"
#include "game/store/cells/ShopItem.h"
#include "game/store/freegold/CurrencyAdItem.h"
#include "game/store/prizes/PrizeComponent.h"
#include "game/store/shop/ShopComponent.h"
#include "game/store/shortage/ShortageOffers.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

constexpr int KeyBundleId = 4;
/// What the reports call a key for a video.
constexpr int KeyAdType = 5;

// Compares the whole balance with the whole need: for a need of 500, a balance of 499 is short and
// 500 is enough.
bool HasEnough(const CurrencyShortageData& shortage) {
    return GameEntry::Currency->Get(shortage.CurrencyType) >= shortage.RequireCount;
}

/// Hides the cell for an id of 0.
void Offer(ShopItem& cell, int shopID) {
    cell.GetNode().SetActive(shopID != 0);
    cell.SetShopID(shopID);
    cell.Init();
}

}  // namespace

KEEPSAKE_SCRIPT(CurrencyShortageView);

void CurrencyShortageView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_imgTitleIcon", _imgTitleIcon);
    layout.Field("_txtWarn", _txtWarn);
    layout.Field("_txtShopGet", _txtShopGet);
    layout.Field("_shopNewBieItem", _shopNewBieItem);
    layout.Field("_shopBundleItem", _shopBundleItem);
    layout.Field("_gemShopItem", _gemShopItem);
    layout.Field("_goldAdItem", _goldAdItem);
    layout.Field("_btnOpenShop", _btnOpenShop);
    layout.Field("_keyOffer", _keyOffer);
    layout.Field("_btnWatchAdGetKey", _btnWatchAdGetKey);
    layout.Field("_txtWatchAdGetKeyCount", _txtWatchAdGetKeyCount);
    layout.Field("_btnBuyKey", _btnBuyKey);
    layout.Field("_txtBuyKey", _txtBuyKey);
    layout.Field("_imgKeySubIcon", _imgKeySubIcon);
    layout.Field("_imgBuyKeyTypeIcon", _imgBuyKeyTypeIcon);
    layout.Field("_txtBuyKeyTypetxt", _txtBuyKeyTypetxt);
    layout.Action("OnOpenShopBtnClick", &CurrencyShortageView::OnOpenShopBtnClick);
    layout.Action("OnBuyKeyBtnClick", &CurrencyShortageView::OnBuyKeyBtnClick);
    layout.Action("OnWatchAdGetKeyBtnClick", &CurrencyShortageView::OnWatchAdGetKeyBtnClick);
    layout.Action("OnCloseClick", {this, [this] { Close(); }});
}

void CurrencyShortageView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    // The pointer form of `any_cast` yields null for a wrong or empty payload instead of throwing.
    // The dialog then closes before it subscribes to anything.
    const auto* shortage = std::any_cast<CurrencyShortageData>(&userData);
    if (!shortage) {
        Close();
        return;
    }
    // Stored before the subscriptions, because their handlers read it without a null check. It is
    // a shared copy for the sake of the callback in `ShowKeys`.
    _currencyShortageData = std::make_shared<CurrencyShortageData>(*shortage);
    GameEntry::Event->Subscribe(this, &CurrencyShortageView::OnCurrencyChanged);
    GameEntry::Event->Subscribe<ShopItemPurchasedEventArgs>(this, &CurrencyShortageView::Draw);
    GameEntry::Event->Subscribe<CouponEvent>(this, &CurrencyShortageView::Draw);
    Draw();
}

void CurrencyShortageView::OnClose(bool isShutdown, const std::any& userData) {
    GameEntry::Event->UnsubscribeAll(this);
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void CurrencyShortageView::OnCurrencyChanged(const CurrencyChangedEventArgs& change) {
    // Other currencies may change while the dialog is open, for instance when gems pay for
    // something, and those don't close it.
    if (change.CurrencyType == _currencyShortageData->CurrencyType && HasEnough(*_currencyShortageData)) Close();
}

// Also runs after a purchase or a coupon event, since either can change which offers fit. The deal
// is worked out afresh each time.
void CurrencyShortageView::Draw() {
    const auto deal = KeyDeal::For(_currencyShortageData->CurrencyType, _currencyShortageData->RequireCount);
    _keyOffer->SetActive(deal.has_value());
    _txtShopGet->SetActive(!deal);
    _btnOpenShop->SetActive(!deal);
    if (deal)
        DrawKeyView(*deal);
    else
        DrawCurrencyView();
}

void CurrencyShortageView::DrawCurrencyView() {
    const CurrencyType currency = _currencyShortageData->CurrencyType;
    const int needed = _currencyShortageData->RequireCount;
    const CurrencyLook look = LookOf(currency);
    _imgTitleIcon->SetSpriteName(look.icon);
    _txtWarn->SetText(Localized(look.warning));

    const bool hasNovicePack = GameEntry::Shop->IsBuyNewBie();
    // The novice pack and the bundle take turns: until the pack is bought it is the one on show,
    // afterwards the bundle that suits the shortage. An id of 0 hides the other cell.
    Offer(*_shopNewBieItem, hasNovicePack ? 0 : Constant::IAP::NoviceGiftPID);
    Offer(*_shopBundleItem, hasNovicePack ? BundleForShortage(look.reward, needed) : 0);
    Offer(*_gemShopItem, currency == CurrencyType::Gem ? GemProductForShortage(needed) : 0);
    _goldAdItem->GetNode().SetActive(currency == CurrencyType::Gold);
    // Refreshed only when visible, which is for gold alone.
    if (currency == CurrencyType::Gold) _goldAdItem->OnShow();
}

// Sets every cell that `DrawCurrencyView` uses as well, so nothing of the other layout stays
// visible.
void CurrencyShortageView::DrawKeyView(const KeyDeal& deal) {
    CommonTools::SetIcon(_imgTitleIcon, deal.key);
    _txtWarn->SetText(Localized("UI/Keys"));
    Offer(*_shopNewBieItem, 0);
    Offer(*_gemShopItem, 0);
    Offer(*_shopBundleItem, KeyBundleId);
    _goldAdItem->GetNode().SetActive(false);

    const int videoKeys = GameEntry::Prize->GetBronzeADDrawCount();
    // Only bronze keys can be had for a video, and only below the cap. With a cap of 3, the counts
    // 0 to 2 offer the video; at 3 the button for buying takes its place.
    const bool offersVideo = deal.key == RewardType::BronzeKey && videoKeys < Constant::Prize::BronzeDrawMaxCount;
    _btnWatchAdGetKey->SetActive(offersVideo);
    _txtWatchAdGetKeyCount->SetText(Format("{0}/{1}", videoKeys, Constant::Prize::BronzeDrawMaxCount));
    _btnBuyKey->SetActive(!offersVideo);
    _txtBuyKey->SetText(ToString(deal.price));
    CommonTools::SetIcon(_imgKeySubIcon, LookOf(deal.priceCurrency).reward);
    CommonTools::SetIcon(_imgBuyKeyTypeIcon, deal.key);
    // A video gives one key, whereas buying gives the full count of the deal.
    _txtBuyKeyTypetxt->SetText(Format("+{0}", offersVideo ? 1 : deal.count));
}

void CurrencyShortageView::OnOpenShopBtnClick() {
    // The currency travels along as user data, from which the pop-up shop decides whether to
    // scroll to the gems.
    UIExtension::OpenUIForm(UIFormId::ShopWindowView, _currencyShortageData->CurrencyType);
    Close();
}

void CurrencyShortageView::OnBuyKeyBtnClick() {
    // Computed again from the stored shortage. `value` throws when there is no deal, so this must
    // only be reached while `Draw` shows the key offer.
    const KeyDeal deal = KeyDeal::For(_currencyShortageData->CurrencyType, _currencyShortageData->RequireCount).value();
    // When the price can't be paid, a second dialog opens for the currency of the price. A deal
    // costing 100 gems asks there for a balance of 100 gems, not for the difference.
    if (deal.Buy())
        ShowKeys(deal.key, deal.count);
    else
        UIExtension::OpenUIForm(UIFormId::CurrencyShortageView, CurrencyShortageData{deal.priceCurrency, deal.price});
}

void CurrencyShortageView::OnWatchAdGetKeyBtnClick() {
    // A ticket can stand in for the video. Both ways grant the same key, but only a watched video
    // has ad data to report.
    VideoOffer{.scene = AdVideoScene::PrizeDraw,
               .ticketScene = KeyAdType,
               .onWatched = {this, &CurrencyShortageView::OnKeyVideoWatched},
               .onTicketSpent = {this, &CurrencyShortageView::GrantVideoKey}}
        .Present();
}

void CurrencyShortageView::OnKeyVideoWatched(const CorvaneAdData& video) {
    GrantVideoKey();
    GameEntry::Analytics->OnShuShuAdRewardShowEvent(Constant::AnalyticsID::ADREWARDSHOW, KeyAdType, video);
}

void CurrencyShortageView::GrantVideoKey() {
    constexpr int ReportedScene = 1;
    // Counted before `ShowKeys`, whose redraw reads this number for the progress text and for the
    // choice between video and buying.
    GameEntry::Prize->AddBronzeADDrawCount();
    GameEntry::Reward->Get(RewardType::BronzeKey, 1, ReportedScene, 0, -1, "0");
    ShowKeys(RewardType::BronzeKey, 1);
}

void CurrencyShortageView::ShowKeys(RewardType key, int count) {
    // Belongs to no owner and captures the shortage instead of the view, because gaining enough
    // keys can close this dialog before the player confirms the reward.
    const auto goOn = Callback<>::Unowned([shortage = _currencyShortageData] {
        // The balance is checked on confirming, not on granting. `Take` removes the action from
        // the shared data, so a later confirmation can't run it a second time.
        if (HasEnough(*shortage)) shortage->EnoughAction.Take()();
    });
    GameEntry::Reward->ShowRewardView(key, count, goOn);
    // Still short, the dialog stays and shows what is on offer now. For a need of 3 with 1 key in
    // hand, one video key makes 2 and leads here; the next makes 3 and doesn't.
    if (!HasEnough(*_currencyShortageData)) Draw();
}

}  // namespace keepsake
