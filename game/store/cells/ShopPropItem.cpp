/*
 * Draws an offer that is paid for in gold or gems and buys it on a tap. The offer is found by
 * _goldType and _useInfoID at each Init and never stored, so calling Init again is the way to
 * refresh the cell; that happens after each tap and when the day changes. The cell listens for
 * time changes only while it is enabled.
 */
#include "game/store/cells/ShopPropItem.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/ui/Localized.h"
#include "framework/ui/UIUtils.h"
#include "game/data/events/ShellEvents.h"
#include "game/offers/common/Countdown.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/notices/MessageView.h"
#include "game/store/cells/CurrencyLook.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ShopPropItem);

void ShopPropItem::Bind(Binder& layout) {
    layout.Value("goldType", _goldType);
    layout.Value("useInfoID", _useInfoID);
    layout.Field("_imgPropImg", _imgPropImg);
    layout.Field("_imgCostIcon", _imgCostIcon);
    layout.Field("_btnGetBtn", _btnGetBtn);
    layout.Field("_txtPropNum", _txtPropNum);
    layout.Field("_txtPrice", _txtPrice);
    layout.Field("_txtDaily", _txtDaily);
    layout.Action("OnClick", &ShopPropItem::OnClick);
}

// Paired with OnDisable, which drops the subscription; both test GameEntry::Event, so either can
// run while it is null.
void ShopPropItem::OnEnable() {
    if (GameEntry::Event) GameEntry::Event->Subscribe(this, &ShopPropItem::OnTimeChanged);
}

void ShopPropItem::OnDisable() {
    if (GameEntry::Event) GameEntry::Event->UnsubscribeAll(this);
}

void ShopPropItem::OnTimeChanged(const TimeChangedEventArgs& change) {
    // The allowance depends on what was bought today, so a new day calls for a fresh drawing;
    // other time changes are ignored.
    if (change.IsNewDay) Init();
}

void ShopPropItem::Init() {
    const GoldShopInfo* offer = GameEntry::Shop->GetBoosterOffer(_goldType, _useInfoID);
    // Without an offer the cell keeps what it last showed.
    if (!offer) return;

    // At a share of its native size; the icon of all boosters at once has less to show in each.
    _imgPropImg->GetNode().SetScale(offer->Reward == RewardType::Prop ? 0.6f : 0.5f);
    CommonTools::SetIcon(_imgPropImg, offer->Reward, true);
    _txtPropNum->SetText(Format("+{0}", offer->ItemNum));
    _txtPrice->SetText(ToString(offer->Price));
    _imgCostIcon->SetSpriteName(LookOf(offer->SlotCurrency).icon);
    DrawAllowance(*offer);
}

void ShopPropItem::DrawAllowance(const GoldShopInfo& offer) {
    // Lists other than DisCount have no allowance, nor does a DailyLimit of 0 or less: the label
    // is then emptied and the button is not grayed.
    const bool isLimited = _goldType == ShopGoldType::DisCount && offer.DailyLimit > 0;
    // With a limit of 5 and 3 bought today, 2 are left and the label ends in "2/5". The max keeps
    // a count above the limit from giving a negative number.
    const int left = isLimited ? std::max(offer.DailyLimit - DiscountSlots::BoughtToday(_useInfoID), 0) : 0;
    _txtDaily->SetText(isLimited ? Format("{0}{1}/{2}", Localized("UI/Daily"), left, offer.DailyLimit) : "");
    UIUtils::SetGray(*_btnGetBtn, isLimited && left == 0, CorvaneConstant::Standard::PATH_Modules);
}

void ShopPropItem::OnClick() {
    const BoosterPurchase result = GameEntry::Shop->BuyBooster(_goldType, _useInfoID);
    if (result == BoosterPurchase::TooExpensive)
        MessageView::ShowMessage(LookOf(GameEntry::Shop->GetBoosterOffer(_goldType, _useInfoID)->SlotCurrency).warning);
    else if (result == BoosterPurchase::SoldOut)
        MessageView::ShowMessage(Localized("UI/Reset", ClockText(TimeToMidnight())), false);
    // Runs whatever the result, so the purchase that uses up the allowance also grays the button.
    Init();
}

}  // namespace keepsake
