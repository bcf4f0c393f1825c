/*
 * Fills one card's slot on the panel and handles its two buttons. SetData stores the pay id and
 * the buy callback along with the texts; OnBuyClick hands the id back to the owner, which does the
 * buying, and OnHelpClick opens the rules form at this card's tab.
 */
#include "game/offers/cards/MonthlyCardItem.h"

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ui/Localized.h"
#include "game/offers/cards/MonthCardRuleView.h"
#include "game/offers/common/RewardCell.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"

namespace keepsake {

namespace {

using namespace Constant::IAP;
using namespace Constant::MonthlyCard;

// An id other than the supreme and gold ones counts as the month card.
MonthCardRuleType RuleTypeOf(int payId) {
    if (payId == MonthlyCardSupremeShopId) return MonthCardRuleType::Lifetime;
    return payId == MonthlyCardGoldShopId ? MonthCardRuleType::Season : MonthCardRuleType::Month;
}

// Takes the first entry that fits by id or by duration, so the order of the table matters: a gold
// card lasting LifetimeBoundaryDays gives 40, not 50. With no match the text is empty.
std::string DiscountText(const MonthlyCardConfigData& card) {
    struct Discount {
        int payId, fromDays, percent;
    };
    constexpr Discount Discounts[] = {{MonthlyCardSupremeShopId, LifetimeBoundaryDays, 40},
                                      {MonthlyCardGoldShopId, MultiplierThreeBoundaryDays, 50},
                                      {MonthlyCardSilverShopId, MultiplierTwoBoundaryDays, 60}};
    for (const auto& [payId, fromDays, percent] : Discounts)
        if (card.PayId == payId || card.DurationDays >= fromDays) return Localized("VIP/Off", percent);
    return {};
}

}  // namespace

KEEPSAKE_SCRIPT(MonthlyCardItem);

void MonthlyCardItem::Bind(Binder& layout) {
    layout.Field("_txtName", _txtName);
    layout.Field("_txtPower", _txtPower);
    layout.Field("_txtRewardPower", _txtRewardPower);
    layout.Field("_txtPrice", _txtPrice);
    layout.Field("_btnBuy", _btnBuy);
    layout.Field("_rewardCells", _rewardCells);
    layout.Action("OnBuyClick", &MonthlyCardItem::OnBuyClick);
    layout.Action("OnHelpClick", &MonthlyCardItem::OnHelpClick);
}

void MonthlyCardItem::SetData(const MonthlyCardCardViewData& cardData, Callback<int> onBuy) {
    const MonthlyCardConfigData& card = cardData.ConfigData;
    _payId = card.PayId;
    _onBuy = std::move(onBuy);

    const std::string name = Localized(MonthCardRuleView::NameKey(RuleTypeOf(card.PayId)));
    // A 30-day card reads as its name, then ":+30", then the localized word for days.
    _txtName->SetText(Format("{0}:+{1}{2}", name, card.DurationDays, Localized("UI/Days")));
    _txtPower->SetText(Format("x{0}", card.RewardPower));
    _txtRewardPower->SetText(DiscountText(card));
    _txtPrice->SetText(GameEntry::Platform->GetPriceText(card.PayId));
    _btnBuy->SetInteractable(cardData.CanBuy);
    ShowRewardsIn(_rewardCells, card.InstantRewards);
}

void MonthlyCardItem::OnBuyClick() {
    // The id is empty until SetData has run, so an early click does nothing and the unset callback
    // is not called.
    if (_payId) _onBuy(*_payId);
}

void MonthlyCardItem::OnHelpClick() {
    if (_payId) UIExtension::OpenUIForm(UIFormId::MonthCardRuleView, MonthCardRuleViewData{RuleTypeOf(*_payId)});
}

}  // namespace keepsake
